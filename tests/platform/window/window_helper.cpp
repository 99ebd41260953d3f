// A second handheld program for the tests: creates one top-level window of
// the class named by its argument, says "ready", and runs its message loop
// until its standard input closes.
#include <poll.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include "platform/ce/text.h"
#include "platform/ce/window/host.h"
#include "platform/ce/window/window.h"

using namespace ce;

static int Main(HINSTANCE, HINSTANCE, LPWSTR cmd, int) {
  std::u16string cls = cmd;
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = cls.c_str();
  if (!RegisterClassW(&wc)) return 3;
  HWND h = CreateWindowExW(0, cls.c_str(), u"Helper", WS_POPUP | WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, nullptr,
                           nullptr);
  if (!h) return 4;
  std::printf("ready\n");
  std::fflush(stdout);
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < end) {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    pollfd p{0, POLLIN, 0};
    if (poll(&p, 1, 10) > 0) break;
  }
  return 0;
}

int main(int argc, char** argv) { return host::RunProgram(argc, argv, Main); }
