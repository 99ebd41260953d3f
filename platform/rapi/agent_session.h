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

#include <string>
#include <vector>

#include "platform/rapi/entry_abi.h"
#include "platform/rapi/protocol.h"

namespace rapi {

// A kOpInvoke request.
struct InvokeCall {
  std::u16string library;
  std::u16string function;
  bool stream = false;
  std::vector<uint8_t> input;
};
bool ReadInvoke(Reader& in, InvokeCall* call);

// Loads the library and finds the export; null with the error (2 no such
// library, 120 no such export). Release the module with ce::FreeLibrary.
AgentEntryPoint BindEntry(const InvokeCall& call, ce::HMODULE* module, uint32_t* error);

// Block mode: runs the export and fills the reply with its result and
// output block.
void InvokeBlock(Reader& in, uint32_t* result, uint32_t* error, std::vector<uint8_t>* out);

}  // namespace rapi
