// A month of play by a new account, a line a day, and whether it meets the aims of docs/progression.md.
//
//     bench-month [SEED [DAYS [COLLECTIONS]]]
//
// COLLECTIONS is a file that gets a line a day for `bench-balance bosses`: the day, the leader's might, and the deck as
// head:class, its leader first.
#include <fmt/ranges.h>

#include <fstream>

#include "LobbyPlayer.h"
#include "game/data/Util.h"
#include "game/data/tables/BossStageDataManager.h"
#include "game/economy/ranks/RankDataManager.h"
#include "rules/Battle.h"

namespace {

using namespace game;

constexpr int leagueRunsPerDay = 3;
constexpr int week = 7;
// Main also finds the next noon with it: 13:00 is 46800 seconds into the day, and 1.5 * 86400 -
// 46800 leaves 82800 seconds, or 23 hours.
constexpr double secondsPerDay = 86400;
// The last freebie comes half an hour into the day's play.
constexpr double freebieWait = 1800;

struct Day {
    // Whether a run could be started at once, without a video or a crystal.
    bool couldPlay = false;
    // The rounds won in each run.
    std::vector<int> league;
    int arena = 0;
    int bossTries = 0;
    int classUps = 0;

    int Finals() const { return static_cast<int>(std::ranges::count(league, rules::leagueRounds)); }
};

int HeadsOwned() {
    return static_cast<int>(std::ranges::count_if(Player().CardData, [](const auto& card) { return card->own; }));
}

// The deck is tended twice: before the fights, so that they are fought with the best heads, and at
// the end, when the day's earnings can pay for more class-ups.
Day PlayDay(launch::Driver& driver, int number) {
    LobbyPlayer player(driver);
    Day day;
    driver.Do("until scene Main");
    // Read before the first claim, since what the claims hand over could hide a day that began
    // with nothing to play.
    day.couldPlay = Player().Wing > 0 || Player().HasBossTicket || Player().ArenaData.ArenaEnterCount == 0;
    player.ClaimCalendar(number);
    player.ClaimFreeOffer();
    day.classUps += player.TendCards();
    // Wings are read anew before each run, and a boss is tried only right after a league run, so a
    // day has at most three tries.
    for (int run = 0; run < leagueRunsPerDay && Player().Wing > 0; ++run) {
        day.league.push_back(player.PlayLeague().roundsWon);
        if (!Player().HasBossTicket) continue;
        player.PlayBoss();
        ++day.bossTries;
    }
    day.arena = player.PlayArena().roundsWon;
    // Has to come before ClaimEarnings, which takes only what is ready at that moment.
    driver.Sleep(freebieWait);
    player.GoHome();
    player.ClaimEarnings();
    player.SpendCrystals();
    day.classUps += player.TendCards();
    return day;
}

// A card reads like `500:2`, with spaces between cards. ReadCollections in bench/balance.cpp takes
// the first as the leader, so it depends on this format and on the order of GetDeck.
std::string DeckClasses() {
    std::vector<std::string> deck;
    for (const int head : Player().GetCurrentDeckData().GetDeck())
        deck.push_back(fmt::format("{}:{}", head, Player().FindCard(head)->lv));
    return fmt::to_string(fmt::join(deck, " "));
}

// The widths follow the header in main: three runs of two places and two spaces fill the 8 of the
// league column, and five cards like `500:2` with four spaces the 29 of the deck.
void Print(int number, const Day& day) {
    const UserData& player = Player();
    fmt::print("{:3}  {:8}  {:5}  {:6}  {:4}  {:6}  {:3}  {:29}  {:4.0f}%  {:5}  {:5}  {:6}  {:5}  {:8}  {:5}\n",
               number, fmt::format("{:2}", fmt::join(day.league, " ")), day.arena, player.MMR, player.Level,
               player.Medal, day.classUps, DeckClasses(), (player.GetKingHeadBuffResult() - 1) * 100, HeadsOwned(),
               day.bossTries, player.CurrentBossLevel, player.Coin, player.Crystal, player.Wing);
    std::fflush(stdout);
}

bool Verdict(bool holds, const std::string& text) {
    fmt::print("{}  {}\n", holds ? "holds" : "FAILS", text);
    return holds;
}

bool Judge(const std::vector<Day>& days) {
    const auto count = [&](const auto& test) { return std::ranges::count_if(days, test); };
    // Counts from 1, so a first final at index 4 gives day 5. Without a final it is one past the
    // last day, which in a short trial may still lie within the week; hence the test for finals >
    // 0 below.
    const auto firstFinal = std::ranges::find_if(days, &Day::Finals) - days.begin() + 1;
    size_t finals = 0;
    size_t runs = 0;
    for (const Day& day : days) {
        finals += day.Finals();
        runs += day.league.size();
    }
    const auto raising = count([](const Day& day) { return day.classUps > 0; });
    const auto idle = count([](const Day& day) { return !day.couldPlay; });
    const auto ranksLeft = std::ssize(RankDataManager::instance->RankDataList) - Player().Level;
    const auto bossesLeft =
        std::ssize(BossStageDataManager::instance->LocalBossStageDataList) - Player().CurrentBossLevel;
    const int headsLeft = static_cast<int>(Player().CardData.size()) - HeadsOwned();

    bool holds = Verdict(
        finals > 0 && firstFinal <= week,
        finals ? fmt::format("first final won on day {}; {} in {} runs", firstFinal, finals, runs) : "no final won");
    // Strictly more than half: 16 of 30 days hold, 15 do not. `&=` does not stop at a failure, so
    // every aim gets its line.
    holds &= Verdict(2 * raising > std::ssize(days), fmt::format("a class-up on {} of {} days", raising, days.size()));
    holds &= Verdict(idle == 0, fmt::format("{} days began with nothing to play", idle));
    holds &= Verdict(ranksLeft > 0 && bossesLeft > 0 && headsLeft > 0,
                     fmt::format("left to reach: {} ranks, {} bosses, {} heads", ranksLeft, bossesLeft, headsLeft));
    return holds;
}

}  // namespace

// Exits with 0 when all aims hold without a fault, 1 when an aim fails or the driver reports
// faults, and 2 when an exception ends the run, such as for an argument that is no number.
int main(int argc, char** argv) try {
    launch::DriverOptions options;
    options.skipTutorial = true;
    if (argc > 1) options.seed = std::stoull(argv[1]);
    const int length = argc > 2 ? std::stoi(argv[2]) : 30;
    std::ofstream collections;
    if (argc > 3) collections.open(argv[3]);
    launch::Driver driver(options);
    driver.Do("click SignInAnonymous");

    fmt::print(
        "day  league    arena  rating  rank  medals  ups  deck (head:class)              might  heads  tries  bosses  "
        "coins  "
        "crystals  wings\n");
    std::vector<Day> days;
    for (int number = 1; number <= length; ++number) {
        // Back at noon.
        if (number > 1)
            driver.Restart(1.5 * secondsPerDay - std::fmod(Util::GetCurrentTimeStamp() / 1000, secondsPerDay));
        // A restart starts the dice anew, which would deal the same quests every day.
        Random::Seed(options.seed * 1000 + number);
        days.push_back(PlayDay(driver, number));
        Print(number, days.back());
        // Written after the day's last class-ups, and flushed so that finished days are kept if a
        // later one throws. The might is a factor here: 1.2500 is 25 % in the table.
        if (collections.is_open())
            collections << fmt::format("{} {:.4f} {}\n", number, Player().GetKingHeadBuffResult(), DeckClasses())
                        << std::flush;
    }
    for (const std::string& fault : driver.Faults()) fmt::print("fault: {}\n", fault);
    return Judge(days) && driver.Faults().empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
