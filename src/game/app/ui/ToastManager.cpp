#include "game/app/ui/ToastManager.h"

namespace game {

REGISTER_COMPONENT(ToastManager);

void ToastManager::Bind(Binder& bind) {
    bind.Field("canvasToast", canvasToast);
    bind.Field("imgToastBG", imgToastBG);
    bind.Field("textPContent", textPContent);
    bind.Required("tweenTime", tweenTime);
}

void ToastManager::PrintToast(std::string content) {
    instance->textPContent->text = std::move(content);
    instance->Play();
}

void ToastManager::Play() {
    canvasToast->enabled = true;
    imgToastBG->color = Color::Clear();
    textPContent->color = Color::White().WithAlpha(0);

    // These eases keep it readable for most of its time.
    const float half = tweenTime / 2;
    currentSeq.Kill();
    currentSeq = Tween::Sequence(this)
                     .Append(Tween::Fade(textPContent, 1, half).Ease(Ease::OutQuint))
                     .Join(Tween::Fade(imgToastBG, 107.0f / 255, half).Ease(Ease::OutQuint))
                     .Append(Tween::Fade(textPContent, 0, half).Ease(Ease::InQuint))
                     .Join(Tween::Fade(imgToastBG, 0, half).Ease(Ease::InQuint))
                     .Call([this] { canvasToast->enabled = false; });
}

}  // namespace game
