/*
 * Lists the arena fields inside the player's record, and can also save them alone at their own
 * node. The place is set anew on each save.
 */
#include "game/data/player/ArenaData.h"

#include "game/data/databases/DBUniqueStatic.h"

namespace game {

void ArenaData::ClearDeck() {
    rh1 = rh2 = rh3 = 0;
    // The cast limits the reset to the five slots; the ticket, entry count and other flags stay.
    static_cast<Deck&>(*this) = {};
}

Task ArenaData::UploadData(Callback onSuccess, Callback onFail) {
    SetPlace(DBUniqueStatic::Name, DBUniqueStatic::PlayerPath() + "/ArenaData");
    return NetworkData::UploadData(onSuccess, onFail);
}

void ArenaData::List(Fields& field) {
    field("HasArenaTicket", HasArenaTicket);
    field("CompleteDeckBuild", CompleteDeckBuild);
    field.Optional("ArenaEnterCount", ArenaEnterCount);
    field.Optional("Rerolled", Rerolled);
    field("rh1", rh1);
    field("rh2", rh2);
    field("rh3", rh3);
    ListSlots(field);
}

}  // namespace game
