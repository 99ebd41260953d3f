// Writing and checking replay files.
#include "game/records/replay/replay_file.h"

#include <algorithm>
#include <cstring>

#include "common/bytes/byte_reader.h"
#include "common/bytes/byte_writer.h"

namespace {

// Strings go as a 16-bit length and their UTF-8 bytes, cut at `cap`.
void WriteStr(ByteWriter* w, const std::string& s, size_t cap) {
  // The cut counts bytes: with cap 63, a 70-byte name is written as its first 63 bytes.
  const size_t n = s.size() > cap ? cap : s.size();
  w->U16(static_cast<uint16_t>(n));
  w->Raw(s.data(), n);
}

bool ReadStr(ByteReader* r, size_t cap, std::string* out) {
  const size_t n = r->U16();
  // An over-long length is refused without taking its bytes; a null pointer is accepted only for
  // an empty string.
  const uint8_t* p = n > cap ? nullptr : r->Bytes(n);
  if (!r->Ok() || (p == nullptr && n > 0)) {
    // Marking the reader failed lets DecodeReplay's later Ok() tests catch a bad string, since its
    // callers ignore the return value.
    r->Fail();
    return false;
  }
  out->assign(reinterpret_cast<const char*>(p), n);
  return true;
}

// The field order must match ReadAdjust exactly: fourteen bytes, then five floats, 34 bytes in
// all.
void WriteAdjust(ByteWriter* w, const ReplayAdjust& a) {
  w->U8(a.club);
  w->U8(a.clubGroup);
  for (uint8_t g : a.groupIndex) w->U8(g);
  w->U8(a.spin);
  w->U8(a.swingArmed);
  w->U8(a.swingScheme);
  w->U8(a.cameraMode);
  for (uint8_t c : a.playerCamera) w->U8(c);
  for (float v : a.aim) w->F32(v);
  w->F32(a.aimGround);
  w->F32(a.aimDistance);
}

ReplayAdjust ReadAdjust(ByteReader* r) {
  ReplayAdjust a{};
  a.club = r->U8();
  a.clubGroup = r->U8();
  for (uint8_t& g : a.groupIndex) g = r->U8();
  a.spin = r->U8();
  a.swingArmed = r->U8();
  a.swingScheme = r->U8();
  a.cameraMode = r->U8();
  for (uint8_t& c : a.playerCamera) c = r->U8();
  for (float& v : a.aim) v = r->F32();
  a.aimGround = r->F32();
  a.aimDistance = r->F32();
  return a;
}

bool ValidDate(const ReplayDate& d) {
  // Only ranges are tested: any year passes, and day 31 passes for every month.
  return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31 && d.hour < 24 && d.minute < 60;
}

}  // namespace

uint32_t ReplayChecksum(const uint8_t* data, size_t size) {
  // The FNV offset basis and prime; each byte is XORed in before the multiply.
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
  return h;
}

const char* ReplayErrorText(ReplayError e) {
  switch (e) {
    case ReplayError::kOk:
      return "the replay was read";
    case ReplayError::kTooShort:
      return "the file is too short to be a replay";
    case ReplayError::kNotAReplay:
      return "the file is not a replay";
    case ReplayError::kNewerVersion:
      return "the replay was written by a newer version of the game";
    case ReplayError::kDamaged:
      return "the replay is damaged";
    case ReplayError::kChecksum:
      return "the replay is damaged (its check sum does not match)";
  }
  // Reached only for a value outside the listed enumerators.
  return "the replay is damaged";
}

uint16_t ReplayVersionFor(ReplayInputKind input) {
  return input == ReplayInputKind::kPlayOut ? uint16_t{2} : kReplayFirstVersion;
}

std::vector<uint8_t> EncodeReplay(const ReplayFile& f) {
  ByteWriter w;
  for (char c : kReplayMagic) w.U8(static_cast<uint8_t>(c));
  // A version of 0 or above kReplayVersion is pulled into range, then raised for the inputs: a
  // file with one kPlayOut input is written as version 2 even when f.version is 1.
  uint16_t version = std::clamp(f.version, kReplayFirstVersion, kReplayVersion);
  for (const ReplayOp& op : f.ops)
    if (op.kind == ReplayOpKind::kInput) version = std::max(version, ReplayVersionFor(op.input));
  w.U16(version);
  // Two reserved bytes, written as 0 and skipped by DecodeReplay.
  w.U16(0);
  WriteStr(&w, f.courseShort, kReplayMaxName);
  WriteStr(&w, f.courseLong, kReplayMaxName);
  WriteStr(&w, f.coursePath, kReplayMaxPath);
  w.U16(f.date.year);
  w.U8(f.date.month);
  w.U8(f.date.day);
  w.U8(f.date.hour);
  w.U8(f.date.minute);
  // Players past kReplayMaxPlayers are dropped, so the count byte matches the records that follow.
  const size_t players = f.players.size() > kReplayMaxPlayers ? kReplayMaxPlayers : f.players.size();
  w.U8(static_cast<uint8_t>(players));
  for (size_t i = 0; i < players; ++i) {
    const ReplayPlayer& p = f.players[i];
    WriteStr(&w, p.name, kReplayMaxName);
    w.U8(p.kind);
    w.U8(p.level);
    w.U16(p.total);
  }
  w.U8(static_cast<uint8_t>(f.start));
  w.U32(f.firstTick);
  w.U32(static_cast<uint32_t>(f.roundStart.size()));
  // The start state goes raw after its 32-bit length.
  w.bytes.insert(w.bytes.end(), f.roundStart.begin(), f.roundStart.end());
  w.U32(static_cast<uint32_t>(f.seeds.size()));
  for (uint32_t s : f.seeds) w.U32(s);
  w.U32(static_cast<uint32_t>(f.ops.size()));
  for (const ReplayOp& op : f.ops) {
    w.U8(static_cast<uint8_t>(op.kind));
    switch (op.kind) {
      case ReplayOpKind::kSteps:
        w.U32(op.count);
        w.U32(static_cast<uint32_t>(op.delta));
        break;
      case ReplayOpKind::kAdjust:
        w.U32(op.frame);
        WriteAdjust(&w, op.adjust);
        break;
      case ReplayOpKind::kInput:
        w.U32(op.frame);
        w.U8(static_cast<uint8_t>(op.input));
        w.U8(op.down);
        w.U32(static_cast<uint32_t>(op.delta));
        break;
    }
  }
  // The check sum covers every byte before it, the magic included, and forms the file's last four
  // bytes.
  w.U32(ReplayChecksum(w.bytes.data(), w.bytes.size()));
  return w.bytes;
}

ReplayError DecodeReplay(const uint8_t* data, size_t size, ReplayFile* out) {
  *out = ReplayFile{};
  // 12 bytes is the least a file can be: 4 of magic, 2 of version, 2 reserved and the 4-byte check
  // sum.
  if (size < 12) return ReplayError::kTooShort;
  if (std::memcmp(data, kReplayMagic, 4) != 0) return ReplayError::kNotAReplay;
  if (size > kReplayMaxBytes) return ReplayError::kDamaged;
  // The reader stops before the check sum, so the body never reads it and Left() reaches 0 exactly
  // where it starts.
  ByteReader r(data, size - 4);
  r.Skip(4);
  const uint16_t version = r.U16();
  // The version is tested before the check sum, so a newer file is reported as newer, not as
  // damaged.
  if (version > kReplayVersion) return ReplayError::kNewerVersion;
  if (version == 0) return ReplayError::kDamaged;
  ByteReader tail(data + size - 4, 4);
  if (tail.U32() != ReplayChecksum(data, size - 4)) return ReplayError::kChecksum;
  r.U16();
  ReplayFile f;
  f.version = version;
  ReadStr(&r, kReplayMaxName, &f.courseShort);
  ReadStr(&r, kReplayMaxName, &f.courseLong);
  ReadStr(&r, kReplayMaxPath, &f.coursePath);
  f.date.year = r.U16();
  f.date.month = r.U8();
  f.date.day = r.U8();
  f.date.hour = r.U8();
  f.date.minute = r.U8();
  const uint8_t players = r.U8();
  // String failures from ReadStr surface here through Ok(); a replay needs 1 to 4 players and an
  // in-range date.
  if (!r.Ok() || players < 1 || players > kReplayMaxPlayers || !ValidDate(f.date)) return ReplayError::kDamaged;
  for (int i = 0; i < players; ++i) {
    ReplayPlayer p{};
    ReadStr(&r, kReplayMaxName, &p.name);
    p.kind = r.U8();
    p.level = r.U8();
    p.total = r.U16();
    // Only kinds 0 to 3 and levels 0 to 4 are accepted; the failure is caught by the Ok() test
    // after the start state.
    if (p.kind > 3 || p.level > 4) r.Fail();
    f.players.push_back(p);
  }
  const uint8_t start = r.U8();
  if (start > static_cast<uint8_t>(ReplayStart::kResumeHole)) r.Fail();
  f.start = static_cast<ReplayStart>(start);
  f.firstTick = r.U32();
  const uint32_t startBytes = r.U32();
  // A length past kReplayMaxStart is refused before any bytes are taken.
  const uint8_t* startData = startBytes <= kReplayMaxStart ? r.Bytes(startBytes) : nullptr;
  if (!r.Ok() || startData == nullptr) return ReplayError::kDamaged;
  f.roundStart.assign(startData, startData + startBytes);
  const uint32_t seeds = r.U32();
  // Room for all seeds is tested at once: a count of 1000 needs 4000 bytes left before any seed is
  // read.
  if (seeds > kReplayMaxSeeds || !r.Has(size_t{4} * seeds)) return ReplayError::kDamaged;
  for (uint32_t i = 0; i < seeds; ++i) f.seeds.push_back(r.U32());
  const uint32_t ops = r.U32();
  // Every op takes at least nine bytes: a count past what is left is damage.
  if (!r.Ok() || ops > kReplayMaxOps || ops > r.Left() / 9) return ReplayError::kDamaged;
  // The smallest op is a step, kind 1 + count 4 + delta 4 = 9 bytes, so 90 bytes left allow at
  // most 10 ops and bound this reservation.
  f.ops.reserve(ops);
  uint32_t lastFrame = 0;
  // The loop stops at the first failure, and the Ok() test after it returns kDamaged.
  for (uint32_t i = 0; i < ops && r.Ok(); ++i) {
    ReplayOp op{};
    const uint8_t kind = r.U8();
    // An unknown kind is cast anyway and refused by the default case.
    op.kind = static_cast<ReplayOpKind>(kind);
    switch (op.kind) {
      case ReplayOpKind::kSteps:
        op.count = r.U32();
        op.delta = r.I32();
        if (op.count == 0) r.Fail();
        break;
      case ReplayOpKind::kAdjust:
        op.frame = r.U32();
        op.adjust = ReadAdjust(&r);
        break;
      case ReplayOpKind::kInput: {
        op.frame = r.U32();
        const uint8_t input = r.U8();
        op.input = static_cast<ReplayInputKind>(input);
        op.down = r.U8();
        op.delta = r.I32();
        // An input newer than the file's version is damage: a version 1 file holding kPlayOut is
        // refused.
        if (input < 1 || input > static_cast<uint8_t>(ReplayInputKind::kPlayOut) || op.down > 1 ||
            ReplayVersionFor(op.input) > version)
          r.Fail();
        break;
      }
      default:
        r.Fail();
    }
    // Inputs and changes come in the order of the frames they came in.
    if (op.kind != ReplayOpKind::kSteps) {
      if (op.frame < lastFrame) r.Fail();
      lastFrame = op.frame;
    }
    f.ops.push_back(op);
  }
  // Left() != 0 refuses bytes between the last op and the check sum.
  if (!r.Ok() || r.Left() != 0) return ReplayError::kDamaged;
  *out = std::move(f);
  return kReplayOk;
}
