// The desktop's internet client: HTTP through the request procedure the
// score library shares (common/http), and anonymous FTP for the score
// server's file area.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ce/file.h"
#include "platform/ce/types.h"

namespace desk {

// One HTTP request, the answer body read whole (at most 65000 bytes); false
// when there is no answer. `verb` is "POST" or "GET".
bool HttpRequest(std::string_view url, std::string_view verb, const void* body, size_t length,
                 std::vector<uint8_t>* answer);

// Why the last HTTP request or FTP call of this thread failed, in words a
// person can act on ("" after a success), e.g. that a proxy from the
// environment took a loopback address.
std::string InternetFailure();

// When `url` names a loopback address and a proxy from the environment
// (scheme "http" or "ftp") would take it, says so; else "".
std::string ProxyNote(std::string_view url, const char* scheme);

// An anonymous FTP connection to a server ("host" or "host:port", port 21
// by default).
struct FtpConnection;

struct FtpFileInfo {
  ce::FILETIME lastWrite{};  // the server's modification time
  uint64_t size = 0;
};

FtpConnection* FtpConnect(const std::string& server);
void FtpClose(FtpConnection* ftp);
// Looks a file up on the server, fresh (never from a cache); false when
// it is missing or the server cannot be reached.
bool FtpFindFile(FtpConnection* ftp, const std::string& path, FtpFileInfo* info);
// Downloads a file in image (binary) mode to a desktop path. The bytes go
// to a temporary name beside it first; only a complete download whose size
// equals `expectedSize` is moved into place, so a download that breaks off
// leaves the old file as it was. False on any failure.
bool FtpGetFile(FtpConnection* ftp, const std::string& path, ce::LPCWSTR desktopPath, uint64_t expectedSize);

}  // namespace desk
