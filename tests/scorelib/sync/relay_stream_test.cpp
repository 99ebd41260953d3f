// A relay stream whose routines report success without moving a byte (nor
// saying how many moved) is a failed stream: a message over it is neither
// written nor read, and nothing waits for bytes that never come.
#include <gtest/gtest.h>

#include "scorelib/sync/stream_message.h"

namespace {

struct Silent {
  RapiStream base;
  int calls = 0;
};

int SilentRead(RapiStream* self, void*, uint32_t, uint32_t*) {
  ++reinterpret_cast<Silent*>(self)->calls;
  return 0;
}
int SilentWrite(RapiStream* self, const void*, uint32_t, uint32_t*) {
  ++reinterpret_cast<Silent*>(self)->calls;
  return 0;
}
const RapiStreamOps kSilentOps = {SilentRead, SilentWrite};

TEST(RelayStream, RoutinesThatMoveNothingFailTheMessageAtOnce) {
  Silent s{{&kSilentOps}};
  EXPECT_FALSE(tallyo::WriteStreamMessage(&s.base, tallyo::kMessageBody, "x", 1));
  EXPECT_EQ(s.calls, 1);
  tallyo::StreamMessage m;
  EXPECT_FALSE(tallyo::ReadStreamMessage(&s.base, &m));
  EXPECT_EQ(s.calls, 2);
}

}  // namespace
