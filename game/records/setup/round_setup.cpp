#include "game/records/setup/round_setup.h"

#include <cstring>

#include "platform/ce/text.h"

RoundSetup RoundSetupValues = {};

void ClearRoundTables() {
    std::memset(RoundSetupValues.holes, 0, sizeof RoundSetupValues.holes);
    RoundSetupValues.holeCount = 0;
    RoundSetupValues.startHole = 0;
}

void ApplyGameSetup(const GameSetup* setup) {
    const int count = setup->count < 0 ? 0 : setup->count > kMaxPlayers ? kMaxPlayers : setup->count;
    for (int i = 0; i < count; ++i) {
        RoundPlayer& player = RoundSetupValues.players[i];
        ce::StrCopyW(player.name, kPlayerNameChars, setup->players[i].name);
        player.kind = setup->players[i].kind;
        player.profile = &kPlayerProfiles[setup->players[i].profile % kProfileCount];
    }
    RoundSetupValues.playerCount = static_cast<uint32_t>(count);
}
