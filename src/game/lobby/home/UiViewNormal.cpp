/*
 * Keeps the three counters in step with the player's record through the events of UserDataManager.
 * A change event writes the new number at once, while a gain event launches a burst and counts
 * from the old value to the new. Each Counter holds its count tween, so that either path can stop
 * a count already running. The wing timer is polled in Update instead. The spend flights and
 * Step1Spawn only move icons and change no balance.
 */
#include "game/lobby/home/UiViewNormal.h"

#include "engine/ui/Text.h"
#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "game/economy/time/TimeManager.h"
#include "game/lobby/home/IconBurst.h"
#include "game/lobby/shop/UiViewShop.h"

namespace game {
namespace {

constexpr float SpendSeconds = 1;

void PlaySpend(Ref<Object> icon, const Object& from, const Object& to) {
    // Stops a flight still under way, whose end would otherwise hide the icon in the middle of the
    // new one.
    Tween::Kill(icon);
    icon->SetPosition(from.Position());
    icon->opacity = 1;
    icon->Show();
    Tween::Move(icon, to.Position(), SpendSeconds);
    Tween::Opacity(icon, 0, SpendSeconds).Ease(Ease::InCubic).OnComplete([icon] { icon->Hide(); });
}

}  // namespace

REGISTER_COMPONENT(UiViewNormal);

void UiViewNormal::Counter::Bind(Binder& bind) {
    bind.Field("text", text);
    bind.Field("icon", icon);
    bind.Field("burst", burst);
}

void UiViewNormal::Counter::Show(int value) {
    // A count still running would overwrite this value on its next step.
    countUp.Kill();
    text->text = std::to_string(value);
}

void UiViewNormal::Counter::CountUp(int startValue, int endValue) {
    countUp.Kill();
    // The old value stays on show until the icons land. The tween kept here is the count alone, so
    // Show can stop the numbers without touching the pulse.
    countUp = IconBurst::CountUp(icon, startValue, endValue, [this](int value) { text->text = std::to_string(value); });
}

void UiViewNormal::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Required("coin", coin);
    bind.Required("crystal", crystal);
    bind.Required("wing", wing);
    bind.Field("textPWingTimer", textPWingTimer);
    bind.Field("textPWingTimerMax", textPWingTimerMax);
    bind.Field("imageWingSpend", imageWingSpend);
    bind.Field("imageCrystalSpend", imageCrystalSpend);
    bind.Field("transformWingSpendEnd", transformWingSpendEnd);
    bind.Field("transformCrystalSpendEnd", transformCrystalSpendEnd);
    bind.Action("OpenShop", &UiViewNormal::OpenShop);
    bind.Action("Step1Spawn", &UiViewNormal::Step1Spawn);
}

void UiViewNormal::OnFirstFrame() {
    UserDataManager& wallet = *UserDataManager::instance;
    wallet.EventOnCoinChange.Subscribe(this, [this] { coin.Show(Player().Coin); });
    wallet.EventOnCrystalChange.Subscribe(this, [this] { crystal.Show(Player().Crystal); });
    wallet.EventOnWingChange.Subscribe(this, [this] { wing.Show(Player().Wing); });
    wallet.EventOnCoinGain.Subscribe(this, [this](int from, int to) {
        PlayIncreaseCoinParticle();
        PlayIncreaseCoinTextAnimation(from, to);
    });
    wallet.EventOnCrystalGain.Subscribe(this, [this](int from, int to) {
        PlayIncreaseCrystalParticle();
        PlayIncreaseCrystalTextAnimation(from, to);
    });
    wallet.EventOnWingGain.Subscribe(this, [this](int from, int to) {
        PlayIncreaseWingParticle(to - from);
        PlayIncreaseWingTextAnimation(from, to);
    });
    // Fills the counters once, as the events report only what happens from now on.
    UpdateContent();
}

void UiViewNormal::UpdateContent() {
    coin.Show(Player().Coin);
    crystal.Show(Player().Crystal);
    wing.Show(Player().Wing);
}

void UiViewNormal::Update() {
    // A full stock has nothing to wait for, so the timer gives way to the sign for the maximum.
    const bool refilling = Player().Wing < Player().GetMaxWingCount();
    textPWingTimerMax->SetActive(!refilling);
    textPWingTimer->object->SetActive(refilling);
    if (refilling) textPWingTimer->text = TimeManager::instance->GetWingTimer();
}

void UiViewNormal::PlayIncreaseCoinParticle() {
    coin.burst->Play();
}

void UiViewNormal::PlayIncreaseCrystalParticle() {
    crystal.burst->Play();
}

void UiViewNormal::PlayIncreaseWingParticle(int count) {
    // One wing sends one icon and two or more send three, so the icons do not match the amount.
    // The counter still shows the exact number.
    wing.burst->Play(count < 2 ? 1 : 3);
}

void UiViewNormal::Step1Spawn() {
    const Ref<Object> coinBar = coin.icon->Parent();
    // All icons share one sequence, so each starts when the one before is done, 0.25 + 0.1 + 0.25
    // = 0.6 seconds later.
    const Tween collect = Tween::Sequence(this);
    for (const Ref<Object>& icon : coin.burst->object->Children()) {
        collect
            .Call([icon] {
                // Done when the icon's turn comes, not while the sequence is being built, so
                // waiting icons do not show early.
                icon->SetAnchoredPosition(Vec2(0));
                icon->SetLocalScale(0);
                icon->opacity = 1;
                icon->Show();
            })
            .Append(Tween::Scale(icon, 1, 0.25f))
            .Append(Tween::Move(icon, coin.text->object->Position(), 0.1f))
            .Call([coinBar] { Tween::Scale(coinBar, 1.1f, 0.3f).Yoyo(2); })
            .Append(Tween::Scale(icon, 0, 0.25f))
            .Call([icon] { icon->Hide(); });
    }
}

void UiViewNormal::OpenShop(int section) {
    UiViewShop::Open(section);
}

void UiViewNormal::WingSpend() {
    PlaySpend(imageWingSpend, *wing.icon, *transformWingSpendEnd);
}

void UiViewNormal::CrystalSpend() {
    PlaySpend(imageCrystalSpend, *crystal.icon, *transformCrystalSpendEnd);
}

}  // namespace game
