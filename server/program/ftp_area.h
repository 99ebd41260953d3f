// The anonymous, read-only FTP area where the desktop companion finds its
// updates ("TallyoPC.exe", "/ARM/TallyoCE.dll", "/MIPS/TallyoCE.dll",
// "/SH3/TallyoCE.dll"), served by Debian's pyftpdlib as a child process.
#pragma once

#include <sys/types.h>

#include <string>

namespace server {

class FtpArea {
 public:
  ~FtpArea() { Stop(); }
  // Starts the FTP server rooted in `root` (made when missing), its log
  // appended to `log`; false with `error` when it cannot start.
  bool Start(const std::string& host, int port, const std::string& root, const std::string& log, std::string* error);
  void Stop();

 private:
  pid_t pid_ = -1;
};

}  // namespace server
