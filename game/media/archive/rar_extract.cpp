#include "game/media/archive/rar_extract.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "game/media/archive/crc32.h"
#include "game/media/archive/rar_blocks.h"
#include "game/media/archive/rar_stream.h"

namespace {

constexpr uint8_t kFirstVersion = 13, kLastVersion = 20;
constexpr uint8_t kLastVersion15 = 15;  // 13 to 15 use the 1.5 method
constexpr uint8_t kMethodFastest = 0x31, kMethodBest = 0x35;
// The longest match either method codes is under 272 bytes, and every
// coded item takes at least one bit: a bound on what packed data can give.
constexpr uint64_t kMaxBytesPerPackedBit = 272;

struct Search {
  const char* member;
  uint16_t mainFlags = 0;
  std::vector<RarEntry> entries;  // every file entry up to the match
  bool found = false;
};

bool Visit(void* context, const RarEntry& e) {
  Search& s = *static_cast<Search*>(context);
  if (e.unpVer < kFirstVersion || e.unpVer > kLastVersion) return true;  // not found
  s.entries.push_back(e);
  s.found = RarNamesMatch(s.member, e.name);
  return s.found;
}

bool IsCompressed(const RarEntry& e) { return !RarIsDirectory(e) && e.method != kRarMethodStored; }

// Whether a member continues the stream of the compressed member before
// it. Version 1.5 members have no flag of their own: in a solid archive
// every one continues.
bool Continues(const RarEntry& e, bool solidArchive) {
  return e.unpVer <= kLastVersion15 ? solidArchive : (e.flags & kRarFileSolid) != 0;
}

// Whether the member's data can be unpacked at all: whole in this file, not
// encrypted, a known method, and sizes the method can give.
bool IsUnpackable(const RarEntry& e) {
  if (e.flags & (kRarFileEncrypted | kRarFileSplitBefore | kRarFileSplitAfter)) return false;
  if (e.method == kRarMethodStored) return e.packSize == e.unpSize;
  if (e.method < kMethodFastest || e.method > kMethodBest) return false;
  return e.unpSize <= (e.packSize + RarBitInput::kSlackBytes) * 8 * kMaxBytesPerPackedBit;
}

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// The work memory of one extraction: the window and the decoder state.
struct Work {
  std::unique_ptr<uint8_t, FreeDeleter> window;
  std::unique_ptr<RarStream> stream;
  bool Allocate() {
    window.reset(static_cast<uint8_t*>(std::malloc(kRarWindowSize)));
    stream.reset(new (std::nothrow) RarStream());
    if (!window || !stream) return false;
    stream->window = window.get();
    return true;
  }
};

bool Decode(ArchiveSource& src, RarStream& s, const RarEntry& e, uint8_t* out, bool solid) {
  RarBeginMember(s, out, e.unpSize, solid);
  s.in.Start(&src, e.dataOffset, e.packSize);
  return e.unpVer <= kLastVersion15 ? RarUnpack15(s, solid) : RarUnpack20(s, solid);
}

// Decodes the target (the last entry) into out, first decoding every
// earlier member of its solid run.
bool DecodeWithRun(ArchiveSource& src, const std::vector<RarEntry>& entries, bool solidArchive, uint8_t* out) {
  size_t target = entries.size() - 1;
  size_t first = target;
  if (Continues(entries[target], solidArchive)) {
    // Back to the member that started the run (the nearest compressed one
    // that does not continue, or else the first compressed one).
    for (size_t i = target; i-- > 0;) {
      if (!IsCompressed(entries[i])) continue;
      first = i;
      if (!Continues(entries[i], solidArchive)) break;
    }
  }
  Work work;
  if (!work.Allocate()) return false;
  for (size_t i = first; i < target; ++i) {
    const RarEntry& e = entries[i];
    if (!IsCompressed(e)) continue;
    if (!IsUnpackable(e) || !Decode(src, *work.stream, e, nullptr, i != first)) return false;
  }
  return Decode(src, *work.stream, entries[target], out, first != target);
}

}  // namespace

uint8_t* RarExtract(ArchiveSource& src, const char* member, uint32_t* size) {
  *size = 0;
  if (!member) return nullptr;
  Search search;
  search.member = member;
  if (RarWalkEntries(src, Visit, &search, &search.mainFlags) != RarWalkResult::kStopped || !search.found)
    return nullptr;
  const RarEntry& e = search.entries.back();
  if (RarIsDirectory(e) || e.unpSize > UINT32_MAX || !IsUnpackable(e)) return nullptr;
  bool stored = e.method == kRarMethodStored;

  std::unique_ptr<uint8_t, FreeDeleter> out(static_cast<uint8_t*>(std::malloc(e.unpSize ? size_t(e.unpSize) : 1)));
  if (!out) return nullptr;
  bool ok = stored ? src.ReadAt(e.dataOffset, out.get(), size_t(e.unpSize))
                   : DecodeWithRun(src, search.entries, search.mainFlags & kRarMainSolid, out.get());
  if (!ok || Crc32(0, out.get(), size_t(e.unpSize)) != e.crc) return nullptr;
  *size = uint32_t(e.unpSize);
  return out.release();
}
