// A fight between armies that are bought and merged as a bot's are, for the soak and the balance report.
#pragma once

#include <map>

#include "backend/game/Army.h"
#include "engine/core/Random.h"
#include "game/battle/Fight.h"
#include "rules/Battle.h"

namespace game {

struct Lineup {
    int leader = 0;
    std::vector<int> heads;
    // The class of each head that does not fight at the class given to `Field`.
    std::map<int, int> classes;

    int ClassOf(int head, int otherwise) const {
        const auto found = classes.find(head);
        return found == classes.end() ? otherwise : found->second;
    }
};

class RandomFight : public Fight {
public:
    // In the fight's own time: 15 seconds, and 45 at double speed.
    static constexpr float VerdictTime = 105;

    // Any collectable heads, but none of the other deck's.
    static Lineup RandomDeck(const Lineup& other = {}) {
        const auto shuffled = [&](const std::vector<const Head*>& list) {
            std::vector<int> pool;
            for (const Head* head : list) {
                const bool isTaken = head->Index == other.leader || std::ranges::count(other.heads, head->Index) > 0;
                if (head->IsCollectable && !isTaken) pool.push_back(head->Index);
            }
            Random::Shuffle(pool);
            return pool;
        };
        Lineup deck{shuffled(LocalDataBase::instance->SuperHead).front(), shuffled(LocalDataBase::instance->Head)};
        deck.heads.resize(rules::deckHeads);
        return deck;
    }

    // Spends all the gold of a run up to that round, and puts the fighters in front of the rest. With the same seed,
    // any two decks have the same luck in buying and merging.
    static void Field(bool isEnemy, const Lineup& deck, int round, int cardClass, uint64_t seed) {
        std::vector<rules::HeadInfo> heads;
        for (const int index : deck.heads) heads.push_back(InfoOf(index));
        std::vector<const rules::HeadInfo*> bought;
        for (const auto& head : heads) bought.push_back(&head);
        const rules::HeadInfo leader = InfoOf(deck.leader);

        rules::Dice dice(seed);
        backend::Army army(&leader, 1, bought, dice);
        int gold = 0;
        for (int played = 1; played <= round; ++played) gold += rules::RoundGold(played);
        army.Spend(gold);

        std::vector<Int2> free;
        for (int x = rules::boardSide; x >= 1; --x) {
            for (const int y : {2, 3, 1, 4}) free.push_back({x, y});
        }
        auto members = army.Members();
        dice.Shuffle(members);
        for (const auto& [info, merge] : members) {
            const Head head = HeadOf(info->Index);
            const auto cell = head.AttackRange > 4 || head.AttackPower == 0 ? free.end() - 1 : free.begin();
            Spawn(isEnemy, head, cell->x, cell->y,
                  {merge, army.PowerLevel(info), deck.ClassOf(info->Index, cardClass)});
            free.erase(cell);
        }
    }

    // Plays to the end or to the verdict, and answers how long that took.
    float Play() const {
        const double start = Time::Now();
        Start();
        RunToEnd(VerdictTime);
        return static_cast<float>(Time::Now() - start);
    }

    void Clear() const {
        NextRound();
        for (const bool isEnemy : {false, true}) SpawnManager::GetSpawnManager(isEnemy)->Clear();
    }

private:
    static rules::HeadInfo InfoOf(int index) {
        const Head head = HeadOf(index);
        return {.Index = index, .IsSuperHead = head.IsSuperHead, .HPPowerUpIncrement = head.HPPowerUpIncrement};
    }
};

}  // namespace game
