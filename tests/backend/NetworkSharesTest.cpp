#include "backend/NetworkShares.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "backend/Refusal.h"
#include "backend/accounts/Limits.h"

namespace backend::test {
namespace {

// Places taken as the server's connections take them, by address alone, and whether each was taken away since.
class Connections {
public:
    explicit Connections(int places) : shares(places) {}

    // Whether the place was given.
    bool Open(const std::string& address) {
        auto ended = std::make_shared<bool>(false);
        try {
            held.push_back({shares.Take(OriginOf({.address = address}), "", [ended] { *ended = true; }), ended});
            return true;
        } catch (const Refusal&) {
            return false;
        }
    }
    // Of those opened from `first` on.
    int StillOpen(std::size_t first = 0) const {
        return static_cast<int>(std::count_if(held.begin() + static_cast<std::ptrdiff_t>(first), held.end(),
                                              [](const auto& each) { return !*each.second; }));
    }
    std::size_t Opened() const { return held.size(); }

private:
    NetworkShares shares;
    std::vector<std::pair<std::shared_ptr<void>, std::shared_ptr<bool>>> held;
};

struct Crowd {
    int places;
    int honest;
    int strangers;
};
constexpr Crowd crowds[] = {{384, 20, 48}, {768, 40, 96}};

TEST(ConnectionShares, AnAddressThatHoldsManyGivesWayBeforeANetworkOfAddressesWithOneEach) {
    for (const auto& [places, honest, strangers] : crowds) {
        Connections connections(places);
        for (int i = 0; i < honest; ++i) ASSERT_TRUE(connections.Open(fmt::format("198.51.100.{}", i + 1)));
        for (int i = 0; i < strangers; ++i) {
            for (int each = 0; each < 8; ++each) connections.Open(fmt::format("2001:db8:{:x}::1", i));
        }
        EXPECT_EQ(connections.StillOpen(0) - connections.StillOpen(honest), honest) << places;
        EXPECT_TRUE(connections.Open("198.51.100.250")) << places;
    }
}

TEST(ConnectionShares, ANetworksShareGoesRoundItsAddressesBeforeItsFirstComer) {
    for (const auto& [places, honest, strangers] : crowds) {
        Connections connections(places);
        const int share = places / 16;
        for (int i = 0; i < share; ++i) ASSERT_TRUE(connections.Open(fmt::format("198.51.100.{}", 200 + i % 3)));
        EXPECT_FALSE(connections.Open("198.51.100.201"));
        for (int i = 0; i < honest; ++i) EXPECT_TRUE(connections.Open(fmt::format("198.51.100.{}", i + 1)));
        EXPECT_EQ(connections.StillOpen(share), honest) << places;
        EXPECT_EQ(connections.StillOpen(), share) << places;
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(connections.Open(fmt::format("198.51.100.{}", 200 + i))) << places;
    }
}

// Networks of many addresses, each with one place, have filled the server.
TEST(ConnectionShares, ANetworksManyAddressesGiveWayToANetworkThatHoldsLess) {
    constexpr int places = 64;
    constexpr int share = places / 16;
    Connections connections(places);
    for (int network = 0; network < 16; ++network) {
        for (int i = 0; i < share; ++i) ASSERT_TRUE(connections.Open(fmt::format("2001:db8:{:x}:{:x}::1", network, i)));
    }
    const std::size_t flood = connections.Opened();
    int honest = 0;
    for (int i = 0; i < 2 * share; ++i) honest += connections.Open(fmt::format("198.51.100.{}", i + 1));
    // Within one of what each of them keeps, since a place moves only to one that holds two fewer.
    EXPECT_EQ(honest, share - 1);
    EXPECT_EQ(connections.StillOpen(flood), honest);
    // Those that gave way cannot take their places back from it, even from new addresses.
    for (int network = 0; network < 16; ++network) {
        EXPECT_FALSE(connections.Open(fmt::format("2001:db8:{:x}:ffff::1", network)));
    }
    EXPECT_EQ(connections.StillOpen(flood), honest);
    EXPECT_EQ(connections.StillOpen(), places);
}

}  // namespace
}  // namespace backend::test
