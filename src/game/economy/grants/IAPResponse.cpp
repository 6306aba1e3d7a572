/*
 * Ties the grant's fields to their names in the record and, on reading, checks its cards against
 * the player's and the head table.
 */
#include "game/economy/grants/IAPResponse.h"

#include "game/data/Player.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

void IAPResponse::List(Fields& field) {
    field.AsNumber("itemType", ItemType);
    field.Optional("productId", ProductID);
    field("showPopupOnReceive", ShowPopupOnReceive);
    field("isSummary", IsSummary);
    field("coin", Coin);
    field("crystal", Crystal);
    field("wing", Wing);
    field("vip", Vip);
    field("royal", Royal);
    field("specialCardReward", SpecialCardReward);
    field("card", Card);
    // The check needs Card filled, so it follows the fields above. A head must pass both lookups,
    // not just one.
    if (!field.IsReading()) return;
    for (const auto& entry : Card) {
        const bool known = Player().FindCard(entry->i) && LocalDataBase::instance->FindHead(entry->i);
        if (!known) Fields::Fail("card", "names a head that has no card");
    }
}

}  // namespace game
