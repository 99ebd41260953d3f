// Inside the agent: one connection's open handles, by the numbers the
// client holds (never the core's pointers, so a forged number reaches
// nothing).
#pragma once

#include <cstdint>
#include <map>

#include "platform/ce/types.h"
#include "platform/rapi/agent.h"

namespace rapi {

enum class HandleKind { File, Key };

struct SessionHandle {
  HandleKind kind;
  void* object;  // ce::HANDLE or ce::HKEY
};

struct Session {
  std::map<uint32_t, SessionHandle> handles;
  uint32_t next = 1;
};

}  // namespace rapi
