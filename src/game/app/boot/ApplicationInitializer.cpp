/*
 * Starts the network boot on the first frame and shows its progress and its failures. One tween,
 * made in OnCreated, writes both the percent text and the bar, and SetLoading only gives it a new
 * range. Retry is reached through the action of that name and leads back to the first step.
 */
#include "game/app/boot/ApplicationInitializer.h"

#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/network/NetworkManager.h"
#include "game/app/text/Format.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

REGISTER_COMPONENT(ApplicationInitializer);

void ApplicationInitializer::Bind(Binder& bind) {
    bind.Field("panelLoadingBar", panelLoadingBar);
    bind.Field("textPCurrentLoadingPercent", textPCurrentLoadingPercent);
    bind.Field("textPLoadingToolTip", textPLoadingToolTip);
    bind.Field("imageLoadingBar", imageLoadingBar);
    bind.Field("popupLowVersion", popupLowVersion);
    bind.Field("popupNetworkFail", popupNetworkFail);
    bind.Field("textFailure", textFailure);
    bind.Action("Retry", &ApplicationInitializer::Retry);
    bind.Action("QuitApplication", Application::Quit);
}

void ApplicationInitializer::OnCreated() {
    Settings::SetInt("DailyRewardPopup", 0);
    // Going from 0 to 0 it moves nothing yet; it is made here so that SetLoading has a tween to
    // retarget. A progress of 0.25 fills a quarter of the bar and is multiplied by 100 for the
    // text.
    loadingBarTweener = Tween::Value(this, 0, 0, 0.1f, [this](float progress) {
        textPCurrentLoadingPercent->text = Format::Fixed(progress * 100) + "%";
        imageLoadingBar->fillAmount = progress;
    });
}

void ApplicationInitializer::OnFirstFrame() {
    NetworkManager::instance->Step0();
}

void ApplicationInitializer::EnableLoadingBar() {
    panelLoadingBar->Show();
    textPLoadingToolTip->text = LocalDataBase::GetToolTip();
}

void ApplicationInitializer::SetLoading(float percent) {
    // Starts from what the bar shows now and not from the last target, so a call in the middle of
    // a move causes no jump.
    loadingBarTweener.Retarget(imageLoadingBar->fillAmount, percent);
}

void ApplicationInitializer::OpenPopupLowVersion() {
    popupLowVersion->Show();
}

void ApplicationInitializer::ShowFailure(std::string_view reasonKey) {
    textFailure->text = Localize(reasonKey);
    popupNetworkFail->Show();
}

void ApplicationInitializer::Retry() {
    popupNetworkFail->Hide();
    SetLoading(0);
    // The boot runs again from Step0, whichever step failed, which is why the bar goes back to 0
    // first.
    NetworkManager::instance->Step0();
}

}  // namespace game
