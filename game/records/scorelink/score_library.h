// ScoreLibrary: the score database library TallyoCE bound at run time by
// module name and ten exports. Without it the game plays on: score hand-over
// and the account name are simply off.
#pragma once

#include <cstdint>

#include "platform/ce/module.h"
#include "platform/ce/types.h"

// The library's handles are opaque to the game.
using TallyoDb = void*;
using TallyoSec = void*;

struct ScoreLibrary {
  int loaded;
  ce::HMODULE module;
  ce::WCHAR* (*getUsernames)();
  TallyoDb (*openDatabase)(const ce::WCHAR* name, int create, const ce::WCHAR* password);
  void (*closeDatabase)(TallyoDb db);
  TallyoSec (*openSection)(TallyoDb db, uint16_t id, int create, const ce::WCHAR* name, uint16_t itemSize,
                           const ce::WCHAR* description);
  void (*closeSection)(TallyoDb db, TallyoSec section);
  int (*getItemData)(TallyoSec section, uint32_t id, void* data, void* header);
  int (*insertItem)(TallyoSec section, uint32_t id, const void* data, int replace);
  void (*getSectionInfo)(TallyoDb db, uint16_t id, uint16_t* itemSize, ce::WCHAR* description, uint32_t* itemCount);
  void (*getDatabaseInfo)(TallyoDb db, ce::WCHAR* user, ce::WCHAR* password, uint32_t* sectionCount);
  int (*getLastError)();
};

// The library is bound once per process, as the module loader binds it.
extern ScoreLibrary ScoreLib;

// Loads "TallyoCE" (\Windows\TallyoCE.dll) and binds the ten exports. 1 when
// all are bound; otherwise the library is released and nothing is bound.
// Also plugs the account name into AccountNameRoutine.
int BindScoreLibrary();
// Forgets the binding (tests); the module itself stays loaded.
void UnbindScoreLibrary();

// The account user name of the score database into out (cap characters):
// 1 when the database opened (the name may be empty), 0 otherwise.
int ReadAccountName(ce::WCHAR* out, size_t cap);
