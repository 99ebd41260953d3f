// The device agent: serves one device folder's files, registry and the
// remote invocation of library exports on <device>/agent.sock, one thread a
// connection (at most kMaxConnections at once; the next waits in the listen
// queue, and a connection that does not say hello within 2 s is closed).
// Every request is bounded and checked: paths stay inside the device's fs/,
// sizes are capped, handles belong to the connection that made them and are
// closed when it goes, only the entry points a library declares are invoked;
// a client that disappears leaves the agent serving the next one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rapi {

constexpr int kMaxConnections = 8;

struct Agent;

// Starts serving `deviceRoot` (points this process's core at it and makes
// agent.sock). Null with `error` filled when the socket cannot be made.
Agent* StartAgent(const std::string& deviceRoot, std::string* error);
// Stops accepting, ends every connection, removes agent.sock.
void StopAgent(Agent* agent);

// One connection's state, for the request handler and its fuzz target.
struct Session;
Session* NewSession();
void FreeSession(Session* session);  // closes what the session left open

// Handles one request that is not kOpHello or a stream invocation: fills
// the reply. Never trusts the payload.
void HandleRequest(Session* session, uint32_t op, const std::vector<uint8_t>& payload, uint32_t* result,
                   uint32_t* error, std::vector<uint8_t>* reply);

}  // namespace rapi
