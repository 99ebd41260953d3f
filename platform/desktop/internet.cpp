/*
 * Gives the desktop programs HTTP requests and FTP downloads, with a readable reason for the last
 * failure kept in a per-thread string that InternetFailure returns. HTTP goes through
 * http::Request; FTP uses libcurl, with FtpConnect only parsing the server address into an
 * FtpConnection and each FtpFindFile or FtpGetFile building a fresh easy handle from it. When a
 * request to a loopback address fails and an environment proxy would catch it, ProxyNote's advice
 * replaces the plain error.
 */
#include "platform/desktop/internet.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "common/http/http_request.h"
#include "common/http/url_target.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"
#include "platform/desktop/desktop_folder.h"

namespace fs = std::filesystem;

namespace desk {

namespace {

// Seconds allowed to set up a connection.
constexpr long kConnectSeconds = 10;
// A transfer that moves nothing for this long has broken off.
constexpr long kStallSeconds = 20;

thread_local std::string t_failure;

void Init() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Any 127.x address, localhost, and ::1 with or without brackets.
bool IsLoopback(const std::string& host) {
  return host == "localhost" || host.rfind("127.", 0) == 0 || host == "::1" || host == "[::1]";
}

}  // namespace

struct FtpConnection {
  std::string base;  // ftp://host:port
  std::string host;
};

std::string ProxyNote(std::string_view url, const char* scheme) {
  http::UrlTarget target;
  if (!http::SplitUrl(url, &target) || !IsLoopback(target.host)) return "";
  std::string lower = std::string(scheme) + "_proxy", upper = lower;
  for (auto& c : upper) c = char(std::toupper(c));
  const char* proxy = std::getenv(lower.c_str());
  if (!proxy || !*proxy) proxy = std::getenv(upper.c_str());
  if (!proxy || !*proxy) return "";
  const char* none = std::getenv("no_proxy");
  if (!none || !*none) none = std::getenv("NO_PROXY");
  std::string skip = none ? none : "";
  if (skip == "*" || skip.find(target.host) != std::string::npos) return "";
  return "a proxy from the environment (" + lower + "=" + proxy + ") takes the requests for the loopback address " +
         target.host + "; add it to no_proxy";
}

bool HttpRequest(std::string_view url, std::string_view verb, const void* body, size_t length,
                 std::vector<uint8_t>* answer) {
  bool ok = http::Request(url, verb, body, length, answer);
  // Cleared before the result is judged, so after a success InternetFailure is empty.
  t_failure.clear();
  if (!ok) {
    t_failure = ProxyNote(url, "http");
    if (t_failure.empty()) t_failure = "no answer from " + std::string(url);
  }
  return ok;
}

std::string InternetFailure() { return t_failure; }

FtpConnection* FtpConnect(const std::string& server) {
  Init();
  http::UrlTarget target;
  if (!http::SplitUrl(server, &target) || target.host.empty()) {
    t_failure = "not a server address: " + server;
    return nullptr;
  }
  // Port 21 when the address holds no colon, else the port SplitUrl found. Nothing connects here;
  // each transfer opens its own connection.
  uint16_t port = server.find(':') == std::string::npos ? 21 : target.port;
  auto* ftp = new FtpConnection;
  ftp->host = target.host;
  ftp->base = "ftp://" + target.host + ":" + std::to_string(port);
  return ftp;
}

void FtpClose(FtpConnection* ftp) { delete ftp; }

namespace {

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

CURL* Handle(FtpConnection* ftp, const std::string& path) {
  CURL* curl = curl_easy_init();
  if (!curl) return nullptr;
  // A path without a leading slash gets one: "pub/a" becomes base + "/pub/a".
  std::string url = ftp->base + (path.empty() || path[0] != '/' ? "/" : "") + path;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  // Less than 1 byte per second for kStallSeconds aborts the transfer.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  // With EPSV off libcurl uses PASV for the data connection.
  curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 0L);
  curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);  // image (binary) transfers
  curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);  // fresh, never a cached answer
  // Without these a look-up's headers would go to the program's output.
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, Discard);
  return curl;
}

bool Failed(FtpConnection* ftp, CURLcode rc, const std::string& path) {
  if (rc == CURLE_OK) return false;
  // A proxy note takes precedence over curl's error text; the host is wrapped in an http URL only
  // so SplitUrl can read it.
  std::string note = ProxyNote("http://" + ftp->host + "/", "ftp");
  t_failure = !note.empty() ? note : "ftp " + path + ": " + curl_easy_strerror(rc);
  return true;
}

size_t WriteFile(char* data, size_t size, size_t count, void* user) {
  // Returns bytes written; a short count makes libcurl abort the transfer with a write error.
  return std::fwrite(data, size, count, static_cast<std::FILE*>(user)) * size;
}

}  // namespace

bool FtpFindFile(FtpConnection* ftp, const std::string& path, FtpFileInfo* info) {
  if (!ftp || !info) return false;
  CURL* curl = Handle(ftp, path);
  if (!curl) return false;
  // No body is fetched: only the server's modification time and size are asked for, and -1 from
  // libcurl means the server gave none.
  curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(curl, CURLOPT_FILETIME, 1L);
  CURLcode rc = curl_easy_perform(curl);
  curl_off_t when = -1, size = -1;
  curl_easy_getinfo(curl, CURLINFO_FILETIME_T, &when);
  curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  curl_easy_cleanup(curl);
  if (Failed(ftp, rc, path)) return false;
  if (when < 0 || size < 0) {
    t_failure = "ftp " + path + ": the server gave no time or size";
    return false;
  }
  // Unix seconds become FILETIME ticks: 11644473600 seconds separate 1601 from 1970 and each
  // second is 10,000,000 ticks of 100 ns, so when = 0 gives 116444736000000000, stored as low and
  // high 32-bit halves.
  uint64_t t = (uint64_t(when) + 11644473600ull) * 10000000ull;
  info->lastWrite = {uint32_t(t), uint32_t(t >> 32)};
  info->size = uint64_t(size);
  t_failure.clear();
  return true;
}

bool FtpGetFile(FtpConnection* ftp, const std::string& path, ce::LPCWSTR desktopPath, uint64_t expectedSize) {
  std::string host;
  if (!ftp || !desktopPath || !DesktopHostPath(desktopPath, &host)) return false;
  // Data goes to a .part file beside the target and is renamed only after it arrived complete, so
  // an interrupted download never replaces the file.
  std::string part = host + ".part";
  std::FILE* out = std::fopen(part.c_str(), "wb");
  if (!out) {
    t_failure = "cannot write " + part;
    return false;
  }
  CURL* curl = Handle(ftp, path);
  CURLcode rc = CURLE_FAILED_INIT;
  if (curl) {
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, out);
    rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
  }
  bool written = std::fclose(out) == 0;
  std::error_code ec;
  uint64_t got = fs::file_size(part, ec);
  // Failed runs first and records curl errors; a transfer that finished with a size other than
  // expectedSize gets its own message, and the part is deleted either way.
  if (Failed(ftp, rc, path) || !written || ec || got != expectedSize) {
    if (rc == CURLE_OK)
      t_failure = "ftp " + path + ": " + std::to_string(got) + " bytes arrived of " + std::to_string(expectedSize);
    ce::Trace("ftp-get %s failed: %s", path.c_str(), t_failure.c_str());
    fs::remove(part, ec);
    return false;
  }
  // A program of this desktop is a program of this computer: it must run.
  std::string name = ce::WideToUtf8(desktopPath);
  // Only the endings .exe and .EXE get mode 0755.
  if (name.size() > 4 && (name.substr(name.size() - 4) == ".exe" || name.substr(name.size() - 4) == ".EXE"))
    ::chmod(part.c_str(), 0755);
  fs::rename(part, host, ec);
  if (ec) {
    t_failure = "cannot move " + part + " into place: " + ec.message();
    fs::remove(part, ec);
    return false;
  }
  ce::Trace("ftp-get %s -> %s (%llu bytes)", path.c_str(), name.c_str(), static_cast<unsigned long long>(got));
  t_failure.clear();
  return true;
}

}  // namespace desk
