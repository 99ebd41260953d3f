// Remote invocation of the real score library on a device served by the
// agent: block mode (the account), stream mode (the cradle run), a client
// that vanishes in the middle of a stream, requests for what is no entry
// point, and connections that never say hello.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>


#include <filesystem>

#include "platform/ce/module.h"
#include "platform/ce/registry.h"
#include "platform/ce/text.h"
#include "platform/rapi/agent.h"
#include "platform/rapi/client.h"

namespace fs = std::filesystem;

namespace {

void SetValue(const char16_t* name, ce::DWORD type, const void* data, ce::DWORD size) {
  ce::HKEY key = nullptr;
  ASSERT_EQ(rapi::CeRegCreateKeyEx(ce::HKEY_LOCAL_MACHINE, u"Software\\Apps\\ORVANE Tallyo", 0, nullptr, 0, 0, nullptr,
                                   &key, nullptr),
            0);
  EXPECT_EQ(rapi::CeRegSetValueEx(key, name, 0, type, static_cast<const ce::BYTE*>(data), size), 0);
  rapi::CeRegCloseKey(key);
}

std::vector<ce::BYTE> Wide(const std::u16string& text) {
  std::vector<ce::BYTE> bytes;
  for (char16_t c : text + u'\0') {
    bytes.push_back(ce::BYTE(c));
    bytes.push_back(ce::BYTE(c >> 8));
  }
  return bytes;
}

bool ReadExactly(rapi::IRAPIStream* s, void* buffer, ce::ULONG length) {
  auto* p = static_cast<uint8_t*>(buffer);
  // Each pass takes at least one byte or fails.
  while (length > 0) {
    ce::ULONG done = 0;
    if (!rapi::Succeeded(s->Read(p, length, &done)) || done == 0) return false;
    p += done;
    length -= done;
  }
  return true;
}

class InvokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/rapi-invoke-XXXXXX";
    dir_ = mkdtemp(pattern);
    fs::create_directories(dir_ + "/device/fs/Windows");
    fs::create_directories(dir_ + "/device/fs/Tallyo");
    fs::copy_file(TALLYO_CE, dir_ + "/device/fs/Windows/TallyoCE.dll");
    std::string error;
    agent_ = rapi::StartAgent(dir_ + "/device", &error);
    ASSERT_NE(agent_, nullptr) << error;
    setenv("TEEL_DESKTOP", (dir_ + "/desktop").c_str(), 1);
    fs::create_directories(dir_ + "/desktop");
    FILE* f = fopen((dir_ + "/desktop/cradle").c_str(), "w");
    fprintf(f, "%s/device\n", dir_.c_str());
    fclose(f);
    ASSERT_EQ(rapi::CeRapiInit(), rapi::S_OK);
    std::u16string folder = u"\\Tallyo\\";
    SetValue(u"InstDir", ce::REG_SZ, folder.c_str(), ce::DWORD(2 * (folder.size() + 1)));
    ce::DWORD on = 1;
    SetValue(u"AutoSync", ce::REG_DWORD, &on, 4);
  }
  void TearDown() override {
    rapi::CeRapiUninit();
    rapi::StopAgent(agent_);
    fs::remove_all(dir_);
  }
  rapi::HRESULT SetAccount(const std::u16string& text, ce::DWORD* outLength) {
    auto input = Wide(text);
    ce::BYTE* out = nullptr;
    rapi::HRESULT hr = rapi::CeRapiInvoke(u"\\Windows\\TallyoCE", u"SetAccountInformation", ce::DWORD(input.size()),
                                          input.data(), outLength, &out, nullptr, 0);
    rapi::CeRapiFreeBuffer(out);
    return hr;
  }
  std::string dir_;
  rapi::Agent* agent_ = nullptr;
};

TEST_F(InvokeTest, BlockModeReturnsTheExportsResultAndOutputLength) {
  ce::DWORD outLength = 99;
  EXPECT_EQ(SetAccount(u"bob+pa+ss", &outLength), 0);
  EXPECT_EQ(outLength, 0u);
  ce::BYTE input[2] = {};
  EXPECT_FALSE(rapi::Succeeded(
      rapi::CeRapiInvoke(u"\\Windows\\TallyoCE", u"NoSuchExport", 2, input, nullptr, nullptr, nullptr, 0)));
  EXPECT_EQ(rapi::CeGetLastError(), rapi::ERROR_CALL_NOT_IMPLEMENTED);
}

TEST_F(InvokeTest, AClientVanishingMidStreamLeavesTheAgentServingTheNext) {
  ASSERT_EQ(SetAccount(u"bob+pw", nullptr), 0);
  // A section to sync, so the cradle run sends a request into the stream.
  {
    rapi::IRAPIStream* stream = nullptr;
    ce::BYTE input[2] = {};
    ASSERT_EQ(rapi::CeRapiInvoke(u"\\Windows\\TallyoCE", u"SyncWithCradle", 2, input, nullptr, nullptr, &stream, 0),
              rapi::S_OK);
    uint8_t head[8];
    ASSERT_TRUE(ReadExactly(stream, head, 8));  // no sections yet: the closing message
    EXPECT_EQ(head[0], 5);
    int32_t status = 0;
    ASSERT_TRUE(ReadExactly(stream, &status, 4));
    EXPECT_EQ(status, -3);
    stream->Release();
  }
  // Now one that goes away in the first request of a run with a section.
  ce::HMODULE lib = ce::LoadLibraryW(u"\\Windows\\TallyoCE");
  ASSERT_NE(lib, nullptr);
  using Open = void* (*)(const char16_t*, int, const char16_t*);
  using OpenSection = void* (*)(void*, uint16_t, int, const char16_t*, uint16_t, const char16_t*);
  using Close = void (*)(void*);
  using CloseSection = void (*)(void*, void*);
  void* db = reinterpret_cast<Open>(ce::GetProcAddressW(lib, u"TallyoOpenDatabase"))(u"score", 0, nullptr);
  ASSERT_NE(db, nullptr);
  void* section = reinterpret_cast<OpenSection>(ce::GetProcAddressW(lib, u"TallyoOpenSection"))(
      db, 112, 1, u"Teeline2", 8, u"http://127.0.0.1:9/Teeline2.asp");
  reinterpret_cast<CloseSection>(ce::GetProcAddressW(lib, u"TallyoCloseSection"))(db, section);
  reinterpret_cast<Close>(ce::GetProcAddressW(lib, u"TallyoCloseDatabase"))(db);
  ce::FreeLibrary(lib);
  for (int round = 0; round < 3; ++round) {
    rapi::IRAPIStream* stream = nullptr;
    ce::BYTE input[2] = {};
    ASSERT_EQ(rapi::CeRapiInvoke(u"\\Windows\\TallyoCE", u"SyncWithCradle", 2, input, nullptr, nullptr, &stream, 0),
              rapi::S_OK);
    uint8_t first = 0;
    ASSERT_TRUE(ReadExactly(stream, &first, 1));
    stream->Release();  // gone mid-message
  }
  ce::DWORD outLength = 99;
  EXPECT_EQ(SetAccount(u"ann+pw2", &outLength), 0);
  EXPECT_EQ(outLength, 0u);
}

// Only the entry points the library declares are run: a libc function the
// library links to, an export of another shape, the list itself. Each is
// refused with its error, in block and stream mode, and the declared ones
// take any input size; the agent serves on after every one.
TEST_F(InvokeTest, OnlyDeclaredEntryPointsRunAndTheAgentSurvivesEveryRequest) {
  struct Case {
    const char16_t* function;
    size_t input_size;
    bool stream;
    ce::DWORD error;  // 0: runs
  };
  const Case cases[] = {
      {u"exit", 4, false, rapi::ERROR_CALL_NOT_IMPLEMENTED},
      {u"abort", 0, true, rapi::ERROR_CALL_NOT_IMPLEMENTED},
      {u"TallyoCloseDatabase", 16, false, ce::DWORD(ce::ERROR_ACCESS_DENIED)},
      {u"TallyoOpenDatabase", 16, true, ce::DWORD(ce::ERROR_ACCESS_DENIED)},
      {u"RemoteEntryPoints", 8, false, ce::DWORD(ce::ERROR_ACCESS_DENIED)},
      {u"SetAccountInformation", 0, false, 0},
      {u"SetAccountInformation", 1, false, 0},
      {u"SetAccountInformation", 3, false, 0},
      {u"SetAccountInformation", 100000, false, 0},  // no terminator anywhere
      {u"CreateDefaultDatabase", 5, false, 0},
      {u"SyncWithCradle", 2, false, 0},  // without its stream
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ce::WideToUtf8(c.function) + " " + std::to_string(c.input_size));
    std::vector<ce::BYTE> input(c.input_size, 'a');
    ce::DWORD outLength = 0;
    ce::BYTE* out = nullptr;
    rapi::IRAPIStream* stream = nullptr;
    testing::internal::CaptureStderr();
    rapi::HRESULT hr = rapi::CeRapiInvoke(u"\\Windows\\TallyoCE", c.function, ce::DWORD(input.size()), input.data(),
                                          c.stream ? nullptr : &outLength, c.stream ? nullptr : &out,
                                          c.stream ? &stream : nullptr, 0);
    std::string log = testing::internal::GetCapturedStderr();
    rapi::CeRapiFreeBuffer(out);
    if (stream) stream->Release();
    if (c.error) {
      EXPECT_FALSE(rapi::Succeeded(hr));
      EXPECT_EQ(rapi::CeGetLastError(), c.error);
      EXPECT_NE(log.find("refused to invoke " + ce::WideToUtf8(c.function)), std::string::npos) << log;
    }
    ce::DWORD accountLength = 99;
    EXPECT_EQ(SetAccount(u"bob+pw", &accountLength), 0);
    EXPECT_EQ(accountLength, 0u);
  }
}

// Connections that never say hello give their places back: a desktop
// program connecting behind a full house of them gets in within its wait.
TEST_F(InvokeTest, SilentConnectionsDoNotLockDesktopProgramsOut) {
  rapi::CeRapiUninit();
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::string path = dir_ + "/device/agent.sock";
  ASSERT_LT(path.size(), sizeof addr.sun_path);
  std::copy(path.begin(), path.end(), addr.sun_path);
  std::vector<int> silent;
  for (int i = 0; i < rapi::kMaxConnections; ++i) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    silent.push_back(fd);
  }
  ASSERT_EQ(rapi::CeRapiInit(), rapi::S_OK);
  ce::DWORD outLength = 99;
  EXPECT_EQ(SetAccount(u"ann+pw", &outLength), 0);
  for (int fd : silent) ::close(fd);
}

}  // namespace
