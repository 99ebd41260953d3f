// The agent's socket: accepts connections, one thread each, and runs a
// connection's requests in order; a stream invocation hands the socket to
// the export as its stream until it returns.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>

#include "platform/ce/device.h"
#include "platform/ce/module.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"
#include "platform/rapi/agent.h"
#include "platform/rapi/agent_invoke.h"
#include "platform/rapi/agent_session.h"
#include "platform/rapi/client.h"

namespace rapi {

namespace {

// A connection that sends nothing for this long is closed, so an idle or
// vanished client cannot hold one of the few places.
constexpr int kIdleSeconds = 120;
// Every desktop program says hello at once; a connection that has not within
// this time is no client of ours and gives its place back.
constexpr int kHelloSeconds = 2;

void SetReceiveTimeout(int fd, int seconds) {
  timeval limit{seconds, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

struct SocketStream {
  AgentStream base;
  int fd;
};

int StreamRead(AgentStream* self, void* buffer, uint32_t length, uint32_t* done) {
  auto* s = reinterpret_cast<SocketStream*>(self);
  ssize_t n;
  do n = ::recv(s->fd, buffer, length, 0);
  while (n < 0 && errno == EINTR);
  *done = n > 0 ? uint32_t(n) : 0;
  return n < 0 ? 1 : 0;
}

int StreamWrite(AgentStream* self, const void* buffer, uint32_t length, uint32_t* done) {
  auto* s = reinterpret_cast<SocketStream*>(self);
  *done = 0;
  if (!SendAll(s->fd, buffer, length)) return 1;
  *done = length;
  return 0;
}

constexpr AgentStreamOps kStreamOps = {StreamRead, StreamWrite};

}  // namespace

struct Agent {
  std::string root;
  std::string socketPath;
  int listenFd = -1;
  std::thread acceptor;
  std::mutex lock;
  std::condition_variable idle;
  std::set<int> open;  // connection sockets, to wake them on stop
  bool stopping = false;
};

namespace {

void StreamInvoke(int fd, Reader& in) {
  InvokeCall call;
  if (!ReadInvoke(in, &call)) {
    SendReply(fd, uint32_t(E_INVALIDARG), ce::ERROR_INVALID_PARAMETER, {});
    return;
  }
  ce::HMODULE module = nullptr;
  uint32_t error = 0;
  AgentEntryPoint entry = BindEntry(call, &module, &error);
  if (!entry) {
    SendReply(fd, uint32_t(E_FAIL), error, {});
    return;
  }
  if (SendReply(fd, uint32_t(S_OK), 0, {})) {
    ce::Trace("rapi-invoke %s stream", ce::WideToUtf8(call.function).c_str());
    SocketStream stream{{&kStreamOps}, fd};
    uint32_t outLength = 0;
    uint8_t* output = nullptr;
    entry(uint32_t(call.input.size()), call.input.data(), &outLength, &output, &stream.base);
    std::free(output);
  }
  ce::FreeLibrary(module);
}

void Serve(Agent* agent, int fd) {
  SetReceiveTimeout(fd, kHelloSeconds);
  Session* session = NewSession();
  uint32_t op = 0;
  std::vector<uint8_t> payload, reply;
  bool greeted = false;
  // One request per pass; ends when the client goes, sends garbage or the
  // agent stops (its socket is shut down).
  while (RecvRequest(fd, &op, &payload)) {
    Reader in(payload.data(), payload.size());
    if (!greeted) {
      uint32_t magic = 0;
      if (op != kOpHello || !in.U32(&magic) || magic != kMagic) break;
      Writer w;
      w.Text(ce::Utf8ToWide(agent->root));
      if (!SendReply(fd, 1, 0, w.data())) break;
      greeted = true;
      SetReceiveTimeout(fd, kIdleSeconds);
      continue;
    }
    if (op == kOpInvoke) {
      Reader peek(payload.data(), payload.size());
      InvokeCall call;
      if (ReadInvoke(peek, &call) && call.stream) {
        StreamInvoke(fd, in);
        break;
      }
    }
    uint32_t result = 0, error = 0;
    HandleRequest(session, op, payload, &result, &error, &reply);
    if (!SendReply(fd, result, error, reply)) break;
  }
  FreeSession(session);
  std::lock_guard<std::mutex> hold(agent->lock);
  agent->open.erase(fd);
  ::close(fd);
  agent->idle.notify_all();
}

void AcceptLoop(Agent* agent) {
  // Runs until StopAgent shuts the listening socket down.
  for (;;) {
    {
      // With every place taken the next client waits in the listen queue
      // until one is given back (a silent connection gives its place back
      // after kHelloSeconds), rather than being turned away.
      std::unique_lock<std::mutex> hold(agent->lock);
      agent->idle.wait(hold, [agent] { return agent->stopping || agent->open.size() < size_t(kMaxConnections); });
      if (agent->stopping) return;
    }
    int fd = ::accept(agent->listenFd, nullptr, nullptr);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    std::lock_guard<std::mutex> hold(agent->lock);
    if (agent->stopping) {
      ::close(fd);
      return;
    }
    agent->open.insert(fd);
    std::thread(Serve, agent, fd).detach();
  }
}

}  // namespace

Agent* StartAgent(const std::string& deviceRoot, std::string* error) {
  ce::SetDeviceRoot(deviceRoot);
  auto* agent = new Agent;
  agent->root = ce::DeviceRoot();
  agent->socketPath = AgentSocketPath(agent->root);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (agent->socketPath.size() >= sizeof addr.sun_path) {
    if (error) *error = "the device folder's path is too long for a socket: " + agent->socketPath;
    delete agent;
    return nullptr;
  }
  ce::MakeHostDirs(agent->root + "/fs");
  std::copy(agent->socketPath.begin(), agent->socketPath.end(), addr.sun_path);
  ::unlink(agent->socketPath.c_str());
  agent->listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (agent->listenFd < 0 || ::bind(agent->listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(agent->listenFd, 16) != 0) {
    if (error) *error = "cannot serve " + agent->socketPath + ": " + std::strerror(errno);
    if (agent->listenFd >= 0) ::close(agent->listenFd);
    delete agent;
    return nullptr;
  }
  // Whoever may connect may run the handheld's libraries: the owner only.
  ::chmod(agent->socketPath.c_str(), 0600);
  agent->acceptor = std::thread(AcceptLoop, agent);
  ce::Trace("rapi-agent start %s", agent->root.c_str());
  return agent;
}

void StopAgent(Agent* agent) {
  if (!agent) return;
  {
    std::lock_guard<std::mutex> hold(agent->lock);
    agent->stopping = true;
    for (int fd : agent->open) ::shutdown(fd, SHUT_RDWR);
  }
  agent->idle.notify_all();  // an acceptor waiting for a place
  ::shutdown(agent->listenFd, SHUT_RDWR);
  ::close(agent->listenFd);
  if (agent->acceptor.joinable()) agent->acceptor.join();
  ::unlink(agent->socketPath.c_str());
  {
    // A connection ends as soon as its socket is shut down, unless an
    // export is busy without reading; do not wait on such a one for ever.
    std::unique_lock<std::mutex> hold(agent->lock);
    agent->idle.wait_for(hold, std::chrono::seconds(5), [agent] { return agent->open.empty(); });
    if (!agent->open.empty()) return;  // leaked on purpose: a thread still uses it
  }
  delete agent;
}

}  // namespace rapi
