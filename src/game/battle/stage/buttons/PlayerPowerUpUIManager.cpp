/*
 * Fills fixed holders in the scene with power-up buttons made from the player's deck, ordinary
 * heads and super head each with their own template. Every rebuild empties the holders first, so
 * InitPowerUI can be called again after the deck changes.
 */
#include "game/battle/stage/buttons/PlayerPowerUpUIManager.h"

#include "game/battle/stage/buttons/PowerUpButton.h"
#include "game/battle/stage/deck/PlayerGameDataManager.h"

namespace game {

REGISTER_COMPONENT(PlayerPowerUpUIManager);

namespace {

// The holders set the limit: with four holders and three heads the last one is left empty, and
// heads beyond the last holder get no button.
void Fill(const std::vector<Ref<Object>>& holders, const Template& button, const std::vector<const Head*>& heads) {
    for (size_t i = 0; i < holders.size(); ++i) {
        holders[i]->DestroyChildren();
        if (i < heads.size()) button.Instantiate<PowerUpButton>(holders[i])->Init(*heads[i]);
    }
}

}  // namespace

void PlayerPowerUpUIManager::Bind(Binder& bind) {
    bind.Field("headTransformButtonHolder", headTransformButtonHolder);
    bind.Field("superHeadTransformButtonHolder", superHeadTransformButtonHolder);
    bind.Required("headButton", headButton);
    bind.Required("superHeadButton", superHeadButton);
}

void PlayerPowerUpUIManager::InitPowerUI() {
    const auto deck = PlayerGameDataManager::instance;
    Fill(headTransformButtonHolder, headButton, deck->GetHeadList());
    Fill({superHeadTransformButtonHolder}, superHeadButton, deck->GetSuperHeadList());
}

}  // namespace game
