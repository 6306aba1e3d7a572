/*
 * Shows one toast at a time through a named routine and a tween sequence. PrintToast restarts the
 * routine; Play waits for loading to end, then fades in, holds and fades out. The two fades share
 * tweenTime, so only heldTime grows with the text.
 */
#include "game/app/ui/ToastManager.h"

#include "game/app/loading/LoadingManager.h"

namespace game {
namespace {

constexpr const char* playing = "Play";
// What each line past the first adds to the time at full strength.
constexpr float secondsPerMoreLine = 1.5f;

}  // namespace

REGISTER_COMPONENT(ToastManager);

void ToastManager::Bind(Binder& bind) {
    bind.Field("canvasToast", canvasToast);
    bind.Field("imgToastBG", imgToastBG);
    bind.Field("textPContent", textPContent);
    bind.Required("tweenTime", tweenTime);
}

void ToastManager::PrintToast(std::string content) {
    // An older message that still waits for loading to end is dropped here and never shows.
    instance->StopRoutine(playing);
    instance->StartRoutine(playing, instance->Play(std::move(content)));
}

Routine ToastManager::Play(std::string content) {
    // The older sequence outlives the routine that built it; left running, its last step would
    // switch off the canvas under the new toast.
    currentSeq.Kill();
    canvasToast->enabled = false;
    // Counted before content is moved away below. Three lines hold two breaks, so 1.5 * 2 gives 3
    // seconds.
    heldTime = secondsPerMoreLine * static_cast<float>(std::ranges::count(content, '\n'));
    while (LoadingManager::instance && LoadingManager::instance->IsLoading()) co_await NextFrame();

    textPContent->text = std::move(content);
    canvasToast->enabled = true;
    imgToastBG->color = Color::Clear();
    textPContent->color = Color::White().WithAlpha(0);
    // These eases keep it readable for most of its time.
    const float half = tweenTime / 2;
    currentSeq = Tween::Sequence(this)
                     .Append(Tween::Fade(textPContent, 1, half).Ease(Ease::OutQuint))
                     .Join(Tween::Fade(imgToastBG, 107.0f / 255, half).Ease(Ease::OutQuint))
                     .Interval(heldTime)
                     .Append(Tween::Fade(textPContent, 0, half).Ease(Ease::InQuint))
                     .Join(Tween::Fade(imgToastBG, 0, half).Ease(Ease::InQuint))
                     .Call([this] { canvasToast->enabled = false; });
}

}  // namespace game
