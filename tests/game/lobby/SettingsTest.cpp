/*
 * Checks that the settings screen keeps its choices over a restart, and that its support button
 * opens a mail already filled in.
 */
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "game/GameTest.h"
#include "game/app/sound/SoundManager.h"
#include "game/data/UserDataManager.h"
#include "game/lobby/settings/UiViewSetting.h"

namespace game {
namespace {

using SettingsTest = SignedInTest;

TEST_F(SettingsTest, VolumesAndQualityAreKept) {
    Do(R"(patch {"ReceivedDailyReward": true})");
    Do("click buttonSetting");
    Do("wait 0.5");
    EXPECT_EQ(Settings::GetString("GraphicQuality"), "High");
    Do("click buttonQualityLow");
    // The first click mutes the music and the second brings it back to 1, while the click on the
    // slider's middle sets the effects to 0.5.
    Do("click ClickBGMVolume");
    EXPECT_EQ(SoundManager::instance->BGMVolume, 0);
    Do("click ClickBGMVolume");
    Do("click rowEffects/slider");

    // What is read after this comes from the device, not from memory.
    Do("restart");
    Do("until scene Main");
    Do("click buttonSetting");
    EXPECT_EQ(SoundManager::instance->BGMVolume, 1);
    EXPECT_EQ(SoundManager::instance->SFXVolume, 0.5f);
    EXPECT_EQ(Settings::GetString("GraphicQuality"), "Low");
}

TEST_F(SettingsTest, AButtonShowsOnlyWithItsAddress) {
    UiViewSetting::instance->links = {.supportAddress = "help@example.org", .webAddress = "", .storeId = ""};
    Do("click buttonSetting");
    Do("wait 0.5");
    Do("expect not button buttonWebSite");
    Do("click CSMail");
    const std::string url = Device::OpenedUrls().at(0);
    EXPECT_TRUE(url.starts_with("mailto:help@example.org?subject=%5BQuarnel%5D%20Inquiry%20Mail&body=Please%20fill"))
        << url;
    // The line break after the ID makes sure that it is written whole, with nothing after it on
    // its line.
    EXPECT_NE(url.find("Player%20ID%20%3A%20" + UserDataManager::AuthUID + "%0A"), std::string::npos) << url;

    Do("click CopyID");
    EXPECT_EQ(Device::Clipboard(), UserDataManager::AuthUID);
}

}  // namespace
}  // namespace game
