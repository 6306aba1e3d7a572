// A card of the league entry: a kind of run on its front, and its rules on its back.
#pragma once

#include "engine/animation/Tween.h"
#include "game/app/ui/UIBase.h"

namespace game {

class ButtonEnterLeague : public UIBase {
public:
    enum class ButtonStatus { Front, Back };

    void Bind(Binder& bind) override;

    // Also turns every other card to its front.
    void FlipToBack();
    void FlipToFront();

private:
    void Flip(ButtonStatus to, Ref<Object> leaving, Ref<Object> coming);

    ButtonStatus status = ButtonStatus::Front;
    Ref<Object> objectFront;
    Ref<Object> objectBack;
    // For half a turn.
    float flipTime = 0.25f;
    Tween flip;
};

}  // namespace game
