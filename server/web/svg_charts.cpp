/*
 * Draws two SVG charts, each inside a figure. RoundsChart plots a player's round totals in play
 * order, with one line per course and its par. SpreadChart draws a histogram of every player's
 * best round on one course and marks the viewed player's bar. Both share a fixed 480 by 300
 * viewBox with a plot box set in by the margin constants, the Open and Close frame that carries
 * the accessible title and summary, Mark for shaped points, and Scale, which maps a value range
 * onto the plot height and draws its ticks. Each chart returns an empty string when it has no
 * data.
 */
#include "server/web/svg_charts.h"

#include <algorithm>
#include <map>

#include "server/web/html.h"

namespace server {

namespace {

constexpr int kWidth = 480, kHeight = 300;  // scaled to the column: about 0.8 at phone width
constexpr int kLeft = 60, kRight = 12, kTop = 48, kBottom = 52;
// With these margins the plot box is 408 wide and 200 tall, starting at x 60 and y 48.
constexpr int kPlotWidth = kWidth - kLeft - kRight, kPlotHeight = kHeight - kTop - kBottom;
constexpr int kMaxBins = 20;
constexpr int kTicks = 5;

// Lines told apart by colour, lightness, dash and mark shape alike.
struct SeriesStyle {
  const char* colour;
  const char* dash;
  const char* shape;  // "circle", "square", "triangle", "diamond"
};
// Series after the fourth reuse these styles in turn.
constexpr SeriesStyle kSeries[] = {{"#1b4f8a", "", "circle"},
                                   {"#b35900", "8 4", "square"},
                                   {"#2d7a2d", "2 4", "triangle"},
                                   {"#6a2b8a", "12 4 2 4", "diamond"}};
constexpr int kSeriesStyles = sizeof kSeries / sizeof kSeries[0];

std::string Num(double v) {
  char text[32];
  // One decimal place is enough for coordinates within the 480 by 300 viewBox.
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

std::string Mark(const SeriesStyle& s, double x, double y, const std::string& css_class, const std::string& tip) {
  std::string shape;
  std::string paint = "fill=\"" + std::string(s.colour) + "\" stroke=\"#000\" stroke-width=\"1\"";
  if (std::string(s.shape) == "square")
    shape = "<rect x=\"" + Num(x - 5) + "\" y=\"" + Num(y - 5) + "\" width=\"10\" height=\"10\" ";
  else if (std::string(s.shape) == "triangle")
    shape = "<polygon points=\"" + Num(x) + "," + Num(y - 6) + " " + Num(x - 6) + "," + Num(y + 5) + " " +
            Num(x + 6) + "," + Num(y + 5) + "\" ";
  else if (std::string(s.shape) == "diamond")
    shape = "<polygon points=\"" + Num(x) + "," + Num(y - 7) + " " + Num(x - 6) + "," + Num(y) + " " + Num(x) + "," +
            Num(y + 7) + " " + Num(x + 6) + "," + Num(y) + "\" ";
  else
    shape = "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" r=\"5\" ";
  return shape + "class=\"" + css_class + "\" " + paint + "><title>" + Escape(tip) + "</title></" +
         shape.substr(1, shape.find(' ') - 1) + ">";
}

// The frame: the accessible title and summary, the plot box and the axis
// titles.
std::string Open(const std::string& id, const std::string& title, const std::string& summary,
                 const std::string& x_axis, const std::string& y_axis) {
  // The title and desc ids come from `id`, so each chart on a page needs its own id for
  // aria-labelledby to point at the right text.
  return "<figure><svg id=\"" + id + "\" class=\"chart\" viewBox=\"0 0 " + std::to_string(kWidth) + " " +
         std::to_string(kHeight) + "\" role=\"img\" aria-labelledby=\"" + id + "-title " + id +
         "-desc\" xmlns=\"http://www.w3.org/2000/svg\"><title id=\"" + id + "-title\">" + Escape(title) +
         "</title><desc id=\"" + id + "-desc\">" + Escape(summary) + "</desc>" +
         "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(kWidth) + "\" height=\"" + std::to_string(kHeight) +
         "\" fill=\"#fff\"/><rect x=\"" + std::to_string(kLeft) + "\" y=\"" + std::to_string(kTop) +
         "\" width=\"" + std::to_string(kPlotWidth) + "\" height=\"" + std::to_string(kPlotHeight) +
         "\" fill=\"none\" stroke=\"#000\"/>" + "<text x=\"" + std::to_string(kLeft + kPlotWidth / 2) + "\" y=\"" +
         std::to_string(kHeight - 8) + "\" text-anchor=\"middle\" font-size=\"18\">" + Escape(x_axis) +
         "</text><text transform=\"translate(16 " + std::to_string(kTop + kPlotHeight / 2) +
         ") rotate(-90)\" text-anchor=\"middle\" font-size=\"18\">" + Escape(y_axis) + "</text>";
}

std::string Close(const std::string& summary) {
  return "</svg><figcaption>" + Escape(summary) + "</figcaption></figure>";
}

std::string Label(double x, double y, const std::string& text, const char* anchor) {
  return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" text-anchor=\"" + anchor + "\" font-size=\"16\">" +
         Escape(text) + "</text>";
}

// Stroke values from `low` to `high` on the vertical axis, with ticks.
struct Scale {
  int64_t low, high;  // any u32 a handheld sent, and a margin
  double Y(double v) const {
    // `low` maps to the bottom of the plot and `high` to its top: with low 70 and high 90, the
    // value 80 lands at y 148. The max with 1 avoids a division by zero when the range is empty.
    return kTop + kPlotHeight - (v - double(low)) * kPlotHeight / double(std::max<int64_t>(1, high - low));
  }
  std::string Ticks() const {
    std::string out;
    // The step divides the range by five, rounding up: low 68 and high 94 give a step of 6 and
    // ticks at 68, 74, 80, 86 and 92, so `high` itself may get no tick.
    int64_t step = std::max<int64_t>(1, (high - low + kTicks - 1) / kTicks);
    for (int64_t v = low; v <= high; v += step)  // at most kTicks + 1
      out += "<line x1=\"" + std::to_string(kLeft - 4) + "\" x2=\"" + std::to_string(kLeft) + "\" y1=\"" + Num(Y(v)) +
             "\" y2=\"" + Num(Y(v)) + "\" stroke=\"#000\"/>" + Label(kLeft - 7, Y(v) + 5, std::to_string(v), "end");
    return out;
  }
};

}  // namespace

std::string RoundsChart(const GameView& view) {
  if (view.rounds.empty()) return "";
  const std::vector<RoundPlayed>& rounds = view.rounds;
  std::map<uint32_t, std::string> course_names;
  std::map<uint32_t, uint32_t> pars;
  for (const RankingView& r : view.rankings)
    if (r.round_total) course_names[r.course] = r.title, pars[r.course] = r.par;
  uint32_t low = rounds[0].total, high = rounds[0].total;
  auto best = rounds.begin();
  for (auto it = rounds.begin(); it != rounds.end(); ++it) {
    low = std::min(low, it->total), high = std::max(high, it->total);
    // The strict comparison keeps the earliest of equal best totals.
    if (it->total < best->total) best = it;
  }
  std::map<uint32_t, std::vector<size_t>> by_course;  // course -> indices into rounds
  for (size_t i = 0; i < rounds.size(); ++i) by_course[rounds[i].course].push_back(i);
  // A known par widens the range so its par line stays inside the plot; looking up a course with
  // no ranking adds a par of 0, which counts as unknown here and at the par line below.
  for (const auto& [course, unused] : by_course)
    if (pars[course]) low = std::min(low, pars[course]), high = std::max(high, pars[course]);
  // Widening by 2 strokes each way keeps the extreme points off the frame, and the 64-bit bounds
  // let the margin pass below zero or above the u32 range without wrapping.
  Scale scale{int64_t{low} - 2, int64_t{high} + 2};
  auto x_of = [&](size_t i) {
    // All rounds share one x axis by play order, set in 12 from each side: five rounds sit 96
    // apart, and a single round sits in the middle.
    return kLeft + 12 + (rounds.size() == 1 ? (kPlotWidth - 24) / 2.0 : i * (kPlotWidth - 24.0) / (rounds.size() - 1));
  };
  auto name_of = [&](uint32_t course) {
    auto it = course_names.find(course);
    return it != course_names.end() ? it->second : "Course " + std::to_string(course + 1);
  };
  std::string title = view.player.name + ": round totals";
  std::string summary = std::to_string(rounds.size()) + (rounds.size() == 1 ? " round" : " rounds") + " from " +
                        ShownDate(rounds.front().time) + " to " + ShownDate(rounds.back().time) + "; best " +
                        std::to_string(best->total) + " on " + name_of(best->course) + ", latest " +
                        std::to_string(rounds.back().total) + ".";
  std::string out = Open("rounds-chart", title, summary, "Rounds in the order played", "Strokes") + scale.Ticks();
  out += Label(kLeft, kTop + kPlotHeight + 18, ShownDate(rounds.front().time), "start");
  if (rounds.size() > 1) out += Label(kLeft + kPlotWidth, kTop + kPlotHeight + 18, ShownDate(rounds.back().time), "end");
  int series = 0;
  double legend_x = kLeft;
  // The map runs in ascending course index, so styles are given out in course order; each polyline
  // joins only that course's rounds and passes over the x positions of the others.
  for (const auto& [course, indices] : by_course) {  // bounded by the rounds read
    const SeriesStyle& style = kSeries[series++ % kSeriesStyles];
    if (uint32_t par = pars[course]) {
      out += "<line class=\"par\" x1=\"" + std::to_string(kLeft) + "\" x2=\"" + std::to_string(kLeft + kPlotWidth) +
             "\" y1=\"" + Num(scale.Y(par)) + "\" y2=\"" + Num(scale.Y(par)) + "\" stroke=\"" + style.colour +
             "\" stroke-dasharray=\"3 3\"/>" +
             Label(kLeft + kPlotWidth - 4, scale.Y(par) - 4, "Par " + std::to_string(par), "end");
    }
    std::string points;
    for (size_t i : indices) points += Num(x_of(i)) + "," + Num(scale.Y(rounds[i].total)) + " ";
    out += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + style.colour +
           "\" stroke-width=\"2\" stroke-dasharray=\"" + style.dash + "\"/>";
    for (size_t i : indices)
      out += Mark(style, x_of(i), scale.Y(rounds[i].total), "round",
                  name_of(course) + ", " + ShownDate(rounds[i].time) + ": " + std::to_string(rounds[i].total));
    // The legend runs along the top; each entry moves the next one right by 30 units for its mark
    // plus an estimated 9 units per character of the course name.
    out += Mark(style, legend_x + 8, 22, "key", name_of(course)) + Label(legend_x + 18, 27, name_of(course), "start");
    legend_x += 30 + 9.0 * name_of(course).size();
  }
  return out + Close(summary);
}

std::string SpreadChart(const RankingView& r, const std::string& player) {
  if (r.best_rounds.empty()) return "";
  uint32_t low = *std::min_element(r.best_rounds.begin(), r.best_rounds.end());
  uint32_t high = *std::max_element(r.best_rounds.begin(), r.best_rounds.end());
  // The bar width is the range plus kMaxBins, divided by kMaxBins: low 70 and high 110 give (40 +
  // 20) / 20 = 3 strokes a bar and 40 / 3 + 1 = 14 bars; equal values give one bar of width 1.
  uint64_t width = std::max<uint64_t>(1, (uint64_t{high} - low + kMaxBins) / kMaxBins);  // strokes a bar
  uint32_t bins = uint32_t((high - low) / width + 1);  // at most kMaxBins + 1
  std::vector<uint32_t> counts(bins);
  // Every value lies between low and high, so its bar index stays below `bins`.
  for (uint32_t v : r.best_rounds) ++counts[(v - low) / width];
  uint32_t most = *std::max_element(counts.begin(), counts.end());
  const Standing& s = r.standing;
  // The player's bar is marked only when they are ranked and their best falls within the range of
  // best_rounds.
  bool mine_shown = s.own_rank && s.own_value >= low && s.own_value <= high;
  // Setting `mine` to `bins` when the player is not shown means no bar index below matches it.
  uint32_t mine = mine_shown ? uint32_t((s.own_value - low) / width) : bins;
  std::string title = r.title + ": best rounds of " + std::to_string(r.best_rounds.size()) + " players";
  std::string summary = "Best rounds from " + std::to_string(low) + " to " + std::to_string(high) + " strokes";
  if (mine_shown)
    summary += "; " + player + "'s best, " + std::to_string(s.own_value) + ", is number " + std::to_string(s.own_rank) +
               " of " + std::to_string(s.entries);
  summary += ".";
  std::string out = Open("spread-" + std::to_string(r.course + 1), title, summary, "Best round (strokes)", "Players");
  // The count axis starts at 0 so bar heights are in proportion to the counts.
  Scale scale{0, int64_t{most}};
  out += scale.Ticks() + Label(kLeft, 24, r.title, "start");
  double bar = double(kPlotWidth) / bins;
  for (uint32_t b = 0; b < bins; ++b) {  // at most kMaxBins + 1
    uint64_t from = low + b * width;
    std::string range = std::to_string(from) + (width > 1 ? "-" + std::to_string(from + width - 1) : "");
    double x = kLeft + b * bar, y = scale.Y(counts[b]);
    out += "<rect class=\"bar" + std::string(b == mine ? " mine" : "") + "\" x=\"" + Num(x + 1) + "\" y=\"" + Num(y) +
           "\" width=\"" + Num(bar - 2) + "\" height=\"" + Num(kTop + kPlotHeight - y) + "\" fill=\"" +
           (b == mine ? "#111" : "#9ab") + "\" stroke=\"#000\"><title>" +
           Escape(range + ": " + std::to_string(counts[b]) + (counts[b] == 1 ? " player" : " players")) +
           "</title></rect>";
    // With more than 10 bars only the first and last get range labels, so the labels do not
    // overlap.
    if (b == 0 || b + 1 == bins || bins <= 10) out += Label(x + bar / 2, kTop + kPlotHeight + 18, range, "middle");
    if (b == mine)
      out += Label(x + bar / 2, y - 6, player + ": " + std::to_string(s.own_value),
                   b < bins / 2 ? "start" : "end");
  }
  if (r.par >= low && r.par <= high) {
    // Integer division finds the bar that holds par and 0.5 centres the line in it: par 72 with
    // low 70 and width 3 falls in bar 0, at its middle.
    double x = kLeft + ((r.par - low) / width + 0.5) * bar;
    out += "<line class=\"par\" x1=\"" + Num(x) + "\" x2=\"" + Num(x) + "\" y1=\"" + std::to_string(kTop) +
           "\" y2=\"" + std::to_string(kTop + kPlotHeight) + "\" stroke=\"#000\" stroke-dasharray=\"3 3\"/>" +
           Label(x + 4, kTop + 28, "Par " + std::to_string(r.par), "start");
  }
  return out + Close(summary);
}

}  // namespace server
