/*
 * Tests the named mutex: the owner can take it again without blocking and must release it once per
 * take, other threads time out while it is held, two processes using names that differ only in
 * case share one mutex, and a process that exits while holding it does not keep it locked.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/ce/mutex.h"
#include "tests/platform/core/core_test_util.h"

using namespace ce;

using MutexTest = DeviceTest;

TEST_F(MutexTest, RecursiveForItsOwnerAndExclusiveBetweenThreads) {
  HANDLE m = CreateMutexW(nullptr, FALSE, u"score.TestMutex.");
  ASSERT_NE(m, nullptr);
  // The owner's two zero-timeout waits both succeed, so the mutex is held twice and needs two
  // releases before another thread can take it.
  ASSERT_EQ(WaitForSingleObject(m, 0), WAIT_OBJECT_0);
  ASSERT_EQ(WaitForSingleObject(m, 0), WAIT_OBJECT_0);
  DWORD other = 0;
  // The wait runs on a new thread because this thread owns the mutex and its own wait would
  // succeed; join makes other safe to read afterwards.
  std::thread([&] { other = WaitForSingleObject(m, 50); }).join();
  EXPECT_EQ(other, WAIT_TIMEOUT);
  EXPECT_TRUE(ReleaseMutex(m));
  std::thread([&] { other = WaitForSingleObject(m, 50); }).join();
  EXPECT_EQ(other, WAIT_TIMEOUT);  // still held once
  EXPECT_TRUE(ReleaseMutex(m));
  EXPECT_FALSE(ReleaseMutex(m));  // not owned any more
  // The thread releases what it took, so the mutex is not left owned after the thread finishes.
  std::thread([&] {
    other = WaitForSingleObject(m, 50);
    ReleaseMutex(m);
  }).join();
  EXPECT_EQ(other, WAIT_OBJECT_0);
  CloseHandle(m);
}

TEST_F(MutexTest, NamedMutexOrdersProcessesWithTimeout) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  if (child == 0) {
    HANDLE m = CreateMutexW(nullptr, FALSE, u"score.TallyoDBSyncMutex.");
    WaitForSingleObject(m, INFINITE);
    char c = 1;
    (void)!write(ready[1], &c, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    ReleaseMutex(m);
    _exit(0);
  }
  char c;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  HANDLE m = CreateMutexW(nullptr, FALSE, u"SCORE.TallyoDBSyncMutex.");
  EXPECT_EQ(WaitForSingleObject(m, 50), WAIT_TIMEOUT);
  EXPECT_EQ(WaitForSingleObject(m, 5000), WAIT_OBJECT_0);
  ReleaseMutex(m);
  CloseHandle(m);
  int status = 0;
  waitpid(child, &status, 0);
}

TEST_F(MutexTest, ADeadOwnerReleasesTheMutex) {
  pid_t child = fork();
  if (child == 0) {
    HANDLE m = CreateMutexW(nullptr, TRUE, u"dies.holding");
    (void)m;
    _exit(0);  // never released
  }
  int status = 0;
  waitpid(child, &status, 0);
  HANDLE m = CreateMutexW(nullptr, FALSE, u"dies.holding");
  EXPECT_EQ(WaitForSingleObject(m, 1000), WAIT_OBJECT_0);
  ReleaseMutex(m);
  CloseHandle(m);
}
