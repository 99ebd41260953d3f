// lodestep-run: a stand-in for the game's desktop installation program. It
// loads the installer helper library by name and calls its exports in the
// order an installation does: start the application installer, wait for
// the handheld, clean a previous game version off it, open the guide page.
#include <dlfcn.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>

#include "desktop/installhelper/lodestep.h"
#include "platform/ce/trace.h"
#include "platform/desktop/desktop_folder.h"
#include "platform/desktop/dialogs.h"

namespace {

// The WaitForConnectDevice result that allows PrepareDevice and ShowLink; any other result skips
// both.
constexpr int kConnected = 2;

// The build folder: two levels above this program (build/tools/lodestep-run).
std::string BuildDir() {
  std::error_code ec;
  // /proc/self/exe resolves this program's own path, e.g.
  // /x/build/tools/lodestep-run/lodestep-run, whose third parent is /x/build; if it cannot be
  // read, the relative "build" is used.
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("build") : self.parent_path().parent_path().parent_path().string();
}

LodestepExport Bind(void* library, const char* name) {
  // dlsym returns null for a missing symbol; the message is printed here so main can bind all four
  // names and report every missing one.
  auto entry = reinterpret_cast<LodestepExport>(::dlsym(library, name));
  if (!entry) std::fprintf(stderr, "lodestep-run: the library has no %s\n", name);
  return entry;
}

int Call(LodestepExport entry, const char* name, const char* commandLine = nullptr) {
  // Every export gets two null pointers and a command line, which is null except for ExecExternal.
  int result = entry(nullptr, nullptr, commandLine);
  std::printf("%s -> %d\n", name, result);
  // Flushing keeps each result line in order with the library's own output even when stdout is a
  // pipe.
  std::fflush(stdout);
  ce::Trace("lodestep-run %s -> %d", name, result);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  std::string desktop = desk::DefaultDesktopRoot();
  std::string library = BuildDir() + "/desktop/installhelper/Lodestep.so";
  std::string device;
  std::string command;
  bool no_exec = false;
  CLI::App app{"lodestep-run: installs the game from the desktop through the installer helper library"};
  app.add_option("--desktop", desktop, "the desktop folder")->capture_default_str();
  app.add_option("--library", library, "the installer helper library")->capture_default_str();
  app.add_option("--device", device, "the handheld the application installer installs on (default: the cradled one)");
  app.add_option("--exec", command, "the application installer's command line (default: cedev init)");
  app.add_flag("--no-exec", no_exec, "do not start the application installer");
  CLI11_PARSE(app, argc, argv);

  if (!desk::OpenDesktop(desktop)) {
    std::fprintf(stderr, "lodestep-run: cannot open the desktop folder %s\n", desktop.c_str());
    return 1;
  }
  desk::StartDialogs();
  // RTLD_NOW resolves all the library's symbols at load, so unresolved dependencies fail here
  // rather than partway through; RTLD_LOCAL keeps its symbols from resolving later loads.
  void* lib = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    std::fprintf(stderr, "lodestep-run: cannot load %s: %s\n", library.c_str(), ::dlerror());
    return 1;
  }
  LodestepExport exec = Bind(lib, "ExecExternal"), wait = Bind(lib, "WaitForConnectDevice"),
                 prepare = Bind(lib, "PrepareDevice"), link = Bind(lib, "ShowLink");
  if (!exec || !wait || !prepare || !link) return 1;

  if (!no_exec) {
    if (command.empty()) {
      // Without --device, the cradled handheld is used, or else the build's "device" folder.
      if (device.empty()) device = desk::CradledDevice().empty() ? BuildDir() + "/device" : desk::CradledDevice();
      // The paths are quoted so spaces in them survive the command line.
      command = "\"" + BuildDir() + "/tools/cedev/cedev\" init --device \"" + device + "\"";
    }
    Call(exec, "ExecExternal", command.c_str());
  }
  int connected = Call(wait, "WaitForConnectDevice");
  // prepared stays 0 when no device connected, which makes the exit status 1.
  int prepared = connected == kConnected ? Call(prepare, "PrepareDevice") : 0;
  if (connected == kConnected) Call(link, "ShowLink");
  ::dlclose(lib);
  // Only connection plus a PrepareDevice result of 1 give exit status 0; the results of
  // ExecExternal and ShowLink are printed but do not count.
  return connected == kConnected && prepared == 1 ? 0 : 1;
}
