// tallyo-server: the score service for the handhelds, the desktop programs
// and the web. Serves until Ctrl-C (SIGINT) or SIGTERM.
#include <signal.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "server/program/ftp_area.h"
#include "server/app/score_http_server.h"
#include "server/web/pages.h"

namespace {

// Every connection is a descriptor: the soft limit (often 1024) is raised
// as far as the hard one allows, and the connection cap kept below it.
void RaiseDescriptorLimit(size_t& max_connections) {
  // A failed getrlimit returns at once and leaves the connection cap as the options set it.
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  // The limit is read back rather than assumed, because setrlimit can fail, and the cap must
  // follow the soft limit actually in force.
  getrlimit(RLIMIT_NOFILE, &files);
  constexpr rlim_t kSpare = 64;  // the database, the log, the FTP server's pipe
  // With a soft limit of 1024 the cap becomes at most 960. An unlimited limit, or one of 64 or
  // less, leaves the cap unchanged.
  if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur > kSpare)
    max_connections = std::min<size_t>(max_connections, files.rlim_cur - kSpare);
}

}  // namespace

int main(int argc, char** argv) {
  server::ServerOptions options;
  options.data_dir = "server-data";
  int ftp_port = 0;
  CLI::App app{"The Tallyo score server: section sync, news, account check, sign-up and leaderboards."};
  app.add_option("--data", options.data_dir, "data folder: News/, ftp/ and the SQLite file scores.db")
      ->capture_default_str();
  app.add_option("--host", options.host, "address to listen on")->capture_default_str();
  app.add_option("--port", options.port, "HTTP port (0: any free port)")->capture_default_str();
  app.add_option("--database", options.database,
                 "postgresql://user@host/dbname to share one database between servers "
                 "(default: the SQLite file in the data folder)");
  app.add_option("--ftp-port", ftp_port, "serve the data folder's ftp/ area read-only on this port (0: no FTP)")
      ->capture_default_str();
  app.add_option("--section", options.sections,
                 "a game whose scores this server keeps, by its section script's name (repeatable)")
      ->capture_default_str();
  std::vector<std::string> course_names;
  app.add_option("--course", course_names,
                 "a course's name on the pages, as NUMBER:PAR:NAME (e.g. \"1:72:Meadowbrook Links\"; repeatable; "
                 "an unnamed course is \"Course N\")");
  server::EventServerLimits& limits = options.limits;
  app.add_option("--max-body", limits.max_body, "largest request body in bytes")->capture_default_str();
  app.add_option("--threads", limits.workers, "event loops, each serving its share of the connections")
      ->capture_default_str();
  app.add_option("--max-connections", limits.max_connections, "connections at once")->capture_default_str();
  app.add_option("--max-per-address", limits.max_per_address, "connections at once from one address")
      ->capture_default_str();
  // The deadlines are read as whole seconds, range-checked by CLI11, and turned into durations
  // only after parsing.
  int request_seconds = 5, idle_seconds = 10;
  app.add_option("--request-seconds", request_seconds, "a request's headers and body must come within this")
      ->capture_default_str()
      ->check(CLI::Range(1, 600));
  app.add_option("--idle-seconds", idle_seconds, "a kept-alive connection without a request is closed after this")
      ->capture_default_str()
      ->check(CLI::Range(1, 3600));
  app.add_option("--trusted-proxy", limits.trusted_proxy,
                 "address of a proxy in front (nginx): its connections are not capped and its X-Real-IP names "
                 "the client");
  app.add_flag("--log", options.log, "print a line per request");
  // On a bad option or --help, CLI11_PARSE returns from main here with CLI11's exit code.
  CLI11_PARSE(app, argc, argv);
  // The --course texts are checked before anything is started, so a malformed one ends the program
  // with status 2 and nothing to tear down.
  for (const std::string& text : course_names) {
    server::CourseNaming course;
    std::string error;
    if (!server::ParseCourseNaming(text, &course, &error)) {
      std::fprintf(stderr, "tallyo-server: %s\n", error.c_str());
      return 2;
    }
    options.courses.push_back(course);
  }
  limits.request_deadline = std::chrono::seconds(request_seconds);
  limits.idle = std::chrono::seconds(idle_seconds);
  // This runs after parsing, so a --max-connections given on the command line is also held below
  // the descriptor limit.
  RaiseDescriptorLimit(limits.max_connections);

  // The signals are taken by sigwait below; every thread started from here
  // on inherits the mask.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  // With SIGPIPE ignored, writing to a connection the client has closed fails with an error
  // instead of ending the process.
  signal(SIGPIPE, SIG_IGN);

  server::ScoreHttpServer http;
  std::string error;
  // The HTTP server starts first, and a failure here exits with status 1.
  if (!http.Start(options, &error)) {
    std::fprintf(stderr, "tallyo-server: %s\n", error.c_str());
    return 1;
  }
  server::FtpArea ftp;
  // FTP is only started for a positive port. If it fails, the HTTP server already running is
  // stopped before exiting.
  if (ftp_port > 0 &&
      !ftp.Start(options.host, ftp_port, options.data_dir + "/ftp", options.data_dir + "/ftp.log", &error)) {
    std::fprintf(stderr, "tallyo-server: %s\n", error.c_str());
    http.Stop();
    return 1;
  }
  // The listing is printed only once every server has started, so its appearance means the service
  // is up.
  std::printf("tallyo-server: listening on %s\n", http.Url("/").c_str());
  for (const std::string& section : options.sections)
    std::printf("  game section   %s\n", http.Url("/" + section + ".asp").c_str());
  std::printf("  news address   %s\n", http.Url("").c_str());
  std::printf("  account check  %s\n", http.Url("/checkuser.asp").c_str());
  std::printf("  sign-up page   %s\n", http.Url(server::kSignUpPath).c_str());
  std::printf("  leaderboard    %s\n", http.Url("/leaderboard/Teeline2").c_str());
  std::printf("  install guide  %s\n", http.Url(server::kGuidePath).c_str());
  std::printf("  database       %s\n", http.service()->store()->where().c_str());
  if (ftp_port > 0)
    std::printf("  ftp area       ftp://%s:%d/ (%s/ftp, read-only)\n", options.host.c_str(), ftp_port,
                options.data_dir.c_str());
  std::printf("Ctrl-C stops.\n");
  // The flush makes the listing appear at once when stdout is a pipe or file, where it is fully
  // buffered.
  std::fflush(stdout);

  int sig = 0;
  // This blocks until SIGINT or SIGTERM arrives. Because the signals are blocked everywhere, this
  // is the only place they are taken.
  sigwait(&stop, &sig);
  std::printf("tallyo-server: stopping\n");
  // The servers are stopped in the reverse of their start order. Stop is called on the FTP area
  // even when it was never started.
  ftp.Stop();
  http.Stop();
  return 0;
}
