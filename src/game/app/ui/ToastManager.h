// A short message that fades in over a dark strip and out again by itself. A new one replaces the one that shows.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class ToastManager : public Singleton<ToastManager> {
public:
    void Bind(Binder& bind) override;

    // The text is already localized. One that comes while a scene loads waits until the screen is uncovered, as it
    // speaks of what is under the cover.
    static void PrintToast(std::string content);
    // Seconds from the shown toast's start until it has gone: longer for each line past the first, so that all of it
    // can be read.
    static float ShowingTime() { return instance->tweenTime + instance->heldTime; }

private:
    Routine Play(std::string content);

    Ref<Canvas> canvasToast;
    Ref<Image> imgToastBG;
    Ref<Text> textPContent;
    float tweenTime = 0;
    // At full strength, between the fades.
    float heldTime = 0;
    Tween currentSeq;
};

}  // namespace game
