#include "common/http/http_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

#include "common/http/url_target.h"

namespace http {

const char kAcceptHeader[] =
    "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/vnd.ms-excel, "
    "application/vnd.ms-powerpoint, application/msword, */*";

namespace {

// A server that stops talking must not hang a synchronisation forever.
constexpr long kConnectTimeoutSeconds = 30;
constexpr long kStallSeconds = 60;

// Carries the caller's answer vector to TakePiece through libcurl's opaque write pointer.
struct AnswerSink {
  std::vector<uint8_t>* answer;
};

size_t TakePiece(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<AnswerSink*>(user);
  size_t bytes = size * count;
  // Room left before the cap; the min keeps the subtraction from wrapping. Example: with 60000
  // bytes held and an 8192-byte piece, room is 5000, so 5000 bytes are kept and the error return
  // makes libcurl stop with CURLE_WRITE_ERROR.
  size_t room = kAnswerCapacity - std::min(kAnswerCapacity, sink->answer->size());
  size_t keep = std::min(bytes, room);
  sink->answer->insert(sink->answer->end(), data, data + keep);
  // A full buffer ends the read; what was kept is the answer.
  return keep == bytes ? bytes : CURL_WRITEFUNC_ERROR;
}

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

bool Request(std::string_view url, std::string_view verb, const void* body, size_t length,
             std::vector<uint8_t>* answer) {
  answer->clear();
  UrlTarget target;
  if (!SplitUrl(url, &target) || target.host.empty()) return false;
  GlobalInit();
  CURL* curl = curl_easy_init();
  if (!curl) return false;
  std::string full = "http://" + target.host + ":" + std::to_string(target.port) + target.path;
  std::string method(verb);
  curl_slist* headers = curl_slist_append(nullptr, kAcceptHeader);
  if (method == "POST") headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded");
  // The request goes out in one piece, never as a 100-continue handshake.
  headers = curl_slist_append(headers, "Expect:");

  AnswerSink sink{answer};
  curl_easy_setopt(curl, CURLOPT_URL, full.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, static_cast<long>(kReadPiece));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, TakePiece);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  // A transfer slower than 1 byte per second for kStallSeconds is aborted.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  if (method == "POST" || length > 0) {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(length));
    // With no body an empty string is given, so the request carries a zero-length body.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, length ? body : "");
  }
  // Other verbs keep any body set above but go out under their own method name.
  if (method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
  if (method == "GET" && length == 0) curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);

  CURLcode rc = curl_easy_perform(curl);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  // A full answer buffer stops the transfer on purpose: that is still an answer.
  if (rc == CURLE_OK || (rc == CURLE_WRITE_ERROR && answer->size() == kAnswerCapacity)) return true;
  answer->clear();
  return false;
}

}  // namespace http
