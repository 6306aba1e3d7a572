// The home screen's three boxes, and the royal pass that unlocks the middle one.
#include "engine/ui/Text.h"
#include "game/app/text/Format.h"
#include "game/data/Player.h"
#include "game/data/Util.h"
#include "game/economy/purchase/IAPManager.h"
#include "game/lobby/home/CardRewardGauge.h"
#include "game/lobby/home/IconBurst.h"
#include "game/lobby/home/UiViewMain.h"

namespace game {
namespace {

// Under an hour the minutes are passed on as a fraction, 59.5 for 59 minutes 30 seconds. Above it
// the divisions drop the rest: 25 hours 1 minute 30 seconds gives 25 % 24 = 1 and 1501 % 60 = 1,
// so "1d 1h 1m".
std::string CountdownText(TimeSpan left) {
    using namespace std::chrono;
    if (left < 1h) return fmt::format("0d 0h {}m", Format::Fixed(left / 1.0min));
    return fmt::format("{}d {}h {}m", left / days(1), left / 1h % 24, left / 1min % 60);
}

}  // namespace

void UiViewMain::RefreshGauges() {
    const UserData& player = Player();
    imageLock->SetActive(!player.Royal);
    panelRoyalTimer->SetActive(player.Royal);
    buttonCardReward->Show(player.CardReward);
    buttonPremiumCardReward->Show(player.PremiumCardReward, player.Royal);
    buttonSpecialCardReward->Show(player.SpecialCardReward);
}

void UiViewMain::UpdateRoyalDueDate() {
    const std::optional<DateTime> end = Util::ParseDate(Player().RoyalEndDate);
    // Without a readable end date the pass is left as it is and the text keeps its last value.
    if (!end) return;
    const TimeSpan left = *end - Util::GetCurrentDateTime();
    // During the last minute the text is no longer rewritten, and the pass ends only once the time
    // left is negative. RefreshGauges then hides the timer panel, which stops Update from calling
    // this again.
    if (left >= std::chrono::minutes(1)) TextPRoyalDueDate->text = CountdownText(left);
    if (left >= TimeSpan::zero()) return;
    Player().Royal = false;
    Player().UploadData();
    RefreshGauges();
}

void UiViewMain::OpenGauge(const CardRewardGauge& gauge, int UserData::*points) {
    if (Player().*points < gauge.capacity) return;
    // The grant saves the record, with the points taken.
    IAPManager::instance->TryPurchase(gauge.box, [points, price = gauge.capacity] {
        // The price is subtracted and the rest kept: 13 points at a capacity of 10 leave 3. It was
        // copied into the callback, which therefore does not depend on the gauge, and the view
        // itself may be gone by now.
        Player().*points -= price;
        if (instance) instance->UpdateContent();
    });
}

void UiViewMain::PlaySpecialCardReward() {
    specialCardRewardParticleParent->Play();
}

void UiViewMain::PlayIncreaseSpecialCardRewardTextAnimation(int startValue, int endValue) {
    IconBurst::CountUp(buttonSpecialCardReward->object, startValue, endValue,
                       [this](int value) { buttonSpecialCardReward->Show(value); });
}

}  // namespace game
