// The game's process is killed outright, with no chance to save: while the reward popup is open, or while a save waits
// for the network.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "sandbox/Sandbox.h"

namespace backend::test {
namespace {

class Killed : public testing::Test {
protected:
    Process Play(const std::string& name, const std::string& script) {
        std::ofstream(folder.path / name) << script;
        return {
            {BuildFolder() / "quarnel-drive", "--skip-tutorial", "--data", folder.path / "data", folder.path / name},
            folder.path / (name + ".log")};
    }

    TempFolder folder;
};

TEST_F(Killed, WithTheRewardPopupOpenThePlayerKeepsTheGoodsAndHasPaidOnce) {
    // The record is asked for as a sign that the popup is open; it then waits for a tap that never comes.
    Process buyer = Play("buy", R"(click SignInAnonymous
        until scene Main
        patch {"ReceivedDailyReward": true, "Coin": 300, "Crystal": 25}
        buy box_wood
        click PayCrystal
        until popup RewardOpen
        record
        until not popup RewardOpen 1000000)");
    ASSERT_TRUE(Eventually([&] { return buyer.Output().find("\"uid\"") != std::string::npos; })) << buyer.Output();
    ASSERT_EQ(buyer.Stop(SIGKILL), -1) << buyer.Output();

    Process owner = Play("return", R"(until scene Main
        wait 3
        expect not popup RewardOpen
        expect record /record/Crystal 5
        expect record /record/Coin 410)");
    EXPECT_EQ(owner.Wait(), 0) << owner.Output();
}

TEST_F(Killed, WithoutANetworkASaveWaitsOnTheDeviceAndIsStoredAtTheNextStart) {
    Process player = Play("offline", R"(click SignInAnonymous
        until scene Main
        net down
        patch {"Coin": 4321})");
    ASSERT_TRUE(Eventually([&] {
        std::stringstream kept;
        kept << std::ifstream(folder.path / "data" / "unsent.json").rdbuf();
        return kept.str().find(R"(\"Coin\":4321)") != std::string::npos;
    })) << player.Output();
    ASSERT_EQ(player.Stop(SIGKILL), -1) << player.Output();

    Process again = Play("again", R"(until scene Main
        expect record /record/Coin 4321
        expect db unique-static-a UserData/$uid/Coin 4321)");
    EXPECT_EQ(again.Wait(), 0) << again.Output();
}

}  // namespace
}  // namespace backend::test
