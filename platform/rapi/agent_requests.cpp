// The agent's requests on files and the registry: each payload is read
// with the bounded reader and must be used up exactly; anything else is
// refused with ERROR_INVALID_PARAMETER.
#include <cstdlib>

#include "platform/ce/file.h"
#include "platform/ce/registry.h"
#include "platform/rapi/agent.h"
#include "platform/rapi/agent_invoke.h"
#include "platform/rapi/agent_session.h"
#include "platform/rapi/protocol.h"

namespace rapi {

namespace {

// Returned whenever a payload does not parse or is not used up exactly.
constexpr uint32_t kBadRequest = ce::ERROR_INVALID_PARAMETER;
// Largest single read a client may ask for.
constexpr uint32_t kMaxRead = 1u << 20;

// Collects one request's outcome. HandleRequest copies `result` and `error` out and moves the
// writer's bytes into the reply.
struct Reply {
  uint32_t result = 0;
  uint32_t error = 0;
  Writer out;
};

// Returns 0 when the session already holds kMaxHandles, so 0 is never a valid id. The counter
// skips 0 when it wraps. Callers check the cap before opening anything, so an object is never
// opened and then left unrecorded.
uint32_t AddHandle(Session* s, HandleKind kind, void* object) {
  if (s->handles.size() >= kMaxHandles) return 0;
  uint32_t id = s->next++;
  if (s->next == 0) s->next = 1;
  s->handles[id] = {kind, object};
  return id;
}

// The kind must match, so a file id cannot be used as a registry key, or the reverse. An unknown
// id gives null.
void* Find(Session* s, uint32_t id, HandleKind kind) {
  auto it = s->handles.find(id);
  return it != s->handles.end() && it->second.kind == kind ? it->second.object : nullptr;
}

void CloseOne(const SessionHandle& h) {
  if (h.kind == HandleKind::File)
    ce::CloseHandle(h.object);
  else
    ce::RegCloseKey(static_cast<ce::HKEY>(h.object));
}

// Used for failures the agent itself detects. The error is the one given, not the last error.
void Fail(Reply* r, uint32_t error) {
  r->result = 0;
  r->error = error;
}

// GetLastError must still hold the failing call's error, so Done comes right after that call and
// before anything else is written to the reply.
void Done(Reply* r, bool ok) {
  r->result = ok ? 1 : 0;
  r->error = ok ? 0 : ce::GetLastError();
}

// The low word goes first, then the high word. Every time in a reply uses this 8-byte layout.
void PutTime(Writer* w, const ce::FILETIME& t) {
  w->U32(t.dwLowDateTime);
  w->U32(t.dwHighDateTime);
}

// Registry roots come as their well-known numbers, opened keys as handles.
ce::HKEY KeyOf(Session* s, uint32_t value) {
  // Exactly three values in this range are passed on as predefined root keys. Any other value is
  // looked up as a key handle of this session, and an unknown one gives null.
  if (value >= 0x80000000u && value <= 0x80000002u) return reinterpret_cast<ce::HKEY>(static_cast<uintptr_t>(value));
  return static_cast<ce::HKEY>(Find(s, value, HandleKind::Key));
}

void FileOps(Session* s, uint32_t op, Reader& in, Reply* r) {
  std::u16string path, other;
  uint32_t id = 0;
  std::vector<uint8_t> bytes;
  switch (op) {
    case kOpCreateFile: {
      uint32_t access = 0, share = 0, disposition = 0, attributes = 0;
      if (!in.Text(&path) || !in.U32(&access) || !in.U32(&share) || !in.U32(&disposition) || !in.U32(&attributes) ||
          !in.AtEnd())
        return Fail(r, kBadRequest);
      // The cap is checked before CreateFileW, so a file is never opened that could not be given
      // an id.
      if (s->handles.size() >= kMaxHandles) return Fail(r, ce::ERROR_NOT_ENOUGH_MEMORY);
      ce::HANDLE h = ce::CreateFileW(path.c_str(), access, share, nullptr, disposition, attributes, nullptr);
      if (h == ce::INVALID_HANDLE_VALUE) return Done(r, false);
      r->result = AddHandle(s, HandleKind::File, h);
      return;
    }
    case kOpReadFile: {
      uint32_t wanted = 0;
      // kMaxRead caps a read at 1 MiB, so a client cannot make the agent allocate an arbitrary
      // buffer.
      if (!in.U32(&id) || !in.U32(&wanted) || !in.AtEnd() || wanted > kMaxRead) return Fail(r, kBadRequest);
      ce::HANDLE h = Find(s, id, HandleKind::File);
      if (!h) return Fail(r, ce::ERROR_INVALID_HANDLE);
      bytes.resize(wanted);
      ce::DWORD got = 0;
      bool ok = ce::ReadFile(h, bytes.data(), wanted, &got, nullptr);
      Done(r, ok);
      // Done is set first, while the last error is fresh. A failed read still replies with a
      // block, but an empty one.
      r->out.Bytes(bytes.data(), ok ? got : 0);
      return;
    }
    case kOpWriteFile: {
      if (!in.U32(&id) || !in.Bytes(&bytes) || !in.AtEnd()) return Fail(r, kBadRequest);
      ce::HANDLE h = Find(s, id, HandleKind::File);
      if (!h) return Fail(r, ce::ERROR_INVALID_HANDLE);
      ce::DWORD put = 0;
      Done(r, ce::WriteFile(h, bytes.data(), ce::DWORD(bytes.size()), &put, nullptr));
      // The reply carries the number of bytes actually written, which may be fewer than were sent.
      r->out.U32(put);
      return;
    }
    case kOpCloseHandle: {
      if (!in.U32(&id) || !in.AtEnd()) return Fail(r, kBadRequest);
      // Any kind of handle is closed here; CloseOne picks the right close call by kind.
      auto it = s->handles.find(id);
      if (it == s->handles.end()) return Fail(r, ce::ERROR_INVALID_HANDLE);
      CloseOne(it->second);
      s->handles.erase(it);
      return Done(r, true);
    }
    case kOpGetFileTime: {
      if (!in.U32(&id) || !in.AtEnd()) return Fail(r, kBadRequest);
      ce::HANDLE h = Find(s, id, HandleKind::File);
      if (!h) return Fail(r, ce::ERROR_INVALID_HANDLE);
      // The three times are creation, last access and last write. They are zeroed first, so a
      // failed call still replies with three times.
      ce::FILETIME t[3]{};
      Done(r, ce::GetFileTime(h, &t[0], &t[1], &t[2]));
      for (auto& x : t) PutTime(&r->out, x);
      return;
    }
    case kOpSetFileTime: {
      ce::FILETIME t[3]{};
      // The payload is the id, then three (flag, low, high) triples, 40 bytes in all. A zero flag
      // passes null for that time and leaves it unchanged.
      uint32_t present[3]{};
      if (!in.U32(&id)) return Fail(r, kBadRequest);
      for (int i = 0; i < 3; ++i)
        if (!in.U32(&present[i]) || !in.U32(&t[i].dwLowDateTime) || !in.U32(&t[i].dwHighDateTime))
          return Fail(r, kBadRequest);
      if (!in.AtEnd()) return Fail(r, kBadRequest);
      ce::HANDLE h = Find(s, id, HandleKind::File);
      if (!h) return Fail(r, ce::ERROR_INVALID_HANDLE);
      return Done(r, ce::SetFileTime(h, present[0] ? &t[0] : nullptr, present[1] ? &t[1] : nullptr,
                                     present[2] ? &t[2] : nullptr));
    }
    case kOpGetFileSize: {
      if (!in.U32(&id) || !in.AtEnd()) return Fail(r, kBadRequest);
      ce::HANDLE h = Find(s, id, HandleKind::File);
      if (!h) return Fail(r, ce::ERROR_INVALID_HANDLE);
      ce::DWORD high = 0;
      ce::DWORD low = ce::GetFileSize(h, &high);
      // The result is the low word of the size and the reply holds the high word. The error is
      // read only when the low word equals INVALID_FILE_SIZE.
      r->result = low;
      r->error = low == ce::INVALID_FILE_SIZE ? ce::GetLastError() : 0;
      r->out.U32(high);
      return;
    }
    case kOpDeleteFile:
      if (!in.Text(&path) || !in.AtEnd()) return Fail(r, kBadRequest);
      return Done(r, ce::DeleteFileW(path.c_str()));
    case kOpMoveFile:
      if (!in.Text(&path) || !in.Text(&other) || !in.AtEnd()) return Fail(r, kBadRequest);
      return Done(r, ce::MoveFileW(path.c_str(), other.c_str()));
    case kOpGetFileAttributes:
      if (!in.Text(&path) || !in.AtEnd()) return Fail(r, kBadRequest);
      // The result is the attribute bits themselves, and the error is set only for the invalid
      // value.
      r->result = ce::GetFileAttributesW(path.c_str());
      r->error = r->result == ce::INVALID_FILE_ATTRIBUTES ? ce::GetLastError() : 0;
      return;
    case kOpCreateDirectory:
      if (!in.Text(&path) || !in.AtEnd()) return Fail(r, kBadRequest);
      return Done(r, ce::CreateDirectoryW(path.c_str(), nullptr));
    case kOpFindAll: {
      if (!in.Text(&path) || !in.AtEnd()) return Fail(r, kBadRequest);
      ce::WIN32_FIND_DATAW fd{};
      ce::HANDLE h = ce::FindFirstFileW(path.c_str(), &fd);
      if (h == ce::INVALID_HANDLE_VALUE) return Done(r, false);
      // Entries go into a separate writer because their count is known only after the loop and
      // must come first in the reply.
      Writer list;
      uint32_t count = 0;
      // A folder holds few files on a handheld; the cap keeps a reply bounded.
      do {
        list.U32(fd.dwFileAttributes);
        PutTime(&list, fd.ftCreationTime);
        PutTime(&list, fd.ftLastAccessTime);
        PutTime(&list, fd.ftLastWriteTime);
        list.U32(fd.nFileSizeHigh);
        list.U32(fd.nFileSizeLow);
        list.Text(fd.cFileName);
      } while (++count < kMaxFindEntries && ce::FindNextFileW(h, &fd));
      ce::FindClose(h);
      // This counts as success even when the listing stopped at the cap.
      r->result = 1;
      r->out.U32(count);
      r->out.data().insert(r->out.data().end(), list.data().begin(), list.data().end());
      return;
    }
    default:
      return Fail(r, kBadRequest);
  }
}

void RegistryOps(Session* s, uint32_t op, Reader& in, Reply* r) {
  std::u16string name;
  uint32_t key = 0;
  std::vector<uint8_t> bytes;
  // Registry calls return their error code, so the same code fills both `result` and `error`, with
  // 0 meaning success.
  auto regResult = [r](ce::LONG rc) {
    r->result = uint32_t(rc);
    r->error = uint32_t(rc);
  };
  switch (op) {
    case kOpRegOpenKey: {
      uint32_t create = 0;
      if (!in.U32(&key) || !in.Text(&name) || !in.U32(&create) || !in.AtEnd()) return Fail(r, kBadRequest);
      ce::HKEY root = KeyOf(s, key);
      if (!root) return regResult(ce::ERROR_INVALID_HANDLE);
      // The cap is checked before the key is opened, so AddHandle below cannot return 0 for an
      // opened key.
      if (s->handles.size() >= kMaxHandles) return regResult(ce::ERROR_NOT_ENOUGH_MEMORY);
      ce::HKEY opened = nullptr;
      ce::DWORD disposition = 0;
      // A non-zero `create` makes or opens the key. A plain open leaves `disposition` at 0 in the
      // reply.
      ce::LONG rc =
          create ? ce::RegCreateKeyExW(root, name.c_str(), 0, nullptr, 0, ce::KEY_ALL_ACCESS, nullptr, &opened, &disposition)
            : ce::RegOpenKeyExW(root, name.c_str(), 0, ce::KEY_ALL_ACCESS, &opened);
      regResult(rc);
      if (rc == ce::ERROR_SUCCESS) {
        r->out.U32(AddHandle(s, HandleKind::Key, opened));
        r->out.U32(disposition);
      }
      return;
    }
    case kOpRegCloseKey: {
      if (!in.U32(&key) || !in.AtEnd()) return Fail(r, kBadRequest);
      auto it = s->handles.find(key);
      if (it == s->handles.end() || it->second.kind != HandleKind::Key) return regResult(ce::ERROR_INVALID_HANDLE);
      CloseOne(it->second);
      s->handles.erase(it);
      return regResult(ce::ERROR_SUCCESS);
    }
    case kOpRegQueryValue: {
      if (!in.U32(&key) || !in.Text(&name) || !in.AtEnd()) return Fail(r, kBadRequest);
      ce::HKEY k = KeyOf(s, key);
      if (!k) return regResult(ce::ERROR_INVALID_HANDLE);
      ce::DWORD type = 0, size = 0;
      // The first call passes no buffer and only learns the value's type and size.
      ce::LONG rc = ce::RegQueryValueExW(k, name.c_str(), nullptr, &type, nullptr, &size);
      // A value larger than half of kMaxPayload is not read. The call still succeeds, and the
      // reply then carries the type and an empty block.
      if (rc == ce::ERROR_SUCCESS && size <= kMaxPayload / 2) {
        bytes.resize(size);
        rc = ce::RegQueryValueExW(k, name.c_str(), nullptr, &type, bytes.data(), &size);
      }
      regResult(rc);
      if (rc == ce::ERROR_SUCCESS) {
        r->out.U32(type);
        // The second call may report a smaller size, so the block is clamped to what was read. If
        // the value grew in between, rc is no longer success and nothing is sent.
        r->out.Bytes(bytes.data(), std::min<size_t>(size, bytes.size()));
      }
      return;
    }
    case kOpRegSetValue: {
      uint32_t type = 0;
      if (!in.U32(&key) || !in.Text(&name) || !in.U32(&type) || !in.Bytes(&bytes) || !in.AtEnd())
        return Fail(r, kBadRequest);
      ce::HKEY k = KeyOf(s, key);
      if (!k) return regResult(ce::ERROR_INVALID_HANDLE);
      return regResult(ce::RegSetValueExW(k, name.c_str(), 0, type, bytes.data(), ce::DWORD(bytes.size())));
    }
    case kOpRegDeleteValue: {
      if (!in.U32(&key) || !in.Text(&name) || !in.AtEnd()) return Fail(r, kBadRequest);
      ce::HKEY k = KeyOf(s, key);
      if (!k) return regResult(ce::ERROR_INVALID_HANDLE);
      return regResult(ce::RegDeleteValueW(k, name.c_str()));
    }
    case kOpRegEnumValue: {
      uint32_t index = 0;
      if (!in.U32(&key) || !in.U32(&index) || !in.AtEnd()) return Fail(r, kBadRequest);
      ce::HKEY k = KeyOf(s, key);
      if (!k) return regResult(ce::ERROR_INVALID_HANDLE);
      // One extra character leaves room for the terminator of a name that is kMaxText long.
      char16_t buffer[kMaxText + 1];
      ce::DWORD chars = kMaxText + 1, type = 0, size = 0;
      ce::LONG rc = ce::RegEnumValueW(k, index, buffer, &chars, nullptr, &type, nullptr, &size);
      if (rc == ce::ERROR_SUCCESS && size <= kMaxPayload / 2) {
        bytes.resize(size);
        // The first call overwrote `chars` with the name's length, so it is reset before the
        // second call.
        chars = kMaxText + 1;
        rc = ce::RegEnumValueW(k, index, buffer, &chars, nullptr, &type, bytes.data(), &size);
      }
      regResult(rc);
      if (rc == ce::ERROR_SUCCESS) {
        // The name is clamped to kMaxText, so the reply's text stays within what the protocol
        // carries.
        r->out.Text(std::u16string(buffer, std::min<size_t>(chars, kMaxText)));
        r->out.U32(type);
        r->out.Bytes(bytes.data(), std::min<size_t>(size, bytes.size()));
      }
      return;
    }
    default:
      return Fail(r, kBadRequest);
  }
}

}  // namespace

Session* NewSession() { return new Session; }

// A null session is ignored. Every handle the client left open is closed before the session is
// freed.
void FreeSession(Session* session) {
  if (!session) return;
  for (auto& [id, h] : session->handles) CloseOne(h);
  delete session;
}

void HandleRequest(Session* session, uint32_t op, const std::vector<uint8_t>& payload, uint32_t* result,
                   uint32_t* error, std::vector<uint8_t>* reply) {
  // The reader is bounded by the payload, so every read in the handlers fails instead of running
  // past the end.
  Reader in(payload.data(), payload.size());
  Reply r;
  // Dispatch relies on the op numbers of each group being contiguous. An op inside a range that no
  // case handles reaches that handler's default and is refused.
  if (op >= kOpCreateFile && op <= kOpFindAll)
    FileOps(session, op, in, &r);
  else if (op >= kOpRegOpenKey && op <= kOpRegEnumValue)
    RegistryOps(session, op, in, &r);
  else if (op == kOpInvoke)
    InvokeBlock(in, &r.result, &r.error, &r.out.data());
  else
    Fail(&r, kBadRequest);
  *result = r.result;
  *error = r.error;
  *reply = std::move(r.out.data());
}

}  // namespace rapi
