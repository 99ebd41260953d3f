// A score server on loopback for tests: records every request (path, verb,
// headers of interest, body bytes) and answers through a routine the test
// sets. Bind first, fork if the test needs to, then start serving.
#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tallyo_test {

struct SeenRequest {
  std::string method;
  std::string path;
  std::string body;
  std::string accept;
  std::string content_type;
  std::string Verb() const {  // "GETINFO", "SEND", ... from the form body
    size_t amp = body.find('&');
    return body.rfind("verb=", 0) == 0 ? body.substr(5, amp == std::string::npos ? std::string::npos : amp - 5)
                                       : std::string();
  }
};

class FakeScoreServer {
 public:
  using Answer = std::function<std::string(const SeenRequest&)>;

  FakeScoreServer() { port_ = server_.bind_to_any_port("127.0.0.1"); }
  ~FakeScoreServer() { Stop(); }

  void Start() {
    // Bodies are taken through a content reader: the plain handlers refuse
    // form bodies over 8 KiB, and SEND bodies of many items are longer.
    server_.Post(".*",
                 [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
                   std::string body;
                   reader([&](const char* data, size_t length) {
                     body.append(data, length);
                     return true;
                   });
                   Handle(req, body, res);
                 });
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, req.body, res); });
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  void Stop() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  void SetAnswer(Answer answer) {
    std::lock_guard<std::mutex> lock(lock_);
    answer_ = std::move(answer);
  }
  std::vector<SeenRequest> Seen() {
    std::lock_guard<std::mutex> lock(lock_);
    return seen_;
  }
  void Forget() {
    std::lock_guard<std::mutex> lock(lock_);
    seen_.clear();
  }
  int port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  void Handle(const httplib::Request& req, const std::string& body, httplib::Response& res) {
    SeenRequest seen{req.method, req.path, body, req.get_header_value("Accept"), req.get_header_value("Content-Type")};
    Answer answer;
    {
      std::lock_guard<std::mutex> lock(lock_);
      seen_.push_back(seen);
      answer = answer_;
    }
    res.set_content(answer ? answer(seen) : std::string(), "text/plain");
  }

  httplib::Server server_;
  std::thread thread_;
  std::mutex lock_;
  Answer answer_;
  std::vector<SeenRequest> seen_;
  int port_ = -1;
};

}  // namespace tallyo_test
