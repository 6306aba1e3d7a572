// Buying without the shop.
#include "game/economy/purchase/IAPManager.h"
#include "launch/drive/Command.h"

namespace launch {
namespace {

const Command buy("buy", [](Driver&, Words& words) -> Json {
    const std::string product = words.Word("a product id");
    const game::SOItem* item = game::SOItem::Find(product);
    if (!item) throw CommandError("no product is called {}", product);
    if (!game::IAPManager::instance) throw CommandError("the game has not started");
    game::IAPManager::instance->TryPurchase(*item);
    return {};
});

}  // namespace
}  // namespace launch
