#include "backend/game/Army.h"

#include "rules/Battle.h"

namespace backend {
namespace {

constexpr std::size_t cells = rules::boardSide * rules::boardSide;
// Merging starts here, well before the board is full, or it would jam with heads that have no partner.
constexpr std::size_t crowded = 10;
// A leader is worth about this many fresh heads.
constexpr double leaderWorth = 2.5;

}  // namespace

Army::Army(const rules::HeadInfo* leader, int leaders, std::vector<const rules::HeadInfo*> deck, rules::Dice& dice)
    : deck(std::move(deck)), dice(dice), members(leaders, Member{leader}) {}

void Army::Spend(int gold) {
    for (;;) {
        while (members.size() > crowded && MergeLowestPair()) continue;

        const int headPrice = rules::HeadPrice(bought);
        int price = members.size() < cells && headPrice <= gold ? headPrice : 0;
        double bestValue = price ? 1.0 / price : 0;
        const rules::HeadInfo* poweredUp = nullptr;
        for (const Member& member : members) {
            const int level = PowerLevel(member.head);
            const int cost = rules::PowerUpPrice(level, member.head->IsSuperHead);
            if (level == rules::maxPowerLevel || cost > gold) continue;
            if (const double value = PowerUpGain(member.head) / cost; value > bestValue) {
                bestValue = value;
                price = cost;
                poweredUp = member.head;
            }
        }
        if (price == 0) return;

        gold -= price;
        if (poweredUp) {
            ++powerUps[poweredUp->Index];
        } else {
            members.push_back({dice.Pick(deck)});
            ++bought;
        }
    }
}

int Army::PowerLevel(const rules::HeadInfo* head) const {
    const auto found = powerUps.find(head->Index);
    return found == powerUps.end() ? 1 : 1 + found->second;
}

// In fresh heads. The step from level p adds p times the head's weight to each of its units, merged or not.
double Army::PowerUpGain(const rules::HeadInfo* head) const {
    const double units = static_cast<double>(std::ranges::count(members, head, &Member::head));
    return units * head->HPPowerUpIncrement * PowerLevel(head) * (head->IsSuperHead ? leaderWorth : 1);
}

bool Army::MergeLowestPair() {
    auto kept = members.end();
    auto spent = members.end();
    for (auto a = members.begin(); a != members.end(); ++a) {
        if (a->head->IsSuperHead || (kept != members.end() && kept->mergeLevel <= a->mergeLevel)) continue;
        const auto b = std::find_if(a + 1, members.end(), [&](const Member& other) {
            return other.head == a->head && other.mergeLevel == a->mergeLevel;
        });
        if (b != members.end()) std::tie(kept, spent) = std::pair(a, b);
    }
    if (kept == members.end()) return false;
    *kept = {dice.Pick(deck), kept->mergeLevel + 1};
    members.erase(spent);
    return true;
}

}  // namespace backend
