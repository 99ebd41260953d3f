// Posted bodies of any content through the server's request reader and its
// SEND and RECEIVE parameter readers: never a crash or a read past the body,
// and whatever is accepted holds exactly what the counts say.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "server/protocol/form_request.h"
#include "server/protocol/send_param.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  std::string body(reinterpret_cast<const char*>(data), size);
  server::FormRequest request;
  if (!server::ParseFormRequest(body, &request).empty()) return 0;
  if (request.user.empty() && request.verb != server::Verb::kGetNewsFiles) std::abort();
  server::SentItems items;
  if (server::ParseSendParam(request.param, &items).empty()) {
    if (request.param.size() != 16 + items.items.size() * (16 + 2 * size_t(items.item_size))) std::abort();
    for (const server::SentItem& item : items.items)
      if (item.data.size() != items.item_size) std::abort();
  }
  std::vector<uint32_t> ids;
  if (server::ParseReceiveParam(request.param, &ids).empty() && request.param.size() != 8 + 8 * ids.size())
    std::abort();
  return 0;
}
