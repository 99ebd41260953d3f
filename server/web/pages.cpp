#include "server/web/pages.h"

#include "server/web/html.h"

namespace server {

namespace {

std::string Link(const std::string& href, const std::string& text) {
  return "<a href=\"" + Escape(href) + "\">" + Escape(text) + "</a>";
}

std::string SignInForm(const SectionInfo& section) {
  return "<form method=\"post\" action=\"/signin\"><h2>Sign in to see your rank</h2>"
         "<input type=\"hidden\" name=\"section\" value=\"" +
         Escape(section.script) +
         "\">"
         "<label>User name<input name=\"user\" id=\"user\" autocomplete=\"username\"></label>"
         "<label>Password<input name=\"password\" id=\"password\" type=\"password\" "
         "autocomplete=\"current-password\"></label>"
         "<button type=\"submit\" id=\"signin\">Sign in</button></form>"
         "<p>No account yet? " +
         Link(kSignUpPath, "Create one") + ".</p>";
}

std::string Shown(uint32_t value, uint32_t divisor) { return std::to_string(divisor > 1 ? value / divisor : value); }

std::string CategoryTable(const LeaderboardCategory& c, const Account& me) {
  const Standing& s = c.standing;
  std::string out = "<h2>" + Escape(c.title) + "</h2>";
  if (s.best.empty()) return out + "<p>No results yet.</p>";
  out += "<table><tr><th>Rank</th><th>Player</th><th>" + std::string(c.round_total ? "Total" : "Value") + "</th></tr>";
  bool me_listed = false;
  for (size_t i = 0; i < s.best.size(); ++i) {
    bool mine = me.id && s.best[i].name == me.name;
    me_listed = me_listed || mine;
    out += std::string(mine ? "<tr class=\"me\">" : "<tr>") + "<td class=\"n\">" + std::to_string(i + 1) + "</td><td>" +
           Escape(s.best[i].name) + "</td><td class=\"n\">" + Shown(s.best[i].value, c.divisor) + "</td></tr>";
  }
  if (me.id && !me_listed && s.own_rank)
    out += "<tr class=\"me\"><td class=\"n\">" + std::to_string(s.own_rank) + "</td><td>" + Escape(me.name) +
           "</td><td class=\"n\">" + Shown(s.own_value, c.divisor) + "</td></tr>";
  out += "</table><p>" + std::to_string(s.entries) + " player" + (s.entries == 1 ? "" : "s") + " ranked.";
  if (me.id)
    out += s.own_rank ? " You are number " + std::to_string(s.own_rank) + "." : " You have no result here yet.";
  return out + "</p>";
}

}  // namespace

std::string StartPage(const std::vector<SectionInfo>& sections) {
  std::string body = "<p>Rankings of the games that sync with this score service.</p><ul>";
  for (const SectionInfo& s : sections) body += "<li>" + Link("/leaderboard/" + s.script, s.script) + "</li>";
  return Page("Tallyo score service", body + "</ul><p>" + Link(kSignUpPath, "Create an account") +
                                          " to send your scores from your handheld.</p>");
}

std::string SignUpPage(const std::string& message, const std::string& name) {
  std::string body;
  if (!message.empty()) body += "<p class=\"error\" id=\"message\">" + Escape(message) + "</p>";
  body += "<form method=\"post\" action=\"" + std::string(kSignUpPath) +
          "\">"
          "<label>User name<input name=\"user\" id=\"user\" maxlength=\"31\" autocomplete=\"username\" value=\"" +
          Escape(name) +
          "\"></label>"
          "<label>Password (4 to 19 characters)<input name=\"password\" id=\"password\" type=\"password\" "
          "maxlength=\"19\" autocomplete=\"new-password\"></label>"
          "<label>Password again<input name=\"again\" id=\"again\" type=\"password\" maxlength=\"19\" "
          "autocomplete=\"new-password\"></label>"
          "<button type=\"submit\" id=\"create\">Create account</button></form>"
          "<p>User names hold no \"+\", \"&amp;\" or \"=\". Then enter the same name and password in "
          "TallyoSetup on your desktop.</p>";
  return Page("Create a Tallyo account", body);
}

std::string SignedUpPage(const std::string& name) {
  return Page("Account created", "<p class=\"ok\" id=\"message\">The account " + Escape(name) +
                                     " is ready. Enter the same user name and password in TallyoSetup, then sync your "
                                     "handheld.</p><p>" +
                                     Link("/", "See the rankings") + "</p>");
}

std::string GuidePage() {
  return Page(
      "Teeline 2 is installed: set up your score account",
      "<p>Your round totals and statistics can go to the world rankings every time you put your handheld in its "
      "cradle. Three steps set this up:</p><ol>"
      "<li id=\"step-account\">" +
          Link(kSignUpPath, "Create a Tallyo account") +
          " (skip this when you have one). The user name holds no \"+\", \"&amp;\" or \"=\"; the password has "
          "4 to 19 characters.</li>"
          "<li id=\"step-setup\">With the handheld in its cradle and connected to this computer, run "
          "<b>TallyoSetup</b>, enter the same user name and password and click <b>Install</b>. It checks the account "
          "with the score server and stores it on the handheld.</li>"
          "<li id=\"step-sync\">Play a round, then cradle the handheld: your scores are sent and the rankings come "
          "back to it. " +
          Link("/", "See the rankings") +
          " here; sign in on a game's page to see your own place.</li></ol>"
          "<p>A partnership between the handheld and this computer is needed for the cradle to sync.</p>");
}

std::string LeaderboardPage(const SectionInfo& section, const std::vector<LeaderboardCategory>& categories,
                            const Account& me, const std::vector<uint32_t>& rounds, const std::string& message) {
  std::string body;
  if (!message.empty()) body += "<p class=\"error\" id=\"message\">" + Escape(message) + "</p>";
  if (me.id) {
    body += "<p id=\"me\">Signed in as <b>" + Escape(me.name) + "</b> (" + Link("/signout", "sign out") + ").</p>";
    if (!rounds.empty()) {
      body += "<p id=\"rounds\">Your latest rounds:";
      for (uint32_t r : rounds) body += " " + std::to_string(r);
      body += "</p>";
    }
  }
  for (const LeaderboardCategory& c : categories) body += CategoryTable(c, me);
  if (!me.id) body += SignInForm(section);
  return Page(section.script + " rankings", body + "<p>" + Link("/", "All games") + "</p>");
}

}  // namespace server
