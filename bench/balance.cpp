// The balance report; docs/balance.md has its aims and its last figures.
//
//     bench-balance heads [FIGHTS [PROCESSES [FIRST-SEED]]]    how often each head wins, and how long fights last
//     bench-balance swaps ...                                  the same between decks that differ in one head only
//     bench-balance fights ...                                 the fights of `heads`, one a line, for fitting
//     bench-balance bosses COLLECTIONS [RUNS ...]              how often the decks of a month clear each boss, by day
//
// COLLECTIONS is written by `bench-month SEED DAYS COLLECTIONS`.
#include <fmt/ranges.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

// A deck at its classes, with the leader's might.
struct Collection {
    int day = 0;
    float might = 1;
    Lineup deck;
};

// The lines of `bench-month SEED DAYS FILE`: a day, the might, and the deck as head:class, its leader first.
std::vector<Collection> ReadCollections(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("cannot read {}", path));
    std::vector<Collection> days;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        Collection& day = days.emplace_back();
        words >> day.day >> day.might;
        int head = 0;
        int cardClass = 0;
        char colon = 0;
        while (words >> head >> colon >> cardClass) {
            if (day.deck.leader) {
                day.deck.heads.push_back(head);
            } else {
                day.deck.leader = head;
            }
            day.deck.classes[head] = cardClass;
        }
        if (!words.eof() || day.deck.heads.size() != rules::deckHeads)
            throw std::runtime_error(fmt::format("{}: not a day of collections: {}", path, line));
    }
    if (days.empty()) throw std::runtime_error(fmt::format("{} holds no day", path));
    return days;
}

void FieldDeck(const Collection& collection, int round, int seed) {
    SpawnManager::GetSpawnManager(false)->KingHeadBuff = collection.might;
    RandomFight::Field(false, collection.deck, round, 1, seed);
}

// A new player's deck with its five cards at that class, and no other card raised.
Collection FirstDeck(int cardClass) {
    Collection first{.deck = {500, {100, 101, 102, 103}}};
    for (const int head : first.deck.heads) first.deck.classes[head] = cardClass;
    first.deck.classes[first.deck.leader] = cardClass;
    for (const auto& [head, headClass] : first.deck.classes) Player().FindCard(head)->lv = headClass;
    first.might = Player().GetKingHeadBuffResult();
    return first;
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
    FieldDeck(FirstDeck(cardClass), rules::leagueRounds, seed);
    const auto boards = bots.League(backend::Mode::Normal, {}, 0, dice);
    for (const auto& unit : boards.back().units) {
        Fight::Enemy(unit.head, unit.cell.x, unit.cell.y, {unit.mergeLevel, unit.powerLevel, unit.classLevel})
            ->SetBalanceFactor(BalanceFactor(rules::startingRating, 1));
    }
    return Wins(fight);
}

// The hardest round first, as one loss settles it.
bool ClearsBoss(RandomFight& fight, int boss, const Collection& collection, int seed) {
    Random::Seed(seed);
    const auto tables = LocalDataBase::instance;
    for (int round = BossStage::Rounds; round >= 1; --round) {
        FieldDeck(collection, round, seed);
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

// How often each day's deck clears each boss. A player tries about once a day, so even a small chance adds up: a boss
// is played from the day by which a try a day has more likely than not beaten the one before, and no longer once it
// falls nine times in ten. "Beaten by" is the day by which a try a day has more likely than not beaten it. The first
// boss should fall on the first day more often than not, and the last should more likely than not stand to the end.
bool ReportBosses(Sample sample, const std::vector<Collection>& days) {
    const auto bosses = std::distance(std::filesystem::directory_iterator(Content::Root() + "/tables/boss-stages"),
                                      std::filesystem::directory_iterator());
    const auto percentOf = [&](auto trial) {
        const auto wins =
            RunTrials<RandomFight>(sample.firstSeed, sample.count, sample.processes,
                                   [&](RandomFight& fight, int seed) -> int { return trial(fight, seed); });
        return 100 * static_cast<int>(std::ranges::count(wins, 1)) / sample.count;
    };
    fmt::print("of {} runs each\nleague final: class 1 wins {} %\n", sample.count,
               percentOf([&](RandomFight& fight, int seed) { return WinsFinal(fight, 1, seed); }));
    constexpr int unplayed = -1;
    std::vector rates(days.size(), std::vector<int>(bosses, unplayed));
    size_t met = 0;
    double stands = 1;
    for (int boss = 0; boss < bosses; ++boss) {
        stands = 1;
        size_t beaten = days.size();
        for (size_t day = met; day < days.size(); ++day) {
            const int rate =
                percentOf([&](RandomFight& fight, int seed) { return ClearsBoss(fight, boss, days[day], seed); });
            rates[day][boss] = rate;
            stands *= 1 - rate / 100.0;
            if (stands < 0.5 && beaten == days.size()) beaten = day;
            if (rate >= 90) break;
        }
        const auto dayOf = [&](size_t day) { return day < days.size() ? std::to_string(days[day].day) : "-"; };
        fmt::print("boss {}: met on day {}, beaten by day {}, still standing on day {} in {:.0f} %\n", boss + 1,
                   dayOf(met), dayOf(beaten), days.back().day, 100 * stands);
        met = beaten;
        std::fflush(stdout);
    }
    fmt::print("\nday  might  the deck's classes  clears boss 1 to {}, %\n", bosses);
    for (size_t day = 0; day < days.size(); ++day) {
        const Collection& collection = days[day];
        std::vector<int> classes{collection.deck.classes.at(collection.deck.leader)};
        for (const int head : collection.deck.heads) classes.push_back(collection.deck.classes.at(head));
        std::vector<std::string> cells;
        for (const int rate : rates[day]) cells.push_back(rate == unplayed ? "" : std::to_string(rate));
        fmt::print("{:3}  {:4.0f}%  {:18}  {:>4}\n", collection.day, (collection.might - 1) * 100,
                   fmt::to_string(fmt::join(classes, " ")), fmt::join(cells, " "));
    }
    return rates.front().front() > 50 && stands > 0.5;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "heads";
    if (what == "bosses" && argc > 2) {
        const Sample sample{Argument(argc, argv, 3, 20), Argument(argc, argv, 4, 4), Argument(argc, argv, 5, 0)};
        return ReportBosses(sample, ReadCollections(argv[2])) ? 0 : 1;
    }
    const Sample sample{Argument(argc, argv, 2, 2000), Argument(argc, argv, 3, 4), Argument(argc, argv, 4, 0),
                        what == "swaps"};
    if (what == "heads" || what == "swaps") return ReportHeads(sample) ? 0 : 1;
    if (what == "fights") return ListFights(sample), 0;
    fmt::print(stderr,
               "usage: bench-balance heads|swaps|fights [COUNT [PROCESSES [FIRST-SEED]]]\n"
               "       bench-balance bosses COLLECTIONS [RUNS [PROCESSES [FIRST-SEED]]]\n");
    return 2;
}
