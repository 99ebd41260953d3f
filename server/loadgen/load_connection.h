// One keep-alive HTTP/1.1 connection of the load generator. Each request
// goes out in a single write, as a handheld's does, and the answer is read
// by its Content-Length: little work for the generator, which shares the
// cores with the servers it measures.
#pragma once

#include <string>

namespace server {

class LoadConnection {
 public:
  LoadConnection(std::string host, int port, int timeout_seconds = 30);
  ~LoadConnection();
  LoadConnection(const LoadConnection&) = delete;
  LoadConnection& operator=(const LoadConnection&) = delete;

  // POSTs `body` and gives the answer's body, whatever the status. False
  // when no whole answer came (the connection is then dropped; the next
  // post opens a new one). Never sends a request twice.
  bool Post(const std::string& path, const std::string& body, std::string* answer);

 private:
  bool Connect();
  bool ClosedByServer() const;
  bool ReadAnswer(std::string* answer, bool* close_after);
  void Close();

  std::string host_;
  int port_;
  int timeout_seconds_;
  int fd_ = -1;
  std::string in_;  // bytes read and not yet used
};

}  // namespace server
