// The device agent's requests, good and hostile, through the real client
// over the real socket, and straight into the request handler.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/ce/registry.h"
#include "platform/desktop/desktop_folder.h"
#include "platform/rapi/agent.h"
#include "platform/rapi/client.h"
#include "platform/rapi/protocol.h"

namespace fs = std::filesystem;

namespace {

class AgentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/rapi-agent-XXXXXX";
    dir_ = mkdtemp(pattern);
    fs::create_directories(dir_ + "/device/fs/Windows");
    agent_ = rapi::StartAgent(dir_ + "/device", &error_);
    ASSERT_NE(agent_, nullptr) << error_;
    // The desktop shares this process with the agent, so it is not opened
    // (that would point the core away from the device); its cradle file is all.
    setenv("TEEL_DESKTOP", (dir_ + "/desktop").c_str(), 1);
    desk::SetCradledDevice(dir_ + "/device");
    ASSERT_EQ(rapi::CeRapiInit(), rapi::S_OK);
  }
  void TearDown() override {
    rapi::CeRapiUninit();
    rapi::StopAgent(agent_);
    fs::remove_all(dir_);
  }
  std::string dir_, error_;
  rapi::Agent* agent_ = nullptr;
};

TEST_F(AgentTest, FilesAndRegistryRoundTripThroughTheClient) {
  ce::HANDLE f = rapi::CeCreateFile(u"\\Windows\\a.txt", ce::GENERIC_WRITE, 0, nullptr, ce::CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(f, ce::INVALID_HANDLE_VALUE);
  ce::DWORD n = 0;
  EXPECT_TRUE(rapi::CeWriteFile(f, "hello", 5, &n, nullptr));
  ce::FILETIME t{0x12345678u, 0x01d00000u};
  EXPECT_TRUE(rapi::CeSetFileTime(f, &t, &t, &t));
  EXPECT_TRUE(rapi::CeCloseHandle(f));
  EXPECT_EQ(fs::file_size(dir_ + "/device/fs/Windows/a.txt"), 5u);
  rapi::CE_FIND_DATA found{};
  ce::HANDLE search = rapi::CeFindFirstFile(u"\\WINDOWS\\*.txt", &found);
  ASSERT_NE(search, ce::INVALID_HANDLE_VALUE);
  EXPECT_EQ(std::u16string(found.cFileName), u"a.txt");
  EXPECT_EQ(found.nFileSizeLow, 5u);
  EXPECT_FALSE(rapi::CeFindNextFile(search, &found));
  EXPECT_TRUE(rapi::CeFindClose(search));

  ce::HKEY key = nullptr;
  ASSERT_EQ(rapi::CeRegCreateKeyEx(ce::HKEY_LOCAL_MACHINE, u"Software\\X", 0, nullptr, 0, 0, nullptr, &key, nullptr),
            0);
  ce::DWORD v = 7, type = 0, size = 4, back = 0;
  EXPECT_EQ(rapi::CeRegSetValueEx(key, u"N", 0, ce::REG_DWORD, reinterpret_cast<ce::BYTE*>(&v), 4), 0);
  EXPECT_EQ(rapi::CeRegQueryValueEx(key, u"N", nullptr, &type, reinterpret_cast<ce::BYTE*>(&back), &size), 0);
  EXPECT_EQ(back, 7u);
  EXPECT_EQ(rapi::CeRegCloseKey(key), 0);
}

TEST_F(AgentTest, HostileRequestsAreRefusedAndTheAgentServesTheNext) {
  struct Case {
    const char* what;
    const char16_t* path;
  };
  const Case cases[] = {
      {"leaves fs/ upwards", u"\\..\\registry\\x"},
      {"leaves fs/ from deeper", u"\\Windows\\..\\..\\agent.sock"},
      {"empty path", u""},
  };
  for (auto& c : cases) {
    EXPECT_EQ(rapi::CeCreateFile(c.path, ce::GENERIC_WRITE, 0, nullptr, ce::CREATE_ALWAYS, 0, nullptr),
              ce::INVALID_HANDLE_VALUE)
        << c.what;
  }
  // A handle number the connection never got reaches nothing.
  EXPECT_FALSE(rapi::CeWriteFile(reinterpret_cast<ce::HANDLE>(uintptr_t(999)), "x", 1, nullptr, nullptr));

  // Raw clients that lie about lengths, send garbage or vanish mid-request.
  std::string sock = rapi::AgentSocketPath(dir_ + "/device");
  const std::vector<std::vector<uint8_t>> raw = {
      {1, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f},          // hello with a 2 GiB payload
      {9, 9, 9, 9, 4, 0, 0, 0, 'R', 'A', 'P', 'I'},  // no hello first
      {1, 0, 0, 0, 4, 0, 0},                         // cut in the header
  };
  for (auto& bytes : raw) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::copy(sock.begin(), sock.end(), a.sun_path);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    rapi::SendAll(fd, bytes.data(), bytes.size());
    close(fd);
  }
  EXPECT_NE(rapi::CeGetFileAttributes(u"\\Windows"), ce::INVALID_FILE_ATTRIBUTES);

  rapi::Session* s = rapi::NewSession();
  uint32_t result = 0, error = 0;
  std::vector<uint8_t> reply;
  const std::vector<std::pair<uint32_t, std::vector<uint8_t>>> bad = {
      {rapi::kOpCreateFile, {0xff, 0xff, 0xff, 0xff}},   // a text longer than the payload
      {rapi::kOpReadFile, {1, 0, 0, 0, 0, 0, 0, 0x10}},  // a 256 MiB read
      {rapi::kOpRegQueryValue, {5, 0, 0, 0}},            // a key it never opened
      {rapi::kOpInvoke, {}},                             // nothing to invoke
      {777, {}},                                         // no such request
  };
  for (auto& [op, payload] : bad) {
    rapi::HandleRequest(s, op, payload, &result, &error, &reply);
    EXPECT_TRUE(result == 0 || error != 0) << op;
  }
  rapi::FreeSession(s);
}

TEST_F(AgentTest, InvokingAMissingLibraryOrExportFailsWithItsError) {
  ce::BYTE input[2] = {};
  EXPECT_FALSE(
      rapi::Succeeded(rapi::CeRapiInvoke(u"\\Windows\\Nothing", u"F", 2, input, nullptr, nullptr, nullptr, 0)));
  EXPECT_EQ(rapi::CeGetLastError(), ce::DWORD(ce::ERROR_FILE_NOT_FOUND));
  rapi::IRAPIStream* stream = nullptr;
  EXPECT_FALSE(
      rapi::Succeeded(rapi::CeRapiInvoke(u"\\Windows\\Nothing", u"F", 2, input, nullptr, nullptr, &stream, 0)));
  EXPECT_EQ(stream, nullptr);
}

}  // namespace
