// The balance report; docs/balance.md has its aims and its last figures.
//
//     bench-balance heads [FIGHTS [PROCESSES [FIRST-SEED]]]    how often each head wins, and how long fights last
//     bench-balance swaps ...                                  the same between decks that differ in one head only
//     bench-balance fights ...                                 the fights of `heads`, one a line, for fitting
//     bench-balance bosses [RUNS [PROCESSES [FIRST-SEED]]]     how often the first deck clears each boss, by class
#include <fmt/ranges.h>

#include "Trials.h"
#include "backend/game/Bots.h"
#include "engine/content/Content.h"
#include "game/battle/RandomFight.h"
#include "game/battle/stage/flow/BalanceFactor.h"
#include "game/data/Player.h"

namespace {

using namespace game;

struct Sample {
    int count;
    int processes;
    int firstSeed;
    bool swapsOneHead;
};

struct Duel {
    // The player's and the enemy's, each with its leader last.
    std::array<std::array<int, rules::deckHeads + 1>, 2> decks;
    // The player's share of health left, less the enemy's.
    float margin;
    float seconds;
    bool won;
    bool byVerdict;
};

// The deck with one head, or its leader, taken from the other.
Lineup WithOneOf(Lineup deck, const Lineup& other) {
    if (Random::Range(0, 5) < 2) {
        deck.leader = other.leader;
    } else {
        deck.heads.front() = other.heads.front();
    }
    return deck;
}

// Two random decks with the same gold, luck and class, somewhere in a run.
Duel PlayDuel(RandomFight& fight, int seed, bool swapsOneHead) {
    Random::Seed(seed);
    const Lineup player = RandomFight::RandomDeck();
    const Lineup other = RandomFight::RandomDeck(player);
    const std::array decks{player, swapsOneHead ? WithOneOf(player, other) : other};
    const int round = Random::Range(1, rules::leagueRounds + 1);
    Duel duel{};
    for (const bool isEnemy : {false, true}) {
        RandomFight::Field(isEnemy, decks[isEnemy], round, rules::arenaClassLevel, seed);
        *std::ranges::copy(decks[isEnemy].heads, duel.decks[isEnemy].begin()).out = decks[isEnemy].leader;
    }
    duel.seconds = fight.Play();
    const auto left = [](bool isEnemy) { return SpawnManager::GetSpawnManager(isEnemy)->GetHPPercent(); };
    duel.margin = static_cast<float>(left(false) - left(true)) / 100;
    duel.byVerdict = !fight.Won();
    duel.won = fight.Won().value_or(duel.margin >= 0);
    fight.Clear();
    return duel;
}

std::vector<Duel> PlayDuels(Sample sample) {
    return RunTrials<RandomFight>(sample.firstSeed, sample.count, sample.processes, [&](RandomFight& fight, int seed) {
        return PlayDuel(fight, seed, sample.swapsOneHead);
    });
}

void ListFights(Sample sample) {
    for (const Duel& duel : PlayDuels(sample)) {
        fmt::print("{} {} {:d} {:.2f} {:.1f}\n", fmt::join(duel.decks[0], " "), fmt::join(duel.decks[1], " "), duel.won,
                   duel.margin, duel.seconds);
    }
}

bool ReportHeads(Sample sample) {
    std::vector<Duel> duels = PlayDuels(sample);
    std::map<int, std::vector<bool>> results;
    for (const Duel& duel : duels) {
        for (const bool isEnemy : {false, true}) {
            for (const int head : duel.decks[isEnemy]) {
                if (std::ranges::count(duel.decks[!isEnemy], head) == 0) results[head].push_back(duel.won != isEnemy);
            }
        }
    }
    const auto percent = [](auto part, const auto& whole) { return 100.0 * part / std::ssize(whole); };
    bool holds = true;
    for (const auto& [head, wins] : results) {
        const double rate = percent(std::ranges::count(wins, true), wins);
        const bool isFair = rate >= 35 && rate <= 65;
        holds &= isFair;
        fmt::print("head {} wins {:.0f} % of {}{}\n", head, rate, wins.size(), isFair ? "" : "  <--");
    }
    std::ranges::sort(duels, {}, &Duel::seconds);
    const float median = duels[duels.size() / 2].seconds;
    const double verdicts = percent(std::ranges::count_if(duels, &Duel::byVerdict), duels);
    fmt::print("{} fights: median {:.1f} s, {:.1f} % verdicts, {:.0f} % won by the left side\n", duels.size(), median,
               verdicts, percent(std::ranges::count_if(duels, &Duel::won), duels));
    return holds && median >= 10 && median <= 30 && verdicts < 10;
}

// A new player's deck with its five cards at that class, and no other card raised.
void FieldFirstDeck(int round, int cardClass, int seed) {
    const Lineup deck{500, {100, 101, 102, 103}};
    Player().FindCard(deck.leader)->lv = cardClass;
    for (const int head : deck.heads) Player().FindCard(head)->lv = cardClass;
    SpawnManager::GetSpawnManager(false)->KingHeadBuff = Player().GetKingHeadBuffResult();
    RandomFight::Field(false, deck, round, cardClass, seed);
}

// A fight that runs out of time counts as lost.
bool Wins(RandomFight& fight) {
    fight.Play();
    const bool won = fight.Won().value_or(false);
    fight.Clear();
    return won;
}

bool WinsFinal(RandomFight& fight, int cardClass, int seed) {
    static const auto heads = rules::HeadTable::Load(Content::Root());
    static const backend::Bots bots(Content::Root() + "/server/bots.yaml", heads);
    rules::Dice dice(seed);
    Random::Seed(seed);
    FieldFirstDeck(rules::leagueRounds, cardClass, seed);
    const auto boards = bots.League(backend::Mode::Normal, {}, dice);
    for (const auto& unit : boards.back().units) {
        Fight::Enemy(unit.head, unit.cell.x, unit.cell.y, {unit.mergeLevel, unit.powerLevel, unit.classLevel})
            ->SetBalanceFactor(BalanceFactor(rules::startingRating, 1));
    }
    return Wins(fight);
}

// The hardest round first, as one loss settles it.
bool ClearsBoss(RandomFight& fight, int boss, int cardClass, int seed) {
    Random::Seed(seed);
    const auto tables = LocalDataBase::instance;
    for (int round = BossStage::Rounds; round >= 1; --round) {
        FieldFirstDeck(round, cardClass, seed);
        std::map<int, int> drawn;
        for (const BossStage& row : tables->BossStageList) {
            if (row.StageIndex != boss || row.RoundCount != round || row.GroupIndex == 0) continue;
            drawn.try_emplace(row.GroupIndex, Random::Pick(tables->HeadGroupList.at(row.GroupIndex)));
            SpawnManager::GetSpawnManager(true)->KingHeadBuff = row.KingHeadBuff;
            Fight::Enemy(drawn[row.GroupIndex], row.Pos.x, row.Pos.y, {row.MergeLv, row.PowerLv, row.ClassLv});
        }
        if (!Wins(fight)) return false;
    }
    return true;
}

// Each boss should fall to its own class more often than not, and less often than the last to that one's class.
bool ReportBosses(Sample sample) {
    constexpr std::array classFor{1, 3, 5, 7, 9, 11, 12, 14};
    const auto percentOf = [&](auto trial) {
        const auto wins =
            RunTrials<RandomFight>(sample.firstSeed, sample.count, sample.processes,
                                   [&](RandomFight& fight, int seed) -> int { return trial(fight, seed); });
        return 100 * static_cast<int>(std::ranges::count(wins, 1)) / sample.count;
    };
    const auto clears = [&](int boss, int cardClass) {
        return percentOf([&](RandomFight& fight, int seed) { return ClearsBoss(fight, boss, cardClass, seed); });
    };
    fmt::print("of {} runs each\nleague final: class {} wins {} %\n", sample.count, classFor[0],
               percentOf([&](RandomFight& fight, int seed) { return WinsFinal(fight, classFor[0], seed); }));
    bool holds = true;
    for (int boss = 0, last = 0; boss < std::ssize(classFor); ++boss) {
        const int rate = clears(boss, classFor[boss]);
        fmt::print("boss {}: class {} clears {} %", boss + 1, classFor[boss], rate);
        holds &= rate > 50;
        if (boss > 0) {
            const int early = clears(boss, classFor[boss - 1]);
            fmt::print(", class {} clears {} %", classFor[boss - 1], early);
            holds &= early < last;
        }
        fmt::print("\n");
        last = rate;
    }
    return holds;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "heads";
    const Sample sample{Argument(argc, argv, 2, what == "bosses" ? 40 : 2000), Argument(argc, argv, 3, 4),
                        Argument(argc, argv, 4, 0), what == "swaps"};
    if (what == "heads" || what == "swaps") return ReportHeads(sample) ? 0 : 1;
    if (what == "bosses") return ReportBosses(sample) ? 0 : 1;
    if (what == "fights") return ListFights(sample), 0;
    fmt::print(stderr, "usage: bench-balance heads|swaps|fights|bosses [COUNT [PROCESSES [FIRST-SEED]]]\n");
    return 2;
}
