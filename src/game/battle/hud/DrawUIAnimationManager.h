// Announces the verdict on a fight whose time has run out. Its clips freeze the fight and then end it.
#pragma once

#include "game/Prelude.h"

namespace game {

class DrawUIAnimationManager : public Singleton<DrawUIAnimationManager> {
public:
    void Bind(Binder& bind) override;

    void PlayDrawWinAnimation();
    void PlayDrawLoseAnimation();
};

}  // namespace game
