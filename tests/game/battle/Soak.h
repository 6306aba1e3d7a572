// Three rounds between two random boards, watched for what must never happen in any fight.
#pragma once

#include <map>
#include <set>

#include "game/battle/RandomFight.h"

namespace game {

class Soak : private RandomFight {
public:
    // What went wrong, each thing once.
    std::set<std::string> Run(int seed) {
        problems.clear();
        Random::Seed(seed);
        for (const bool isEnemy : {false, true}) FieldAnyHeads(isEnemy);
        std::vector<Fresh> before;
        for (const auto& unit : SpawnManager::LifeObjectList) {
            Stats stats = StatsOf(*unit);
            // Five rangers begin with a bonus that ends with their first fight.
            stats["power"] = unit->OriginAttackPower;
            stats["attack speed"] = unit->OriginAttackSpeed;
            before.push_back({unit, unit->IsEnemy, stats});
        }

        for (int round = 0; round < 3; ++round) {
            // Some rounds are cut short as by a surrender, to catch skills in mid-cast.
            Watch(Random::Range(0, 3) == 0 ? Random::Range(1.0f, 12.0f) : VerdictTime);
            NextRound();
            if (SpawnManager::LifeObjectList.size() != before.size()) problems.insert("a summon outlasts the round");
            for (const Fresh& fresh : before) Compare(fresh);
        }
        for (const bool isEnemy : {false, true}) SpawnManager::GetSpawnManager(isEnemy)->Clear();
        return problems;
    }

private:
    using Stats = std::map<std::string, float>;
    struct Fresh {
        Unit unit;
        bool isEnemy;
        Stats stats;
    };
    struct Sighting {
        Vec3 place;
        double time;
    };

    // No fighter with an enemy to go for stands this long without a step or a blow.
    static constexpr double stuckTime = 20;
    static constexpr int gatekeeper = 1501;
    static constexpr int shieldBearer = 102;

    // Any heads on any cells, and now and then a boss among the enemy's.
    static void FieldAnyHeads(bool isEnemy) {
        Lineup deck = RandomDeck();
        if (isEnemy && Random::Range(0, 4) == 0) {
            deck.leader = Random::Pick(LocalDataBase::instance->SuperDevilHead)->Index;
            deck.heads.front() = Random::Pick(LocalDataBase::instance->DevilHead)->Index;
        }
        std::vector<Int2> cells;
        for (int cell = 0; cell < 16; ++cell) cells.push_back({cell / 4 + 1, cell % 4 + 1});
        Random::Shuffle(cells);
        cells.resize(Random::Range(2, 11));
        const int power = Random::Range(1, rules::maxPowerLevel + 1);
        const int cardClass = Random::Range(1, rules::maxClassLevel + 1);
        for (const Int2& cell : cells) {
            const bool leads = &cell == &cells.front();
            Spawn(isEnemy, HeadOf(leads ? deck.leader : Random::Pick(deck.heads)), cell.x, cell.y,
                  {leads ? 1 : Random::Range(1, 4), power, cardClass});
        }
    }

    static Stats StatsOf(const LifeObjectBase& unit) {
        return {{"health", unit.HP},
                {"full health", unit.OriginHP},
                {"power", unit.attackPower},
                {"attack speed", unit.AttackSpeed()},
                {"speed", unit.MovementSpeed()},
                {"shield", unit.Shield()},
                {"mana", unit.CurrentMana()},
                {"x", unit.Position().x},
                {"z", unit.Position().z}};
    }

    void Check(bool holds, const LifeObjectBase& unit, std::string_view problem) {
        if (!holds) problems.insert(fmt::format("head {} {}", unit.Index, problem));
    }

    void Watch(float seconds) {
        std::map<const LifeObjectBase*, Sighting> lastActive;
        Start();
        for (float time = 0; time < seconds && !Won(); time += 0.25f) {
            RunToEnd(0.25f);
            for (const auto& unit : SpawnManager::LifeObjectList) {
                for (const auto& [name, value] : StatsOf(*unit)) Check(std::isfinite(value), *unit, "has a NaN");
                const Sighting now{unit->Position(), Time::Now()};
                Sighting& last = lastActive.try_emplace(&*unit, now).first->second;
                if (!IsIdle(*unit) || glm::distance(now.place, last.place) > 0.5f) last = now;
                Check(now.time - last.time < stuckTime, *unit, "is stuck");
            }
        }
    }

    // Helpers wait for somebody to help, the gatekeeper sleeps until he is hurt, a raised shield is held,
    // and nobody can go for a ghost.
    static bool IsIdle(const LifeObjectBase& unit) {
        if (unit.IsDead || unit.isInStun || unit.OriginAttackPower == 0 || unit.Index == gatekeeper) return false;
        const bool isFaceToFace = unit.focusTarget && unit.DistanceTo(*unit.focusTarget) < 3;
        if (unit.Index == shieldBearer && unit.isInAttackAction && isFaceToFace) return false;
        if (IsQueueing(unit) || unit.CurrentAttackCoolTime < 1 / unit.AttackSpeed()) return false;
        return static_cast<bool>(unit.FindNearest([&](const auto& other) { return unit.IsValidEnemy(other); }));
    }

    // A cornered target has room for only so many around it.
    static bool IsQueueing(const LifeObjectBase& unit) {
        const auto target = unit.focusTarget;
        return target && unit.FindNearest([&](const auto& other) {
            return unit.IsValidAlly(other) && unit.DistanceTo(other) < 2 &&
                   other.DistanceTo(*target) < unit.DistanceTo(*target) + 0.5f;
        });
    }

    void Compare(const Fresh& fresh) {
        if (!fresh.unit) return void(problems.insert("a head is gone"));
        const LifeObjectBase& unit = *fresh.unit;
        for (const auto& [name, value] : StatsOf(unit)) {
            const float expected = fresh.stats.at(name);
            Check(std::abs(value - expected) <= 0.01f + std::abs(expected) * 1e-4f, unit,
                  "starts with another " + name);
        }
        Check(!unit.IsDead && unit.IsEnemy == fresh.isEnemy, unit, "starts dead or on the other side");
        Check(!unit.HasEffects(), unit, "keeps an effect");
        Check(!unit.IsGhost && !unit.IsUntouchable && !unit.IsInvincible, unit, "stays out of reach");
        Check(unit.IsInAttackMode && !unit.isInStun && !unit.isInSkillAction, unit, "starts unable to attack");
    }

    std::set<std::string> problems;
};

}  // namespace game
