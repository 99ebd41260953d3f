// Where the companion finds the score server, from the desktop registry
// (key "Software\Apps\ORVANE Tallyo", values "ScoreServer", an http:// base
// address, and "FtpServer", host[:port] of the file area). Without them the
// stand-in server of this computer is used.
#pragma once

#include <string>

namespace tallyo_pc {

struct CompanionConfig {
  std::string scoreServer = "http://127.0.0.1:8080";
  std::string ftpServer = "127.0.0.1:2121";
};

CompanionConfig ReadCompanionConfig();

// True when a URL the handheld asks for goes to the configured score
// server's host and port; the relay fetches nothing else.
bool RelayAllowed(const CompanionConfig& config, const std::string& url);

}  // namespace tallyo_pc
