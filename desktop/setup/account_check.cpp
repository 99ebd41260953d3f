/*
 * Builds the check-user request, posts it through a replaceable routine and reads the reply's
 * first two characters. "OK" accepts, "ER" refuses with the rest as the message, anything else
 * gives kOther, and no reply gives kNoAnswer.
 */
#include "desktop/setup/account_check.h"

#include "platform/ce/trace.h"
#include "platform/desktop/internet.h"

namespace tallyo_setup {

std::string CheckUserBody(std::string_view user, std::string_view password) {
  // For user "ann" and password "pw" this gives "verb=CHECKUSER&user=ann&password=pw".
  std::string body = "verb=CHECKUSER&user=";
  body.append(user);
  body.append("&password=");
  body.append(password);
  return body;
}

AccountCheck ReadCheckAnswer(bool answered, const std::vector<uint8_t>& answer) {
  AccountCheck check;
  if (!answered) return check;
  std::string text(answer.begin(), answer.end());
  if (text.rfind("OK", 0) == 0) {
    check.result = CheckResult::kAccepted;
  } else if (text.rfind("ER", 0) == 0) {
    check.result = CheckResult::kRefused;
    // For the reply "ERUnknown user" the message is "Unknown user".
    check.message = text.substr(2);
  } else {
    check.result = CheckResult::kOther;
  }
  return check;
}

bool PostThroughInternet(std::string_view url, const std::string& body, std::vector<uint8_t>* answer) {
  return desk::HttpRequest(url, "POST", body.data(), body.size(), answer);
}

AccountCheck CheckAccount(std::string_view url, std::string_view user, std::string_view password, PostRoutine post) {
  std::vector<uint8_t> answer;
  bool answered = post(url, CheckUserBody(user, password), &answer);
  AccountCheck check = ReadCheckAnswer(answered, answer);
  // The body holds the password: only the outcome is traced.
  static const char* const kNames[] = {"no answer", "OK", "ER", "other"};
  ce::Trace("setup check-user -> %s (%zu bytes)", kNames[static_cast<int>(check.result)], answer.size());
  return check;
}

}  // namespace tallyo_setup
