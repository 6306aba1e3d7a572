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

TEST_P(Watching, OneNetworkHoldsNoMoreThanItsShareOfTheServersWatches) {
    constexpr int watches = 160;
    const auto server = Open(watches);
    const std::pair<std::string, std::string (*)(int)> networks[] = {
        {"2001:db8:7::/48", [](int i) { return fmt::format("2001:db8:7:{:x}::1", i); }},
        {"198.51.100.0/24", [](int i) { return fmt::format("198.51.100.{}", i + 1); }},
    };
    for (const auto& [network, address] : networks) {
        // Each from an address, and an account, of its own.
        std::vector<std::unique_ptr<Watcher>> held;
        for (int i = 0; i < 40; ++i) {
            const Player player = Player::SignIn(*server, network + std::to_string(i));
            auto watcher = std::make_unique<Watcher>(player, player.Record() + "/DeviceID",
                                                     Headers{{"X-Forwarded-For", address(i)}});
            if (watcher->Status() == 200) held.push_back(std::move(watcher));
        }
        EXPECT_EQ(held.size(), watches / 16) << network;
        const Player honest = Player::SignIn(*server, "honest " + network);
        const Watcher watcher(honest, honest.Record() + "/DeviceID", {{"X-Forwarded-For", "203.0.113.9"}});
        EXPECT_EQ(watcher.Status(), 200) << network;
    }
}

TEST_P(Watching, NetworksThatFillTheServerMakeRoomForOneThatHoldsLess) {
    constexpr int watches = 32;
    const auto server = Open(watches);
    const auto open = [&](const std::string& device, const std::string& address) {
        const Player player = Player::SignIn(*server, device);
        return std::make_unique<Watcher>(player, player.Record() + "/DeviceID", Headers{{"X-Forwarded-For", address}});
    };
    // Two from each of more networks than the server has room for.
    std::vector<std::unique_ptr<Watcher>> flood;
    const auto flooding = [&](int from, int to) {
        for (int network = from; network < to; ++network) {
            for (int i = 0; i < 2; ++i) {
                flood.push_back(
                    open(fmt::format("flood {} {}", network, i), fmt::format("2001:db8:{:x}:{}::1", network, i)));
            }
        }
    };
    flooding(0, 24);
    const Player honest = Player::SignIn(*server, "honest");
    Watcher watcher(honest, honest.Record() + "/DeviceID", {{"X-Forwarded-For", "203.0.113.9"}});
    EXPECT_EQ(watcher.Status(), 200);
    flooding(24, 48);
    EXPECT_LT(std::ranges::count_if(flood, [](const auto& each) { return each->Status() == 200 && !each->Ended(); }),
              watches);
    ASSERT_EQ(honest.Put(honest.Record(), {{"DeviceID", "phone"}}), 200);
    EXPECT_EQ(watcher.ReportsUpTo("phone"), (json{nullptr, "phone"}));
}

}  // namespace
}  // namespace backend::test
