/*
 * Loads libraries by device path with dlopen and looks up their exports with dlsym, handing back
 * the dlopen handle itself as the HMODULE. LoadLibraryW maps each candidate device path to a host
 * path and opens the first one that is a regular file and loads. GetProcAddressA/W and FreeLibrary
 * take that handle. They refuse null and the fixed token that GetModuleHandleW returns for the
 * program itself.
 */
#include "platform/ce/module.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include <string>

#include "platform/ce/device.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"

namespace ce {

namespace {

bool IsFile(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The program's own module handle: a fixed token, never a loaded object.
HMODULE const kSelf = reinterpret_cast<HMODULE>(static_cast<uintptr_t>(0x10000));

}  // namespace

HMODULE LoadLibraryW(LPCWSTR name) {
  if (!name || !*name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::u16string n(name);
  // A name with no directory is searched under \Windows, and ".dll" is added only when the name
  // has no dot. "game" tries "\Windows\game.dll", then "\Windows\game"; "\Apps\x" tries "\Apps\x",
  // then "\Apps\x.dll".
  bool hasDir = n.find_first_of(u"\\/") != std::u16string::npos;
  std::u16string withExt = n;
  if (n.find(u'.') == std::u16string::npos) withExt += u".dll";
  const std::u16string candidates[] = {
      hasDir ? n : u"\\Windows\\" + withExt,
      hasDir ? withExt : u"\\Windows\\" + n,
  };
  for (const auto& c : candidates) {
    std::string host;
    if (!HostPath(c.c_str(), &host) || !IsFile(host)) continue;
    // RTLD_NOW resolves every symbol at load, so unresolved ones fail here, and RTLD_LOCAL keeps
    // the library's symbols out of later lookups by other modules.
    void* h = ::dlopen(host.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (h) {
      Trace("module-load %s", WideToUtf8(c).c_str());
      return static_cast<HMODULE>(h);
    }
    Trace("module-fail %s %s", WideToUtf8(c).c_str(), ::dlerror());
  }
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

FARPROC GetProcAddressA(HMODULE module, LPCSTR name) {
  if (!module || module == kSelf || !name) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  void* sym = ::dlsym(module, name);
  // dlsym also searches what the module links against (the C library
  // included); an export is only what the module itself defines.
  link_map* own = nullptr;
  link_map* holder = nullptr;
  Dl_info info{};
  // The symbol is kept only if the object holding it has the module's own link map; if either
  // lookup fails, it is treated as not found.
  if (sym && (::dlinfo(module, RTLD_DI_LINKMAP, &own) != 0 ||
              !::dladdr1(sym, &info, reinterpret_cast<void**>(&holder), RTLD_DL_LINKMAP) || holder != own))
    sym = nullptr;
  if (!sym) SetLastError(ERROR_PROC_NOT_FOUND);
  return reinterpret_cast<FARPROC>(sym);
}

FARPROC GetProcAddressW(HMODULE module, LPCWSTR name) {
  if (!name) return nullptr;
  std::string narrow = WideToAnsi(name);
  return GetProcAddressA(module, narrow.c_str());
}

BOOL FreeLibrary(HMODULE module) {
  if (!module || module == kSelf) return FALSE;
  return ::dlclose(module) == 0;
}

// A named module is never found; a null name yields the program's own token.
HMODULE GetModuleHandleW(LPCWSTR name) { return name ? nullptr : kSelf; }

}  // namespace ce
