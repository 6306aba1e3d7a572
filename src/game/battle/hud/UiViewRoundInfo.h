// The banner that names both players and the round.
#pragma once

#include "game/app/ui/UIView.h"

namespace game {

class UiViewRoundInfo : public Singleton<UiViewRoundInfo, UIView> {
public:
    void UpdateEnemy();
};

}  // namespace game
