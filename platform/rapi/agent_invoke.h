// Inside the agent: remote invocation of a handheld library's export.
// Block mode answers in one reply; stream mode (agent_server.cpp) hands the
// connection to the export as its stream.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ce/types.h"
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

// Loads the library and finds the export among the entry points it
// declares; null with the error (2 no such library, 120 no such export,
// 5 an export that is no declared entry point), and a line in the agent's
// log. Release the module with ce::FreeLibrary.
AgentEntryPoint BindEntry(const InvokeCall& call, ce::HMODULE* module, uint32_t* error);

// Block mode: runs the export and fills the reply with its result and
// output block.
void InvokeBlock(Reader& in, uint32_t* result, uint32_t* error, std::vector<uint8_t>* out);

}  // namespace rapi
