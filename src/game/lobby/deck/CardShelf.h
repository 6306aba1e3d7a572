// One tab of the collection, ordinary heads or super heads: a scrolling page with the cards that the player owns above
// those still to be found.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/Prelude.h"

namespace game {

class CardShelf : public ScrollView {
public:
    void Bind(Binder& bind) override;

    Ref<Object> GridFor(bool owned) const { return owned ? ownedGrid : waitingGrid; }
    // Lays the cards out, once: they keep their places while one is raised above the others or lifted out.
    void RebuildLayoutGroup();
    // Glides until the card is in the middle, or as near as the page's ends allow.
    void ScrollTo(const Object& card);
    void StopMovement() override;

private:
    Ref<Object> ownedGrid;
    Ref<Object> waitingTitle;
    Ref<Object> waitingGrid;
    Tween glide;
};

}  // namespace game
