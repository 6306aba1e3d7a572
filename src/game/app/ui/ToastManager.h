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

    // The text is already localized.
    static void PrintToast(std::string content);
    // Seconds from a toast's start until it has gone.
    static float ShowingTime() { return instance->tweenTime; }

private:
    void Play();

    Ref<Canvas> canvasToast;
    Ref<Image> imgToastBG;
    Ref<Text> textPContent;
    float tweenTime = 0;
    Tween currentSeq;
};

}  // namespace game
