// The bars that follow one unit: health, shield and mana, and the stars of its merge level.
#pragma once

#include "game/Prelude.h"

namespace game {

class LifeObjectBase;

class StatUI : public Component {
public:
    // `isHPFull` says that health and shield together exceed full health.
    void SetStatBar(float healthRatio, float manaRatio, float shieldRatio, bool isHPFull);
    void RefreshStatUI(const LifeObjectBase& unit);
    void FlashCircleMana();
    void StartInvincible();
    void EndInvincible();
    void Enable();
    void Disable(bool isTemp);
};

}  // namespace game
