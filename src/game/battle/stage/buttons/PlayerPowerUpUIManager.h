// The row of power-up buttons: one for the super head and one for each of the deck's other heads.
#pragma once

#include <vector>

#include "game/Prelude.h"

namespace game {

class PlayerPowerUpUIManager : public Singleton<PlayerPowerUpUIManager> {
public:
    void Bind(Binder& bind) override;

    // Builds the row afresh from the player's deck.
    void InitPowerUI();

protected:
    void OnFirstFrame() override { InitPowerUI(); }

private:
    std::vector<Ref<Object>> headTransformButtonHolder;
    Ref<Object> superHeadTransformButtonHolder;
    Template headButton;
    Template superHeadButton;
};

}  // namespace game
