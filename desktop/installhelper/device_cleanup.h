// The clean-up of a previous game version off the handheld: the files of its
// recorded installation folder, its listed files, then its registry values.
// The handheld is reached through a table of calls: the remote API, or in
// tests the core's own calls on a device folder.
#pragma once

#include <functional>

#include "platform/ce/file.h"
#include "platform/ce/registry.h"

namespace lodestep {

extern const char16_t kPreviousVersionKey[];
constexpr ce::DWORD kCurrentVersion = 101;

struct HandheldAccess {
  bool (*start)();  // starts the remote API without waiting for the connection
  void (*stop)();
  ce::HANDLE (*find_first)(ce::LPCWSTR pattern, ce::WIN32_FIND_DATAW* data);
  ce::BOOL (*find_next)(ce::HANDLE search, ce::WIN32_FIND_DATAW* data);
  ce::BOOL (*find_close)(ce::HANDLE search);
  ce::BOOL (*delete_file)(ce::LPCWSTR path);
  ce::DWORD (*last_error)();
  ce::LONG (*reg_open)(ce::HKEY root, ce::LPCWSTR key, ce::DWORD options, ce::DWORD access, ce::HKEY* result);
  ce::LONG (*reg_query)(ce::HKEY key, ce::LPCWSTR name, ce::LPDWORD reserved, ce::LPDWORD type, ce::BYTE* data,
                        ce::LPDWORD size);
  ce::LONG (*reg_enum)(ce::HKEY key, ce::DWORD index, ce::LPWSTR name, ce::LPDWORD chars, ce::LPDWORD reserved,
                       ce::LPDWORD type, ce::BYTE* data, ce::LPDWORD size);
  ce::LONG (*reg_delete)(ce::HKEY key, ce::LPCWSTR name);
  ce::LONG (*reg_close)(ce::HKEY key);
};

HandheldAccess RemoteAccess();

enum class CleanEnd { kFinished, kCancelled, kFailed, kNoHandheld };

struct CleanReport {
  CleanEnd end = CleanEnd::kFinished;
  int deleted = 0;  // files
  int refused = 0;  // values naming files that may not be deleted
};

// `cancelled` is looked at between steps (it must not wait).
CleanReport CleanPreviousVersion(const HandheldAccess& access, const std::function<bool()>& cancelled);

}  // namespace lodestep
