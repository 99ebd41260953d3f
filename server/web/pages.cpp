/*
 * Builds the site's pages that belong to no game: the list of games, the account sign-up form and
 * its confirmation, and the setup guide. Each is one call to Page with no header bar. Text that
 * comes from users or the store is escaped, and fixed markup is written directly as HTML.
 */
#include "server/web/pages.h"

#include "server/web/html.h"

namespace server {

std::string StartPage(const std::vector<SectionInfo>& sections) {
  std::string body = "<p>Rankings of the games that sync with this score service.</p><ul>";
  // One list item per section, in the order given, linking to that game's leaderboard.
  for (const SectionInfo& s : sections) body += "<li>" + Link("/leaderboard/" + s.script, s.script) + "</li>";
  return Page("Tallyo score service", body + "</ul><p>" + Link(kSignUpPath, "Create an account") +
                                          " to send your scores from your handheld.</p>");
}

std::string SignUpPage(const std::string& message, const std::string& name) {
  std::string body;
  // The error paragraph appears above the form only when there is a message.
  if (!message.empty()) body += "<p class=\"error\" id=\"message\">" + Escape(message) + "</p>";
  // The typed name is refilled into the value attribute through Escape, so quotes in it cannot end
  // the attribute; the passwords are never refilled.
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
  // The new account's name is escaped because it comes from the form.
  return Page("Account created", "<p class=\"ok\" id=\"message\">The account " + Escape(name) +
                                     " is ready. Enter the same user name and password in TallyoSetup, then sync your "
                                     "handheld.</p><p>" +
                                     Link("/", "See the rankings") + "</p>");
}

std::string GuidePage() {
  // The body is fixed markup apart from the two links, so nothing in it needs escaping; Page
  // escapes the title.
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

}  // namespace server
