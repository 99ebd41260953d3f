/*
 * Gives an agent that never starts and reports "not built yet"; sessions are empty objects, and
 * each request answers result 0, error 87 and an empty reply.
 */
#include "platform/rapi/agent.h"
namespace rapi {
struct Agent {};
struct Session {};
Agent* StartAgent(const std::string&, std::string* error) {
  if (error) *error = "not built yet";
  return nullptr;
}
void StopAgent(Agent*) {}
Session* NewSession() { return new Session; }
void FreeSession(Session* s) { delete s; }
void HandleRequest(Session*, uint32_t, const std::vector<uint8_t>&, uint32_t* result, uint32_t* error,
                   std::vector<uint8_t>* reply) {
  *result = 0;
  *error = 87;
  reply->clear();
}
}  // namespace rapi
