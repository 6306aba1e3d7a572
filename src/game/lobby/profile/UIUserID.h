// A line with the player's nickname and level.
#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class UIUserID : public Component {
public:
    void Bind(Binder& bind) override;
    void AutoUpdate();

private:
    Ref<Text> textUserID;
    Ref<Text> textPLevel;
};

}  // namespace game
