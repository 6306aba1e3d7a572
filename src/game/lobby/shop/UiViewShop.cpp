/*
 * Runs the shop's screen: enabling its canvas reloads the list and starts two routines, one for
 * the drifting background and one for the section buttons, and disabling it stops them.
 * UpdateContent reloads the whole list, while RefreshScrollRect updates only the active cells,
 * which is enough after a purchase or a re-roll. Jumps and centring are passed on to
 * ShopScrollRect.
 */
#include "game/lobby/shop/UiViewShop.h"

#include "game/app/analytics/EventManager.h"
#include "game/app/ui/UIButton.h"
#include "game/data/UserDataManager.h"
#include "game/economy/grants/RewardOpenDataManager.h"
#include "game/economy/purchase/IAPManager.h"
#include "game/economy/purchase/UiViewPayCheck.h"
#include "game/economy/time/TimeManager.h"
#include "game/lobby/shop/ShopScrollRect.h"

namespace game {
namespace {

constexpr float backgroundEndHeight = 1400;

}  // namespace

REGISTER_COMPONENT(UiViewShop);

void UiViewShop::Open(int section) {
    UIViewNavigation::Push("Shop");
    // The instance is used unchecked, so the view must exist once Push returns; that is why the
    // jump comes second.
    instance->ShowSection(section);
}

void UiViewShop::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("ShopScrollRect", ShopScrollRect);
    bind.Field("btnSectionList", btnSectionList);
    bind.Field("imageBackgroundMoveList", imageBackgroundMoveList);
    bind.Field("backgroundMoveSpeed", backgroundMoveSpeed);
    bind.Field("backgroundStartPos", backgroundStartPos);
    bind.Action("ShowSection", &UiViewShop::ShowSection);
    bind.Action("ScrollView", &UiViewShop::ScrollView);
    bind.Action("PassDelegatePayCheck", &UiViewShop::PassDelegatePayCheck);
    bind.Action("ReRollDailyShopItem", &UiViewShop::ReRollDailyShopItem);
}

void UiViewShop::OnCreated() {
    UIView::OnCreated();
    RewardOpenDataManager::instance->RedrawWhenPaid(this);
    TimeManager::instance->EventOnDayPass.Subscribe(this, [this] {
        // A hidden shop can skip the new day, since EnableCanvas updates the content when it is
        // next shown.
        if (CheckIsActive()) UpdateContent();
    });
}

void UiViewShop::EnableCanvas() {
    EventManager::instance->SendAnalyticsEvent("mar_enter");
    UIView::EnableCanvas();
    UpdateContent();
    StartRoutine(StartMoveBackground());
    StartRoutine(UpdateScrollButtonColor());
}

void UiViewShop::DisableCanvas() {
    UIView::DisableCanvas();
    // Both routines loop without end. Left running, they would gain a second pair at the next
    // EnableCanvas, and the background would move twice as fast.
    StopAllRoutines();
}

void UiViewShop::UpdateContent() {
    Log::Info("상점 UI 업데이트");
    ShopScrollRect->Init();
}

void UiViewShop::RefreshScrollRect() {
    ShopScrollRect->Refresh();
}

void UiViewShop::ShowSection(int index) {
    ShopScrollRect->JumpTo(index);
}

void UiViewShop::ScrollView(Ref<Object> target) {
    ShopScrollRect->CenterOn(*target);
}

void UiViewShop::PassDelegatePayCheck(const SOItem& item) {
    // The delegate holds its own copy of the item, since it may run long after the reference
    // passed in here has ended.
    UIViewNavigation::Push<UiViewPayCheck>("PayCheck")->SetDelegate(item, [item] {
        IAPManager::instance->TryPurchase(item);
    });
}

void UiViewShop::ReRollDailyShopItem() {
    UserDataManager::instance->RandomDailyShopItem();
    UserDataManager::instance->UploadUserData();
    // No reload is needed: the daily section answers a refresh by rebuilding its buttons from the
    // record, which already holds the new offers.
    RefreshScrollRect();
}

Routine UiViewShop::StartMoveBackground() {
    while (true) {
        for (const Ref<Object>& image : imageBackgroundMoveList) {
            // The speed is per second, so the pace does not depend on the frame rate: 50 over a
            // frame of 0.02 seconds moves 1 unit.
            const Vec3 next = image->LocalPosition() + backgroundMoveSpeed * Time::Delta(Timebase::Scaled);
            // The overshoot is dropped: from 1395, a step of 10 reaches 1405, which is past 1400,
            // and the image starts again at backgroundStartPos.
            image->SetLocalPosition(next.y >= backgroundEndHeight ? backgroundStartPos : next);
        }
        co_await NextFrame();
    }
}

Routine UiViewShop::UpdateScrollButtonColor() {
    while (true) {
        // Rows beyond the last button are marked on that button: with 4 buttons, row 4 gives
        // min(4, 3) = 3. Without buttons this is -1 and the loop has nothing to do.
        const int current = std::min<int>(ShopScrollRect->RowInTheMiddle(), std::ssize(btnSectionList) - 1);
        for (int row = 0; const Ref<UIButton>& button : btnSectionList)
            button->object->Find("selected")->SetActive(row++ == current);
        co_await NextFrame();
    }
}

}  // namespace game
