/*
 * Plays the game server's calls as signed-in players and checks the boards, grants, claims, medals
 * and rates that come back, with the rules library as the measure for prices and contents. The
 * GameServer suite runs on both stores; its tests move the fixture's clock to reach the next
 * minute, hour or day. Player::Call makes the requests, and a Request-Id header lets the same call
 * be sent again and be answered from the store. Totals are read back through the operator's
 * Backend::Get, so an effect counted twice or lost shows up as a wrong sum. The last two tests
 * need other settings and build their bots or backend themselves.
 */
#include <fstream>
#include <future>
#include <set>

#include "backend/BackendTest.h"
#include "backend/game/Bots.h"
#include "rules/Battle.h"
#include "rules/Box.h"
#include "rules/HeadTable.h"

namespace backend::test {
namespace {

SUITE_ON_BOTH_STORES(GameServer);

// The answer is an array with one board a round, so round n is at index n - 1.
json Opponents(const Player& player, int mode = 0) {
    return player.Call("battle/load", {{"gameMode", mode}}).body;
}

// A bot's board has no id.
std::string Met(const Player& player, int round, int mode = 0) {
    const json board = Opponents(player, mode).at(round - 1);
    return board["ID"] == "" ? "bot" : board["USER_DATA_MIN"]["NickName"];
}

// The least that the board can have cost.
int GoldSpentOn(const json& board) {
    // Heads get dearer with the number already bought, so `bought` runs on across all units. A
    // unit with ML 3 counts as 1 << 2 = 4 purchases; the leader's units are free.
    int gold = 0;
    int bought = 0;
    std::set<int> poweredUp;
    for (const json& unit : board["PD"]) {
        const bool leader = unit["I"] == board["DD"]["_h"];
        for (int i = 0; !leader && i < 1 << (unit["ML"].get<int>() - 1); ++i) gold += rules::HeadPrice(bought++);
        // Power-ups are paid once for each head, however many units show it.
        if (!poweredUp.insert(unit["I"].get<int>()).second) continue;
        // PL is the level reached, so PL 3 pays the steps from 1 and from 2.
        for (int level = 1; level < unit["PL"]; ++level) gold += rules::PowerUpPrice(level, leader);
    }
    return gold;
}

TEST_P(GameServer, BotsFieldElevenBoardsThatTheirGoldCouldBuy) {
    const Player ann = SignIn("ann");
    // One low rating and one far above any usual one, so that both ends of the bots' range are
    // held to the same budget.
    for (const int rating : {490, 1'000'000}) {
        ann.Put(ann.Record(), {{"MMR", rating}});
        for (int mode = 0; mode <= 3; ++mode) {
            const json boards = Opponents(ann, mode);
            ASSERT_EQ(boards.size(), 11);
            int round = 0;
            int earned = 0;
            int spentBefore = 0;
            for (const json& board : boards) {
                SCOPED_TRACE(board.dump());
                EXPECT_EQ(board["RC"], ++round);
                // Income adds up over the rounds: a board may cost what all rounds so far have
                // paid, not just its own.
                earned += rules::RoundGold(round);
                EXPECT_LE(GoldSpentOn(board), earned);
                // Boards may change between rounds, so a little less than before is allowed, but
                // not a drop of a fifth or more.
                EXPECT_GT(GoldSpentOn(board), spentBefore * 0.8);
                spentBefore = GoldSpentOn(board);

                const json& units = board["PD"];
                // The leader stands on the board once, or twice in mode 1.
                EXPECT_EQ(std::ranges::count_if(units, [&](const json& u) { return u["I"] == board["DD"]["_h"]; }),
                          mode == 1 ? 2 : 1);
                EXPECT_EQ(board.value("BPD", json::array()).size(), mode == 2 ? 3 : 0);
                EXPECT_TRUE(mode != 3 || std::ranges::all_of(units, [](const json& u) { return u["CL"] == 7; }));
                // Sends the bot's board back as a player's result, so bots must keep the same
                // rules that players' boards are checked against.
                EXPECT_EQ(ann.Call("battle/result", {{"gameMode", mode}, {"battleData", board}}).status, 200);
            }
            // Guards the other side of the budget: after eleven rounds more than half of the
            // income must have been spent.
            EXPECT_GT(spentBefore, earned / 2);
        }
    }
    EXPECT_EQ(ann.Call("battle/load", {{"gameMode", 4}}).status, 400);
}

TEST_P(GameServer, BotsFieldEveryCollectableHeadAndNoOther) {
    const auto heads = rules::HeadTable::Load(BuildFolder() / "content");
    std::set<int> collectable;
    for (const rules::Rarity rarity : rules::rarities) {
        for (const rules::HeadInfo* head : heads.Collectable(rarity)) collectable.insert(head->Index);
    }
    const Player ann = SignIn("ann");
    ann.Put(ann.Record(), {{"MMR", 1300}});
    std::set<int> fielded;
    // Heads are drawn at random; 30 runs of 11 boards give 330 boards, enough for each collectable
    // head to turn up.
    for (int run = 0; run < 30; ++run) {
        for (const json& board : Opponents(ann)) {
            for (const json& unit : board["PD"]) fielded.insert(unit["I"].get<int>());
        }
    }
    // Comparing the sets catches both a head that is never fielded and one that should not be.
    EXPECT_EQ(fielded, collectable);
}

TEST_P(GameServer, ABoardMeetsOtherPlayersOfItsModeRoundAndRating) {
    const Player ann = SignIn("ann");
    const Player bob = SignIn("bob");
    json result = SampleResult("Ann", 3);
    // Puts Ann's real uid in both places that carry an id, so that the search further down can
    // show it does not reach Bob.
    result["battleData"]["ID"] = result["battleData"]["USER_DATA_MIN"]["ID"] = ann.uid;
    ASSERT_EQ(ann.Call("battle/result", result).status, 200);
    json empty = SampleResult("Ann", 4);
    // A board without units is accepted as a result, but it must not be served: round 4 gives Bob
    // a bot.
    empty["battleData"]["PD"] = json::array();
    ASSERT_EQ(ann.Call("battle/result", empty).status, 200);

    const json boards = Opponents(bob);
    EXPECT_EQ(boards[2]["PD"], result["battleData"]["PD"]);
    // The id is filled, which marks the board as a player's, yet it is not Ann's own.
    EXPECT_NE(boards[2]["USER_DATA_MIN"]["ID"], "");
    EXPECT_EQ(boards.dump().find(ann.uid), std::string::npos);
    EXPECT_EQ(Met(bob, 4), "bot");
    // The same round in another mode has no player's board.
    EXPECT_EQ(Met(bob, 3, 1), "bot");
    // Ann's is the one stored board of round 3, and she is not matched with herself.
    EXPECT_EQ(Met(ann, 3), "bot");

    SignIn("cat").Call("battle/result", SampleResult("Cat", 3, 600));
    // Cat's board is stored at 600. The rating in Bob's record picks the nearer of the two, and at
    // 5000 neither is near enough, so a bot steps in.
    for (const auto& [rating, name] : {std::pair{500, "Ann"}, {630, "Cat"}, {5000, "bot"}}) {
        bob.Put(bob.Record(), {{"MMR", rating}});
        EXPECT_EQ(Met(bob, 3), name);
    }
}

TEST_P(GameServer, OnlyRecentBoardsAreKept) {
    // Sixteen old boards are followed by sixteen new ones, each from a different player.
    for (int i = 0; i < 32; ++i)
        SignIn(std::to_string(i)).Call("battle/result", SampleResult(i < 16 ? "Old" : "New", 1));
    const Player ann = SignIn("ann");
    // The choice is random, so it is repeated: if old boards were still kept, twenty draws would
    // almost surely meet one.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Met(ann, 1), "New");
}

TEST_P(GameServer, ImpossibleBoardsAreRefused) {
    const Player eve = SignIn("eve");
    // Each fault changes one place of a valid result. The last one puts a copy of the first unit
    // at index 2: its values are allowed, but two units cannot stand in one place.
    const std::pair<const char*, json> faults[] = {
        {"/PD/0/I", 9999},
        {"/PD/0/PX", 0},
        {"/PD/0/PY", 5},
        {"/PD/0/PY", 1.5},
        {"/PD/0/ML", 0},
        {"/PD/0/ML", 1000},
        {"/PD/0/CL", 16},
        {"/PD/0/PL", 6},
        {"/PD/0", nullptr},
        {"/DD/_3", 9999},
        {"/RC", 12},
        {"/MOD", 1},
        {"/PD", "x"},
        {"/USER_DATA_MIN/Region", "Pink"},
        {"/PD/2", SampleResult("", 1)["battleData"]["PD"][0]},
    };
    for (const auto& [where, value] : faults) {
        json result = SampleResult("Eve", 1);
        // Indexing by a JSON pointer replaces the value there, or adds it at the end of an array.
        result["battleData"][json::json_pointer(where)] = value;
        EXPECT_EQ(eve.Call("battle/result", result).status, 400) << where << " = " << value;
    }
    // Had a refused board been stored, it would be the one on offer for round 1.
    EXPECT_EQ(Met(SignIn("ann"), 1), "bot");
}

TEST_P(GameServer, PurchasesGrantWhatWasAskedFor) {
    const Player ann = SignIn("ann");
    // A box's contents depend on the level in the player's record, so the expected coins are
    // worked out for level 20.
    ann.Put(ann.Record(), {{"Level", 20}});
    const auto catalogue = rules::Catalogue::Load(BuildFolder() / "content");
    const json box = ann.Call("purchases/box", {{"productId", "box_gold"}, {"isSummary", true}}).body;
    EXPECT_EQ(box["coin"], rules::ContentsOf(*catalogue.Find("box_gold"), 20).coins);
    EXPECT_EQ(box["productId"], "box_gold");
    EXPECT_EQ(box["isSummary"], true);

    EXPECT_EQ(ann.Call("purchases/card", {{"cardIndex", 302}, {"cardCount", 5}, {"showPopupOnReceive", true}}).body,
              json::parse(R"({"itemType": 2, "showPopupOnReceive": true, "isSummary": false, "coin": 0, "crystal": 0,
                  "wing": 0, "vip": false, "royal": false, "specialCardReward": 0, "card": [{"index": 302, "mt": 5}]})"));
    // The resource types are numbered in the order of this list: 0 is coin and 3 is
    // specialCardReward.
    int type = 0;
    for (const char* resource : {"coin", "crystal", "wing", "specialCardReward"}) {
        EXPECT_EQ(ann.Call("purchases/resource", {{"resourceType", type++}, {"resourceCount", 7}}).body[resource], 7);
    }

    // An unknown product, an unknown card, a negative count, a type past the last one and an
    // amount too large are refused instead of being cut down to something valid.
    for (const json& bad :
         json::parse(R"([["box", {"productId": "nothing"}], ["card", {"cardIndex": 0, "cardCount": 1}],
            ["card", {"cardIndex": 100, "cardCount": -1}], ["resource", {"resourceType": 4, "resourceCount": 1}],
            ["resource", {"resourceType": 0, "resourceCount": 2000000000}]])")) {
        EXPECT_EQ(ann.Call("purchases/" + bad[0].get<std::string>(), bad[1]).status, 400) << bad;
    }
}

TEST_P(GameServer, TheCalendarPaysOnceADayAndStartsOver) {
    const Player ann = SignIn("ann");
    const json days = ann.Call("reward/daily/list").body.at("rewards");
    ASSERT_EQ(days.size(), 28);
    json history = json::array();
    // Thirty claims go round the 28 days and two further, so the restart is tested as well as the
    // first round.
    for (int claim = 0; claim < 30; ++claim) {
        // The 29th claim begins a new round: index 28 % 28 = 0 with an empty history.
        if (claim == 28) history.clear();
        // Each day offers two rewards, and `kind` picks one; the claims take them in turn.
        const json& reward = days[claim % 28][claim % 2];
        EXPECT_EQ(ann.Call("reward/daily/list").body,
                  (json{{"rewards", days}, {"index", claim % 28}, {"history", history}}));

        const Headers id{{"Request-Id", std::to_string(claim)}};
        const json grant = ann.Call("reward/daily/get", {{"kind", claim % 2}}, id).body;
        // Indexed by the reward's type: where in the grant the amount must appear. Type 5 is a
        // box, which is named by its product and has no amount.
        const char* paidAt[] = {"/coin", "/crystal", "/wing", "/specialCardReward", "/card/0/mt", "/productId"};
        EXPECT_EQ(grant.at(json::json_pointer(paidAt[reward["type"].get<int>()])),
                  reward[reward["type"] == 5 ? "productId" : "amount"]);
        history.push_back(claim % 2);

        // Moves to the last millisecond of the same day, so noon on day 20,000 becomes day 20,001
        // less 1 ms. The claim must still be closed then.
        now = (now / day + 1) * day - 1;
        // The same id gives the stored grant again, while a claim without one gets 409.
        EXPECT_EQ(ann.Call("reward/daily/get", {{"kind", claim % 2}}, id).body, grant);
        EXPECT_EQ(ann.Call("reward/daily/get", {{"kind", 0}}).status, 409);
        // The history has grown, but the index stays until the day is over.
        EXPECT_EQ(ann.Call("reward/daily/list").body,
                  (json{{"rewards", days}, {"index", claim % 28}, {"history", history}}));
        // One millisecond more begins the next day. After claim 5 two days are left out, and the
        // calendar still goes on with the next reward instead of starting over.
        now += claim == 5 ? 3 * day : 1;
    }
}

// A device sends a claim that it kept again as one to be answered as before: once the server has forgotten it, or if it
// never came, it is refused and not granted as the day's.
TEST_P(GameServer, AClaimSentAgainIsAnsweredAsBeforeOrRefused) {
    const Player ann = SignIn("ann");
    const Headers first{{"Request-Id", "first"}};
    const json grant = ann.Call("reward/daily/get", {{"kind", 0}}, first).body;
    now += day;
    // Asks for the other kind on purpose: the answer is found by the id, so the grant of kind 0
    // must come back.
    const json again = {{"kind", 1}, {"again", true}};
    EXPECT_EQ(ann.Call("reward/daily/get", again, first).body, grant);
    // The refusal must not use up the day either; the first claim of the loop below is made on
    // this same day.
    EXPECT_EQ(ann.Call("reward/daily/get", again, {{"Request-Id", "never-came"}}).status, 404);
    // Thirty-two newer claims push the first one out of the answers that are kept.
    for (int claim = 0; claim < 32; ++claim, now += day)
        ASSERT_EQ(ann.Call("reward/daily/get", {{"kind", 0}}, {{"Request-Id", std::to_string(claim)}}).status, 200);
    EXPECT_EQ(ann.Call("reward/daily/get", again, first).status, 404);
    // There were 33 claims in all, which is one full round of 28 and 5 of the next.
    EXPECT_EQ(ann.Call("reward/daily/list").body.at("history").size(), 33 % 28);
}

TEST_P(GameServer, RacingClaimsThroughTwoServersPayOnce) {
    const auto otherServer = Open();
    const Player ann = SignIn("ann");
    // Repeated over five days to give the race several chances. The clock moves on after all
    // claims of the day have been answered.
    for (int days = 0; days < 5; ++days, now += day) {
        std::vector<std::future<int>> claims;
        for (int i = 0; i < 12; ++i) {
            // The token came from the first server and is valid at the other, since both use one
            // store.
            const Player racer{i % 2 ? backend.get() : otherServer.get(), ann.uid, ann.token};
            const Headers id{{"Request-Id", fmt::format("{}-{}", days, i)}};
            // Captures copies, because `racer` and `id` go out of scope while the thread may still
            // be running.
            claims.push_back(std::async(std::launch::async, [=] {
                return racer.Call("reward/daily/get", {{"kind", 0}}, id).status;
            }));
        }
        std::map<int, int> statuses;
        for (auto& claim : claims) ++statuses[claim.get()];
        // Each claim has its own id, so none is a repeat: one is paid and the other eleven find
        // the day taken.
        EXPECT_EQ(statuses, (std::map<int, int>{{200, 1}, {409, 11}}));
    }
}

TEST_P(GameServer, MedalsAddUpByRegion) {
    const Player ann = SignIn("ann");
    // 45 is the most that one report may add; 46, a negative count and an unknown region are
    // refused.
    for (const auto& [region, count, status] :
         {std::tuple{2, 3, 200}, {2, 45, 200}, {1, 1, 200}, {2, -1, 400}, {2, 46, 400}, {4, 1, 400}}) {
        EXPECT_EQ(ann.Call("trophy/set", {{"regionId", region}, {"count", count}}).status, status);
    }
    // Blue is 3 + 45 = 48, and the refused reports have added nothing.
    EXPECT_EQ(backend->Get("rank", "RegionMedals").body, R"({"Blue":48,"Red":1})");
}

TEST_P(GameServer, AMedalReportRepeatedUnderItsIdCountsOnce) {
    const Player ann = SignIn("ann");
    const Player bob = SignIn("bob");
    const json report = {{"regionId", 1}, {"count", 20}};
    // The five calls hold three different reports, Ann's a, Ann's b and Bob's a, so 3 * 20 = 60
    // medals count. Ids belong to an account, which is why Bob's a is not a repeat.
    for (const auto& [player, id] : {std::pair{&ann, "a"}, {&ann, "a"}, {&ann, "b"}, {&ann, "b"}, {&bob, "a"}}) {
        EXPECT_EQ(player->Call("trophy/set", report, {{"Request-Id", id}}).status, 200);
    }
    // A daily claim under the same id is a call of another kind.
    EXPECT_EQ(ann.Call("reward/daily/get", {{"kind", 0}}, {{"Request-Id", "b"}}).status, 200);
    // The claim has not replaced the answer kept for the medal report b, so the total stays at 60.
    EXPECT_EQ(ann.Call("trophy/set", report, {{"Request-Id", "b"}}).status, 200);
    EXPECT_EQ(backend->Get("rank", "RegionMedals").body, R"({"Red":60})");
}

// Two devices of one account: each sends again, after the other's calls, what it never heard the answer to.
TEST_P(GameServer, AnAnswerOutlivesTheOtherDevicesLaterCalls) {
    const Player phone = SignIn("ann");
    // A copy has the same uid and token, so to the server both devices are one account.
    const Player tablet = phone;
    const Headers firstDay{{"Request-Id", "phone-day"}};
    const json grant = phone.Call("reward/daily/get", {{"kind", 0}}, firstDay).body;
    now += day;
    ASSERT_EQ(tablet.Call("reward/daily/get", {{"kind", 1}}, {{"Request-Id", "tablet-day"}}).status, 200);
    EXPECT_EQ(phone.Call("reward/daily/get", {{"kind", 0}}, firstDay).body, grant);
    EXPECT_EQ(phone.Call("reward/daily/list").body.at("history"), json::array({0, 1}));

    const json report = {{"regionId", 1}, {"count", 20}};
    // Two of the six reports are repeats, phone-1 and tablet-1, each sent after calls of the other
    // device; the four others make 4 * 20 = 80.
    for (const auto& [device, id] : {std::pair{&phone, "phone-1"},
                                     {&tablet, "tablet-1"},
                                     {&tablet, "tablet-2"},
                                     {&phone, "phone-1"},
                                     {&phone, "phone-2"},
                                     {&tablet, "tablet-1"}}) {
        EXPECT_EQ(device->Call("trophy/set", report, {{"Request-Id", id}}).status, 200);
    }
    EXPECT_EQ(backend->Get("rank", "RegionMedals").body, R"({"Red":80})");
}

// A month of another device's claims, or that many medal reports, is more than any device waits to send again.
TEST_P(GameServer, ThePlayersAnswersAreKeptForAWindowOfEachKind) {
    const Player ann = SignIn("ann");
    const json report = {{"regionId", 1}, {"count", 1}};
    // Sends one report for each id from `from` up to but not including `to`, and gives the total
    // afterwards.
    const auto repeat = [&](int from, int to) {
        for (int id = from; id < to; ++id) ann.Call("trophy/set", report, {{"Request-Id", std::to_string(id)}});
        return json::parse(backend->Get("rank", "RegionMedals").body).at("Red").get<int>();
    };
    ASSERT_EQ(repeat(0, 40), 40);
    // Ids 8 to 39 are the last 32 and still known, so the total does not move.
    EXPECT_EQ(repeat(8, 40), 40);
    // Id 7 has just left the window, so it counts as new: 41.
    EXPECT_EQ(repeat(7, 8), 41);
    // Forgotten answers are deleted from the table and not just passed over.
    EXPECT_LE(CountRows("SELECT count(*) FROM request_answers"), 32);
}

TEST_P(GameServer, WhatAllPlayersShareTakesAnHourlyRateFromEachAccount) {
    // The rates hold for requests that carry the forwarding header, so each counted call sends it.
    const Headers outside{{"X-Forwarded-For", "192.0.2.1"}};
    const auto medals = [&](const Player& player) {
        return player.Call("trophy/set", {{"regionId", 1}, {"count", 45}}, outside).status;
    };
    const auto bossTry = [&](const Player& player) {
        const std::string boss = "common-dynamic/1/BossData/3";
        const Reply read = player.Get(boss);
        json counters = read.body;
        counters["TryCount"] = counters["TryCount"].get<int>() + 1;
        // The boss's write needs two headers, the tag of the state just read and the one that
        // marks it as from outside.
        return player.Put(boss, counters, {{"If-Match", read.etag}, outside[0]});
    };
    const Player ann = SignIn("ann");
    for (int run = 0; run < 30; ++run) {
        ASSERT_EQ(medals(ann), 200);
        ASSERT_EQ(bossTry(ann), 200);
    }
    // Thirty an hour are allowed, counted separately for medals and boss tries: Ann makes all
    // thirty of each before either is refused.
    EXPECT_EQ(medals(ann), 429);
    EXPECT_EQ(bossTry(ann), 429);
    EXPECT_EQ(medals(SignIn("bob")), 200);
    now += hour;
    EXPECT_EQ(bossTry(ann), 200);
    // Thirty reports of Ann's and one of Bob's, 31 * 45 = 1395; the refused one is not in the sum.
    EXPECT_EQ(backend->Get("rank", "RegionMedals").body, R"({"Red":1395})");
}

TEST_P(GameServer, EachAccountHasARateForWhatItAsksInItsOwnName) {
    const Headers outside{{"X-Forwarded-For", "192.0.2.1"}};
    const struct {
        const char* what;
        int perMinute;
        std::function<int(const Player&, const Headers&)> ask;
    } rates[] = {
        {"saves", 300,
         [](const Player& player, const Headers& from) {
             return player.Put(player.Record(), {{"DeviceID", "phone"}}, from);
         }},
        {"boards", 20,
         [](const Player& player, const Headers& from) {
             return player.Call("battle/result", SampleResult("Ann", 3), from).status;
         }},
        {"purchases", 120,
         [](const Player& player, const Headers& from) {
             return player.Call("purchases/resource", {{"resourceType", 0}, {"resourceCount", 7}}, from).status;
         }},
    };
    for (const auto& rate : rates) {
        SCOPED_TRACE(rate.what);
        // A new account for each rate, so that no earlier calls count against it.
        const Player ann = SignIn(std::string("ann-") + rate.what);
        for (int i = 0; i < rate.perMinute; ++i) ASSERT_EQ(rate.ask(ann, outside), 200);
        EXPECT_EQ(rate.ask(ann, outside), 429);
        // The same call without the header passes, although the account's allowance is used up.
        EXPECT_EQ(rate.ask(ann, {}), 200);
        EXPECT_EQ(rate.ask(SignIn(std::string("bob-") + rate.what), outside), 200);
        // A minute later the account may ask again.
        now += minute;
        EXPECT_EQ(rate.ask(ann, outside), 200);
    }
}

// The league ranking's ten, from the bottom up.
json Ranking(const Player& player) {
    return player.Get("rank/ranklist?orderBy=UserDataMin/Medal&last=10").body;
}

TEST_P(GameServer, TheLeaguesBotsFillTheRankingUntilPlayersDo) {
    const Player ann = SignIn("ann");
    const json fresh = Ranking(ann);
    ASSERT_EQ(fresh.size(), 10);
    std::map<std::string, json> ranked;
    // Collects the ten bots by name, to recognise them among the league's boards below.
    for (const json& entry : fresh) {
        const std::string& key = entry[0];
        EXPECT_TRUE(key.starts_with("bot-")) << key;
        // Bots have no summary in the store; they exist in the answers alone.
        EXPECT_EQ(ann.Get("unique-static-a/UserDataMin/" + key).body, nullptr);
        ranked[entry[1]["UserDataMin"]["NickName"]] = entry[1]["UserDataMin"];
    }
    EXPECT_EQ(Ranking(ann), fresh);
    // A second server must come to the same ten, so players see one ranking whichever server
    // answers.
    EXPECT_EQ(Ranking(Player{Open().get(), ann.uid, ann.token}), fresh);

    // Those met in the league are those of the ranking, medals and tier too, whatever the player's own standing.
    const int tenth = fresh[0][1]["UserDataMin"]["Medal"];
    int met = 0;
    for (int run = 0; run < 10; ++run) {
        for (const json& board : Opponents(ann)) {
            const json& bot = board["USER_DATA_MIN"];
            if (!ranked.contains(bot["NickName"])) {
                // A bot met in the league but absent from the ranking may not have more medals
                // than the tenth, or it would belong there.
                EXPECT_LE(bot["Medal"], tenth) << bot;
                continue;
            }
            ++met;
            for (const char* field : {"EmblemData", "Region", "Medal", "Level"}) {
                EXPECT_EQ(bot[field], ranked[bot["NickName"]][field]) << field;
            }
        }
    }
    // Makes sure that the comparison above really ran, and on more than a few boards.
    EXPECT_GT(met, 10);

    // A player climbs among them, and nobody is pushed out by a bot.
    const int ninth = fresh[1][1]["UserDataMin"]["Medal"];
    // One medal more than the ninth puts Ann above it; the tenth drops out, the old ninth becomes
    // the first entry and Ann the second.
    ASSERT_EQ(ann.Put("rank/ranklist/" + ann.uid, SampleRankingEntry(ninth + 1)), 200);
    json climbed = Ranking(ann);
    ASSERT_EQ(climbed.size(), 10);
    EXPECT_EQ(climbed[1][0], ann.uid);
    EXPECT_EQ(climbed[0], fresh[1]);
    // The store holds Ann's entry alone: the bots are added when the ranking is read.
    EXPECT_EQ(json::parse(backend->Get("rank", "ranklist").body), (json{{ann.uid, SampleRankingEntry(ninth + 1)}}));

    // Their medals move from one day to the next.
    now += day;
    const json tomorrow = Ranking(ann);
    EXPECT_NE(tomorrow, climbed);
    EXPECT_TRUE(
        std::ranges::is_sorted(tomorrow, {}, [](const json& entry) { return entry[1]["UserDataMin"]["Medal"]; }));

    // A bot that the operator has stored stands there once.
    const std::string stored = fresh[5][0];
    // Stores one bot under its own key, where the stored entry and the added one could both
    // appear.
    ASSERT_EQ(backend->Put("rank", "ranklist/" + stored, fresh[5][1].dump()).status, 200);
    const json ranking = Ranking(ann);
    EXPECT_EQ(std::ranges::count_if(ranking, [&](const json& entry) { return entry[0] == stored; }), 1) << ranking;

    json players;
    // Ten players with 0 to 9 medals are enough to remove all bots, however many medals those
    // have.
    for (int i = 0; i < 10; ++i) players[fmt::format("u{}", i)] = SampleRankingEntry(i);
    ASSERT_EQ(backend->Put("rank", "ranklist", players.dump()).status, 200);
    for (const json& entry : Ranking(ann)) EXPECT_FALSE(entry[0].get<std::string>().starts_with("bot-")) << entry;
}

TEST(RankingBots, StayOutWhenTheOperatorSaysSo) {
    const std::filesystem::path content = BuildFolder() / "content";
    const auto heads = rules::HeadTable::Load(content);
    std::stringstream shipped;
    shipped << std::ifstream(content / "server/bots.yaml").rdbuf();
    const std::string text = shipped.str();
    const std::size_t best = text.find("ranking: {best: ");
    ASSERT_NE(best, std::string::npos);
    const TempFolder folder;
    // Copies the shipped settings with one change: whatever stands between "best: " and the next
    // comma becomes 0.
    folder.Write("bots.yaml", text.substr(0, best) + "ranking: {best: 0" + text.substr(text.find(',', best)));

    // Shows first that the shipped settings do rank bots, so that the empty result below comes
    // from the change.
    EXPECT_FALSE(Bots(content / "server/bots.yaml", heads).Ranking(day).empty());
    const Bots unranked(folder.path / "bots.yaml", heads);
    EXPECT_TRUE(unranked.Ranking(day).empty());
    // They are still met in the league, with medals of their own.
    rules::Dice dice(1);
    for (const Board& board : unranked.League(Mode::Normal, {}, day, dice)) {
        EXPECT_GT(board.summary["Level"], 0) << board.summary;
        EXPECT_TRUE(board.summary["Medal"].is_number_integer()) << board.summary;
    }
}

TEST(SeededBackend, RepeatsItsRollsButNotItsSecrets) {
    // Each run has an empty folder, the same fixed clock and the seed 7, so whatever differs
    // between two runs does not come from the seed.
    const auto play = [] {
        const TempFolder folder;
        Backend backend({BuildFolder() / "content", folder.path, "", [] { return day; }, 7});
        const Player ann = Player::SignIn(backend, "ann");
        return std::pair(json{ann.uid, Opponents(ann), ann.Call("purchases/box", {{"productId", "box_gold"}}).body},
                         ann.token);
    };
    const auto first = play();
    const auto second = play();
    EXPECT_EQ(first.first, second.first);
    // Tokens must not follow from the seed, or whoever knows it could work out a player's token.
    EXPECT_NE(first.second, second.second);
}

}  // namespace
}  // namespace backend::test
