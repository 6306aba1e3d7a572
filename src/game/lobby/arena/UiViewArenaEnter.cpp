#include "game/lobby/arena/UiViewArenaEnter.h"

#include "engine/device/Settings.h"
#include "game/data/Player.h"

namespace game {

int UiViewArenaEnter::GetArenaFee() {
    constexpr int ArenaFee[] = {0, 20, 50, 100};
    return ArenaFee[std::clamp<int>(Player().ArenaData.ArenaEnterCount, 0, std::size(ArenaFee) - 1)];
}

void UiViewArenaEnter::BuyArenaTicket() {
    Settings::SetInt("Refreshed", 1);
    ArenaData& arena = Player().ArenaData;
    arena.HasArenaTicket = true;
    arena.CompleteDeckBuild = false;
    arena.ClearDeck();
    arena.UploadData();
}

}  // namespace game
