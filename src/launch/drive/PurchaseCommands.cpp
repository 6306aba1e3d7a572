// Buying without the shop, and tapping through what was bought.
#include "game/app/ui/UIPopupNavigation.h"
#include "game/economy/purchase/IAPManager.h"
#include "launch/drive/Command.h"

namespace launch {
namespace {

// The words after the id are left unread, and no steps are taken here: the answer comes as soon as
// TryPurchase returns, so a script must itself wait for what the purchase brings.
const Command buy("buy", [](Driver&, Words& words) -> Json {
    const std::string product = words.Word("a product id");
    const game::SOItem* item = game::SOItem::Find(product);
    if (!item) throw CommandError("no product is called {}", product);
    if (!game::IAPManager::instance) throw CommandError("the game has not started");
    game::IAPManager::instance->TryPurchase(*item);
    return {};
});

const Command collect("collect", [](Driver& driver, Words& words) -> Json {
    constexpr int mostTaps = 100;
    if (words.Accept("any")) {
        // With `any`, a popup that has not opened within the second means there is nothing to
        // collect, which is no error.
        driver.Wait(1);
    } else {
        driver.Do("until popup RewardOpen");
    }
    // The screen is read anew for each tap, since a tap can change which buttons there are. A pass
    // that finds no reachable button only waits, but counts towards the limit too.
    for (int taps = 0; game::UIPopupNavigation::CheckIsActive("RewardOpen"); ++taps) {
        if (taps == mostTaps) throw CommandError("the reward popup does not end");
        const Json screen = driver.Do("screen");
        for (const Json& button : screen["buttons"]) {
            if (button["reachable"] != true) continue;
            driver.Do("tap " + button["name"].get<std::string>());
            break;
        }
        driver.Wait(0.4);
    }
    return {};
});

}  // namespace
}  // namespace launch
