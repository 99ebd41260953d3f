/*
 * Decodes the hex parameters of SEND and RECEIVE through tallyo::HexReader. Each checks the
 * declared count against the bytes that remain before allocating, so a large count cannot cause a
 * large allocation. Each also fills its output only when every field has read, leaving it empty on
 * any error.
 */
#include "server/protocol/send_param.h"

#include "scorelib/sync/hex.h"

namespace server {

namespace {

tallyo::HexReader ReaderOf(const std::string& text) {
  return tallyo::HexReader(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace

std::string ParseSendParam(const std::string& param, SentItems* out) {
  *out = SentItems();
  // Every byte takes two hex digits, so an odd length cannot be whole bytes.
  if (param.size() % 2) return "odd number of hexadecimal digits";
  tallyo::HexReader in = ReaderOf(param);
  uint32_t count = 0, size = 0;
  if (!in.U32(&count) || !in.U32(&size)) return "bad item count or size";
  if (size == 0 || size > kMaxItemSize) return "bad item size";
  // Each item is a 4-byte id, a 4-byte time and `size` data bytes. The product is taken in 64
  // bits, so it cannot wrap.
  uint64_t per_item = 8 + uint64_t(size);
  // For example, a count of 2 and a size of 48 require exactly 112 bytes, that is 224 hex digits,
  // after the two header words. Extra or missing bytes are both refused.
  if (in.BytesLeft() != count * per_item) return "item count does not match the data";
  SentItems got;
  got.item_size = size;
  got.items.resize(count);
  for (SentItem& item : got.items) {  // count was checked against the bytes held
    item.data.resize(size);
    if (!in.U32(&item.id) || !in.U32(&item.time) || !in.Bytes(reinterpret_cast<uint8_t*>(item.data.data()), size))
      return "bad hexadecimal digits";
  }
  *out = std::move(got);
  return "";
}

std::string ParseReceiveParam(const std::string& param, std::vector<uint32_t>* ids) {
  ids->clear();
  if (param.size() % 2) return "odd number of hexadecimal digits";
  tallyo::HexReader in = ReaderOf(param);
  uint32_t count = 0;
  if (!in.U32(&count)) return "bad item count";
  // Each wanted id is 4 bytes, so a count of 3 must leave exactly 12 bytes.
  if (in.BytesLeft() != uint64_t(count) * 4) return "item count does not match the ids";
  std::vector<uint32_t> got(count);
  for (uint32_t& id : got)  // count was checked against the bytes held
    if (!in.U32(&id)) return "bad hexadecimal digits";
  *ids = std::move(got);
  return "";
}

}  // namespace server
