// The score service's answers to the handhelds' section requests (GETINFO,
// SEND, RECEIVE) and to the account setup's CHECKUSER, from the bodies as
// posted to the answers as they are parsed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/accounts/credential_cache.h"
#include "server/protocol/form_request.h"
#include "server/store/score_store.h"

namespace server {

class ScoreService {
 public:
  // `sections`: the script names of the games this server keeps scores
  // for; a request for any other is refused and creates nothing.
  ScoreService(ScoreStore* store, std::vector<std::string> sections) : store_(store), sections_(std::move(sections)) {}

  // `script`: the section's script name, e.g. "Teeline2" for "/Teeline2.asp".
  // `address`: the client's, for slowing down password guessing.
  std::string SectionRequest(const std::string& script, std::string_view body, const std::string& address);
  std::string CheckUser(std::string_view body, const std::string& address);

  bool Serves(const std::string& script) const;
  // The configured games' sections, made on first use.
  std::vector<SectionInfo> GameSections();

  ScoreStore* store() { return store_; }
  CredentialCache* credentials() { return &credentials_; }

 private:
  // Empty when the pair is valid (`account` filled), else the "ER" answer.
  std::string Authenticate(const FormRequest& request, const std::string& address, Account* account);
  std::string Info(const Account& account, const SectionInfo& section);
  std::string Send(const Account& account, const SectionInfo& section, const std::string& param);
  std::string Receive(const Account& account, const SectionInfo& section, const std::string& param);

  ScoreStore* store_;
  std::vector<std::string> sections_;
  CredentialCache credentials_;
};

// The text after "ER" when the name or password does not match.
inline constexpr const char* kBadAccount = "The user name or password is not correct.";
// The text after "ER" for a section of a game this server does not keep
// scores for; the script's name follows in quotes.
inline constexpr const char* kNoSuchGame = "This server keeps no scores for ";
// The text after "ER" while a name or address must wait after too many wrong
// passwords; the number of seconds follows.
inline constexpr const char* kTooManyFailures =
    "Too many wrong passwords for this user name or from this address; try again in ";

}  // namespace server
