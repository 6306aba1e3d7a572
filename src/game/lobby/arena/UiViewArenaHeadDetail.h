// An offered head as it will fight in the arena, whatever the player's own card of it is like.
#pragma once

#include "game/lobby/deck/detail/HeadSheetView.h"

namespace game {

class HeadCard;

class UiViewArenaHeadDetail : public Singleton<UiViewArenaHeadDetail, HeadSheetView> {
public:
    void Bind(Binder& bind) override;
    using HeadSheetView::UpdateContent;
    void UpdateContent(const Head& head);

private:
    Ref<HeadCard> card;
};

}  // namespace game
