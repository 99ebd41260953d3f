// The HTTP request procedure shared by the score library and the desktop
// programs: one request, the whole answer body read into a bounded buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace http {

// Answers are read in pieces of at most kReadPiece bytes into one buffer of
// kAnswerCapacity bytes; whatever a server sends beyond that is not read.
constexpr size_t kAnswerCapacity = 65000;
constexpr size_t kReadPiece = 8192;

// The Accept header every request carries.
extern const char kAcceptHeader[];

// Sends `verb` (e.g. "POST", "GET") to `url` with `body` as its data and fills
// `answer` with the response body (the HTTP status is not examined). False
// when there is no answer: bad URL, no connection, or the transfer failed.
bool Request(std::string_view url, std::string_view verb, const void* body, size_t length,
             std::vector<uint8_t>* answer);

}  // namespace http
