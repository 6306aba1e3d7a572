// What a bot has to show for its gold. It plays by the player's rules: a purchase is a random head of the deck, two
// equal heads merge into a random one a level higher, and a power-up lifts every head of one kind.
#pragma once

#include <map>
#include <vector>

#include "rules/Dice.h"
#include "rules/HeadTable.h"

namespace backend {

class Army {
public:
    struct Member {
        const rules::HeadInfo* head;
        int mergeLevel = 1;
    };

    Army(const rules::HeadInfo* leader, int leaders, std::vector<const rules::HeadInfo*> deck, rules::Dice& dice);

    // Always on whatever adds the most strength for its price, until nothing more can be paid for.
    void Spend(int gold);

    const std::vector<Member>& Members() const { return members; }
    int PowerLevel(const rules::HeadInfo* head) const;

private:
    double PowerUpGain(const rules::HeadInfo* head) const;
    bool MergeLowestPair();

    std::vector<const rules::HeadInfo*> deck;
    rules::Dice& dice;
    std::vector<Member> members;
    std::map<int, int> powerUps;
    int bought = 0;
};

}  // namespace backend
