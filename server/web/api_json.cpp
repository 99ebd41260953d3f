/*
 * Serializes a GameView into the JSON answers by joining strings, with no JSON library. Field
 * pairs a quoted name with JSON that is already encoded. Describe and Entry build the ranking and
 * entry objects that both answers share, and JsonString quotes every piece of text. Values and
 * dates go through ShownNumber and ShownDate, the same helpers the pages use, and each answer ends
 * with a newline.
 */
#include "server/web/api_json.h"

#include <cstdio>

namespace server {

namespace {

// `json` must already be valid JSON; only the name is quoted here.
std::string Field(const char* name, const std::string& json) { return JsonString(name) + ":" + json; }
std::string Number(uint32_t v) { return std::to_string(v); }

// A ranking's description, shared by both answers.
std::string Describe(const RankingView& r) {
  std::string out = Field("key", JsonString(r.key)) + "," + Field("title", JsonString(r.title)) + "," +
                    Field("kind", JsonString(r.round_total ? "course" : "statistic")) + ",";
  // Course rankings give a course number counted from 1 and their par, with null when par is 0;
  // statistics give their unit instead.
  if (r.round_total)
    out += Field("course", Number(r.course + 1)) + "," + Field("par", r.par ? Number(r.par) : "null") + ",";
  else
    out += Field("unit", JsonString(r.unit)) + ",";
  return out + Field("players", Number(r.standing.entries));
}

std::string Entry(const RankingView& r, uint32_t rank, const std::string& name, uint32_t value, uint32_t time) {
  // An empty name drops the field; PlayerJson passes one because the player is named once at the
  // top of its answer.
  return "{" + Field("rank", Number(rank)) + "," + (name.empty() ? "" : Field("name", JsonString(name)) + ",") +
         Field("value", Number(ShownNumber(r, value))) + "," + Field("date", JsonString(ShownDate(time))) + "}";
}

}  // namespace

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  // Bytes are read as unsigned so those from 0x80 up are copied unchanged instead of being caught
  // by the control-character test.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == '<' || c == '>' || c == '&' || c == 0x7F) {
      // A backslash, "u" and four hex digits are six characters, plus the terminator, within the
      // 8-byte buffer.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);  // UTF-8 passes as it is
    }
  }
  return out + "\"";
}

std::string RankingsJson(const GameView& view) {
  std::string out = "{" + Field("game", JsonString(view.game)) + ",\"rankings\":[";
  for (size_t i = 0; i < view.rankings.size(); ++i) {
    const RankingView& r = view.rankings[i];
    out += std::string(i ? "," : "") + "{" + Describe(r) + ",\"best\":[";
    // Ranks are positions in `best`, counted from 1.
    for (size_t j = 0; j < r.standing.best.size(); ++j)
      out += std::string(j ? "," : "") +
             Entry(r, uint32_t(j + 1), r.standing.best[j].name, r.standing.best[j].value, r.standing.best[j].time);
    out += "]}";
  }
  return out + "]}\n";
}

std::string PlayerJson(const GameView& view) {
  std::string out = "{" + Field("game", JsonString(view.game)) + "," + Field("player", JsonString(view.player.name)) +
                    ",\"standings\":[";
  bool first = true;
  for (const RankingView& r : view.rankings) {
    // A zero own_rank means the player has no entry in this ranking, so the ranking is left out;
    // `first` tracks the commas because skipped rankings make the index unusable for that.
    if (!r.standing.own_rank) continue;
    out += std::string(first ? "" : ",") + "{" + Describe(r) + ",\"own\":" +
           Entry(r, r.standing.own_rank, "", r.standing.own_value, r.standing.own_time) + "}";
    first = false;
  }
  out += "],\"rounds\":[";
  for (size_t i = 0; i < view.rounds.size(); ++i)
    out += std::string(i ? "," : "") + "{" + Field("course", Number(view.rounds[i].course + 1)) + "," +
           Field("total", Number(view.rounds[i].total)) + "," +
           Field("date", JsonString(ShownDate(view.rounds[i].time))) + "}";
  return out + "]}\n";
}

std::string ErrorJson(const std::string& message) { return "{" + Field("error", JsonString(message)) + "}\n"; }

}  // namespace server
