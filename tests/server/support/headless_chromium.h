// Debian's chromium, headless, driven over its DevTools pipe (fd 3 in, fd 4
// out, messages of JSON ended by a NUL): open a page, run a line of script
// in it, wait for what it shows. Every wait has a deadline.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace server_test {

inline std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  return out + "\"";
}

class HeadlessChromium {
 public:
  static constexpr const char* kBinary = "/usr/bin/chromium";

  // False (with the reason) when chromium is missing or does not start.
  bool Start(const std::string& profile_dir, std::string* error) {
    if (access(kBinary, X_OK) != 0) {
      *error = "chromium is not installed";
      return false;
    }
    int to_browser[2], from_browser[2];
    if (pipe(to_browser) != 0 || pipe(from_browser) != 0) {
      *error = "no pipe";
      return false;
    }
    pid_ = fork();
    if (pid_ == 0) {
      setpgid(0, 0);  // its helper processes with it, so all end together
      dup2(to_browser[0], 3);
      dup2(from_browser[1], 4);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      for (int fd = 5; fd < 1024; ++fd) close(fd);
      std::string profile = "--user-data-dir=" + profile_dir;
      execl(kBinary, kBinary, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--remote-debugging-pipe", profile.c_str(), "about:blank", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(to_browser[0]);
    close(from_browser[1]);
    out_ = to_browser[1];
    in_ = from_browser[0];
    std::string reply;
    if (!Call("Target.createTarget", "{\"url\":\"about:blank\"}", "", &reply)) {
      *error = "chromium did not answer on its DevTools pipe";
      return false;
    }
    std::string target = Field(reply, "targetId");
    if (!Call("Target.attachToTarget", "{\"targetId\":" + JsonString(target) + ",\"flatten\":true}", "", &reply)) {
      *error = "cannot attach to the page";
      return false;
    }
    session_ = Field(reply, "sessionId");
    return !session_.empty();
  }

  ~HeadlessChromium() {
    if (out_ >= 0) close(out_);
    if (in_ >= 0) close(in_);
    if (pid_ > 0) {
      kill(-pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool Navigate(const std::string& url) {
    std::string reply;
    return Call("Page.navigate", "{\"url\":" + JsonString(url) + "}", session_, &reply);
  }

  // The value of a script expression as a string ("" when it fails).
  std::string Evaluate(const std::string& expression) {
    std::string reply;
    if (!Call("Runtime.evaluate",
              "{\"expression\":" + JsonString("String(" + expression + ")") + ",\"returnByValue\":true}", session_,
              &reply))
      return "";
    return Field(reply, "value");
  }

  // Waits (up to 10 s) until the page's text holds `text`.
  bool WaitForText(const std::string& text) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {  // bounded by the deadline
      if (Evaluate("document.body ? document.body.innerText : ''").find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  std::string Text() { return Evaluate("document.body ? document.body.innerText : ''"); }

 private:
  // Sends one command and reads messages (up to 15 s) until its answer.
  bool Call(const std::string& method, const std::string& params, const std::string& session, std::string* reply) {
    int id = ++next_id_;
    std::string message = "{\"id\":" + std::to_string(id) + ",\"method\":" + JsonString(method) +
                          ",\"params\":" + params + (session.empty() ? "" : ",\"sessionId\":" + JsonString(session)) +
                          "}";
    message.push_back('\0');
    if (write(out_, message.data(), message.size()) != static_cast<ssize_t>(message.size())) return false;
    std::string want = "{\"id\":" + std::to_string(id) + ",";
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {  // bounded by the deadline
      size_t end = buffer_.find('\0');
      if (end != std::string::npos) {
        std::string one = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        if (one.rfind(want, 0) == 0) {
          *reply = one;
          return one.find("\"error\":") == std::string::npos;
        }
        continue;
      }
      pollfd p{in_, POLLIN, 0};
      if (poll(&p, 1, 200) <= 0) continue;
      char chunk[65536];
      ssize_t n = read(in_, chunk, sizeof chunk);
      if (n <= 0) return false;
      buffer_.append(chunk, static_cast<size_t>(n));
    }
    return false;
  }

  // The first string field of that name in a reply (escapes kept as sent).
  static std::string Field(const std::string& json, const std::string& name) {
    std::string key = "\"" + name + "\":\"";
    size_t at = json.find(key);
    if (at == std::string::npos) return "";
    at += key.size();
    std::string out;
    for (size_t i = at; i < json.size() && json[i] != '"'; ++i) {  // bounded by the reply
      if (json[i] == '\\' && i + 1 < json.size()) {
        ++i;
        out.push_back(json[i] == 'n' ? '\n' : json[i] == 't' ? '\t' : json[i]);
      } else {
        out.push_back(json[i]);
      }
    }
    return out;
  }

  pid_t pid_ = -1;
  int out_ = -1, in_ = -1;
  int next_id_ = 0;
  std::string session_;
  std::string buffer_;
};

}  // namespace server_test
