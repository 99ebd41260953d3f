// Where the account setup finds the score server and the sign-up page: the
// desktop registry's "Software\Apps\ORVANE Tallyo" values "ScoreServer"
// and "WebSite", by default the stand-in server on this computer.
#pragma once

#include <string>

namespace tallyo_setup {

extern const char kDefaultServer[];

struct SetupConfig {
  std::string server;    // "http://host:port", no trailing "/"
  std::string web_site;  // the maker's web site, for the sign-up page
};

SetupConfig ReadSetupConfig();
std::string CheckUserUrl(const SetupConfig& config);
std::string SignUpUrl(const SetupConfig& config);

}  // namespace tallyo_setup
