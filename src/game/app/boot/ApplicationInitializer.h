// The face of the boot, in the scene "AppInit": its progress bar, and what the player sees when it cannot go on.
#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ApplicationInitializer : public Singleton<ApplicationInitializer> {
public:
    void Bind(Binder& bind) override;

    void EnableLoadingBar();
    // From 0 to 1.
    void SetLoading(float percent);
    void OpenPopupLowVersion();
    // Shows the text of that key, and offers to try again.
    void ShowFailure(std::string_view reasonKey);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void Retry();

    Ref<Object> panelLoadingBar;
    Ref<Text> textPCurrentLoadingPercent;
    Ref<Text> textPLoadingToolTip;
    Ref<Image> imageLoadingBar;
    Ref<Object> popupLowVersion;
    Ref<Object> popupNetworkFail;
    Ref<Text> textFailure;
    Tween loadingBarTweener;
};

}  // namespace game
