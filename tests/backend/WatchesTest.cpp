/*
 * Checks when a watch on a player's device id reports, when it ends, and which watches give way
 * once a network or the whole server has its fill. The tests open many watches, with the client's
 * address set through the X-Forwarded-For header, and then count those that were accepted and have
 * not ended. The limit passed to Open sets the scale: one network's share comes out as a sixteenth
 * of it. Order matters in the crowd tests, since who came first must not decide who stays.
 */
#include "backend/BackendTest.h"

namespace backend::test {
namespace {

SUITE_ON_BOTH_STORES(Watching);

TEST_P(Watching, EndsWithTheSignInsOfItsPlayer) {
    // The endings and the later write are made through a second server, so the watches cannot
    // learn of them from a call to their own.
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
        // The same name leads to the same account, so two sign-ins of one player each have a watch
        // when the ending comes.
        const Player again = SignIn(name);
        Watcher newest(again, ann.Record() + "/DeviceID");
        end(ann.uid);
        // Written after the ending: a watch that was still open would report this value too, and
        // the lists below would be longer than one.
        otherServer->Put("unique-static-a", "UserData/" + ann.uid + "/DeviceID", R"("thief")");
        EXPECT_EQ(older.ReportsUntilEnd(), json{"phone"}) << name;
        EXPECT_EQ(newest.ReportsUntilEnd(), json{"phone"}) << name;
    }
}

TEST_P(Watching, ADeviceIdHasTheSizeOfOne) {
    const Player ann = SignIn("ann");
    const std::string longest(128, 'd');
    EXPECT_EQ(ann.Put(ann.Record(), {{"DeviceID", longest}}), 200);
    // One character over the limit of 128 refuses the whole write, so the Coin beside it is not
    // stored either, as the last check shows.
    EXPECT_EQ(ann.Put(ann.Record(), {{"DeviceID", longest + "d"}, {"Coin", 1}}), 400);
    EXPECT_EQ(ann.Put(ann.Record() + "/DeviceID", json::array({longest, longest})), 400);
    EXPECT_EQ(ann.Get(ann.Record()).body, (json{{"DeviceID", longest}}));
}

TEST_P(Watching, OneNetworkHoldsNoMoreThanItsShareOfTheServersWatches) {
    constexpr int watches = 160;
    const auto server = Open(watches);
    // The IPv6 addresses differ in their fourth group, within one /48, and still count as one
    // network, as the addresses of an IPv4 /24 do.
    const std::pair<std::string, std::string (*)(int)> networks[] = {
        {"2001:db8:7::/48", [](int i) { return fmt::format("2001:db8:7:{:x}::1", i); }},
        {"198.51.100.0/24", [](int i) { return fmt::format("198.51.100.{}", i + 1); }},
    };
    for (const auto& [network, address] : networks) {
        // Each from an address, and an account, of its own.
        std::vector<std::unique_ptr<Watcher>> held;
        for (int i = 0; i < 40; ++i) {
            // A new account for each watch, so that the limit reached is the network's and not an
            // account's.
            const Player player = Player::SignIn(*server, network + std::to_string(i));
            auto watcher = std::make_unique<Watcher>(player, player.Record() + "/DeviceID",
                                                     Headers{{"X-Forwarded-For", address(i)}});
            if (watcher->Status() == 200) held.push_back(std::move(watcher));
        }
        // 160 / 16 = 10 of the 40 tries are accepted.
        EXPECT_EQ(held.size(), watches / 16) << network;
        const Player honest = Player::SignIn(*server, "honest " + network);
        // The server still has places, so a network that holds none is not touched by the full
        // share of another.
        const Watcher watcher(honest, honest.Record() + "/DeviceID", {{"X-Forwarded-For", "203.0.113.9"}});
        EXPECT_EQ(watcher.Status(), 200) << network;
    }
}

TEST_P(Watching, NetworksThatFillTheServerMakeRoomForOneThatHoldsLess) {
    // With 32 watches the share of a network is 32 / 16 = 2, so each flooding network asks for no
    // more than it may have, and only their number, 24 times 2 = 48, overfills the server.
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
                // The third group names the network and the fourth the address within it, so the
                // two watches of a pair count against the same /48.
                flood.push_back(
                    open(fmt::format("flood {} {}", network, i), fmt::format("2001:db8:{:x}:{}::1", network, i)));
            }
        }
    };
    flooding(0, 24);
    const Player honest = Player::SignIn(*server, "honest");
    Watcher watcher(honest, honest.Record() + "/DeviceID", {{"X-Forwarded-For", "203.0.113.9"}});
    EXPECT_EQ(watcher.Status(), 200);
    // The second wave comes after the honest watch was accepted and must not push it out.
    flooding(24, 48);
    // One of the 32 places is the honest player's, so fewer than 32 are left for the flood.
    EXPECT_LT(std::ranges::count_if(flood, [](const auto& each) { return each->Status() == 200 && !each->Ended(); }),
              watches);
    ASSERT_EQ(honest.Put(honest.Record(), {{"DeviceID", "phone"}}), 200);
    // The watch has lived through both waves: it gave the empty value at its opening and now gives
    // the new one.
    EXPECT_EQ(watcher.ReportsUpTo("phone"), (json{nullptr, "phone"}));
}

// The watches of each figure's networks, each player's from an address, and an account, of its own.
struct Crowd {
    int watches;
    int honest;
    int strangers;
};
// With 384 watches, the share of a network is 24, which holds the 20 honest players, and 48
// strangers with 8 watches each ask for all 384. Doubling every figure gives the second row, with
// a share of 48 for 40 players and 96 times 8 = 768.
constexpr Crowd crowds[] = {{384, 20, 48}, {768, 40, 96}};

std::unique_ptr<Watcher> OpenFrom(const Player& player, const std::string& address) {
    return std::make_unique<Watcher>(player, player.Record() + "/DeviceID", Headers{{"X-Forwarded-For", address}});
}

// Counts neither a watch that was refused at its opening nor one that was accepted and closed
// later to make room.
int StillOpen(const std::vector<std::unique_ptr<Watcher>>& watchers) {
    return static_cast<int>(
        std::ranges::count_if(watchers, [](const auto& each) { return each->Status() == 200 && !each->Ended(); }));
}

// Strangers that each hold all that an account may, from networks of their own, fill the server; the players of one
// network that hold one each are not the ones to give way.
TEST_P(Watching, AddressesThatHoldManyGiveWayBeforeANetworkOfPlayersWithOneEach) {
    for (const auto& [watches, honest, strangers] : crowds) {
        const auto server = Open(watches);
        std::vector<std::unique_ptr<Watcher>> players;
        for (int i = 0; i < honest; ++i) {
            players.push_back(
                OpenFrom(Player::SignIn(*server, fmt::format("honest {}", i)), fmt::format("198.51.100.{}", i + 1)));
        }
        std::vector<std::unique_ptr<Watcher>> flood;
        for (int i = 0; i < strangers; ++i) {
            const Player stranger = Player::SignIn(*server, fmt::format("stranger {}", i));
            for (int each = 0; each < 8; ++each)
                flood.push_back(OpenFrom(stranger, fmt::format("2001:db8:{:x}::1", i)));
        }
        EXPECT_EQ(StillOpen(players), honest) << watches;
        // The flood asks for all 384 places, but 20 belong to the players, so 364 of its watches
        // are left.
        EXPECT_EQ(StillOpen(flood), watches - honest) << watches;
        // The server is full, but the players' network is below its share of 24, so one more from
        // a new address gets a place.
        const auto again = OpenFrom(Player::SignIn(*server, "honest again"), "198.51.100.250");
        EXPECT_EQ(again->Status(), 200) << watches;
    }
}

// A stranger with a few accounts and addresses inside a network has filled its share first.
TEST_P(Watching, ANetworksShareGoesRoundItsAddressesBeforeItsFirstComer) {
    for (const auto& [watches, honest, strangers] : crowds) {
        const auto server = Open(watches);
        // 384 / 128 = 3 addresses with 8 watches each make 24, the whole share of the network; 768
        // gives 6 addresses and 48.
        const int addresses = watches / 128;
        const Player stranger = Player::SignIn(*server, "stranger");
        std::vector<std::unique_ptr<Watcher>> flood;
        for (int i = 0; i < addresses; ++i) {
            const Player account = Player::SignIn(*server, fmt::format("stranger {}", i));
            for (int each = 0; each < 8; ++each) {
                flood.push_back(OpenFrom(account, fmt::format("198.51.100.{}", 200 + i)));
            }
        }
        // The share has to be full before the first player comes, or the players would simply find
        // free places.
        ASSERT_EQ(StillOpen(flood), watches / 16);
        std::vector<std::unique_ptr<Watcher>> players;
        for (int i = 0; i < honest; ++i) {
            players.push_back(
                OpenFrom(Player::SignIn(*server, fmt::format("honest {}", i)), fmt::format("198.51.100.{}", i + 1)));
        }
        EXPECT_EQ(StillOpen(players), honest) << watches;
        // What is left of the share is the stranger's, spread over its addresses.
        EXPECT_EQ(StillOpen(flood), watches / 16 - honest) << watches;
        // Nor does it win any back, by trying again from its addresses with an account that holds none.
        for (int i = 0; i < addresses; ++i) flood.push_back(OpenFrom(stranger, fmt::format("198.51.100.{}", 200 + i)));
        EXPECT_EQ(StillOpen(players), honest) << watches;
    }
}

}  // namespace
}  // namespace backend::test
