// What the HUD animators of the league and the arena share: the same fanfares, and a star for every round won.
#pragma once

#include "game/battle/hud/UIAnimationBase.h"

namespace game {

class LadderUiAnimation : public UIAnimationBase {
public:
    void Bind(Binder& bind) override;

protected:
    void PlayIntro(const std::string& state);
    // Lights the stars and lays the HUD out for a result.
    void BeginResult();
    void PlayWin();
    void PlayFinalWin(const std::string& state);
    void PlayLoss(const std::string& firstRoundState, std::string_view sound);
    static bool HasWonFinal();

private:
    void UpdateStarImage();

    std::vector<Ref<Visual>> starImageList;
};

}  // namespace game
