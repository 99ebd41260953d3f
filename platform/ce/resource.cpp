/*
 * Keeps a process-wide table of program resources registered at start. Each type and name matches
 * by integer id or by case-insensitive text. FindResourceW returns a pointer to the table entry as
 * the HRSRC. LoadResource and SizeofResource read that entry back, and LockResource passes the
 * data pointer through, so the module argument plays no part.
 */
#include "platform/ce/resource.h"

#include <deque>
#include <mutex>
#include <string>

#include "platform/ce/text.h"

namespace ce {

namespace {

struct Entry {
  uintptr_t typeId;  // 0 when the type is text
  std::u16string typeName;
  // 0 when the name is text, as the zeroed Entry leaves it.
  uintptr_t nameId;
  std::u16string name;
  const void* data;
  DWORD size;
};

std::mutex g_lock;
// A deque keeps entries in place as it grows, so HRSRC stays valid.
std::deque<Entry>& Table() {
  static std::deque<Entry> table;
  return table;
}

bool Same(uintptr_t id, const std::u16string& text, LPCWSTR want) {
  // An integer id never matches a text entry or the reverse, since id 0 marks a text entry.
  if (IS_INTRESOURCE(want)) return id != 0 && id == reinterpret_cast<uintptr_t>(want);
  return id == 0 && StrCmpIW(text.c_str(), want) == 0;
}

}  // namespace

void RegisterResource(LPCWSTR type, LPCWSTR name, const void* data, DWORD size) {
  Entry entry{};
  Entry* e = &entry;
  if (IS_INTRESOURCE(type))
    e->typeId = reinterpret_cast<uintptr_t>(type);
  else
    e->typeName = type;
  if (IS_INTRESOURCE(name))
    e->nameId = reinterpret_cast<uintptr_t>(name);
  else
    e->name = name;
  e->data = data;
  e->size = size;
  std::lock_guard<std::mutex> lock(g_lock);
  Table().push_back(entry);
}

HRSRC FindResourceW(HMODULE, LPCWSTR name, LPCWSTR type) {
  if (!name || !type) return nullptr;
  std::lock_guard<std::mutex> lock(g_lock);
  for (Entry& e : Table())
    if (Same(e.typeId, e.typeName, type) && Same(e.nameId, e.name, name)) return reinterpret_cast<HRSRC>(&e);
  SetLastError(ERROR_RESOURCE_NOT_FOUND);
  return nullptr;
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
  return resource ? const_cast<void*>(reinterpret_cast<Entry*>(resource)->data) : nullptr;
}

LPVOID LockResource(HGLOBAL loaded) { return loaded; }

DWORD SizeofResource(HMODULE, HRSRC resource) { return resource ? reinterpret_cast<Entry*>(resource)->size : 0; }

}  // namespace ce
