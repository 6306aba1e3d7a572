/*
 * Fills a bar over `seconds` of real time and pays through AdManager at the end. Opening starts
 * the tween, its completion pays and pops the popup, and closing kills the tween and reports the
 * video closed.
 */
#include "engine/ui/Text.h"
#include "game/app/services/AdManager.h"
#include "game/app/text/LocalizationManager.h"
#include "game/app/ui/UIPopup.h"

namespace game {

// The rewarded video. Closed before its end, it pays nothing.
class UIPopupRewardVideo : public UIPopup {
public:
    void Bind(Binder& bind) override {
        UIPopup::Bind(bind);
        bind.Required("seconds", seconds);
        bind.Field("imageProgress", imageProgress);
        bind.Field("textSecondsLeft", textSecondsLeft);
    }

    void EnableCanvas() override {
        UIPopup::EnableCanvas();
        playing = Tween::Value(this, 0, 1, seconds, [this](float share) { ShowProgress(share); });
        playing.Ease(Ease::Linear).RealTime().OnComplete([this] {
            // Paid before the popup goes, because once closing is reported AdManager may make a
            // new request, which forgets the action.
            AdManager::instance->PayReward();
            Pop();
        });
    }

    void DisableCanvas() override {
        playing.Kill();
        AdManager::instance->OnVideoClosed();
        UIPopup::DisableCanvas();
    }

private:
    void ShowProgress(float share) {
        imageProgress->fillAmount = share;
        // Rounded up, so that of 5 seconds a share of 0.5 shows 3, and 0 appears only at the end.
        textSecondsLeft->text = Localize("VIDEO_RewardIn", static_cast<int>(std::ceil(seconds * (1 - share))));
    }

    float seconds = 0;
    Ref<Image> imageProgress;
    Ref<Text> textSecondsLeft;
    Tween playing;
};

REGISTER_COMPONENT(UIPopupRewardVideo);

}  // namespace game
