// cedev entry: the commands and their options. Options may come in any
// order; for `run`, what follows the program's name belongs to the program.
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "platform/ce/device.h"
#include "tools/cedev/cedev.h"

namespace cedev {

// Returns the folder three levels above the running executable, read from /proc/self/exe:
// /x/build/tools/cedev/cedev gives /x/build. When the link cannot be read, the current folder "."
// is used.
std::string BuildDir() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return self.parent_path().parent_path().parent_path().string();
}

// Makes the folder absolute and sets it as the device root, then creates its fs folder and its
// registry folder. Returns false if the path cannot be made absolute or a folder cannot be made.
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
  Args args;
  // Set by the callback of whichever subcommand was parsed. It stays null if none ran, and main
  // then returns 2.
  int (*command)(Args&) = nullptr;
  CLI::App app{"cedev: prepares and drives emulated handheld devices (folders)"};
  // Exactly one subcommand is required. fallthrough lets the app's own options, such as --device,
  // appear after the subcommand's name.
  app.require_subcommand(1);
  app.fallthrough();
  // Only `run` leaves words over: its program and the program's own
  // arguments, which nobody here may read as cedev's options.
  app.prefix_command();
  // --device belongs to the app, so every command shares it. Its default, build/device, is
  // relative to the current folder until OpenDevice makes it absolute.
  app.add_option("--device", args.device, "the device folder")->default_val("build/device");

  auto* init = app.add_subcommand("init", "install the game and the score library on the device");
  init->callback([&] { command = CmdInit; });

  auto* initDesktop = app.add_subcommand("init-desktop", "install TallyoPC on the desktop, started on connection");
  initDesktop->add_option("--desktop", args.desktop, "the desktop folder (default build/desktop)");
  initDesktop->callback([&] { command = CmdInitDesktop; });

  auto* run = app.add_subcommand("run", "run a handheld program on the device");
  run->add_flag("--headless", args.headless, "no window: a virtual clock and scripted input");
  run->add_option("--script", args.script, "the headless input script");
  run->add_option("--capture", args.capture, "write every presented frame into this folder");
  run->add_option("--wav", args.wav, "write the sound output to this file");
  run->add_option("--trace", args.trace, "write the event trace to this file");
  run->add_option("--panel", args.panel, "portrait (default) or rotated")
      ->check(CLI::IsMember({"portrait", "rotated"}));
  run->add_option("--scale", args.scale, "window scale 1 to 8")->check(CLI::Range(1, 8));
  run->prefix_command();  // PROGRAM [ARGS...]: the first word that is not an option
  run->footer("PROGRAM [ARGS...]: a program of the build (teeline2) or a path");
  run->callback([&] { command = CmdRun; });

  auto* reg = app.add_subcommand("reg", "read and write the device registry");
  // reg takes its verb, key and data as two to five positional words, which CmdReg checks further
  // by verb.
  reg->add_option("words", args.rest, "get|set|del|list KEY [VALUE [TYPE DATA]]")->required()->expected(2, 5);
  reg->callback([&] { command = CmdReg; });

  auto* cradle =
      app.add_subcommand("cradle", "put the handheld in its cradle and run the desktop's auto-start programs");
  cradle->add_option("--desktop", args.desktop, "the desktop folder (default build/desktop)");
  cradle->add_option("--wait", args.wait, "seconds the auto-start programs may run")->check(CLI::Range(1, 3600));
  cradle->add_flag("--no-autostart", args.noSync, "only start the device agent");
  cradle->callback([&] { command = CmdCradle; });

  auto* uncradle = app.add_subcommand("uncradle", "take the handheld out of its cradle");
  uncradle->add_option("--desktop", args.desktop, "the desktop folder (default build/desktop)");
  uncradle->callback([&] { command = CmdUncradle; });

  // Help requests end through app.exit, which prints the help. Other parse errors print a hint and
  // return 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "cedev: %s\n", e.what());
    std::fprintf(stderr, "run `cedev --help` or `cedev COMMAND --help` for the usage\n");
    return 2;
  }
  // prefix_command leaves the program's own arguments unparsed.
  if (command != CmdRun && !app.remaining().empty()) {
    std::fprintf(stderr, "cedev: unexpected arguments (see `cedev --help`)\n");
    return 2;
  }
  // The program's words are left over by the subcommand and the app alike.
  for (auto& word : run->remaining()) args.rest.push_back(word);
  if (args.rest.empty())
    for (auto& word : app.remaining()) args.rest.push_back(word);
  return command ? command(args) : 2;
}
