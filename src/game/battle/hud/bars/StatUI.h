// The bars that follow one unit: health, shield and mana, and the stars of its merge level. Between fights only the
// stars show.
#pragma once

#include "game/Prelude.h"
#include "game/battle/hud/bars/SlidingBar.h"

namespace game {

class Grade;
class LifeObjectBase;

class StatUI : public Component {
public:
    void Bind(Binder& bind) override;

    void InitStatUI(Ref<LifeObjectBase> unit);
    // Whether its unit has gone for good.
    bool IsOrphaned() const;

    // `isHPFull` says that health and shield together exceed full health; the two then share the bar.
    void SetStatBar(float healthRatio, float manaRatio, float shieldRatio, bool isHPFull);
    // Shows that merge level's stars, or past the last its figures, in that power level's colour.
    void SetStar(int level, int power);
    void RefreshStatUI(const LifeObjectBase& unit);
    void FlashCircleMana();
    void StartInvincible();
    void EndInvincible();
    // Gives the bars their resting colours at once.
    void ResetStatBar();
    Color GetHealthBarColor() const { return healthFrontColor; }

    void SetUIStartWave();
    void SetUIEndWave();
    void Follow();
    void Enable();
    void Disable(bool /*isTemp*/) { DisableStatUI(); }
    // Show and hide all of it, the bars without the stars, and the mana bar alone.
    void EnableStatUI() { object->Show(); }
    void DisableStatUI() { object->Hide(); }
    void EnableCanvasStatBar() { StatBarObject->Show(); }
    void DisableCanvasStatBar() { StatBarObject->Hide(); }
    void EnableManaGauge() { ManaBar.SetActive(true); }
    void DisableManaGauge() { ManaBar.SetActive(false); }

protected:
    void LateUpdate() override { Follow(); }

private:
    struct SideColors {
        void Bind(Binder& bind);

        Color front;
        Color decrease;
        Color increase;
    };

    void SetHealth(float health);
    void PlaceShield();

    SlidingBar HealthBar;
    SlidingBar HealthBarDecreaseBack;
    SlidingBar HealthBarIncreaseBack;
    SlidingBar ShieldBarFront;
    SlidingBar ShieldBarBack;
    SlidingBar ManaBar;
    Ref<Object> StatBarObject;
    std::vector<Ref<Grade>> GradeList;

    SideColors playerColors;
    SideColors enemyColors;
    Color healthFrontColor;
    Color healthFlashColor;
    Color manaColor;

    Ref<LifeObjectBase> targetHead;
};

}  // namespace game
