// The client's file calls: each one agent request; searches are fetched
// whole by CeFindFirstFile and walked here.
#include <mutex>
#include <set>
#include <vector>

#include "platform/rapi/client.h"
#include "platform/rapi/client_connection.h"

namespace rapi {

namespace {

// A handle given to callers is the agent's 32-bit handle number cast to a pointer, and IdOf casts
// it back, so no client-side table is needed for files or keys.
ce::HANDLE ToHandle(uint32_t id) { return reinterpret_cast<ce::HANDLE>(static_cast<uintptr_t>(id)); }
uint32_t IdOf(ce::HANDLE h) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(h)); }

// Succeeds only when the request reaches the agent and its result is nonzero; any reply bytes are
// ignored.
bool Simple(uint32_t op, const Writer& w) {
  uint32_t result = 0;
  std::vector<uint8_t> reply;
  return Call(op, const_cast<Writer&>(w).data(), &result, &reply) && result != 0;
}

bool GetTime(Reader& in, ce::FILETIME* t) { return in.U32(&t->dwLowDateTime) && in.U32(&t->dwHighDateTime); }

// A whole listing kept on the client; next is the index of the entry the next CeFindNextFile hands
// out. Unlike file handles, a search handle is the address of this object.
struct Search {
  std::vector<CE_FIND_DATA> entries;
  size_t next = 0;
};
// Holds every live search, so CeFindNextFile and CeFindClose can refuse a handle that
// CeFindFirstFile did not return or that was already closed; only touched under g_searchLock.
std::mutex g_searchLock;
std::set<Search*> g_searches;

}  // namespace

ce::HANDLE CeCreateFile(ce::LPCWSTR path, ce::DWORD access, ce::DWORD share, void*, ce::DWORD disposition,
                        ce::DWORD flags, ce::HANDLE) {
  Writer w;
  w.Text(path ? path : u"");
  w.U32(access);
  w.U32(share);
  w.U32(disposition);
  w.U32(flags);
  uint32_t result = 0;
  std::vector<uint8_t> reply;
  // The agent's result is the new handle number, with 0 meaning failure.
  if (!Call(kOpCreateFile, w.data(), &result, &reply) || result == 0) return ce::INVALID_HANDLE_VALUE;
  return ToHandle(result);
}

ce::BOOL CeReadFile(ce::HANDLE file, void* buffer, ce::DWORD toRead, ce::LPDWORD read, void*) {
  if (read) *read = 0;
  auto* out = static_cast<uint8_t*>(buffer);
  // The agent takes at most 1 MiB a request; bigger reads go in pieces.
  while (toRead > 0) {
    // For example, a 3 MiB read takes three requests of 1 MiB each.
    ce::DWORD piece = std::min<ce::DWORD>(toRead, 1u << 20);
    Writer w;
    w.U32(IdOf(file));
    w.U32(piece);
    uint32_t result = 0;
    std::vector<uint8_t> reply, bytes;
    if (!Call(kOpReadFile, w.data(), &result, &reply) || result == 0) return ce::FALSE;
    Reader in(reply.data(), reply.size());
    // A reply that does not parse fails the whole call, though *read keeps the bytes of earlier
    // pieces, which are already in the buffer.
    if (!in.Bytes(&bytes, piece)) return ce::FALSE;
    std::copy(bytes.begin(), bytes.end(), out);
    out += bytes.size();
    toRead -= ce::DWORD(bytes.size());
    if (read) *read += ce::DWORD(bytes.size());
    // A short piece means the end of the file: asking 4096 bytes of a 100-byte file makes one
    // request, sets *read to 100 and returns TRUE.
    if (bytes.size() < piece) break;
  }
  return ce::TRUE;
}

ce::BOOL CeWriteFile(ce::HANDLE file, const void* buffer, ce::DWORD toWrite, ce::LPDWORD written, void*) {
  if (written) *written = 0;
  auto* in = static_cast<const uint8_t*>(buffer);
  // Pieces below the agent's request size, so a whole library is one call here.
  do {
    ce::DWORD piece = std::min<ce::DWORD>(toWrite, 4u << 20);
    Writer w;
    w.U32(IdOf(file));
    w.Bytes(in, piece);
    uint32_t result = 0;
    std::vector<uint8_t> reply;
    // On failure *written counts only the pieces the agent already accepted.
    if (!Call(kOpWriteFile, w.data(), &result, &reply) || result == 0) return ce::FALSE;
    in += piece;
    toWrite -= piece;
    if (written) *written += piece;
  } while (toWrite > 0);
  return ce::TRUE;
}

ce::BOOL CeCloseHandle(ce::HANDLE handle) {
  Writer w;
  w.U32(IdOf(handle));
  return Simple(kOpCloseHandle, w);
}

ce::BOOL CeGetFileTime(ce::HANDLE file, ce::FILETIME* created, ce::FILETIME* accessed, ce::FILETIME* written) {
  Writer w;
  w.U32(IdOf(file));
  uint32_t result = 0;
  std::vector<uint8_t> reply;
  if (!Call(kOpGetFileTime, w.data(), &result, &reply) || result == 0) return ce::FALSE;
  Reader in(reply.data(), reply.size());
  // The reply holds the creation, access and write times in that order, each as low then high
  // word; if any is missing, no output is touched.
  ce::FILETIME t[3]{};
  for (auto& x : t)
    if (!GetTime(in, &x)) return ce::FALSE;
  if (created) *created = t[0];
  if (accessed) *accessed = t[1];
  if (written) *written = t[2];
  return ce::TRUE;
}

ce::BOOL CeSetFileTime(ce::HANDLE file, const ce::FILETIME* created, const ce::FILETIME* accessed,
                       const ce::FILETIME* written) {
  Writer w;
  w.U32(IdOf(file));
  // Each time is sent as a present flag followed by its two words, so a null pointer goes as flag
  // 0 with zero words.
  for (const ce::FILETIME* t : {created, accessed, written}) {
    w.U32(t ? 1 : 0);
    w.U32(t ? t->dwLowDateTime : 0);
    w.U32(t ? t->dwHighDateTime : 0);
  }
  return Simple(kOpSetFileTime, w);
}

ce::DWORD CeGetFileSize(ce::HANDLE file, ce::LPDWORD sizeHigh) {
  Writer w;
  w.U32(IdOf(file));
  uint32_t result = 0, high = 0;
  std::vector<uint8_t> reply;
  // The result is the low word and is not checked for 0, since an empty file is a valid size; the
  // high word stays 0 if the reply lacks it.
  if (!Call(kOpGetFileSize, w.data(), &result, &reply)) return ce::INVALID_FILE_SIZE;
  Reader in(reply.data(), reply.size());
  in.U32(&high);
  if (sizeHigh) *sizeHigh = high;
  return result;
}

ce::BOOL CeDeleteFile(ce::LPCWSTR path) {
  Writer w;
  w.Text(path ? path : u"");
  return Simple(kOpDeleteFile, w);
}

ce::BOOL CeMoveFile(ce::LPCWSTR from, ce::LPCWSTR to) {
  Writer w;
  w.Text(from ? from : u"");
  w.Text(to ? to : u"");
  return Simple(kOpMoveFile, w);
}

ce::DWORD CeGetFileAttributes(ce::LPCWSTR path) {
  Writer w;
  w.Text(path ? path : u"");
  uint32_t result = 0;
  std::vector<uint8_t> reply;
  return Call(kOpGetFileAttributes, w.data(), &result, &reply) ? result : ce::INVALID_FILE_ATTRIBUTES;
}

ce::BOOL CeCreateDirectory(ce::LPCWSTR path, void*) {
  Writer w;
  w.Text(path ? path : u"");
  return Simple(kOpCreateDirectory, w);
}

ce::HANDLE CeFindFirstFile(ce::LPCWSTR pattern, CE_FIND_DATA* data) {
  Writer w;
  w.Text(pattern ? pattern : u"");
  uint32_t result = 0, count = 0;
  std::vector<uint8_t> reply;
  // A null data pointer is refused before any request is sent.
  if (!data || !Call(kOpFindAll, w.data(), &result, &reply) || result == 0) return ce::INVALID_HANDLE_VALUE;
  Reader in(reply.data(), reply.size());
  auto* search = new Search;
  // A missing count, or one of 0 or above kMaxFindEntries, yields no entries and so ends as
  // file-not-found below.
  if (!in.U32(&count) || count == 0 || count > kMaxFindEntries) count = 0;
  for (uint32_t i = 0; i < count; ++i) {
    CE_FIND_DATA e{};
    std::u16string name;
    if (!in.U32(&e.dwFileAttributes) || !GetTime(in, &e.ftCreationTime) || !GetTime(in, &e.ftLastAccessTime) ||
        !GetTime(in, &e.ftLastWriteTime) || !in.U32(&e.nFileSizeHigh) || !in.U32(&e.nFileSizeLow) || !in.Text(&name) ||
        name.size() >= size_t(ce::MAX_PATH))
      break;
    std::copy(name.begin(), name.end(), e.cFileName);
    search->entries.push_back(e);
  }
  if (search->entries.empty()) {
    delete search;
    SetHandheldError(ce::ERROR_FILE_NOT_FOUND);
    return ce::INVALID_HANDLE_VALUE;
  }
  *data = search->entries[search->next++];
  std::lock_guard<std::mutex> hold(g_searchLock);
  g_searches.insert(search);
  return search;
}

ce::BOOL CeFindNextFile(ce::HANDLE handle, CE_FIND_DATA* data) {
  std::lock_guard<std::mutex> hold(g_searchLock);
  auto* search = static_cast<Search*>(handle);
  if (!data || !g_searches.count(search)) return ce::FALSE;
  // Once every entry has been handed out, each further call fails with ERROR_NO_MORE_FILES.
  if (search->next >= search->entries.size()) {
    SetHandheldError(ce::ERROR_NO_MORE_FILES);
    return ce::FALSE;
  }
  *data = search->entries[search->next++];
  return ce::TRUE;
}

ce::BOOL CeFindClose(ce::HANDLE handle) {
  std::lock_guard<std::mutex> hold(g_searchLock);
  auto* search = static_cast<Search*>(handle);
  // Erase finds nothing for an unknown or already-closed handle, so a second close returns FALSE
  // instead of deleting twice.
  if (!g_searches.erase(search)) return ce::FALSE;
  delete search;
  return ce::TRUE;
}

}  // namespace rapi
