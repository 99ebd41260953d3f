/*
 * Runs the score server over cpp-httplib. Start opens the store, builds a ScoreService over it and
 * has Route register every handler. It then binds and serves on a thread of its own until Stop or
 * the destructor stops and joins it. The handlers hold raw pointers to the store and service the
 * object owns; http_ is declared after them, so it is destroyed first.
 */
#include "server/service/http_routes.h"

#include <httplib.h>
#include <openssl/rand.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "scorelib/sync/hex.h"
#include "server/accounts/account_rules.h"
#include "server/accounts/password_hash.h"
#include "server/protocol/answers.h"
#include "server/protocol/form_request.h"
#include "server/protocol/latin1.h"
#include "server/rankings/categories.h"
#include "server/service/news_folder.h"
#include "server/web/pages.h"

namespace server {

namespace {

constexpr const char* kText = "text/plain; charset=iso-8859-1";
constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr const char* kSessionCookie = "tallyo_session";
constexpr int64_t kSessionSeconds = 30 * 24 * 3600;
// At most this many round totals go to a leaderboard page.
constexpr uint32_t kRecentRounds = 5;

// 24 random bytes written as 48 hex characters.
std::string NewToken() {
  uint8_t bytes[24];
  RAND_bytes(bytes, sizeof bytes);
  std::string out;
  tallyo::AppendHexBytes(&out, bytes, sizeof bytes);
  return out;
}

// Splits the Cookie header at ';', skips leading spaces and returns what follows "name=". For
// "a=1; tallyo_session=ab12" the second part matches and "ab12" comes back; no match gives an
// empty string.
std::string CookieValue(const httplib::Request& req, const std::string& name) {
  std::string cookies = req.get_header_value("Cookie");
  for (size_t at = 0; at < cookies.size();) {  // bounded by the header's length
    size_t end = cookies.find(';', at);
    std::string part = cookies.substr(at, end == std::string::npos ? std::string::npos : end - at);
    size_t start = part.find_first_not_of(' ');
    if (start != std::string::npos && part.compare(start, name.size() + 1, name + "=") == 0)
      return part.substr(start + name.size() + 1);
    // The last part has no ';', and stepping past npos would wrap to 0 and loop again.
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return "";
}

// The cookie is set only when the store took the token; having no Max-Age, it lasts until the
// browser closes, while the store keeps the session 30 days.
void SetSession(ScoreStore* store, httplib::Response& res, int64_t account) {
  std::string token = NewToken();
  if (store->AddSession(token, account, std::time(nullptr) + kSessionSeconds))
    res.set_header("Set-Cookie", std::string(kSessionCookie) + "=" + token + "; Path=/; HttpOnly; SameSite=Lax");
}

}  // namespace

ScoreHttpServer::ScoreHttpServer() = default;
ScoreHttpServer::~ScoreHttpServer() { Stop(); }

std::string ScoreHttpServer::Url(const std::string& path) const {
  return "http://" + options_.host + ":" + std::to_string(port_) + path;
}

bool ScoreHttpServer::Start(const ServerOptions& options, std::string* error) {
  options_ = options;
  std::error_code ec;
  std::filesystem::create_directories(options_.data_dir + "/News", ec);
  std::string where = options_.database.empty() ? options_.data_dir + "/scores.db" : options_.database;
  store_ = ScoreStore::Open(where, error);
  if (!store_) return false;
  service_ = std::make_unique<ScoreService>(store_.get());
  http_ = std::make_unique<httplib::Server>();
  Route();
  // The library listens with a queue of 5 connections: many handhelds
  // connecting at once would be dropped. The listening socket is taken as it
  // is made and given the system's longest queue once bound.
  int listening = -1;
  // Captures `listening` by reference; it runs during the bind below, while this frame still
  // lives.
  http_->set_socket_options([&listening](int sock) {
    httplib::default_socket_options(sock);
    listening = sock;
  });
  // Port 0 asks the library for any free port and keeps the one it returns; otherwise a failed
  // bind yields -1.
  port_ = options_.port == 0 ? http_->bind_to_any_port(options_.host)
                             : (http_->bind_to_port(options_.host, options_.port) ? options_.port : -1);
  if (port_ < 0) {
    *error = "cannot listen on " + options_.host + ":" + std::to_string(options_.port);
    return false;
  }
  if (listening >= 0) ::listen(listening, SOMAXCONN);
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  // Polls every millisecond until the server reports running, so a caller can connect as soon as
  // Start returns.
  while (!http_->is_running() && thread_.joinable())  // listen_after_bind sets it at once
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void ScoreHttpServer::Stop() {
  if (http_) http_->stop();
  if (thread_.joinable()) thread_.join();
}

void ScoreHttpServer::Route() {
  httplib::Server& http = *http_;
  ScoreService* service = service_.get();
  ScoreStore* store = store_.get();
  const ServerOptions options = options_;
  std::string news = options_.data_dir + "/News";

  // A keep-alive connection holds its thread between requests, so there are
  // more threads than cores: enough for many handhelds at once, whose SENDs
  // then share their syncs to disk.
  if (options.threads > 0) http.new_task_queue = [n = options.threads] { return new httplib::ThreadPool(n); };
  http.set_payload_max_length(options.max_body);
  http.set_keep_alive_max_count(1000);
  http.set_tcp_nodelay(true);  // answers go out whole at once, never held for an ACK
  http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // Fills only an empty body: 413 gets the too-large answer and any other error status the
    // not-found one.
    if (res.body.empty()) res.set_content(res.status == 413 ? "ERRequest too large." : "ERNot found.", kText);
  });
  if (options.log)
    http.set_logger([](const httplib::Request& req, const httplib::Response& res) {
      // %.2s prints at most the body's first two characters, enough to tell "OK" from "ER".
      std::fprintf(stderr, "%s %s %d %.2s\n", req.method.c_str(), req.path.c_str(), res.status, res.body.c_str());
    });

  // Protocol bodies are read through a content reader: the plain handlers
  // refuse form bodies over 8 KiB, and a SEND of many items is longer.
  auto protocol = [max = options.max_body](auto answer) {
    return [answer, max](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
      // A declared length over the limit is refused before reading; a missing header parses as 0
      // and leaves the check to the reader below.
      if (std::strtoull(req.get_header_value("Content-Length").c_str(), nullptr, 10) > max) {
        res.status = 413;
        res.set_content("ERRequest too large.", kText);
        return;
      }
      std::string body;
      bool whole = read([&](const char* data, size_t length) {
        body.append(data, length);
        // Returning false once the body passes max stops the read, so a body without a declared
        // length, or with a wrong one, still cannot grow without bound.
        return body.size() <= max;
      });
      // A stopped read or an over-long body gets 413; with the default max of 1 MiB, a body of 1
      // MiB plus one byte is refused.
      if (!whole || body.size() > max) {
        res.status = 413;
        res.set_content("ERRequest too large.", kText);
        return;
      }
      res.set_content(answer(req, body), kText);
    };
  };

  http.Post("/News.exe", protocol([news](const httplib::Request&, const std::string& body) {
              FormRequest request;
              // The body must parse as a form request with the news verb; anything else gets an
              // error answer.
              if (!ParseFormRequest(body, &request).empty() || request.verb != Verb::kGetNewsFiles)
                return ErrorAnswer("Bad request: not a news request.");
              return NewsList(news);
            }));
  http.Get("/News/(.+)", [news](const httplib::Request& req, httplib::Response& res) {
    std::string bytes;
    // The name captured by the path pattern goes to ReadNewsFile; a file not found there is a 404.
    if (!ReadNewsFile(news, req.matches[1].str(), &bytes)) {
      res.status = 404;
      res.set_content("ERNo such news file.", kText);
      return;
    }
    res.set_content(bytes, "application/octet-stream");
  });
  http.Post("/checkuser.asp", protocol([service](const httplib::Request& req, const std::string& body) {
              return service->CheckUser(body, req.remote_addr);
            }));

  auto signup_form = [](const httplib::Request&, httplib::Response& res) {
    res.set_content(SignUpPage("", ""), kHtml);
  };
  auto signup = [store](const httplib::Request& req, httplib::Response& res) {
    // Checks run in order, each only if the one before passed: Latin-1 conversion, the name's
    // rules, the password's rules, then whether the two passwords match.
    std::string name = req.get_param_value("user"), password = req.get_param_value("password");
    std::string latin_name, latin_password, why;
    if (!Utf8ToLatin1(name, &latin_name) || !Utf8ToLatin1(password, &latin_password))
      why = "Use only letters the handheld can type (Latin-1).";
    else if (why = CheckNewName(latin_name); why.empty())
      if (why = CheckNewPassword(latin_password); why.empty() && password != req.get_param_value("again"))
        why = "The two passwords differ.";
    std::string hash;
    if (why.empty() && (hash = HashPassword(latin_password)).empty())
      why = "The account cannot be created now; try again later.";
    // Of the store's reasons, only "the name is taken" reaches the visitor, rephrased; any other
    // becomes the generic failure.
    if (why.empty() && !store->CreateAccount(name, hash, std::time(nullptr), &why))
      why = why == "the name is taken" ? "The user name " + name + " is taken; please choose another."
                                       : "The account cannot be created now; try again later.";
    if (!why.empty()) {
      res.set_content(SignUpPage(why, name), kHtml);
      return;
    }
    Account made;
    // The new account is looked up by name to get its id for the session cookie; the confirmation
    // page is shown even when that lookup fails.
    if (store->FindAccount(name, &made)) SetSession(store, res, made.id);
    res.set_content(SignedUpPage(name), kHtml);
  };
  http.Get(kSignUpPath, signup_form);
  http.Get("/signup", signup_form);
  http.Post(kSignUpPath, signup);
  http.Post("/signup", signup);

  http.Get(kGuidePath, [](const httplib::Request&, httplib::Response& res) { res.set_content(GuidePage(), kHtml); });
  http.Get("/", [store](const httplib::Request&, httplib::Response& res) {
    res.set_content(StartPage(store->Sections()), kHtml);
  });
  auto leaderboard = [store](const std::string& script, const httplib::Request& req, httplib::Response& res,
                             const std::string& message) {
    SectionInfo section;
    std::vector<SectionInfo> all = store->Sections();
    auto found = std::find_if(all.begin(), all.end(), [&](const SectionInfo& s) { return s.script == script; });
    // An unknown script gets 404 with the start page, which lists every section.
    if (found == all.end()) {
      res.status = 404;
      res.set_content(StartPage(all), kHtml);
      return;
    }
    section = *found;
    Account me;
    store->SessionAccount(CookieValue(req, kSessionCookie), std::time(nullptr), &me);
    int64_t id = me.id;
    std::vector<LeaderboardCategory> categories;
    for (uint32_t c : OfferedCategories(store->RankingTimes(section.id))) {
      CategoryInfo info = DescribeCategory(c);
      // Round totals and the last statistic carry divisor 1; every other statistic carries 1000.
      uint32_t divisor = !info.round_total && info.index < kStatisticCount - 1 ? 1000 : 1;
      categories.push_back(
          {info.title, info.round_total, divisor, store->LoadStanding(section.id, c, id, kBestEntries)});
    }
    std::vector<uint32_t> rounds;
    // Rounds are read only for a signed-in account, one with a non-zero id.
    if (id) {
      // Scans up to 64 recent results and keeps the first five round totals in the store's order;
      // later ones are passed over.
      for (const StoredResult& r : store->RecentResults(id, section.id, 64))
        if (DescribeCategory(r.id & 0x1FFFFFFF).round_total && r.data.size() >= kValueOffset + 4 &&
            rounds.size() < kRecentRounds) {
          uint32_t v;
          std::memcpy(&v, r.data.data() + kValueOffset, 4);
          rounds.push_back(v);
        }
    }
    res.set_content(LeaderboardPage(section, categories, me, rounds, message), kHtml);
  };
  http.Get("/leaderboard/([A-Za-z0-9_.-]+)", [leaderboard](const httplib::Request& req, httplib::Response& res) {
    leaderboard(req.matches[1].str(), req, res, "");
  });
  http.Post("/signin", [store, service](const httplib::Request& req, httplib::Response& res) {
    std::string name, password, script = req.get_param_value("section");
    Account account;
    // Only a valid check sets a session cookie; a wrong or throttled one sets none.
    if (Utf8ToLatin1(req.get_param_value("user"), &name) && Utf8ToLatin1(req.get_param_value("password"), &password) &&
        service->credentials()->Check(store, name, password, req.remote_addr, &account) ==
            CredentialCache::Outcome::kValid)
      SetSession(store, res, account.id);
    // Every outcome redirects with 303, so the browser fetches the leaderboard with GET.
    res.set_redirect("/leaderboard/" + script, 303);
  });
  http.Get("/signout", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("Set-Cookie", std::string(kSessionCookie) + "=; Path=/; Max-Age=0");
    res.set_redirect("/", 303);
  });

  // Handlers with a content reader are tried before the plain ones, so the
  // web forms' own paths are kept out of the section scripts here.
  http.Post("/(?!signup$|signin$)([A-Za-z0-9_-]{1,64})(?:\\.asp)?",
            protocol([service](const httplib::Request& req, const std::string& body) {
              // The lookahead keeps exactly "signup" and "signin" out, so "/signups" is still a
              // script; "/Teeline2.asp" reaches the service as "Teeline2".
              return service->SectionRequest(req.matches[1].str(), body, req.remote_addr);
            }));
}

}  // namespace server
