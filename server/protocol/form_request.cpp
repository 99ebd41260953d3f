#include "server/protocol/form_request.h"

namespace server {

namespace {

struct VerbName {
  std::string_view name;
  Verb verb;
  bool has_param;
};

constexpr VerbName kVerbs[] = {
    {"GETINFO", Verb::kGetInfo, false},
    {"SEND", Verb::kSend, true},
    {"RECEIVE", Verb::kReceive, true},
    {"CHECKUSER", Verb::kCheckUser, false},
    {"GETNEWSFILES", Verb::kGetNewsFiles, false},
};

constexpr std::string_view kUser = "&user=";
constexpr std::string_view kPassword = "&password=";
constexpr std::string_view kParam = "&param=";

}  // namespace

std::string ParseFormRequest(std::string_view body, FormRequest* out) {
  *out = FormRequest();
  // The handheld ends SEND and RECEIVE bodies, and GETINFO through the
  // relay, with a NUL: the text ends there.
  if (size_t nul = body.find('\0'); nul != std::string_view::npos) body = body.substr(0, nul);
  if (body.substr(0, 5) != "verb=") return "request without verb";
  body.remove_prefix(5);
  size_t verb_end = body.find('&');
  std::string_view verb_text = body.substr(0, verb_end);
  const VerbName* verb = nullptr;
  for (const VerbName& v : kVerbs)
    if (v.name == verb_text) verb = &v;
  if (!verb) return "unknown verb";
  out->verb = verb->verb;
  if (verb->verb == Verb::kGetNewsFiles)
    return verb_end == std::string_view::npos ? "" : "unexpected fields after GETNEWSFILES";
  body.remove_prefix(verb_text.size());
  if (body.substr(0, kUser.size()) != kUser) return "missing user";
  body.remove_prefix(kUser.size());
  // A user name never holds "&password=" (sign-up refuses "&" in names); the
  // password runs to the last "&param=", which hexadecimal digits never hold.
  size_t pass_at = body.find(kPassword);
  if (pass_at == std::string_view::npos) return "missing password";
  out->user.assign(body.substr(0, pass_at));
  body.remove_prefix(pass_at + kPassword.size());
  if (verb->has_param) {
    size_t param_at = body.rfind(kParam);
    if (param_at == std::string_view::npos) return "missing param";
    out->password.assign(body.substr(0, param_at));
    out->param.assign(body.substr(param_at + kParam.size()));
  } else {
    out->password.assign(body);
  }
  if (out->user.empty()) return "missing user";
  if (out->password.empty()) return "missing password";
  return "";
}

}  // namespace server
