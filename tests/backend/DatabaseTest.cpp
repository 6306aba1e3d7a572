/*
 * Runs whole backends over real stores and checks what their records, rankings, watches, stamps
 * and layout upgrades do with good, bad and competing requests. Player sends signed requests and
 * is held to a player's rights, while direct calls of Backend::Put and Get act as the operator.
 * The Database suite uses the fixture's backend and clock, and its steps build on the state that
 * earlier steps of the same test left. Where a test replaces `backend`, a Player still points at
 * the old one and must be given the new pointer before its next call. The plain tests at the end
 * own their folder or cluster, because they edit the SQLite file directly or stop the database
 * server.
 */
#include <sqlite3.h>

#include <climits>
#include <fstream>
#include <future>

#include "backend/BackendTest.h"

namespace backend::test {
namespace {

// The store's name ends each test's name, as in Database.BadBodiesChangeNothing/sqlite, so a
// filter can pick one store.
SUITE_ON_BOTH_STORES(Database);

// Tells seeding an empty store from seeding at each start: the operator edits one seeded node and
// deletes another, and both changes must survive a second start.
TEST_P(Database, AnEmptyStoreIsSeededOnce) {
    Player ann = SignIn("ann");
    EXPECT_EQ(ann.Get("index/NewVersionData/LatestVersion").body, "1.0.21");
    EXPECT_EQ(ann.Get("common-static/RemoteBalance/10/Index").body, 11);
    EXPECT_EQ(ann.Get("common-dynamic/1/BossData/7/BossIndex").body, 7);
    EXPECT_EQ(ann.Get("common-static/Message/Mail/0/Id").body, "common-static-mail-tutorialEnd");
    EXPECT_EQ(ann.Get("common-static/Message/Notice/0/JSONBody").body.size(), 5);

    backend->Put("index", "NewVersionData/LatestVersion", R"("1.1.0")");
    backend->Put("common-static", "Message", "null");
    // The new backend opens the store while the old one still runs; the old one is destroyed by
    // the assignment.
    backend = Open();
    // Player holds a plain pointer, which would otherwise point to the destroyed backend.
    ann.backend = backend.get();
    EXPECT_EQ(ann.Get("index/NewVersionData/LatestVersion").body, "1.1.0");
    // A seed that looked at single nodes would have put the deleted messages back.
    EXPECT_EQ(ann.Get("common-static/Message").body, nullptr);
}

TEST_P(Database, AWriteReplacesItsNodeAtAnyDepth) {
    const Player ann = SignIn("ann");
    // A path inside a record needs the record to exist; a write to the whole record creates it, as
    // the first step below does.
    EXPECT_EQ(ann.Put(ann.Record() + "/Coin", 1), 409);
    // Each step gives the path below the record, the value written there and the whole record
    // expected afterwards. Nulls, empty arrays and empty objects are not kept, so `a` vanishes
    // with its three children while the empty string `e` stays. Writing {} to /Quest/1/x removes x
    // and then its emptied parent, leaving [1]. Index 2 then gives [1, null, 3], but index
    // 99999999999 turns the array into an object with the keys 0, 2 and 99999999999.
    const struct {
        const char *node, *value, *record;
    } steps[] = {
        {"", R"({"Quest": [1, 2], "a": {"b": [], "c": {}, "d": null}, "e": ""})", R"({"Quest": [1, 2], "e": ""})"},
        {"//Quest//1/", R"({"x": "\u0000é"})", R"({"Quest": [1, {"x": "\u0000é"}], "e": ""})"},
        {"/Quest/1/x", "{}", R"({"Quest": [1], "e": ""})"},
        {"/Quest/2", "3", R"({"Quest": [1, null, 3], "e": ""})"},
        {"/Quest/99999999999", "4", R"({"Quest": {"0": 1, "2": 3, "99999999999": 4}, "e": ""})"},
        {"", R"({"DeviceID": "d", "a": {"Mail": [null]}})", R"({"DeviceID": "d"})"},
        {"", R"({"e": 1})", R"({"e": 1})"},
        {"/e/f/0", "false", R"({"e": {"f": [false]}})"},
        {"/e", "null", "null"},
    };
    for (const auto& step : steps) {
        // Stops at the first refusal, since each later step starts from the record that this one
        // leaves.
        ASSERT_EQ(ann.Put(ann.Record() + step.node, json::parse(step.value)), 200) << step.node;
        EXPECT_EQ(ann.Get(ann.Record()).body, json::parse(step.record)) << step.node;
    }
}

// Ann's nodes are tried under many spellings by another signed-in player, through a read, a write
// and a watch each, because all three take a path and must come to the same verdict.
TEST_P(Database, NoSpellingReachesAnotherPlayersNodes) {
    const Player ann = SignIn("ann");
    const Player eve = SignIn("eve");
    const json secret{{"DeviceID", "secret"}};
    for (const std::string parent :
         {"unique-static-a/UserData", "unique-static-a/ShopData", "index/UserList",
          "unique-static-a/NewReward/RewardData", "unique-static-a/NewReward/PremiumRewardData"}) {
        const std::string hers = parent + "/" + ann.uid;
        const std::string mine = parent + "/" + eve.uid;
        // The owner's own write must succeed first, or the refusals below would prove nothing
        // about who is asking.
        ASSERT_EQ(ann.Put(hers, secret), 200);
        // The spellings cover children, doubled and encoded slashes, an encoded letter (%75 is u,
        // the first letter of a uid here), dot segments plain and encoded, an encoded zero byte, a
        // longer uid, and the parents up to the root, which would give away her node along with
        // the rest.
        for (const std::string& node :
             {hers, hers + "/DeviceID", "/" + parent + "//" + ann.uid + "/", parent + "%2F" + ann.uid,
              parent + "/%75" + ann.uid.substr(1), mine + "/../" + ann.uid, mine + "/%2e%2e/" + ann.uid,
              mine + "%00/../" + ann.uid, mine + "x", parent, parent + "?orderBy=$key&last=10",
              parent.substr(0, parent.find('/')), std::string()}) {
            for (const int status :
                 {eve.Get(node).status, eve.Put(node, {{"DeviceID", "mine"}}), Watcher(eve, node).Status()}) {
                // Either refusal will do: 400 where the path itself is not accepted, 403 where it
                // leads to nodes that are not Eve's.
                EXPECT_TRUE(status == 403 || status == 400) << node << " gave " << status;
            }
        }
        // A write that was refused but still landed would show here.
        EXPECT_EQ(ann.Get(hers).body, secret);
    }

    // Summaries differ from the nodes above: other players may read them, but still not write
    // them.
    const std::string summary = "unique-static-a/UserDataMin/" + ann.uid;
    ASSERT_EQ(ann.Put(summary, SampleSummary()), 200);
    EXPECT_EQ(eve.Get(summary).body, SampleSummary());
    // The value is one that Ann's summary has just accepted, so there the 403 is about the writer
    // and not the shape.
    for (const std::string& node :
         std::vector<std::string>{summary, "rank/ranklist/" + ann.uid, "index/NewVersionData", "common-static/Message",
                                  "common-dynamic/1/BossData", "unique-dynamic-a/x"}) {
        EXPECT_EQ(eve.Put(node, SampleSummary()), 403) << node;
    }
    EXPECT_EQ(eve.Get("rank/ranklist").status, 403);
    // Ten entries are the most that a player may ask for; the same query with last=10 is answered
    // in the ranking tests.
    EXPECT_EQ(eve.Get("rank/ranklist?orderBy=$key&last=11").status, 403);
    EXPECT_EQ(eve.Call("battle/load", {{"gameMode", 0}, {"playerId", ann.uid}}).status, 403);
}

// Sends each bad body twice, once as the value of a child and once embedded in a whole record, so
// that both ways of writing are held to the same checks.
TEST_P(Database, BadBodiesChangeNothing) {
    const Player ann = SignIn("ann");
    // Gives `depth` arrays around a string that itself holds three brackets and an escaped quote.
    // At depth 32 a count that did not skip strings would reach 35 and refuse a body that is
    // within the limit.
    const auto nested = [](int depth) { return std::string(depth, '[') + "\"[[\\\"[\"" + std::string(depth, ']'); };
    const auto put = [&](const std::string& body) {
        return ann.Send(ann.Signed("PUT", "/db/" + ann.Record() + "/x", body)).status;
    };
    // Large enough that another 100,000 characters no longer fit beside it, which the second 413
    // below relies on.
    const json record{{"Big", std::string(200'000, 'a')}};
    ASSERT_EQ(ann.Put(ann.Record(), record), 200);
    // The explicit length 3 keeps the zero byte and the x after it; without it the string would
    // end at the zero and be the valid body 1.
    for (const std::string& body :
         std::vector<std::string>{"", "{", "1 2", "1e999", "\"\xff\"", {"1\0x", 3}, nested(33), nested(100'000)}) {
        EXPECT_EQ(put(body), 400) << body.substr(0, 40);
        const std::string whole = R"({"DeviceID": "d", "x": )" + body + "}";
        EXPECT_EQ(ann.Send(ann.Signed("PUT", "/db/" + ann.Record(), whole)).status, 400) << body.substr(0, 40);
    }
    // Valid JSON, as leading spaces are allowed, so the one byte above the limit is the sole
    // reason to refuse it.
    EXPECT_EQ(put(std::string(maxBodyBytes, ' ') + "1"), 413);
    // A body of twice this size was accepted above, so what is refused here is the size that the
    // record would grow to.
    EXPECT_EQ(put(json(std::string(100'000, 'b')).dump()), 413);
    EXPECT_EQ(ann.Get(ann.Record()).body, record);
    // The deepest nesting that is accepted; 33 was refused above.
    EXPECT_EQ(put(nested(32)), 200);
}

// Sequence numbers order the writes of one sign-in: after 10, a delayed 9 gets 409 and the record
// keeps the coins of 10.
TEST_P(Database, AWriteCannotLandAfterItsSuccessor) {
    Player ann = SignIn("ann");
    EXPECT_EQ(ann.Put(ann.Record(), {{"Coin", 10}}, {{"Sequence", "10"}}), 200);
    EXPECT_EQ(ann.Put(ann.Record(), {{"Coin", 9}}, {{"Sequence", "9"}}), 409);
    EXPECT_EQ(ann.Get(ann.Record() + "/Coin").body, 10);
    // A new sign-in counts from the start again, so 1 is accepted although the store has already
    // seen 10.
    ann = SignIn("ann");
    EXPECT_EQ(ann.Put(ann.Record(), {{"Coin", 1}}, {{"Sequence", "1"}}), 200);
}

// What a device kept and sends again, under this sign-in or a later one, after the store took a later write of the
// account: the stamp says which is later, whatever the path or the sign-in that sends it.
TEST_P(Database, AStampedWriteOlderThanWhatChangedTheRecordLastChangesNothing) {
    Player ann = SignIn("ann");
    const std::string coin = ann.Record() + "/Coin";
    // Writes the coin through its own path or through the whole record, depending on `node`. A
    // null stamp sends no header at all.
    const auto put = [&](const std::string& node, int value, const char* stamp) {
        return ann.Put(node == coin ? node : ann.Record(), node == coin ? json(value) : json{{"Coin", value}},
                       stamp ? Headers{{"Stamp", stamp}} : Headers{});
    };
    // A stamp reads as sign-in, dot, write, and is compared in that order. During the first
    // sign-in 1.1 is older than 1.2 and gets 412, while an equal 1.2 is taken, as a repeated send
    // needs. 0.9 and 2.1 name sign-ins that are not there, and 1 and 1.x are malformed, so those
    // get 400.
    const struct {
        std::string node;
        const char* stamp;
        int status;
        int coin;
    } steps[] = {
        {ann.Record(), "1.2", 200, 2},
        {ann.Record(), "1.1", 412, 2},
        {coin, "1.1", 412, 2},
        {coin, "1.2", 200, 5},
        // Without a stamp, from a device of the build before.
        {coin, nullptr, 200, 6},
        {ann.Record(), "1.3", 200, 7},
        {ann.Record(), "0.9", 400, 7},
        {ann.Record(), "2.1", 400, 7},
        {ann.Record(), "1", 400, 7},
        {ann.Record(), "1.x", 400, 7},
    };
    // Raised before each send, so step n writes n + 1: the fourth step writes 5. A refused write
    // thus always differs from the coin that must remain.
    int value = 1;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.stamp ? step.stamp : "none");
        EXPECT_EQ(put(step.node, ++value, step.stamp), step.status);
        EXPECT_EQ(ann.Get(coin).body, step.coin);
    }

    // An unstamped write of a later sign-in is later than whatever the earlier one kept; an operator's says nothing.
    ann = SignIn("ann");
    // Sent under the second sign-in without a stamp, it still counts as later than all of 1.x, so
    // 1.9 is refused on the next line.
    ASSERT_EQ(put(coin, 10, nullptr), 200);
    EXPECT_EQ(put(ann.Record(), 11, "1.9"), 412);
    // The operator's write changes the coin but not the record's stamp, so 2.0 is still accepted
    // after it.
    ASSERT_EQ(backend->Put("unique-static-a", "UserData/" + ann.uid + "/Coin", "12").status, 200);
    EXPECT_EQ(put(coin, 13, "2.0"), 200);
    EXPECT_EQ(put(ann.Record(), 14, "1.9"), 412);
    // Deleting the record obeys the stamps as well: 1.9 is too old, and 2.1 below is later than
    // the 2.0 stored last.
    EXPECT_EQ(ann.Send(ann.Signed("PUT", "/db/" + ann.Record(), "null", {{"Stamp", "1.9"}})).status, 412);
    EXPECT_EQ(ann.Get(coin).body, 13);
    EXPECT_EQ(ann.Send(ann.Signed("PUT", "/db/" + ann.Record(), "null", {{"Stamp", "2.1"}})).status, 200);
    EXPECT_EQ(ann.Get(coin).body, nullptr);

    // The shared records are written by many accounts, whose stamps do not compare.
    const Player bea = SignIn("bea");
    const std::string counters = "common-dynamic/1/BossData/7";
    // The cast gives both list elements one type; `ann` is not const and `bea` is, so their
    // addresses differ in type and the list's type could not be deduced.
    for (const Player* player : {static_cast<const Player*>(&ann), &bea}) {
        const Reply read = player->Get(counters);
        json next = read.body;
        next["TryCount"] = next.value("TryCount", 0) + 1;
        // Bea's 1.1 comes after Ann's 2.9 and must still be accepted; the If-Match tag is what
        // orders writes to shared counters.
        const char* stamp = player == &ann ? "2.9" : "1.1";
        EXPECT_EQ(player->Put(counters, next, {{"If-Match", read.etag}, {"Stamp", stamp}}), 200) << stamp;
    }
}

// Players send their whole record, ban fields included, so the backend puts its own values in
// place of theirs instead of refusing the save.
TEST_P(Database, OnlyAnOperatorChangesABan) {
    const Player ann = SignIn("ann");
    const auto ban = [&](const char* field, const char* value) {
        return backend->Put("unique-static-a", "UserData/" + ann.uid + "/" + field, value).status;
    };
    // What Ann's write is expected to become: her `true` and "mine" are replaced, and the coin is
    // kept.
    const json clean{{"Banned", false}, {"BanReason", ""}, {"Coin", 1}};
    ASSERT_EQ(ann.Put(ann.Record(), {{"Banned", true}, {"BanReason", "mine"}, {"Coin", 1}}), 200);
    EXPECT_EQ(ann.Get(ann.Record()).body, clean);

    // The first body spells the a of a second Banned as an escape, so the key appears twice, the
    // later one true. The second gives an array and nests another Banned deeper. They go out as
    // raw text, since a json object could not hold the same key twice.
    for (const char* disguised : {R"({"DeviceID": "d", "Banned": false, "B\u0061nned": true})",
                                  R"({"DeviceID": "d", "Banned": [true], "Inner": {"Banned": false}})"}) {
        ASSERT_EQ(ann.Send(ann.Signed("PUT", "/db/" + ann.Record(), disguised)).status, 200);
        EXPECT_EQ(ann.Get(ann.Record() + "/Banned").body, false) << disguised;
    }

    ASSERT_EQ(ban("BanReason", R"("cheating")"), 200);
    // A save that still carries the old empty reason must not wipe out the operator's; the read
    // further down finds "cheating".
    ASSERT_EQ(ann.Put(ann.Record(), clean), 200);
    ASSERT_EQ(ban("Banned", "true"), 200);
    // Signing in again does not lift a ban: reading still works, while saves, deletion and game
    // calls that change something get 403.
    const Player again = SignIn("ann");
    EXPECT_EQ(again.Put(ann.Record(), clean), 403);
    // If the deletion were allowed, the player could remove the ban together with the record.
    EXPECT_EQ(again.Put(ann.Record(), nullptr), 403);
    EXPECT_EQ(again.Call("trophy/set", {{"regionId", 1}, {"count", 1}}).status, 403);
    EXPECT_EQ(again.Get(ann.Record()).body, (json{{"Banned", true}, {"BanReason", "cheating"}, {"Coin", 1}}));

    ASSERT_EQ(ban("Banned", "false"), 200);
    EXPECT_EQ(again.Put(ann.Record(), clean), 200);
}

// The operator can set the ban fields before the player has saved anything, and they must bind
// from then on.
TEST_P(Database, TheDocumentedBanHoldsForAPlayerWithNoRecord) {
    const Player eve = SignIn("eve");
    // Succeeds before the ban, so the 403 for the identical write below can come from nothing
    // else.
    ASSERT_EQ(eve.Put("rank/ranklist/" + eve.uid, SampleRankingEntry(INT_MAX)), 200);
    ASSERT_EQ(backend->Put("unique-static-a", "UserData/" + eve.uid + "/BanReason", R"("BAN_Cheating")").status, 200);
    ASSERT_EQ(backend->Put("unique-static-a", "UserData/" + eve.uid + "/Banned", "true").status, 200);
    EXPECT_EQ(eve.Put("rank/ranklist/" + eve.uid, SampleRankingEntry(INT_MAX)), 403);
    EXPECT_EQ(eve.Put(eve.Record(), {{"Coin", 1}}), 403);
    // Just the ban fields may be written without a record; any other field gets the 409 that a
    // player would get.
    EXPECT_EQ(backend->Put("unique-static-a", "UserData/" + eve.uid + "/Coin", "1").status, 409);

    ASSERT_EQ(backend->Put("unique-static-a", "UserData/" + eve.uid + "/Banned", "false").status, 200);
    ASSERT_EQ(eve.Put(eve.Record(), {{"Coin", 1}}), 200);
    // The reason was kept apart from the missing record and joins the first save, even though the
    // ban has been lifted by then.
    EXPECT_EQ(eve.Get(eve.Record()).body, (json{{"BanReason", "BAN_Cheating"}, {"Coin", 1}}));
}

// With `create` off, a mistyped folder or an empty database must give an error rather than a new
// store that looks like lost data.
TEST_P(Database, AnOperatorsCommandNeedsAStoreThatIsThere) {
    Options options{BuildFolder() / "content", folder.path / "mistyped",
                    postgres.empty() ? "" : SharedCluster().NewDatabase()};
    options.create = false;
    // Tried twice, because a first attempt that left something behind would let the second one
    // find a store.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            // The braces matter: with parentheses this statement would declare a new variable
            // named `options`.
            Backend{options};
            ADD_FAILURE() << "opened a store that is not there";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("holds no store"), std::string::npos) << error.what();
        }
    }
    EXPECT_FALSE(std::filesystem::exists(options.data));

    const Player ann = SignIn("ann");
    ASSERT_EQ(ann.Put(ann.Record(), {{"Coin", 3}}), 200);
    // Now the options lead to the store that the fixture's backend is serving, and a second
    // backend may open it beside the first.
    options.data = folder.path;
    options.postgres = postgres;
    EXPECT_EQ(Backend(options).Get("unique-static-a", "UserData/" + ann.uid + "/Coin").body, "3");
}

TEST_P(Database, MalformedSummariesAreRefused) {
    const Player ann = SignIn("ann");
    const std::string entry = "rank/ranklist/" + ann.uid;
    ASSERT_EQ(ann.Put(entry, SampleRankingEntry(3)), 200);
    // Each fault is merged into a valid summary, so it is the one reason for the 400.
    for (const json& fault :
         json::parse(R"([{"Level": 0}, {"Level": 60}, {"Medal": -1}, {"Medal": "9"}, {"Medal": 1e10},
            {"Region": "Pink"}, {"NickName": null}, {"NickName": "a\nb"}, {"ID": "somebody"}, {"EmblemData": 1},
            {"EmblemData": {"EmblemIcon": null}}])")) {
        json summary = SampleSummary();
        // In a merge patch null removes a key, so the NickName and EmblemIcon faults test missing
        // fields, not null ones.
        summary.merge_patch(fault);
        EXPECT_EQ(ann.Put("unique-static-a/UserDataMin/" + ann.uid, summary), 400) << fault;
        // The copy of the summary inside a ranking entry passes the same checks; otherwise the
        // ranking would be a way round them.
        EXPECT_EQ(ann.Put(entry + "/UserDataMin", summary), 400) << fault;
    }
    EXPECT_EQ(ann.Get(entry).body, SampleRankingEntry(3));
}

TEST_P(Database, RankingsGiveTheLastTenInAscendingOrder) {
    const Player ann = SignIn("ann");
    const auto keys = [&](const std::string& query) {
        std::string result;
        // A query answers with an array of [key, entry] pairs, because an object would not keep
        // the order.
        for (const json& pair : ann.Get("rank/ranklist/?" + query).body) result += pair[0].get<std::string>() + " ";
        return result;
    };
    // Read by key, an empty ranking stays empty; the league's bots appear when it is read by
    // medals.
    EXPECT_EQ(ann.Get("rank/ranklist?orderBy=$key&last=10").body, json::array());

    json entries{{"B", SampleRankingEntry(50)}, {"a", SampleRankingEntry(50)}};
    // Keys 1 to 8 get 104 down to 97 medals; 9, 10 and 11 tie at 50 with B and a.
    for (int key = 1; key <= 11; ++key) entries[std::to_string(key)] = SampleRankingEntry(key < 9 ? 105 - key : 50);
    ASSERT_EQ(backend->Put("rank", "ranklist", entries.dump()).status, 200);
    EXPECT_EQ(json::parse(backend->Get("rank", "").body).at("ranklist"), entries);
    // Ascending by medals, the last ten are the eight leaders, 97 to 104, preceded by two of the
    // five ties. Ties go by key, numbers before text and capitals before small letters, so B and a
    // come last among them and are the two that remain.
    EXPECT_EQ(keys("orderBy=%2FUserDataMin%2FMedal&last=10"), "B a 8 7 6 5 4 3 2 1 ");
    // Number keys sort by value, so 10 follows 9 and not 1. Of the thirteen keys, 1, 2 and 3 fall
    // outside the last ten.
    EXPECT_EQ(keys("orderBy=%24key&last=10"), "4 5 6 7 8 9 10 11 B a ");

    backend->Put("rank", "ranklist", "null");
    ASSERT_EQ(ann.Put("rank/ranklist/" + ann.uid, SampleRankingEntry(1)), 200);
    EXPECT_EQ(keys("orderBy=$key&last=10"), ann.uid + " ");
}

TEST_P(Database, RacingBossCountsAreAllKept) {
    const std::string boss = "common-dynamic/1/BossData/3";
    std::vector<std::future<void>> players;
    for (int i = 0; i < 8; ++i) {
        // The sign-in in the capture runs on the test's own thread, so just the counting is raced.
        players.push_back(std::async(std::launch::async, [&, player = SignIn(std::to_string(i))] {
            // A 412 means that another player wrote in between, so the count is read anew. Without
            // If-Match two players could both read 3 and both write 4, and one try would be lost.
            for (int status = 412; status == 412;) {
                Reply read = player.Get(boss);
                read.body["TryCount"] = read.body["TryCount"].get<int>() + 1;
                status = player.Put(boss, read.body, {{"If-Match", read.etag}});
            }
        }));
    }
    // Destroying a future from std::async waits for its thread, so all eight counts are in before
    // the next read.
    players.clear();

    const Player ann = SignIn("ann");
    const Reply read = ann.Get(boss);
    EXPECT_EQ(read.body["TryCount"], 8);
    const auto write = [&](const char* change, const std::string& etag) {
        json counters = read.body;
        counters.merge_patch(json::parse(change));
        return ann.Put(boss, counters, {{"If-Match", etag}});
    };
    // With 8 tries stored, 10 skips one, a success and the beaten flag may not come one without
    // the other, and the last change alters the boss's index. An outdated tag gives 412 even for
    // these, so a device that is merely late is told to read again.
    for (const char* cheat :
         {R"({"TryCount": 10})", R"({"SuccessCount": 1})", R"({"Beat": true})", R"({"TryCount": 9, "BossIndex": 4})"}) {
        EXPECT_EQ(write(cheat, read.etag), 403) << cheat;
        EXPECT_EQ(write(cheat, "\"old\""), 412) << cheat;
    }
    // A correct step from 8 to 9 is still refused when the tag is empty, since nothing shows which
    // state it was counted from.
    EXPECT_EQ(write(R"({"TryCount": 9})", ""), 403);
    EXPECT_EQ(write(R"({"SuccessCount": 1, "Beat": true})", read.etag), 200);
}

TEST_P(Database, ABossCountKeepsWhatAnOperatorPublishedBesideIt) {
    const std::string boss = "common-dynamic/1/BossData/3";
    ASSERT_EQ(backend->Put("common-dynamic", "1/BossData/3/MostDamage", "500").status, 200);
    const Player ann = SignIn("ann");
    // The first write leaves out MostDamage and the second sends its own 9; both are accepted, and
    // the operator's 500 outlasts both.
    for (const char* change : {R"({"TryCount": 1})", R"({"SuccessCount": 1, "Beat": true, "MostDamage": 9})"}) {
        // The game writes the four counters alone.
        const Reply read = ann.Get(boss);
        json counters{{"BossIndex", 3},
                      {"TryCount", read.body["TryCount"]},
                      {"SuccessCount", read.body["SuccessCount"]},
                      {"Beat", read.body["Beat"]}};
        counters.merge_patch(json::parse(change));
        EXPECT_EQ(ann.Put(boss, counters, {{"If-Match", read.etag}}), 200) << change;
    }
    EXPECT_EQ(ann.Get(boss).body,
              (json{{"BossIndex", 3}, {"TryCount", 1}, {"SuccessCount", 1}, {"Beat", true}, {"MostDamage", 500}}));
}

// The key is the time of the clear in milliseconds. Four minutes back is accepted once; the same
// key again, a key almost five minutes ahead or more, and a boss that does not exist get 403.
TEST_P(Database, ABossClearTakesANewKeyNearThePresent) {
    const Player ann = SignIn("ann");
    const auto clear = [&](int boss, Millis time) {
        return ann.Put(fmt::format("common-dynamic/1/BossRankData/{}/{}", boss, time), SampleRankingEntry(1));
    };
    EXPECT_EQ(clear(2, now - 4 * minute), 200);
    EXPECT_EQ(clear(2, now - 4 * minute), 403);
    EXPECT_EQ(clear(2, now + 6 * minute), 403);
    EXPECT_EQ(clear(2, now + 290'000), 403);
    EXPECT_EQ(clear(8, now), 403);
    EXPECT_EQ(ann.Get("common-dynamic/1/BossRankData/2?orderBy=$key&last=10").body,
              json::array({json::array({std::to_string(now - 4 * minute), SampleRankingEntry(1)})}));
}

TEST_P(Database, ABossKeepsEachPlayersNewestClearAndOnlyWhatItsQueriesReach) {
    const std::string clears = "common-dynamic/1/BossRankData/2";
    const auto clear = [&](const Player& player, Millis time, int medals) {
        return player.Put(fmt::format("{}/{}", clears, time), SampleRankingEntry(medals));
    };
    // Reads as a separate player, so the result does not depend on who made the clears.
    const auto keys = [&](const char* order) {
        std::vector<Millis> found;
        for (const json& pair : SignIn("reader").Get(clears + "?orderBy=" + order + "&last=10").body)
            found.push_back(std::stoll(pair[0].get<std::string>()));
        return found;
    };
    const Player ann = SignIn("ann");
    ASSERT_EQ(clear(ann, now - 4 * minute, 900), 200);
    // Thirteen clears by one player leave the newest alone; the older one goes although it had 900
    // medals.
    for (int i = 0; i < 12; ++i) ASSERT_EQ(clear(ann, now - 3 * minute + i, 1), 200);
    EXPECT_EQ(keys("$key"), std::vector<Millis>{now - 3 * minute + 11});

    const Player champion = SignIn("champion");
    ASSERT_EQ(clear(champion, now - 4 * minute, 900), 200);
    for (int i = 0; i < 12; ++i) ASSERT_EQ(clear(SignIn(std::to_string(i)), now - 2 * minute + i, 1), 200);
    std::vector<Millis> newest;
    // Of the twelve new players' clears, the first two fall outside the ten newest, together with
    // those of Ann and the champion.
    for (int i = 2; i < 12; ++i) newest.push_back(now - 2 * minute + i);
    EXPECT_EQ(keys("$key"), newest);
    // The champion's clear is too old for the query by key, yet it must be kept for the query by
    // medals, where it comes last as the highest.
    EXPECT_EQ(keys("UserDataMin/Medal").back(), now - 4 * minute);

    // Nobody's clear makes way for another's, however many medals it claims.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(clear(SignIn(fmt::format("fake{}", i)), now - i * 1000, INT_MAX), 200);
    // substr(15) cuts off "common-dynamic/", because the operator's call takes the root and the
    // rest of the path apart.
    const json stored = json::parse(backend->Get("common-dynamic", clears.substr(15)).body);
    // One each for Ann, the champion, the twelve and the twenty: 1 + 1 + 12 + 20 = 34.
    EXPECT_EQ(stored.size(), 34);
    EXPECT_TRUE(stored.contains(std::to_string(now - 3 * minute + 11)));
    // The twenty lie one second apart, so the ten newest reach back nine seconds.
    EXPECT_EQ(keys("$key").front(), now - 9 * 1000);
}

// Watches a single field while it is changed by writes to the whole record, to the field itself
// through another server, and to the node that holds all records.
TEST_P(Database, AWatchSeesEachChangeHoweverItWasWritten) {
    const Player ann = SignIn("ann");
    Watcher watcher(ann, ann.Record() + "/DeviceID");
    ann.Put(ann.Record(), {{"DeviceID", "phone"}});
    // Waiting here makes sure that "phone" has been reported before the next value can replace it.
    watcher.ReportsUpTo("phone");
    // Changes the coin and leaves the watched value alone, so it must add no report; the final
    // list has "phone" once.
    ann.Put(ann.Record(), {{"DeviceID", "phone"}, {"Coin", 1}});

    const auto otherServer = Open();
    Player::SignIn(*otherServer, "ann").Put(ann.Record() + "/DeviceID", "laptop");
    watcher.ReportsUpTo("laptop");
    backend->Put("unique-static-a", "UserData", "null");
    // The leading null is the report of the state at the start, before Ann had a record.
    EXPECT_EQ(watcher.ReportsUpTo(nullptr), (json{nullptr, "phone", "laptop", nullptr}));
}

// The forwarding header marks a request as coming from outside. Eight watches may be open at a
// time, and closing one makes room for the next.
TEST_P(Database, WatchesFromOutsideAreLimitedWhileOpen) {
    const Player ann = SignIn("ann");
    const auto open = [&] {
        return std::make_unique<Watcher>(ann, ann.Record() + "/DeviceID", Headers{{"X-Forwarded-For", "192.0.2.1"}});
    };
    std::vector<std::unique_ptr<Watcher>> watchers(8);
    std::ranges::generate(watchers, open);
    EXPECT_EQ(open()->Status(), 429);
    watchers.pop_back();
    EXPECT_EQ(open()->Status(), 200);
}

// As the version before left it, where each kind kept only the player's last answer.
TEST_P(Database, AStoreThatKeptOneAnswerOfEachKindAnswersItStill) {
    Player ann = SignIn("ann");
    const Headers claimId{{"Request-Id", "first"}};
    const json claim = ann.Call("reward/daily/get", {{"kind", 0}}, claimId).body;
    RunInStore(R"(CREATE TABLE answered_requests (uid TEXT NOT NULL, kind TEXT NOT NULL, request_id TEXT NOT NULL,
                                                 answer TEXT NOT NULL, PRIMARY KEY (uid, kind)))");
    // Ann has one answer of one kind, so the old primary key of uid and kind holds.
    RunInStore("INSERT INTO answered_requests SELECT uid, kind, request_id, answer FROM request_answers");
    RunInStore("DROP TABLE request_answers");
    RunInStore("ALTER TABLE records DROP COLUMN stamp_sign_in");
    RunInStore("ALTER TABLE records DROP COLUMN stamp_write");
    // The version tells the next start which upgrades to run, so it must match the tables as
    // changed above.
    RunInStore("UPDATE schema_version SET version = 4");
    backend = Open();
    ann.backend = backend.get();
    now += day;
    ASSERT_EQ(ann.Call("reward/daily/get", {{"kind", 1}}, {{"Request-Id", "second"}}).status, 200);
    // The old table would have replaced the first answer with the second, as both are daily
    // claims; after the upgrade both are kept.
    EXPECT_EQ(ann.Call("reward/daily/get", {{"kind", 0}}, claimId).body, claim);
    // Two entries, so the repeated claim was answered and not granted again.
    EXPECT_EQ(ann.Call("reward/daily/list").body.at("history"), json::array({0, 1}));
}

// A server stopped partway through bringing a store up to date, here by a column that is already there, leaves it as it
// found it, to be brought up to date whole at the next start.
TEST_P(Database, AnUpgradeCutShortChangesNothing) {
    const Player ann = SignIn("ann");
    ASSERT_EQ(ann.Put(ann.Record(), {{"Coin", 7}}, {{"Stamp", "1.5"}}), 200);
    // No server may have the store open while its layout is taken back.
    backend.reset();
    // `stamp_write` stays, so the upgrade from version 5 fails on adding it.
    RunInStore("ALTER TABLE records DROP COLUMN stamp_sign_in");
    RunInStore("UPDATE schema_version SET version = 5");
    EXPECT_ANY_THROW(Open());
    EXPECT_EQ(CountRows("SELECT version FROM schema_version"), 5);
    // The statement throws because the column is missing: whatever the failed upgrade had added
    // has been rolled back with it.
    EXPECT_ANY_THROW(CountRows("SELECT count(stamp_sign_in) FROM records"));

    // With both columns gone this is a true version 5 store, which the upgrade can finish.
    RunInStore("ALTER TABLE records DROP COLUMN stamp_write");
    backend = Open();
    Player again = SignIn("ann");
    EXPECT_EQ(again.Get(again.Record() + "/Coin").body, 7);
    // What the store held before is stamped as nobody's write, so any stamp is later.
    EXPECT_EQ(again.Put(again.Record() + "/Coin", 8, {{"Stamp", "1.1"}}), 200);
    // The record carried 1.5 before the columns were dropped, yet 1.1 was accepted above; from
    // there the usual order applies again, and 1.0 is older.
    EXPECT_EQ(again.Put(again.Record() + "/Coin", 9, {{"Stamp", "1.0"}}), 412);
}

TEST(Analytics, EventsAreAppendedToFilesOfBoundedSize) {
    const TempFolder folder;
    Backend backend({BuildFolder() / "content", folder.path});
    const Player ann = Player::SignIn(backend, "ann");
    // The line break inside the parameter must be escaped in the file, where each event takes one
    // line.
    const json event{{"name", "ses_start"}, {"params", {{"param1", "two\nlines"}}}};
    ASSERT_EQ(ann.Post("/analytics", json::array({event})).status, 200);
    // Makes the file larger than is allowed without sending millions of events; the next accepted
    // event must start a new one.
    std::filesystem::resize_file(folder.path / "analytics.jsonl", 9 << 20);

    // One bad element refuses the whole batch, so the valid event before it must not be written
    // either.
    EXPECT_EQ(ann.Post("/analytics", json::array({event, 5})).status, 400);
    ASSERT_EQ(ann.Post("/analytics", json::array({event})).status, 200);
    // Parsing fails if anything follows the first value, so this also shows that the new file
    // holds one event alone.
    const json line = json::parse(std::ifstream(folder.path / "analytics.jsonl"));
    EXPECT_EQ(line.at("uid"), ann.uid);
    EXPECT_EQ(line.at("params"), event["params"]);
    EXPECT_TRUE(std::filesystem::exists(folder.path / "analytics.1.jsonl"));
}

TEST(OlderStore, IsBroughtUpToDateAndKeepsItsRecords) {
    const TempFolder folder;
    constexpr Millis now = 20'000 * day;
    // `now` is constexpr, so the clock can return it without capturing it.
    const Options options{BuildFolder() / "content", folder.path, "", [] { return now; }};
    std::string uid;
    const Headers claimId{{"Request-Id", "first"}};
    json claim;
    {
        // The inner scope closes this backend before the file is edited by hand.
        Backend backend(options);
        const Player ann = Player::SignIn(backend, "ann");
        uid = ann.uid;
        ASSERT_EQ(ann.Put(ann.Record(), {{"Coin", 7}}), 200);
        claim = ann.Call("reward/daily/get", {{"kind", 0}}, claimId).body;
    }
    // Back to the first layout, as an older server left it, where the calendar kept its last claim's answer.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path / "quarnel.db").c_str(), &database), SQLITE_OK);
    // Undoes the later layouts one after another. The claim's answer is copied into `calendars`
    // before `request_answers` is dropped, as it would otherwise be lost.
    ASSERT_EQ(sqlite3_exec(database, R"(
        DROP TABLE boss_clears; DROP TABLE probe; DROP INDEX codes_by_expiry;
        ALTER TABLE calendars ADD COLUMN request_id TEXT NOT NULL DEFAULT '';
        ALTER TABLE calendars ADD COLUMN answer TEXT NOT NULL DEFAULT '';
        UPDATE calendars SET (request_id, answer) = (SELECT request_id, answer FROM request_answers
                                                     WHERE request_answers.uid = calendars.uid);
        DROP TABLE request_answers;
        ALTER TABLE records DROP COLUMN stamp_sign_in; ALTER TABLE records DROP COLUMN stamp_write;
        UPDATE schema_version SET version = 1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);

    Backend backend(options);
    const Player ann = Player::SignIn(backend, "ann");
    EXPECT_EQ(ann.uid, uid);
    EXPECT_EQ(ann.Get(ann.Record() + "/Coin").body, 7);
    // The answer has travelled from the calendar's column back to the table of answers, so the old
    // id still finds it.
    EXPECT_EQ(ann.Call("reward/daily/get", {{"kind", 0}}, claimId).body, claim);
    EXPECT_EQ(ann.Call("reward/daily/list").body.at("history"), json::array({0}));
    for (const Millis time : {now, now + 1})
        EXPECT_EQ(ann.Put(fmt::format("common-dynamic/1/BossRankData/2/{}", time), SampleRankingEntry(1)), 200);
    // Both clears are one player's, so the newer one alone remains; the table behind this rule was
    // dropped above and must have been made again.
    EXPECT_EQ(json::parse(backend.Get("common-dynamic", "1/BossRankData/2").body).size(), 1);
}

// What an operator checking a backup runs, with SQLite alone.
std::string CheckedByStockTools(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    std::string result;
    char* error = nullptr;
    const auto collect = [](void* into, int, char** columns, char**) {
        *static_cast<std::string*>(into) += columns[0];
        return 0;
    };
    // A healthy file gives the single row "ok". If the check cannot even run, for example because
    // a collation is unknown, the error text is returned instead, so a comparison with "ok" covers
    // both cases.
    if (sqlite3_exec(database, "PRAGMA integrity_check", collect, &result, &error) != SQLITE_OK) result = error;
    sqlite3_free(error);
    sqlite3_close(database);
    return result;
}

TEST(SqliteFile, NeedsNoCollationOfItsOwnAndAnOlderOneLosesIt) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path / "quarnel.db";
    const Options options{BuildFolder() / "content", folder.path};
    std::string uid;
    {
        Backend backend(options);
        const Player ann = Player::SignIn(backend, "ann");
        uid = ann.uid;
        ASSERT_EQ(ann.Put(ann.Record(), {{"Coin", 7}}), 200);
    }
    EXPECT_EQ(CheckedByStockTools(file), "ok");

    // Declared as older servers declared them, in a collation of their own with the same order.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // Rewrites the table declarations in SQLite's own schema table and leaves the rows alone. The
    // collation named there is unknown to a plain SQLite connection.
    ASSERT_EQ(sqlite3_exec(database,
                           R"(PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql,
                              'name TEXT NOT NULL', 'name TEXT COLLATE "C" NOT NULL')
                              WHERE name IN ('records', 'boss_clears'))",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    // Confirms that the edit took effect; without this the last check could pass on a file that
    // never changed.
    ASSERT_NE(CheckedByStockTools(file), "ok");

    Backend backend(options);
    const Player ann = Player::SignIn(backend, "ann");
    EXPECT_EQ(ann.uid, uid);
    EXPECT_EQ(ann.Get(ann.Record() + "/Coin").body, 7);
    EXPECT_EQ(CheckedByStockTools(file), "ok");
}

TEST(LostPostgres, GivesUnavailableAndThenResumes) {
    // A cluster of its own, since crashing the shared one would fail the tests that use it.
    Cluster cluster;
    const TempFolder folder;
    const Options options{BuildFolder() / "content", folder.path, cluster.NewDatabase()};
    Backend backend(options);
    const Player ann = Player::SignIn(backend, "ann");
    ASSERT_EQ(ann.Put(ann.Record(), {{"DeviceID", "phone"}}), 200);
    Watcher watcher(ann, ann.Record() + "/DeviceID");

    cluster.Crash();
    // The write must be refused for good: "lost" may not turn up in the reports at the end.
    EXPECT_EQ(ann.Put(ann.Record(), {{"DeviceID", "lost"}}), 503);
    EXPECT_EQ(ann.Get(ann.Record()).status, 503);
    EXPECT_EQ(backend.Handle({"GET", "/healthz"}).status, 503);

    cluster.Start();
    // The same backend and token go on working, without a new start or sign-in.
    EXPECT_EQ(ann.Put(ann.Record(), {{"DeviceID", "laptop"}}), 200);
    // The watch outlives the crash as well and reports "phone" once, though it has to pick up the
    // state again.
    EXPECT_EQ(watcher.ReportsUpTo("laptop"), (json{"phone", "laptop"}));
}

}  // namespace
}  // namespace backend::test
