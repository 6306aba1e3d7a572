/*
 * Fills a run with opponents and keeps the boards they are drawn from. A result is stored by mode,
 * round and rating band, with at most one board for each player on a shelf. For every round, a
 * request for opponents searches the shelf of the player's own band and then those around it, and
 * a bot steps in where nothing is found. Medals take another path, into totals by region in one
 * shared record. Both kinds of write take a lock first, because what they store depends on what
 * they have just read.
 */
#include "backend/game/League.h"

#include <fmt/format.h>

#include <cmath>

#include "backend/Refusal.h"
#include "backend/database/Records.h"
#include "backend/database/Summary.h"
#include "backend/database/Tree.h"
#include "backend/game/AnsweredRequests.h"
#include "rules/RunRewards.h"

namespace backend {
namespace {

constexpr int boardsPerShelf = 16;
// Counted in both directions: from band 5 the search takes 5, then 4 and 6 together, then 3 and 7.
constexpr int bandsSearched = 2;

// Each band is a tenth wider than the one below, since a few points matter less the higher a player stands.
int BandOf(Mode mode, int rating) {
    if (mode == Mode::Arena) return 0;
    // Twice the starting rating gives ln 2 / ln 1.1 = 7.27, so band 7. Ratings below the starting
    // one share band 0, as the ratio is held at 1 or more, which also keeps a rating of 0 away
    // from the logarithm.
    return static_cast<int>(std::log(std::max(1.0, double(rating) / rules::startingRating)) / std::log(1.1));
}

// The record is whatever the player chose to store.
int Clamped(const Json& number, int min, int max, int otherwise) {
    // The clamp works on a double and comes before the cast, as converting a number beyond an
    // int's range is undefined.
    return number.is_number() ? static_cast<int>(std::clamp<double>(number.get<double>(), min, max)) : otherwise;
}

// Fetches only the keys of the candidates, draws one, and then loads that single board's text. A
// player never meets a board of their own. Near the bottom the lower band may be negative, which
// matches no row, and the result is empty when no band in reach has a board.
std::optional<Row> NearestBoard(Sql& sql, Mode mode, int round, int band, const std::string& uid, rules::Dice& dice) {
    for (int distance = 0; distance <= bandsSearched; ++distance) {
        const std::vector<Row> shelf =
            sql.Run("SELECT band, uid FROM boards WHERE mode = $1 AND round = $2 AND band IN ($3, $4) AND uid <> $5",
                    {int(mode), round, band - distance, band + distance, uid});
        if (shelf.empty()) continue;
        const Row& chosen = dice.Pick(shelf);
        return sql.One("SELECT value FROM boards WHERE mode = $1 AND round = $2 AND band = $3 AND uid = $4",
                       {int(mode), round, chosen.Number(0), chosen.Text(1)});
    }
    return {};
}

}  // namespace

League::League(Store& store, const Clock& clock, const rules::HeadTable& heads, const Bots& bots,
               const std::filesystem::path& content, RateLimit& sharedWrites)
    : store(store),
      clock(clock),
      heads(heads),
      bots(bots),
      sharedWrites(sharedWrites),
      maxMedalsPerRun(rules::MostMedalsOfARun(content)) {}

Standing StandingOf(Store& store, const Caller& caller) {
    Json record;
    store.Read([&](Sql& sql) { record = LoadRecord(sql, PlayerRecord(caller.uid)); });
    // Missing or non-numeric fields fall back to a new player's values, and numbers out of range
    // are brought to the nearest limit.
    return {Clamped(NodeAt(record, Path{"MMR"}), 0, INT_MAX, rules::startingRating),
            Clamped(NodeAt(record, Path{"Level"}), 1, rules::maxPlayerLevel, 1)};
}

Json League::Opponents(const Caller& caller, const Json& body, rules::Dice dice) {
    const Mode mode = ModeField(body, "gameMode");
    const Standing standing = StandingOf(store, caller);
    std::vector<std::optional<Row>> recorded;
    store.Read([&](Sql& sql) {
        for (int round = 1; round <= rules::leagueRounds; ++round) {
            recorded.push_back(NearestBoard(sql, mode, round, BandOf(mode, standing.rating), caller.uid, dice));
        }
    });

    Json opponents = Json::array();
    for (Board& bot : bots.League(mode, standing, clock(), dice)) {
        bot.time = clock();
        // `recorded` was filled from round 1 upwards, so round 1 is at index 0; its entry is empty
        // where no board was found.
        const auto& board = recorded[bot.round - 1];
        opponents.push_back(board ? ParseStored(board->Text(0)) : bot.ToJson());
    }
    return opponents;
}

void League::RecordResult(const Caller& caller, const Json& body, rules::Dice dice) {
    Board board = Board::Read(Field(body, "battleData"), heads, caller.uid);
    if (board.mode != ModeField(body, "gameMode")) throw Refusal(Status::Malformed, "the board is of another mode");
    // The id and time are set here, over whatever Board::Read left in them.
    board.id = fmt::format("{:016x}", dice.Next());
    board.time = clock();
    const std::string text = board.ToJson().dump();
    const int mode = static_cast<int>(board.mode);
    const int band = BandOf(board.mode, board.rating);
    // The developer's tools can field any head, but nobody should have to fight a boss in a league.
    const bool worthKeeping = !board.units.empty() && std::ranges::all_of(board.units, [&](const Board::Unit& unit) {
        return heads.Find(unit.head)->IsCollectable;
    });

    store.Write([&](Transaction& transaction) {
        // Without the lock, two results for one shelf could count the same boards and take the
        // same serial.
        transaction.Lock(fmt::format("shelf {} {} {}", mode, board.round, band));
        caller.AdmitWrite(transaction);
        // A board not worth keeping is dropped without an error, but only after the caller has
        // been admitted.
        if (!worthKeeping) return;
        const std::vector<Row> others = transaction.Run(
            "SELECT uid, serial FROM boards WHERE mode = $1 AND round = $2 AND band = $3 AND uid <> $4 "
            "ORDER BY serial DESC",
            {mode, board.round, band, caller.uid});
        // The player's own board is left out of the count because the insert replaces it. With 16
        // boards by others, the one with the lowest serial goes, and the player's makes 16 again.
        // The new serial is one above the newest of the others, or 0 when there are none.
        if (others.size() >= boardsPerShelf) {
            transaction.Run("DELETE FROM boards WHERE mode = $1 AND round = $2 AND band = $3 AND uid = $4",
                            {mode, board.round, band, others.back().Text(0)});
        }
        transaction.Run(
            "INSERT INTO boards VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT (mode, round, band, uid) "
            "DO UPDATE SET serial = excluded.serial, value = excluded.value",
            {mode, board.round, band, caller.uid, others.empty() ? 0 : others.front().Number(1) + 1, text});
    });
}

void League::AddMedals(const Caller& caller, const std::string& origin, const Json& body, std::string_view requestId) {
    constexpr std::string_view reportKind = "trophy/set";
    const std::string region(regionNames[IntField(body, "regionId", 0, std::size(regionNames) - 1)]);
    const int medals = IntField(body, "count", 1, maxMedalsPerRun);
    // Only reports that come with an origin count against the limit.
    if (!origin.empty()) sharedWrites.Spend(caller.uid, clock());
    const Place place({"rank", "RegionMedals"});
    store.Write([&](Transaction& transaction) {
        // Held from the load to the save, so that of two reports at once neither overwrites the
        // other's sum.
        LockRecord(transaction, place.record);
        caller.AdmitWrite(transaction);
        // A repeat ends here, leaving the totals as they are; the "{}" remembered below only marks
        // the request as counted.
        if (EarlierAnswer(transaction, caller, reportKind, requestId)) return;
        RememberAnswer(transaction, caller, reportKind, requestId, "{}");
        Json totals = LoadRecord(transaction, place.record);
        const Json& total = NodeAt(totals, Path{region});
        // A total that is absent or not an integer counts as 0.
        Replace(totals, Path{region}, (total.is_number_integer() ? total.get<std::int64_t>() : 0) + medals);
        PackedRecord(place, totals).Save(transaction);
    });
}

}  // namespace backend
