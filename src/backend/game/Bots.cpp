/*
 * Makes opponents that nobody plays, from a table of names, emblems and strengths. League builds a
 * board for each round, buying an army with the round's gold and placing it, and Ranking lists the
 * same commanders by their medals. The caller's dice decide the boards, while dice seeded by a
 * bot's name decide its looks and, together with the day, its medals. So, where the table sets
 * ranking medals, a commander shows the same number in a league and in the ranking on the same
 * day.
 */
#include "backend/game/Bots.h"

#include <cmath>
#include <numeric>

#include "backend/database/Summary.h"
#include "backend/game/Army.h"
#include "rules/TableFile.h"

namespace backend {
namespace {

using rules::HeadInfo;
using rules::Rarity;

// A head that reaches farther than this fights from behind the others.
constexpr float meleeReach = 4;

// Front column first; within a column, the middle before the edges.
std::vector<Cell> CellsFromFront(rules::Dice& dice) {
    std::vector<Cell> cells;
    for (int x = rules::boardSide; x >= 1; --x) {
        // The order of rows is written out for a board of side 4; flipped, it becomes 3, 2, 4, 1.
        const bool flipped = dice.Chance(0.5);
        for (const int y : {2, 3, 1, 4}) cells.push_back({x, flipped ? rules::boardSide + 1 - y : y});
    }
    return cells;
}

std::vector<Board::Buff> RandomBuffs(rules::Dice& dice) {
    std::vector<Cell> cells = CellsFromFront(dice);
    // The first cells of a shuffled list are distinct, so no two buffs share one.
    dice.Shuffle(cells);
    std::vector<Board::Buff> buffs;
    for (int kind = 0; kind < Board::buffKinds; ++kind) buffs.push_back({cells[kind], kind});
    return buffs;
}

// A bot's own draws, the same on every server and in every build.
rules::Dice DiceOf(std::string_view name, std::uint64_t salt = 0) {
    // The hash is written out because std::hash may differ between builds, and the cast because
    // char may be signed or not. The salt is multiplied before the XOR, so a salt of 0 leaves the
    // hash as it is.
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return rules::Dice(hash ^ salt * 0x9e3779b97f4a7c15);
}

// The highest level whose opponents are served with no more medals than these.
int LevelOf(int medals) {
    // Level n begins at 2 * n * (n - 1) medals: 11 medals give level 2, and 12 give level 3.
    int level = 1;
    while (level < rules::maxPlayerLevel && 2 * (level + 1) * level <= medals) ++level;
    return level;
}

// A bot that tries harder has more of its gold to spend.
int Budget(int round, double firstRoundEffort, double finalEffort) {
    // All the gold earned up to this round counts, since each round's army is bought anew. The
    // share spent moves evenly between the efforts: from 0.5 to 1.0, it is 0.75 halfway through
    // the league.
    int earned = 0;
    for (int played = 1; played <= round; ++played) earned += rules::RoundGold(played);
    return static_cast<int>(earned *
                            std::lerp(firstRoundEffort, finalEffort, (round - 1.0) / (rules::leagueRounds - 1)));
}

}  // namespace

Bots::Bots(const std::filesystem::path& file, const rules::HeadTable& heads) : heads(heads) {
    // A row without a rating counts as 0, and one without a class takes the arena's; the rarity
    // and both efforts have no default here.
    const auto readTier = [](const YAML::Node& row) {
        return Tier{row["rating"].as<int>(0), row["class"].as<int>(rules::arenaClassLevel),
                    rules::ReadRarity(row["rarest"]), row["effort"][0].as<double>(), row["effort"][1].as<double>()};
    };
    rules::ReadTableFile(file, [&](const YAML::Node& root) {
        const auto names = root["names"].as<std::vector<std::string>>();
        const auto emblemParts = root["emblems"].as<std::map<std::string, std::vector<std::string>>>();
        // The regions in turn, so that each has its share of the bots.
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Skips "None", the first name: bots 0, 1 and 2 are Red, Blue and Green, and bot 3 is
            // Red again.
            commanders.push_back(Identity(names[i], regionNames[1 + i % (std::size(regionNames) - 1)], emblemParts));
        }
        classUpRounds = root["classUpRounds"].as<decltype(classUpRounds)>();
        for (const YAML::Node& row : root["tiers"]) tiers.push_back(readTier(row));
        arena = readTier(root["arena"]);
        const YAML::Node& ranking = root["ranking"];
        const int bestMedals = ranking["best"].as<int>();
        const double medalRatio = ranking["ratio"].as<double>();
        medalWander = ranking["wander"].as<double>();
        double share = 1;
        // Each commander usually has a fixed ratio of the one before: a best of 1000 and a ratio
        // of 0.9 give 1000, 900, 810. A best of 0 leaves the list empty, so Ranking is empty and
        // Summary draws the medals itself.
        for (std::size_t i = 0; bestMedals > 0 && i < commanders.size(); ++i, share *= medalRatio) {
            usualMedals.push_back(static_cast<int>(std::lround(bestMedals * share)));
        }
        // League needs a different commander for each round and a first tier to fall back on.
        if (commanders.size() < rules::leagueRounds || tiers.empty())
            throw std::runtime_error("too few names or tiers");
    });
    if (heads.Collectable(Rarity::Normal).size() < rules::deckHeads || heads.Collectable(Rarity::Legendary).empty()) {
        throw std::runtime_error("the head table has too few collectable heads for a deck");
    }
}

std::vector<Board> Bots::League(Mode mode, Standing standing, Millis now, rules::Dice& dice) const {
    const Tier* tier = &tiers.front();
    // The last tier that the rating reaches wins, so the table must list them in ascending order.
    // With tiers at 0, 100 and 300, a rating of 250 gets the second; one below them all gets the
    // first.
    for (const Tier& each : tiers) {
        if (standing.rating >= each.rating) tier = &each;
    }
    // A shuffled list of positions, so that no commander appears twice in a league.
    std::vector<std::size_t> drawn(commanders.size());
    std::iota(drawn.begin(), drawn.end(), 0);
    dice.Shuffle(drawn);

    std::vector<Board> boards;
    for (int round = 1; round <= rules::leagueRounds; ++round) {
        Board board = Build(mode, round, mode == Mode::Arena ? arena : *tier, dice);
        board.rating = mode == Mode::Arena ? 0 : standing.rating;
        board.summary = Summary(drawn[round - 1], standing, round, now, dice);
        boards.push_back(std::move(board));
    }
    return boards;
}

Board Bots::Build(Mode mode, int round, const Tier& tier, rules::Dice& dice) const {
    Board board{.mode = mode, .round = round};
    const HeadInfo* leader = dice.Pick(heads.Collectable(Rarity::Legendary));
    const std::vector<const HeadInfo*> deck = PickDeck(tier.rarest, dice);
    board.leader = leader->Index;
    std::ranges::transform(deck, board.deck.begin(), &HeadInfo::Index);
    if (mode == Mode::Buff) board.buffs = RandomBuffs(dice);

    Army army(leader, mode == Mode::Tween ? 2 : 1, deck, dice);
    army.Spend(Budget(round, tier.firstRoundEffort, tier.finalEffort));

    // Each listed round that has been reached adds a class level: class 2 with rounds 3 and 6 is 3
    // in round 4 and 4 from round 6.
    const int trained =
        tier.classLevel + int(std::ranges::count_if(classUpRounds, [&](int from) { return round >= from; }));
    std::vector<Cell> free = CellsFromFront(dice);
    for (const Army::Member& member : army.Members()) {
        // Short-ranged heads fill the board from the front and long-ranged ones from the back.
        // There is a free cell for every member, since the army buys no head once it has as many
        // as the board has cells.
        const auto cell = member.head->AttackRange > meleeReach ? free.end() - 1 : free.begin();
        const int classLevel = std::clamp(trained, rules::InitialClassLevel(member.head->Rarity), rules::maxClassLevel);
        board.units.push_back({.cell = *cell,
                               .head = member.head->Index,
                               .mergeLevel = member.mergeLevel,
                               .classLevel = mode == Mode::Arena ? rules::arenaClassLevel : classLevel,
                               .powerLevel = army.PowerLevel(member.head)});
        free.erase(cell);
    }
    return board;
}

std::vector<const HeadInfo*> Bots::PickDeck(Rarity rarest, rules::Dice& dice) const {
    std::vector<const HeadInfo*> pool;
    for (const Rarity rarity : rules::rarities) {
        // Stopping here relies on rules::rarities being in ascending order.
        if (rarity > rarest) break;
        std::ranges::copy_if(heads.Collectable(rarity), std::back_inserter(pool), std::not_fn(&HeadInfo::IsSuperHead));
    }
    dice.Shuffle(pool);
    // The pool must hold at least this many heads: resize would fill a shorter one up with null
    // pointers.
    pool.resize(rules::deckHeads);
    return pool;
}

StandIns Bots::Ranking(Millis now) const {
    StandIns entries;
    for (std::size_t commander = 0; commander < usualMedals.size(); ++commander) {
        Json summary = OnTheDay(commander, now);
        // Copied out first, because the summary is moved away in the call that uses the name.
        const std::string name = summary["NickName"];
        summary["ID"] = "";
        entries.emplace_back("bot-" + name, Json{{"UserDataMin", std::move(summary)}});
    }
    return entries;
}

Json Bots::Summary(std::size_t commander, Standing standing, int round, Millis now, rules::Dice& dice) const {
    // Drawn even where the ranking has the last word, so that a seed serves the same boards either way.
    const int level = std::clamp(standing.level + round / 4 - dice.Below(2), 1, rules::maxPlayerLevel);
    // The medals fit the level as LevelOf counts it: level 3 begins at 12, and its band is 12
    // wide, up to the start of level 4 at 24.
    const int medals = 2 * level * (level - 1) + dice.Below(4 * level);
    if (!usualMedals.empty()) return OnTheDay(commander, now);
    Json summary = commanders[commander];
    summary["Level"] = level;
    summary["Medal"] = medals;
    return summary;
}

Json Bots::OnTheDay(std::size_t commander, Millis now) const {
    Json summary = commanders[commander];
    // Whole days seed the dice, so the medals hold for a day and then change.
    rules::Dice dice = DiceOf(summary["NickName"].get<std::string>(), now / day);
    const int usual = usualMedals[commander];
    // A usual 1000 with a wander of 0.1 swings by 100, for a range of 900 to 1100.
    const int swing = static_cast<int>(usual * medalWander);
    const int medals = usual - swing + dice.Below(2 * swing + 1);
    summary["Level"] = LevelOf(medals);
    summary["Medal"] = medals;
    return summary;
}

Json Bots::Identity(const std::string& name, std::string_view region,
                    const std::map<std::string, std::vector<std::string>>& emblemParts) {
    rules::Dice dice = DiceOf(name);
    Json summary;
    summary["NickName"] = name;
    summary["Region"] = region;
    Json& emblem = summary["EmblemData"];
    emblem["IsEmblemSingleColor"] = dice.Chance(0.5);
    // The map goes through the parts by key, so their order in the table does not alter what a
    // name draws.
    for (const auto& [part, ids] : emblemParts) emblem[part] = dice.Pick(ids);
    return summary;
}

}  // namespace backend
