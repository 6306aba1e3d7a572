// Several devices play the real game against one real quarnel-server, over TLS.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "cloud/Client.h"
#include "engine/ui/Text.h"
#include "game/app/ui/UIView.h"
#include "game/data/Player.h"
#include "game/data/databases/DBRank.h"
#include "launch/drive/Driver.h"
#include "sandbox/Sandbox.h"

namespace game {
namespace {

using namespace backend::test;

class SharedServerTest : public testing::Test {
protected:
    void SetUp() override {
        MakeCertificate(folder.path / "server", "IP:127.0.0.1");
        server.emplace(folder.path,
                       std::vector<std::string>{"--cert", File("server.crt"), "--key", File("server.key")});
        options.server = fmt::format("https://127.0.0.1:{}", server->port);
        options.caFile = File("server.crt");
        options.scene = "Login";
        options.skipTutorial = true;
    }

    // A new guest, on a device of their own, takes the last one's place in this process.
    void Join() {
        device.emplace(options);
        Play({"click SignInAnonymous", "until scene Main"});
    }

    void Play(std::initializer_list<std::string> commands) {
        for (const std::string& command : commands) device->Do(command);
        ASSERT_TRUE(device->StepUntil([] { return !cloud::Client::IsBusy(); }, 60));
        EXPECT_EQ(device->Faults(), std::vector<std::string>());
    }

    // Another device, in a process of its own, while this one stays open.
    void PlayElsewhere(const std::string& script) {
        std::ofstream(File("other.drive")) << script;
        Process other({BuildFolder() / "quarnel-drive", "--server", options.server, "--ca", options.caFile,
                       "--skip-tutorial", File("other.drive")},
                      File("other.log"));
        EXPECT_EQ(other.Wait(), 0) << other.Output();
    }

    std::string File(const char* name) const { return folder.path / name; }

    TempFolder folder;
    std::optional<ServerProcess> server;
    launch::DriverOptions options;
    std::optional<launch::Driver> device;
};

TEST_F(SharedServerTest, ALinkedAccountMovesToASecondDevice) {
    Join();
    Play({R"(patch {"Coin": 4321})", "click buttonSetting", "click buttonSignIn", "wait 0.5", "type ann", "key Return",
          "type hunter22", "click CreateAccount", "until button buttonSignOut"});
    PlayElsewhere(
        "click SignInSocial\nwait 0.5\ntype ann\nkey Return\ntype hunter22\nkey Return\nuntil scene Main\n"
        "expect record /record/Coin 4321\n");
    Play({"until popup Logout"});
}

TEST_F(SharedServerTest, ASaveThatAnOldDeviceKeptDoesNotOverwriteWhatANewerOnePlayedSince) {
    options.data = File("first-device");
    Join();
    Play({"click buttonSetting", "click buttonSignIn", "wait 0.5", "type bea", "key Return", "type hunter22",
          "click CreateAccount", "until button buttonSignOut", "net down"});
    Player().Coin = 1111;
    Player().UploadData();
    device->Wait(2);
    device.reset();

    PlayElsewhere(
        "click SignInSocial\nwait 0.5\ntype bea\nkey Return\ntype hunter22\nkey Return\nuntil scene Main\n"
        "patch {\"Coin\": 77}\n");
    device.emplace(options);
    Play({"until scene Main"});
    EXPECT_EQ(Player().Coin, 77);
}

TEST_F(SharedServerTest, ASaveWaitsForItsOwnAccountWhileAGuestPlaysInBetween) {
    options.data = File("first-device");
    device.emplace(options);
    Play({"click SignInSocial", "wait 0.5", "type dee", "key Return", "type hunter22", "click CreateAccount",
          "until scene Main", "click buttonSetting", "click buttonSignOut", "net down"});
    Player().Coin = 450;
    Player().UploadData();
    device->Wait(2);
    device.reset();

    device.emplace(options);
    Play({"click SignInAnonymous", "until scene Main"});
    EXPECT_EQ(Player().Coin, 100);
    Play({"click buttonSetting", "click buttonSignIn", "wait 0.5", "type dee", "key Return", "type hunter22",
          "key Return", "until scene Login", "until scene Main"});
    ASSERT_TRUE(device->StepUntil([] { return !cloud::Client::HasUnsent(); }, 60));
    Play({"restart", "until scene Main"});
    EXPECT_EQ(Player().Coin, 450);
}

TEST_F(SharedServerTest, ASignInElsewhereDuringTheBootEndsItInLogout) {
    options.data = File("first-device");
    Join();
    Play({"click buttonSetting", "click buttonSignIn", "wait 0.5", "type cid", "key Return", "type hunter22",
          "click CreateAccount", "until button buttonSignOut"});
    device.reset();

    device.emplace(options);
    device->Do("until scene AppInit");
    PlayElsewhere("click SignInSocial\nwait 0.5\ntype cid\nkey Return\ntype hunter22\nkey Return\nuntil scene Main\n");
    Play({"until popup Logout"});
}

TEST_F(SharedServerTest, TheRankingListsTheBestTenOfTwelve) {
    for (const int medals : {30, 5, 120, 9, 70, 100, 2, 45, 11, 88, 64, 8}) {
        Join();
        Play({fmt::format(R"(patch {{"Medal": {0}, "NickName": "Ace{0}"}})", medals)});
        DBRank::instance->UploadRankData();
        Play({});
    }
    Play({"click buttonRank", "until text Ace120"});

    std::string shown;
    for (const Ref<Object>& row : UIViewNavigation::CurrentUIView()->object->Find("content")->Children())
        shown += row->Find("TextPRank")->Get<Text>()->text + row->Find("TextNickName")->Get<Text>()->text + " ";
    EXPECT_EQ(shown, "#1Ace120 #2Ace100 #3Ace88 #4Ace70 #5Ace64 #6Ace45 #7Ace30 #8Ace11 #9Ace9 #10Ace8 ");
}

}  // namespace
}  // namespace game
