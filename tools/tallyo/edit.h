// The commands of tallyo that open the database, change it or sync it;
// each returns the program's exit code and prints failures with their code
// and meaning.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "scorelib/tallyo_ce.h"

namespace tallyo_tool {

// Runs `use` on the open database, closed at once after.
int WithDatabase(const std::function<int(TallyoDatabase)>& use);
int Dump(TallyoDatabase db);
int ShowAccountAndEvents(TallyoDatabase db);
int ShowSectionItems(uint16_t section);
int ShowEvents();
int SetAccount(const std::string& text);
int CreateSection(uint16_t section, const std::string& name, uint16_t size, const std::string& url);
int InsertItem(uint16_t section, const std::string& id, const std::string& hex, bool replace);
int DeleteItem(uint16_t section, const std::string& id);
int SyncOne(uint16_t section);
int SyncAll();
int SyncNews();

}  // namespace tallyo_tool
