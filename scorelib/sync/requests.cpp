/*
 * Builds the three form bodies a section sync posts: each starts with verb, user and password
 * fields, SEND and RECEIVE add a hex param field, and every body ends with one NUL that the caller
 * chooses to transmit or drop.
 */
#include "scorelib/sync/requests.h"

#include "scorelib/sync/hex.h"

namespace tallyo {

namespace {

std::string Head(const char* verb, const std::string& user, const std::string& password) {
  return std::string("verb=") + verb + "&user=" + user + "&password=" + password;
}

}  // namespace

std::string InfoBody(const std::string& user, const std::string& password) {
  std::string body = Head("GETINFO", user, password);
  body.push_back('\0');
  return body;
}

std::string SendBody(const std::string& user, const std::string& password, const SendList& list) {
  std::string body = Head("SEND", user, password) + "&param=";
  // SEND's param holds the item count and item size, then for each item its id, time and item_size
  // data bytes, all in hex.
  AppendHexU32(&body, static_cast<uint32_t>(list.items.size()));
  AppendHexU32(&body, list.item_size);
  for (size_t i = 0; i < list.items.size(); ++i) {
    AppendHexU32(&body, list.items[i].id);
    AppendHexU32(&body, list.items[i].time);
    AppendHexBytes(&body, list.DataOf(i), list.item_size);
  }
  body.push_back('\0');
  return body;
}

std::string ReceiveBody(const std::string& user, const std::string& password, const std::vector<uint32_t>& ids) {
  std::string body = Head("RECEIVE", user, password) + "&param=";
  AppendHexU32(&body, static_cast<uint32_t>(ids.size()));
  // RECEIVE's param is the count and then the ids in the order given; an empty list sends only the
  // count.
  for (uint32_t id : ids) AppendHexU32(&body, id);
  body.push_back('\0');
  return body;
}

}  // namespace tallyo
