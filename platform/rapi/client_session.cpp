// The client's connection: CeRapiInitEx connects in the background and
// signals its event once the agent of the cradled handheld greets it.
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/ce/text.h"
#include "platform/desktop/desktop_folder.h"
#include "platform/desktop/event.h"
#include "platform/rapi/client.h"
#include "platform/rapi/client_connection.h"

namespace rapi {

namespace {

constexpr int kHelloAnswerSeconds = 2;

std::mutex g_lock;  // the connection and everything below
int g_fd = -1;
ce::HANDLE g_event = nullptr;
RAPIINIT* g_init = nullptr;
std::thread g_connector;
std::atomic<bool> g_stop{false};
std::atomic<uint32_t> g_lastError{0};
std::atomic<HRESULT> g_rapiError{S_OK};

void Connector() {
  // Tries every 50 ms until a handheld answers or CeRapiUninit stops it,
  // as the desktop waits for a handheld to be cradled.
  while (!g_stop) {
    int fd = ConnectAgent();
    if (fd >= 0) {
      std::lock_guard<std::mutex> hold(g_lock);
      if (g_stop) {
        ::close(fd);
        return;
      }
      g_fd = fd;
      if (g_init) g_init->hrRapiInit = S_OK;
      desk::SetEvent(g_event);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

}  // namespace

int ConnectAgent() {
  std::string device = desk::CradledDevice();
  if (device.empty()) return -1;
  std::string path = AgentSocketPath(device);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (path.size() >= sizeof addr.sun_path) return -1;
  std::copy(path.begin(), path.end(), addr.sun_path);
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  Writer hello;
  hello.U32(kMagic);
  uint32_t result = 0, error = 0;
  std::vector<uint8_t> reply;
  // An agent with every place taken keeps the connection queued; the answer
  // to hello is waited for a short while only, so that the caller's own
  // time limit (and CeRapiUninit) decide, not the agent's queue.
  timeval limit{kHelloAnswerSeconds, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  if (!SendRequest(fd, kOpHello, hello.data()) || !RecvReply(fd, &result, &error, &reply) || result != 1) {
    ::close(fd);
    return -1;
  }
  timeval none{0, 0};  // a stream may wait long for the handheld's next message
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &none, sizeof none);
  return fd;
}

bool Call(uint32_t op, const std::vector<uint8_t>& payload, uint32_t* result, std::vector<uint8_t>* reply) {
  std::lock_guard<std::mutex> hold(g_lock);
  uint32_t error = 0;
  if (g_fd < 0) {
    g_rapiError = E_FAIL;
    g_lastError = ERROR_EXCEPTION_IN_SERVICE;
    return false;
  }
  if (!SendRequest(g_fd, op, payload) || !RecvReply(g_fd, result, &error, reply)) {
    ::close(g_fd);
    g_fd = -1;
    g_rapiError = E_FAIL;
    g_lastError = ERROR_EXCEPTION_IN_SERVICE;
    return false;
  }
  g_rapiError = S_OK;
  g_lastError = error;
  return true;
}

void SetHandheldError(uint32_t error) { g_lastError = error; }

HRESULT CeRapiInitEx(RAPIINIT* init) {
  if (!init || init->cbSize < 12) return E_INVALIDARG;
  std::lock_guard<std::mutex> hold(g_lock);
  if (g_event) return E_FAIL;
  g_event = desk::CreateEventW(nullptr, ce::TRUE, ce::FALSE, nullptr);
  g_init = init;
  init->heRapiInit = g_event;
  init->hrRapiInit = E_FAIL;
  g_stop = false;
  g_connector = std::thread(Connector);
  return S_OK;
}

HRESULT CeRapiInit() {
  RAPIINIT init{sizeof(RAPIINIT), nullptr, E_FAIL};
  if (!Succeeded(CeRapiInitEx(&init))) return E_FAIL;
  if (desk::WaitForSingleObject(init.heRapiInit, 5000) != ce::WAIT_OBJECT_0) {
    CeRapiUninit();
    return E_FAIL;
  }
  std::lock_guard<std::mutex> hold(g_lock);
  g_init = nullptr;
  return init.hrRapiInit;
}

HRESULT CeRapiUninit() {
  g_stop = true;
  if (g_connector.joinable()) g_connector.join();
  std::lock_guard<std::mutex> hold(g_lock);
  if (g_fd >= 0) ::close(g_fd);
  g_fd = -1;
  if (g_event) ce::CloseHandle(g_event);
  g_event = nullptr;
  g_init = nullptr;
  return S_OK;
}

ce::DWORD CeGetLastError() { return g_lastError; }
HRESULT CeRapiGetError() { return g_rapiError; }

}  // namespace rapi
