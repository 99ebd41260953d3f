// The companion's connection to the handheld: CeRapiInitEx and a wait of
// at most 5 s on its event; connected only when the wait succeeded and the
// connection reports success.
#pragma once

namespace tallyo_pc {

bool ConnectHandheld();
void DisconnectHandheld();

}  // namespace tallyo_pc
