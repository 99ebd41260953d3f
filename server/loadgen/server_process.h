// A tallyo-server program started by a benchmark or a test, on a free port,
// stopped (or killed) by its process id.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace server {

class ServerProcess {
 public:
  ~ServerProcess() { Stop(); }
  // `program`: the tallyo-server binary; `args` after it. Waits for its
  // "listening on" line and takes the port from it.
  bool Start(const std::string& program, const std::vector<std::string>& args, std::string* error);
  int port() const { return port_; }
  // User and system CPU time the process has used so far (0 when gone).
  double CpuSeconds() const;
  void Kill();  // SIGKILL: no chance to finish anything
  void Stop();  // SIGTERM, then wait

 private:
  pid_t pid_ = -1;
  int port_ = -1;
};

}  // namespace server
