// The round-start bytes: every field of the game state, in order.
#include "game/golf/replay/round_start.h"

#include "common/bytes/byte_reader.h"
#include "common/bytes/byte_writer.h"

namespace {

// The first word of every encoding; a decode with any other tag is refused.
constexpr uint32_t kRoundStartTag = 0x31545352;  // "RST1"

template <size_t N>
void PutChars(ByteWriter* w, const ce::WCHAR (&text)[N]) {
  // Every unit of the fixed buffer is written, terminator and trailing units included, so the
  // encoded size never depends on the text.
  for (ce::WCHAR c : text) w->U16(c);
}

template <size_t N>
void GetChars(ByteReader* r, ce::WCHAR (&text)[N]) {
  for (ce::WCHAR& c : text) c = r->U16();
  // The last unit is forced to zero, so a decoded name is always terminated whatever the bytes
  // held.
  text[N - 1] = 0;
}

void PutVec(ByteWriter* w, const Vec3& v) {
  w->F32(v.x);
  w->F32(v.y);
  w->F32(v.z);
}

Vec3 GetVec(ByteReader* r) {
  Vec3 v{};
  v.x = r->F32();
  v.y = r->F32();
  v.z = r->F32();
  return v;
}

// The field order must match GetPlayer exactly, because the format has no field markers.
void PutPlayer(ByteWriter* w, const PlayerRecord& p) {
  w->U8(p.holeDone);
  w->U32(p.flags);
  PutChars(w, p.name);
  w->U16(p.totalStrokes);
  w->U16(p.strokes);
  PutVec(w, p.ball);
  w->U16(p.prevStrokes);
  PutVec(w, p.prevBall);
  w->U8(p.cameraMode);
  w->U32(p.controlLevel);
  w->U32(p.characterModel);
  w->F32(p.powerFactor);
  w->U32(p.powerLevel);
  w->U32(p.recordWord);
  w->I32(p.parSoFar);
  w->U16(p.drives);
  w->F32(p.lastDrive);
  w->F32(p.longestDrive);
  w->U16(p.putts);
  // Raw writes whole byte arrays, which GetBytes reads back one byte at a time.
  w->Raw(p.holeFlags, sizeof p.holeFlags);
  w->Raw(p.holeStrokes, sizeof p.holeStrokes);
  w->Raw(p.pickedUp, sizeof p.pickedUp);
  w->U8(p.matchHolesWon);
}

template <size_t N>
void GetBytes(ByteReader* r, uint8_t (&out)[N]) {
  for (uint8_t& b : out) b = r->U8();
}

void GetPlayer(ByteReader* r, PlayerRecord* p) {
  p->holeDone = r->U8();
  p->flags = r->U32();
  GetChars(r, p->name);
  p->totalStrokes = r->U16();
  p->strokes = r->U16();
  p->ball = GetVec(r);
  p->prevStrokes = r->U16();
  p->prevBall = GetVec(r);
  p->cameraMode = r->U8();
  p->controlLevel = r->U32();
  p->characterModel = r->U32();
  p->powerFactor = r->F32();
  p->powerLevel = r->U32();
  p->recordWord = r->U32();
  p->parSoFar = r->I32();
  p->drives = r->U16();
  p->lastDrive = r->F32();
  p->longestDrive = r->F32();
  p->putts = r->U16();
  GetBytes(r, p->holeFlags);
  GetBytes(r, p->holeStrokes);
  GetBytes(r, p->pickedUp);
  p->matchHolesWon = r->U8();
}

// The values the round indexes its tables with.
bool WithinTables(const GameState& g) {
  // currentPlayer may be -1, and the hole, list position and counts may equal kRoundMaxHoles.
  if (g.hole > kRoundMaxHoles || g.playerCount < 1 || g.playerCount > kRoundPlayers) return false;
  if (g.currentPlayer < -1 || g.currentPlayer >= kRoundPlayers) return false;
  if (g.holeListCount > kRoundMaxHoles || g.holeListPos > kRoundMaxHoles || g.holeCount > kRoundMaxHoles ||
      g.courseHoles > kRoundMaxHoles)
    return false;
  // Tee order: 1-4, negated once a player has teed off.
  for (int8_t t : g.teeOrder)
    if (t < -kRoundPlayers || t > kRoundPlayers) return false;
  for (uint8_t h : g.holeList)
    if (h > kRoundMaxHoles) return false;
  // A shot byte past the last state, ExitPrompt, is refused, as is any control level over 4.
  if (g.shot > ShotState::ExitPrompt) return false;
  for (const PlayerRecord& p : g.players)
    if (p.controlLevel > 4) return false;
  return true;
}

}  // namespace

// Writes the swing and wind settings, then every GameState field and each player record, in the
// exact order DecodeRoundStart reads them.
std::vector<uint8_t> EncodeRoundStart(const RoundState& r) {
  ByteWriter w;
  const GameState& g = r.game;
  w.U32(kRoundStartTag);
  w.U32(r.swingScheme);
  w.F32(r.calibratedSpeed);
  w.U8(r.keepWind ? 1 : 0);
  w.I32(r.savedWind.direction);
  w.I32(r.savedWind.strength);
  w.I32(r.savedWind.direction2);
  w.I32(r.savedWind.strength2);
  w.U8(g.hole);
  w.U8(g.playerCount);
  // currentPlayer goes out as a byte, so -1 becomes 255; the decode casts it back to -1.
  w.U8(static_cast<uint8_t>(g.currentPlayer));
  w.U8(g.practice);
  w.Raw(g.holeList, sizeof g.holeList);
  w.U8(g.holeListCount);
  w.U8(g.holeListPos);
  w.U8(g.holeCount);
  w.U8(g.courseHoles);
  w.Raw(g.par, sizeof g.par);
  w.U8(g.cameraMode);
  for (int8_t t : g.teeOrder) w.U8(static_cast<uint8_t>(t));
  w.U32(g.flags);
  w.U32(g.scoringMode);
  w.U8(g.roundOver);
  w.U8(static_cast<uint8_t>(g.shot));
  PutChars(&w, g.message);
  PutChars(&w, g.holeOutText);
  PutChars(&w, g.courseName);
  for (const PlayerRecord& p : g.players) PutPlayer(&w, p);
  return w.bytes;
}

bool DecodeRoundStart(const uint8_t* data, size_t size, RoundState* r) {
  ByteReader in(data, size);
  if (in.U32() != kRoundStartTag) return false;
  static GameState g;  // large: kept off the stack
  // The shared object is reset on each call so no field carries over from an earlier decode.
  g = GameState{};
  const uint32_t scheme = in.U32();
  const float speed = in.F32();
  const bool keepWind = in.U8() != 0;
  HoleWind wind;
  wind.direction = in.I32();
  wind.strength = in.I32();
  wind.direction2 = in.I32();
  wind.strength2 = in.I32();
  g.hole = in.U8();
  g.playerCount = in.U8();
  g.currentPlayer = static_cast<int8_t>(in.U8());
  g.practice = in.U8();
  GetBytes(&in, g.holeList);
  g.holeListCount = in.U8();
  g.holeListPos = in.U8();
  g.holeCount = in.U8();
  g.courseHoles = in.U8();
  GetBytes(&in, g.par);
  g.cameraMode = in.U8();
  for (int8_t& t : g.teeOrder) t = static_cast<int8_t>(in.U8());
  g.flags = in.U32();
  g.scoringMode = in.U32();
  g.roundOver = in.U8();
  g.shot = static_cast<ShotState>(in.U8());
  GetChars(&in, g.message);
  GetChars(&in, g.holeOutText);
  GetChars(&in, g.courseName);
  // Every field is read before any check; the reader's Ok flag reports a short buffer afterwards.
  for (PlayerRecord& p : g.players) GetPlayer(&in, &p);
  // The wind must lie within DrawWind's ranges: direction 0-1439 and strength 0-8.
  const bool windOk = wind.direction >= 0 && wind.direction < 1440 && wind.strength >= 0 && wind.strength <= 8 &&
                      wind.direction2 >= 0 && wind.direction2 < 1440 && wind.strength2 >= 0 && wind.strength2 <= 8;
  // The round is changed only when the bytes were read fully, none are left over and every value
  // is in range, so a rejected decode leaves r as it was.
  if (!in.Ok() || in.Left() != 0 || !windOk || !WithinTables(g) || scheme > 2) return false;
  r->game = g;
  r->swingScheme = scheme;
  r->calibratedSpeed = speed;
  r->keepWind = keepWind;
  r->savedWind = wind;
  return true;
}
