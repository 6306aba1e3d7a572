// A leader and four heads, by number. Slot 0 is the leader.
#pragma once

#include <vector>

namespace game {

class Fields;

class Deck {
public:
    static constexpr int Slots = 5;

    std::vector<int> GetDeck() const { return {_h, _1, _2, _3, _4}; }
    // The leader does not count.
    bool CheckHasHead(int head) const { return head == _1 || head == _2 || head == _3 || head == _4; }
    // These two answer -1 for what is not in the deck.
    int GetCardIndex(int head) const;
    int GetCard(int slot) const;
    void SetCard(int slot, int head);

    int _h = 0;
    int _1 = 0;
    int _2 = 0;
    int _3 = 0;
    int _4 = 0;

protected:
    void ListSlots(Fields& field);
};

}  // namespace game
