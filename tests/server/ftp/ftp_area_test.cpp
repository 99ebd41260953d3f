// The FTP update area as the desktop companion uses it: anonymous, the four
// files found with their sizes and fetched whole, nothing can be uploaded,
// and it stops with the server.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <fstream>

#include "tests/support/skip.h"
#include "tests/support/shell_command.h"
#include "server/loadgen/server_process.h"
#include "tests/support/free_port.h"
#include "tests/server/support/server_fixture.h"

namespace server_test {
namespace {

const std::string kServer = std::string(TEEL_BINARY_DIR) + "/server/program/tallyo-server";

int Curl(const std::string& args, std::string* output) {
  const teel_test::ShellOutput r = teel_test::Shell("env -u ftp_proxy -u all_proxy timeout 20 curl -s " + args);
  output->append(r.out);
  return r.code;
}

TEST(FtpArea, TheCompanionsFilesAreServedReadOnly) {
  if (access("/usr/bin/curl", X_OK) != 0) TEEL_SKIP_OUTSIDE_CI("curl is not installed");
  TempDir data;
  std::filesystem::create_directories(data.path + "/ftp/ARM");
  std::ofstream(data.path + "/ftp/TallyoPC.exe") << "program bytes";
  std::ofstream(data.path + "/ftp/ARM/TallyoCE.dll") << std::string(5000, 'L');
  int port = teel_test::FreePort();
  server::ServerProcess process;
  std::string error;
  ASSERT_TRUE(process.Start(kServer, {"--data", data.path, "--port", "0", "--ftp-port", std::to_string(port)}, &error))
      << error;
  std::string base = "ftp://127.0.0.1:" + std::to_string(port);

  std::string out;
  ASSERT_EQ(Curl(base + "/ARM/", &out), 0) << out;
  EXPECT_NE(out.find("5000"), std::string::npos) << out;
  EXPECT_NE(out.find("TallyoCE.dll"), std::string::npos) << out;
  out.clear();
  ASSERT_EQ(Curl(base + "/TallyoPC.exe", &out), 0) << out;
  EXPECT_EQ(out, "program bytes");
  out.clear();
  EXPECT_NE(Curl(base + "/MIPS/TallyoCE.dll", &out), 0);  // a missing build is missing, not empty
  std::ofstream(data.path + "/upload.txt") << "x";
  out.clear();
  EXPECT_NE(Curl("-T " + data.path + "/upload.txt " + base + "/ARM/TallyoCE.dll", &out), 0);
  EXPECT_EQ(std::filesystem::file_size(data.path + "/ftp/ARM/TallyoCE.dll"), 5000u);

  process.Stop();
  out.clear();
  EXPECT_NE(Curl(base + "/", &out), 0) << "the FTP server outlived the score server";
}

}  // namespace
}  // namespace server_test
