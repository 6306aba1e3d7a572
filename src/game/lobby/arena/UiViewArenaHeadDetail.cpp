/*
 * Shows an offered head at the arena's fixed class level. Its equip action names no head: Equip
 * takes whichever offer is selected, so this one must be selected before the view opens.
 */
#include "game/lobby/arena/UiViewArenaHeadDetail.h"

#include "game/economy/cards/HeadCard.h"
#include "game/lobby/arena/UiViewArena.h"
#include "rules/Battle.h"

namespace game {

REGISTER_COMPONENT(UiViewArenaHeadDetail);

void UiViewArenaHeadDetail::Bind(Binder& bind) {
    HeadSheetView::Bind(bind);
    bind.Field("card", card);
    bind.Action("Equip", [] { UiViewArena::instance->Equip(); });
}

void UiViewArenaHeadDetail::UpdateContent(const Head& head) {
    SpawnModel(head);
    ShowHead(head, rules::arenaClassLevel, false);
    card->Show(head);
    card->MoveCharSpriteUpDown();
}

}  // namespace game
