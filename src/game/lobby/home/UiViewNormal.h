// The lobby's top bar, with the player's coins, crystals and wings.
#pragma once

#include "game/app/ui/UIView.h"

namespace game {

class UiViewNormal : public Singleton<UiViewNormal, UIView> {};

}  // namespace game
