// cedev entry: the command table and the options every command shares.
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include "platform/ce/device.h"
#include "tools/cedev/cedev.h"

namespace cedev {

namespace {
struct Command {
  const char* name;
  int (*run)(Args&);
  const char* usage;
};

constexpr Command kCommands[] = {
    {"init", CmdInit, "init [--device DIR]"},
    {"run", CmdRun,
     "run [--device DIR] [--headless] [--script FILE] [--capture DIR] [--wav FILE] "
     "[--trace FILE] [--panel rotated] [--scale N] PROGRAM [ARGS...]"},
    {"reg", CmdReg, "reg [--device DIR] get|set|del|list KEY [VALUE [TYPE DATA]]"},
};

int Usage() {
  std::fprintf(stderr, "usage:\n");
  for (auto& c : kCommands) std::fprintf(stderr, "  cedev %s\n", c.usage);
  return 2;
}
}  // namespace

std::string BuildDir() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return self.parent_path().parent_path().parent_path().string();
}

bool OpenDevice(const std::string& dir) {
  std::error_code ec;
  std::string abs = std::filesystem::absolute(dir, ec).string();
  if (ec) return false;
  ce::SetDeviceRoot(abs);
  return ce::MakeHostDirs(abs + "/fs") && ce::MakeHostDirs(ce::DeviceRegistryDir());
}

}  // namespace cedev

int main(int argc, char** argv) {
  using namespace cedev;
  if (argc < 2) return Usage();
  const Command* cmd = nullptr;
  for (auto& c : kCommands)
    if (std::strcmp(argv[1], c.name) == 0) cmd = &c;
  if (!cmd) return Usage();
  Args args;
  for (int i = 2; i < argc; ++i) {
    // Options after the program's name belong to the program.
    if (!args.rest.empty() && cmd->run == CmdRun) {
      args.rest.push_back(argv[i]);
      continue;
    }
    if (std::strcmp(argv[i], "--device") == 0) {
      if (i + 1 >= argc) return Usage();
      args.device = argv[++i];
    } else {
      args.rest.push_back(argv[i]);
    }
  }
  return cmd->run(args);
}
