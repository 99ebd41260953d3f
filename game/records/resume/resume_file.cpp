/*
 * Turns a saved game into bytes and back, in one fixed order: the fixed part, the picture, the
 * mask, the round header, the player records, then an optional tagged extra block. ParseResumeFile
 * moves an offset `at` through the input and checks how many bytes remain before each copy, so a
 * file that is cut short or lies about its sizes stops with a ResumeCheck code. BuildResumeFile
 * writes the same order back and sets the magic, the version and the zeroed reserved bytes itself.
 * ResumeCheckText maps each code to a sentence.
 */
#include "game/records/resume/resume_file.h"

#include <cstring>

namespace {

// True when a NUL appears anywhere in the array, so wide-string functions used on the field later
// stop inside it.
template <size_t N>
bool Terminated(const ce::WCHAR (&text)[N]) {
  for (ce::WCHAR c : text)
    if (c == 0) return true;
  return false;
}

// Entries with an empty name pass as well, because their first character is already a NUL.
bool TableTerminated(const RoundPlayers& table) {
  for (const RoundPlayerEntry& entry : table.players)
    if (!Terminated(entry.name)) return false;
  return true;
}

// Appends raw memory, so the stored layout is the in-memory struct layout that the static_asserts
// pin down.
void Append(std::vector<uint8_t>* out, const void* bytes, size_t size) {
  const auto* p = static_cast<const uint8_t*>(bytes);
  out->insert(out->end(), p, p + size);
}

}  // namespace

const char* ResumeCheckText(ResumeCheck check) {
  switch (check) {
    case kResumeOk:
      return "a saved game";
    case kResumeShort:
      return "too short for a saved game (fewer than 980 bytes)";
    case kResumeBadMagic:
      return "not a saved game (wrong magic)";
    case kResumeBadPictures:
      return "the course picture sizes are too large or run past the end of the file";
    case kResumeNoHeader:
      return "the file ends before the round header";
    case kResumeBadVersion:
      return "the round header is not version 2001";
    case kResumeBadPlayers:
      return "the player count is not 1 to 4";
    case kResumeShortPlayers:
      return "the file ends inside the player records";
    case kResumeBadTable:
      return "a name or text runs past its field";
  }
  return "unknown";
}

ResumeCheck ParseResumeFile(const uint8_t* bytes, size_t size, ResumeContents* out) {
  ResumeContents& c = *out;
  if (size < sizeof c.fixed) {
    // The magic alone tells a foreign file from a cut one.
    if (size >= 4) {
      uint32_t magic;
      std::memcpy(&magic, bytes, 4);
      if (magic != kResumeMagic) return kResumeBadMagic;
    }
    // Reached with 0-3 bytes, or with the right magic but too few bytes.
    return kResumeShort;
  }
  // The magic is checked after the copy, and the string checks below run before any field is used
  // as text.
  std::memcpy(&c.fixed, bytes, sizeof c.fixed);
  if (c.fixed.magic != kResumeMagic) return kResumeBadMagic;
  if (!Terminated(c.fixed.longName) || !Terminated(c.fixed.shortName) || !Terminated(c.fixed.description) ||
      !Terminated(c.fixed.firstPlayer) || !TableTerminated(c.fixed.table))
    return kResumeBadTable;

  const size_t pictureBytes = c.fixed.pictureBytes;
  const size_t maskBytes = c.fixed.maskBytes;
  // Each size is capped at 2048 before the two are added, so the sum cannot overflow.
  if (pictureBytes > kResumePictureMax || maskBytes > kResumePictureMax) return kResumeBadPictures;
  size_t at = sizeof c.fixed;
  // at is 980 here and size is at least that, so size - at cannot wrap. Example: size 1500, A 400,
  // B 200 leaves 520 bytes against a need of 600, so the result is kResumeBadPictures.
  if (size - at < pictureBytes + maskBytes) return kResumeBadPictures;
  c.picture.assign(bytes + at, bytes + at + pictureBytes);
  at += pictureBytes;
  c.mask.assign(bytes + at, bytes + at + maskBytes);
  at += maskBytes;

  if (size - at < sizeof c.header) return kResumeNoHeader;
  std::memcpy(&c.header, bytes + at, sizeof c.header);
  at += sizeof c.header;
  if (c.header.version != kRoundStateVersion) return kResumeBadVersion;
  // A count of 1-4 keeps the copy below inside the four-record array: at most 224 bytes.
  if (c.header.players < 1 || c.header.players > kTablePlayers) return kResumeBadPlayers;
  const size_t recordBytes = c.header.players * sizeof(SavedPlayerState);
  if (size - at < recordBytes) return kResumeShortPlayers;
  // Records past header.players stay zero, not whatever an earlier call left there.
  std::memset(c.players, 0, sizeof c.players);
  std::memcpy(c.players, bytes + at, recordBytes);
  for (uint32_t i = 0; i < c.header.players; ++i)
    if (!Terminated(c.players[i].name)) return kResumeBadTable;
  at += recordBytes;
  c.hasExtra = false;
  c.extra = {};
  // When fewer than 8 bytes remain, tag stays 0 and never matches kRoundExtraTag, so the
  // subtraction in the next test is never reached.
  uint32_t tag = 0, length = 0;
  if (size - at >= 8) {
    std::memcpy(&tag, bytes + at, 4);
    std::memcpy(&length, bytes + at + 4, 4);
  }
  // The length must equal the block size exactly, 460 bytes.
  if (tag == kRoundExtraTag && length == sizeof c.extra && size - at - 8 >= length) {
    std::memcpy(&c.extra, bytes + at + 8, sizeof c.extra);
    // A block of another version is copied but counts as absent; the file is still accepted.
    c.hasExtra = c.extra.version == kRoundExtraVersion;
  }
  return kResumeOk;
}

std::vector<uint8_t> BuildResumeFile(const ResumeContents& contents) {
  // The magic and the reserved bytes are set here whatever the caller passed in.
  ResumeFixedPart fixed = contents.fixed;
  fixed.magic = kResumeMagic;
  std::memset(fixed.reserved, 0, sizeof fixed.reserved);
  // Both pictures or neither: when either is empty or over the cap, A and B are both stored as 0
  // and no picture bytes follow.
  const bool pictures = !contents.picture.empty() && !contents.mask.empty() &&
                        contents.picture.size() <= kResumePictureMax && contents.mask.size() <= kResumePictureMax;
  fixed.pictureBytes = pictures ? static_cast<uint32_t>(contents.picture.size()) : 0;
  fixed.maskBytes = pictures ? static_cast<uint32_t>(contents.mask.size()) : 0;

  SavedRoundHeader header = contents.header;
  header.version = kRoundStateVersion;
  // At most four records are written, because contents.players holds four.
  const uint32_t players = header.players > kTablePlayers ? kTablePlayers : header.players;

  std::vector<uint8_t> out;
  out.reserve(kResumeMaxBytes);
  Append(&out, &fixed, sizeof fixed);
  if (pictures) {
    Append(&out, contents.picture.data(), contents.picture.size());
    Append(&out, contents.mask.data(), contents.mask.size());
  }
  Append(&out, &header, sizeof header);
  Append(&out, contents.players, players * sizeof(SavedPlayerState));
  if (contents.hasExtra) {
    SavedRoundExtra extra = contents.extra;
    extra.version = kRoundExtraVersion;
    // Tag first, then length, which is the order ParseResumeFile reads them in.
    const uint32_t frame[2] = {kRoundExtraTag, static_cast<uint32_t>(sizeof extra)};
    Append(&out, frame, sizeof frame);
    Append(&out, &extra, sizeof extra);
  }
  return out;
}
