// The one way in which the player's three deck presets change, each a leader and four ordinary heads. Every change is
// saved at once.
#pragma once

#include "game/Prelude.h"

namespace game {

class ButtonDeckItem;
class Head;

class DeckManager {
public:
    static void SetPresetIndex(int index);
    // Puts the deck editor's focused card at that position of the current preset, 0 being the leader's; one that is in
    // the preset already changes places. False when the position is for the other kind of head.
    static bool ReplaceCard(int replacePosition);
    static void ReadyEquip(Ref<ButtonDeckItem> btnDeckItem);
    static void ShowHeadDetail(const Head& head, bool owned);
};

}  // namespace game
