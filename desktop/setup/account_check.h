// The account check with the score server: POST "verb=CHECKUSER" with the
// name and password to "/checkuser.asp", and what its answer means.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallyo_setup {

enum class CheckResult { kNoAnswer, kAccepted, kRefused, kOther };

struct AccountCheck {
  CheckResult result = CheckResult::kNoAnswer;
  std::string message;  // kRefused: the server's text after "ER", as sent
};

// The text as typed, not URL-encoded: the server reads the fields in order.
std::string CheckUserBody(std::string_view user, std::string_view password);
AccountCheck ReadCheckAnswer(bool answered, const std::vector<uint8_t>& answer);

// The HTTP request, a routine slot so a test can count or refuse requests.
using PostRoutine = bool (*)(std::string_view url, const std::string& body, std::vector<uint8_t>* answer);
bool PostThroughInternet(std::string_view url, const std::string& body, std::vector<uint8_t>* answer);

AccountCheck CheckAccount(std::string_view url, std::string_view user, std::string_view password,
                          PostRoutine post = PostThroughInternet);

}  // namespace tallyo_setup
