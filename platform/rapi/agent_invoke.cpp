// Remote invocation on the handheld: a library export run on the agent's
// connection thread, in block mode here (stream mode in agent_server.cpp).
#include <cstdio>
#include <cstdlib>

#include "platform/ce/module.h"
#include "platform/ce/text.h"
#include "platform/rapi/agent_invoke.h"
#include "platform/rapi/client.h"

namespace rapi {

bool ReadInvoke(Reader& in, InvokeCall* call) {
  uint32_t stream = 0;
  return in.Text(&call->library) && in.Text(&call->function) && in.U32(&stream) && in.Bytes(&call->input) &&
         in.AtEnd() && (call->stream = stream != 0, !call->library.empty() && !call->function.empty());
}

namespace {

bool DeclaredEntryPoint(ce::HMODULE module, const std::string& function) {
  auto list = reinterpret_cast<const char* const*>(ce::GetProcAddressA(module, kEntryPointListExport));
  for (size_t i = 0; list && i < kMaxEntryPoints && list[i]; ++i)
    if (function == list[i]) return true;
  return false;
}

}  // namespace

AgentEntryPoint BindEntry(const InvokeCall& call, ce::HMODULE* module, uint32_t* error) {
  *module = ce::LoadLibraryW(call.library.c_str());
  if (!*module) {
    *error = ce::ERROR_FILE_NOT_FOUND;
    return nullptr;
  }
  std::string function = ce::WideToUtf8(call.function);
  auto entry = reinterpret_cast<AgentEntryPoint>(ce::GetProcAddressW(*module, call.function.c_str()));
  *error = entry ? 0 : ERROR_CALL_NOT_IMPLEMENTED;
  if (entry && !DeclaredEntryPoint(*module, function)) {
    entry = nullptr;
    *error = uint32_t(ce::ERROR_ACCESS_DENIED);
  }
  if (!entry) {
    // The log is where a user looks when a desktop program says it failed.
    std::fprintf(stderr, "agent: refused to invoke %s in %s: %s\n", function.c_str(),
                 ce::WideToUtf8(call.library).c_str(),
                 *error == ERROR_CALL_NOT_IMPLEMENTED ? "the library exports no such function"
                                                      : "not an entry point the library declares for the desktop");
    ce::FreeLibrary(*module);
    *module = nullptr;
  }
  return entry;
}

void InvokeBlock(Reader& in, uint32_t* result, uint32_t* error, std::vector<uint8_t>* out) {
  InvokeCall call;
  if (!ReadInvoke(in, &call) || call.stream) {
    *result = uint32_t(E_INVALIDARG);
    *error = ce::ERROR_INVALID_PARAMETER;
    return;
  }
  ce::HMODULE module = nullptr;
  AgentEntryPoint entry = BindEntry(call, &module, error);
  if (!entry) {
    *result = uint32_t(E_FAIL);
    return;
  }
  uint32_t outLength = 0;
  uint8_t* output = nullptr;
  *result = uint32_t(entry(uint32_t(call.input.size()), call.input.data(), &outLength, &output, nullptr));
  *error = 0;
  Writer w;
  // The export says how long its block is; never trust more than a reply holds.
  if (output && outLength <= kMaxPayload / 2)
    w.Bytes(output, outLength);
  else
    w.Bytes(nullptr, 0);
  w.U32(outLength);
  *out = std::move(w.data());
  std::free(output);
  // Unloading lets a library copied over by an update be loaded fresh.
  ce::FreeLibrary(module);
}

}  // namespace rapi
