// The device agent's request reader: the first 4 bytes pick the request,
// the rest is its payload, handled in a session on a scratch device. Every
// input starts from the same small device (a folder, two files, the score
// library in \Windows, no registry), so a run does not depend on what
// earlier inputs created and folder listings do not grow with the run.
// Invocations reach the real score library: only its declared entry points
// may run, with whatever input the request carries.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/support/scratch_device.h"
#include "platform/ce/device.h"
#include "platform/rapi/agent.h"
#include "platform/rapi/protocol.h"

namespace {

std::string scratch;

bool Ready() {
  // In memory when it can be: file requests sync what they write.
  scratch = fuzz_support::MakeScratchDevice("rapi");
  return true;
}

void FreshDevice() {
  std::error_code ignored;
  std::filesystem::remove_all(scratch + "/fs", ignored);
  std::filesystem::remove_all(scratch + "/registry", ignored);
  ce::MakeHostDirs(scratch + "/fs/Vareded");
  std::ofstream(scratch + "/fs/Vareded/teeline2.dat", std::ios::binary) << "TEEL data, 32 bytes of content.";
  std::ofstream(scratch + "/fs/readme.txt", std::ios::binary) << "hello";
  ce::MakeHostDirs(scratch + "/fs/Windows");
  std::filesystem::create_symlink(TALLYO_CE, scratch + "/fs/Windows/TallyoCE.dll", ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = Ready();
  (void)ready;
  if (size < 4) return 0;
  uint32_t op = data[0] | data[1] << 8 | data[2] << 16 | uint32_t(data[3]) << 24;
  FreshDevice();
  std::vector<uint8_t> payload(data + 4, data + size);
  rapi::Session* s = rapi::NewSession();
  uint32_t result = 0, error = 0;
  std::vector<uint8_t> reply;
  rapi::HandleRequest(s, op, payload, &result, &error, &reply);
  rapi::FreeSession(s);
  return 0;
}
