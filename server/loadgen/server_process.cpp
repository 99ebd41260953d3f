#include "server/loadgen/server_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace server {

bool ServerProcess::Start(const std::string& program, const std::vector<std::string>& args, std::string* error) {
  int out[2];
  if (pipe(out) != 0) {
    *error = "no pipe";
    return false;
  }
  pid_ = fork();
  if (pid_ == 0) {
    // In the child, standard output becomes the pipe's write end. execv takes `program` as a path
    // and does not search PATH, and 127 is the exit status when it cannot run.
    dup2(out[1], 1);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(out[1]);
  std::string text;
  const std::string mark = "listening on http://";
  // The loop stops once a newline follows the mark. Until the mark appears, find(mark) gives npos,
  // and the newline search from there finds nothing. Each empty poll waits 100 ms, so 300 of them
  // make 30 s; a read of 0 means the server ended.
  for (int waited = 0; waited < 300 && text.find('\n', text.find(mark)) == std::string::npos;) {  // 30 s
    pollfd p{out[0], POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) {
      ++waited;
      continue;
    }
    char chunk[512];
    ssize_t n = read(out[0], chunk, sizeof chunk);
    if (n <= 0) break;
    text.append(chunk, static_cast<size_t>(n));
  }
  close(out[0]);  // the server's later lines go nowhere; it ignores SIGPIPE
  size_t at = text.find(mark);
  size_t colon = at == std::string::npos ? std::string::npos : text.find(':', at + mark.size());
  if (colon == std::string::npos) {
    *error = "the server did not start: " + text;
    Kill();
    return false;
  }
  port_ = std::atoi(text.c_str() + colon + 1);
  return true;
}

double ServerProcess::CpuSeconds() const {
  if (pid_ <= 0) return 0;
  std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t close = text.rfind(')');  // the command name may hold spaces
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string skip;
  // After ")" and a space, field 3 (state) comes first. Eleven fields are skipped so that utime
  // and stime, fields 14 and 15 in clock ticks, are read next.
  for (int i = 0; i < 11; ++i) fields >> skip;  // state ... cmajflt: fields 3 to 13
  double user = 0, system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void ServerProcess::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

void ServerProcess::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace server
