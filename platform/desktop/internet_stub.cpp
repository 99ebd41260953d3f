/*
 * Hands each HTTP request straight to the shared request procedure and answers every FTP call as a
 * failure: no connection is ever made, and InternetFailure always reports an empty reason.
 */
#include "platform/desktop/internet.h"

#include "common/http/http_request.h"

namespace desk {

bool HttpRequest(std::string_view url, std::string_view verb, const void* body, size_t length,
                 std::vector<uint8_t>* answer) {
  return http::Request(url, verb, body, length, answer);
}
std::string InternetFailure() { return ""; }
FtpConnection* FtpConnect(const std::string&) { return nullptr; }
void FtpClose(FtpConnection*) {}
bool FtpFindFile(FtpConnection*, const std::string&, FtpFileInfo*) { return false; }
bool FtpGetFile(FtpConnection*, const std::string&, ce::LPCWSTR, uint64_t) { return false; }

}  // namespace desk
