// tallyo: shows and drives the score database of a device. Every command
// has --help; options may come in any order. Failures print their code and
// what it means.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/ce/device.h"
#include "platform/ce/text.h"
#include "scorelib/tallyo_ce.h"
#include "tools/tallyo/edit.h"
#include "tools/tallyo/show.h"

namespace {

using namespace tallyo_tool;

// Base 0 accepts decimal or 0x hex; text that is empty, has trailing characters or exceeds max is
// rejected.
bool ParseNumber(const std::string& text, uint32_t max, uint32_t* out) {
  char* end = nullptr;
  unsigned long long v = std::strtoull(text.c_str(), &end, 0);
  if (text.empty() || *end || v > max) return false;
  *out = uint32_t(v);
  return true;
}

// CLI11 validator for section ids: decimal or 0x hex, 16 bits.
struct SectionId : CLI::Validator {
  SectionId() {
    name_ = "SECTION";
    // CLI11 treats an empty returned string as valid; any other text is the error message shown to
    // the user.
    func_ = [](std::string& s) {
      uint32_t v = 0;
      return ParseNumber(s, 0xFFFF, &v) ? std::string() : "not a section id: " + s;
    };
  }
};

// The result of ParseNumber is not checked here because SectionId has already validated the text;
// text that failed would leave 0.
uint16_t Section(const std::string& s) {
  uint32_t v = 0;
  ParseNumber(s, 0xFFFF, &v);
  return uint16_t(v);
}

}  // namespace

// Parsing only records the chosen command in action; the command runs after parsing and after the
// device root is set, so every database access sees the --device folder.
int main(int argc, char** argv) {
  std::string device, section, user, url, name, data, item;
  uint32_t size = 0;
  bool replace = false;
  std::function<int()> action;
  CLI::App app{"tallyo: shows and drives the score database of a device"};
  // Exactly one subcommand must be given; with none, parsing throws and the program returns 2.
  app.require_subcommand(1);
  // Lets options a subcommand does not know, such as --device, be given after the subcommand and
  // pass up to the main app.
  app.fallthrough();
  app.add_option("--device", device, "the device folder (default build/device)");
  const SectionId sectionId;

  app.add_subcommand("account", "the stored account")->callback([&] {
    action = [] { return WithDatabase(ShowAccountAndEvents); };
  });
  app.add_subcommand("sections", "the sections with their servers")->callback([&] {
    // The comma operator runs ShowSections and makes the lambda return 0.
    action = [] { return WithDatabase([](TallyoDatabase db) { return ShowSections(db), 0; }); };
  });
  auto* items = app.add_subcommand("items", "the items of a section");
  items->add_option("section", section, "section id (decimal or 0x hex)")->required()->check(sectionId);
  // The lambda captures section by reference, so it reads the value parsed into the local, which
  // stays alive until action runs at the end of main.
  items->callback([&] { action = [&] { return ShowSectionItems(Section(section)); }; });
  app.add_subcommand("dump", "account, sections and every item")->callback([&] {
    action = [] { return WithDatabase(Dump); };
  });
  app.add_subcommand("events", "what the library recorded (a damaged database set aside, ...)")->callback([&] {
    action = [] { return ShowEvents(); };
  });
  auto* account = app.add_subcommand("set-account", "store the account as the desktop setup does");
  account->add_option("account", user, "USER+PASSWORD")->required();
  account->callback([&] { action = [&] { return SetAccount(user); }; });
  auto* create = app.add_subcommand("create-section", "create a section that syncs with a server script");
  create->add_option("section", section, "section id")->required()->check(sectionId);
  create->add_option("name", name, "section name")->required();
  // The range check keeps the value within 1–4096, so the uint16_t cast passed to CreateSection
  // never truncates it.
  create->add_option("size", size, "item size in bytes")->required()->check(CLI::Range(1, 4096));
  create->add_option("url", url, "the server script's URL (the section's description)")->required();
  create->callback([&] { action = [&] { return CreateSection(Section(section), name, uint16_t(size), url); }; });
  auto* insert = app.add_subcommand("insert", "store an item");
  insert->add_option("section", section, "section id")->required()->check(sectionId);
  insert->add_option("data", data, "item data in hex (padded with zeros to the item size)")->required();
  insert->add_option("--id", item, "item id (decimal or 0x hex; default: the next automatic id)");
  insert->add_flag("--replace", replace, "overwrite an existing item");
  insert->callback([&] { action = [&] { return InsertItem(Section(section), item, data, replace); }; });
  auto* remove = app.add_subcommand("delete", "delete an item");
  remove->add_option("section", section, "section id")->required()->check(sectionId);
  remove->add_option("item", item, "item id")->required();
  remove->callback([&] { action = [&] { return DeleteItem(Section(section), item); }; });
  auto* sync = app.add_subcommand("sync", "synchronise one section, or every section, with its server");
  sync->add_option("section", section, "section id (default: all)")->check(sectionId);
  // With no section argument the string stays empty and every section is synced.
  sync->callback([&] { action = [&] { return section.empty() ? SyncAll() : SyncOne(Section(section)); }; });
  app.add_subcommand("news", "fetch the news files")->callback([&] { action = [] { return SyncNews(); }; });

  try {
    // The help exceptions are caught before ParseError because they are parse errors too in CLI11,
    // and app.exit prints the help.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "tallyo: %s\nrun `tallyo --help` or `tallyo COMMAND --help` for the usage\n", e.what());
    return 2;
  }
  if (!device.empty()) ce::SetDeviceRoot(device);
  // action stays empty only if no subcommand callback ran; that case exits with 2.
  return action ? action() : 2;
}
