#include "backend/BackendTest.h"

namespace backend::test {
namespace {

SUITE_ON_BOTH_STORES(Watching);

TEST_P(Watching, EndsWithTheSignInsOfItsPlayer) {
    const auto otherServer = Open();
    const std::pair<std::string, std::function<void(const std::string& uid)>> endings[] = {
        {"signout", [&](const std::string& uid) { otherServer->SignOut(uid); }},
        {"ban",
         [&](const std::string& uid) { otherServer->Put("unique-static-a", "UserData/" + uid + "/Banned", "true"); }},
    };
    for (const auto& [name, end] : endings) {
        const Player ann = SignIn(name);
        ASSERT_EQ(ann.Put(ann.Record(), {{"DeviceID", "phone"}}), 200);
        Watcher older(ann, ann.Record() + "/DeviceID");
        const Player again = SignIn(name);
        Watcher newest(again, ann.Record() + "/DeviceID");
        end(ann.uid);
        otherServer->Put("unique-static-a", "UserData/" + ann.uid + "/DeviceID", R"("thief")");
        EXPECT_EQ(older.ReportsUntilEnd(), json{"phone"}) << name;
        EXPECT_EQ(newest.ReportsUntilEnd(), json{"phone"}) << name;
    }
}

TEST_P(Watching, ADeviceIdHasTheSizeOfOne) {
    const Player ann = SignIn("ann");
    const std::string longest(128, 'd');
    EXPECT_EQ(ann.Put(ann.Record(), {{"DeviceID", longest}}), 200);
    EXPECT_EQ(ann.Put(ann.Record(), {{"DeviceID", longest + "d"}, {"Coin", 1}}), 400);
    EXPECT_EQ(ann.Put(ann.Record() + "/DeviceID", json::array({longest, longest})), 400);
    EXPECT_EQ(ann.Get(ann.Record()).body, (json{{"DeviceID", longest}}));
}

}  // namespace
}  // namespace backend::test
