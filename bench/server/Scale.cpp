// What a call costs in a small store and in a large one.

#include <fmt/format.h>

#include "Measures.h"
#include "RawDatabase.h"
#include "backend/Backend.h"
#include "backend/accounts/Secrets.h"
#include "rules/Battle.h"
#include "rules/Dice.h"
#include "sandbox/Samples.h"
#include "sandbox/Sandbox.h"

namespace backend::test {
namespace {

constexpr std::int64_t now = 1'800'000'000'000;

// Each player has an account, a whole record and a ranking entry, and uses their uid as their token.
class Population {
public:
    explicit Population(int players) : players(players) {
        Open();
        backend.reset();
        Fill();
        Open();
        // Enough to fill every shelf that these players' ratings reach.
        for (int i = 0; i < 100 * rules::leagueRounds; ++i) {
            const std::string uid = Anyone();
            json result = SampleResult("Somebody", 1 + i % rules::leagueRounds, 690);
            result["playerId"] = uid;
            Time(uid, {"POST", "/api/v1/battle/result", {}, result.dump()});
        }
    }

    std::string Anyone() { return Uid(dice.Below(players)); }

    // In microseconds.
    double Time(const std::string& uid, Request request) {
        request.headers = {{"Authorization", "Bearer " + uid}};
        const Stopwatch watch;
        const Response response = backend->Handle(request);
        if (response.status != 200) throw std::runtime_error(response.body);
        return watch.Seconds() * 1e6;
    }

private:
    static std::string Uid(int number) { return fmt::format("u{:027x}", rules::Dice(number).Next()); }

    void Open() {
        backend.emplace(Options{BuildFolder() / "content", folder.path, "", [] { return now; }});
    }

    void Fill() {
        RawDatabase database(folder.path / "quarnel.db");
        database.Run("PRAGMA journal_mode = OFF");
        database.Run("PRAGMA cache_size = -1000000");
        database.Run("BEGIN");
        const std::string entry = SampleRankingEntry(0).dump();
        for (int i = 0; i < players; ++i) {
            const std::string uid = Uid(i);
            database.Run("INSERT INTO accounts (uid) VALUES (?)", {uid});
            database.Run("INSERT INTO tokens VALUES (?, ?, 0, ?)", {Digest(uid), uid, std::to_string(now)});
            database.Run(R"(INSERT INTO records VALUES ('unique-static-a/UserData', ?, NULL, '"bench"', ?))",
                         {uid, PlayerRecordText(i)});
            database.Run("INSERT INTO records VALUES ('rank/ranklist', ?, ?, '', ?)",
                         {uid, std::to_string(dice.Below(5000)), entry});
        }
        database.Run("COMMIT");
    }

    const int players;
    rules::Dice dice{1};
    TempFolder folder;
    std::optional<Backend> backend;
};

Request Ranking(const std::string&) {
    return {"GET", "/db/rank/ranklist?orderBy=UserDataMin/Medal&last=10"};
}

Request Opponents(const std::string& uid) {
    return {"POST", "/api/v1/battle/load", {}, json{{"playerId", uid}, {"gameMode", 0}}.dump()};
}

Request Save(const std::string& uid) {
    static int coins = 0;
    return {"PUT", "/db/unique-static-a/UserData/" + uid, {}, PlayerRecordText(++coins)};
}

}  // namespace

void MeasureScale() {
    std::array populations{Population(1'000), Population(1'000'000)};
    for (const auto& [name, request] : {std::pair{"ranking", &Ranking}, {"opponents", &Opponents}, {"save", &Save}}) {
        // In turns, so that whatever else the machine is doing weighs on both alike.
        std::vector<double> times[2];
        for (int i = 0; i < 4000; ++i) {
            const std::string uid = populations[i % 2].Anyone();
            times[i % 2].push_back(populations[i % 2].Time(uid, request(uid)));
        }
        const double few = Percentile(times[0], 50);
        const double many = Percentile(times[1], 50);
        fmt::print("{}: median {:.0f} µs with 1,000 players, {:.0f} µs with 1,000,000 ({:.2f} times)\n", name, few,
                   many, many / few);
    }
}

}  // namespace backend::test
