// Resources of the running program (sounds, pictures built into it). The
// program registers them at start; they are found by number or name and
// type, and their bytes stay valid for the whole run.
#pragma once

#include "platform/ce/types.h"

namespace ce {

// Integer resource names and types travel as small pointer values.
inline LPCWSTR MAKEINTRESOURCEW(unsigned id) { return reinterpret_cast<LPCWSTR>(static_cast<uintptr_t>(id)); }
inline bool IS_INTRESOURCE(LPCWSTR p) { return reinterpret_cast<uintptr_t>(p) < 0x10000; }

// Registers a resource of the program; type and name may be integer
// resources or text. The bytes are not copied.
void RegisterResource(LPCWSTR type, LPCWSTR name, const void* data, DWORD size);

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL loaded);
DWORD SizeofResource(HMODULE module, HRSRC resource);

}  // namespace ce
