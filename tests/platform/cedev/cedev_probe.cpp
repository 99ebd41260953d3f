// A program for `cedev run` tests: prints the platform's environment and
// exits with the code given as its argument.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

int main(int argc, char** argv) {
  for (const char* name : {"TEEL_DEVICE", "TEEL_HEADLESS", "TEEL_SCRIPT", "TEEL_CAPTURE", "TEEL_WAV", "TEEL_TRACE",
                           "TEEL_PANEL", "TEEL_SCALE"}) {
    const char* v = std::getenv(name);
    std::printf("%s=%s\n", name, v ? v : "");
  }
  return argc > 1 ? std::atoi(argv[1]) : 0;
}
