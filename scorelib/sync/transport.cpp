#include "scorelib/sync/transport.h"

#include "common/http/http_request.h"
#include "scorelib/sync/stream_message.h"

namespace tallyo {

namespace {

bool DirectExchange(const Transport&, const std::string& url, bool post, const void* body, size_t length,
                    std::vector<uint8_t>* answer) {
  return http::Request(url, post ? "POST" : "GET", body, length, answer);
}

bool RelayExchange(const Transport& self, const std::string& url, bool post, const void* body, size_t length,
                   std::vector<uint8_t>* answer) {
  RelayChannel* channel = self.channel;
  if (!channel || channel->broken) return false;
  StreamMessage reply;
  // The desktop takes the URL with its NUL, then performs the request when
  // the body arrives, and answers with one message whose type is not looked at.
  bool ok = length <= kMaxStreamMessage &&
            WriteStreamMessage(channel->stream, post ? kMessagePostUrl : kMessageGetUrl, url.c_str(),
                               static_cast<uint32_t>(url.size() + 1)) &&
            WriteStreamMessage(channel->stream, kMessageBody, body, static_cast<uint32_t>(length)) &&
            ReadStreamMessage(channel->stream, &reply);
  if (!ok) {
    channel->broken = true;
    return false;
  }
  *answer = std::move(reply.payload);
  return true;
}

}  // namespace

Transport DirectTransport() { return Transport{DirectExchange, nullptr, false}; }

Transport RelayTransport(RelayChannel* channel) { return Transport{RelayExchange, channel, true}; }

}  // namespace tallyo
