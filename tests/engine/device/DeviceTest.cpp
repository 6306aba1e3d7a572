/*
 * Covers what lies between the engine and the machine: settings and identity kept in files,
 * addresses to open, the system language, and the pacing of steps against the display. The file
 * tests work in a temporary folder and tell memory from disk by opening a copy, opening the file
 * again or starting a new World. SetDeviceFull makes writes fail, to show what survives a device
 * without room. The Pacer tests need neither files nor a world and just pass in frame times.
 */
#include "engine/device/Device.h"

#include "TempFolder.h"
#include "WorldTest.h"
#include "engine/device/Application.h"
#include "engine/device/Pacer.h"
#include "engine/device/PrivateFile.h"
#include "engine/device/Settings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct DeviceTest : WorldTest {
    // True if neither the group nor others have a single right to the file.
    bool IsPrivate(const fs::path& file) {
        return (fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all)) == fs::perms::none;
    }

    // Must stay above file, which is initialised from its path; members are initialised in the
    // order of their declaration.
    TempFolder folder;
    const fs::path file = folder.path / "settings.json";
};

TEST_F(DeviceTest, SettingsAreOnDiskAfterTheStepAndKeepTheirTypes) {
    Settings::Open(file);
    Settings::SetString("name", "머리");
    Settings::SetInt("count", 1);
    Settings::SetFloat("volume", 1);
    Settings::SetInt("gone", 5);
    Settings::Delete("gone");
    World::Step();
    EXPECT_TRUE(IsPrivate(file));

    // Reading a copy under another name shows that the values come from the disk and not from what
    // is still in memory.
    fs::copy(file, folder.path / "copy.json");
    Settings::Open(folder.path / "copy.json");
    EXPECT_EQ(Settings::GetString("name"), "머리");
    EXPECT_EQ(Settings::GetInt("count"), 1);
    EXPECT_EQ(Settings::GetFloat("volume", 0.5f), 1);
    // The volume was stored as a float, and although its value is whole, asking for an int gives
    // the fallback. In the same way the number "count" is not handed out as a string.
    EXPECT_EQ(Settings::GetInt("volume", 7), 7);
    EXPECT_EQ(Settings::GetString("count", "none"), "none");
    EXPECT_FALSE(Settings::Has("gone"));
}

TEST_F(DeviceTest, DamagedSettingsAreSetAside) {
    for (const std::string damage : {"{\"count\": 3", "[1]", ""}) {
        folder.Write("settings.json", damage);
        Settings::Open(file);
        EXPECT_FALSE(Settings::Has("count"));
        // The damaged file is kept under a new name with its contents unchanged. Later rounds
        // replace the one set aside before.
        EXPECT_EQ(ReadPrivateFile(folder.path / "settings.json.damaged"), damage);
    }
}

// A real restart would lose what the file could not take; a new start in the same process is given it.
TEST_F(DeviceTest, WhatAFullDeviceCouldNotWriteGoesOverToANewStart) {
    Settings::Open(file);
    Settings::SetInt("count", 1);
    Settings::SetInt("gone", 5);
    EXPECT_EQ(Settings::Unsaved(), "");
    SetDeviceFull(true);
    Settings::SetInt("count", 2);
    Settings::Delete("gone");
    // Holds the changes the file did not take, the deletion among them. If only values were
    // carried over, "gone" would come back from the file with its old 5.
    const std::string unsaved = Settings::Unsaved();
    Settings::Open(file);
    // Opened without the unsaved changes, the file still has the state from before the device was
    // full.
    EXPECT_EQ(Settings::GetInt("count"), 1);
    SetDeviceFull(false);

    Settings::Open(file, unsaved);
    EXPECT_EQ(Settings::GetInt("count"), 2);
    EXPECT_FALSE(Settings::Has("gone"));
    // The step writes the changes taken over, which the plain Open below then finds on disk.
    World::Step();
    Settings::Open(file);
    EXPECT_EQ(Settings::GetInt("count"), 2);
    EXPECT_FALSE(Settings::Has("gone"));
}

TEST(DeviceIdentity, BelongsToTheDataFolder) {
    const TempFolder folder;
    const auto identity = [&](const char* name) {
        // Each call has a world of its own, which ends before the next call. This is why the test
        // does not use the fixture, and why the second call for "one" has to find its values in
        // the folder.
        const World world;
        Application::SetDataFolder(folder.path / name);
        return std::pair(Device::Id(), Device::InstallKey());
    };
    const auto first = identity("one");
    const auto second = identity("two");
    EXPECT_EQ(identity("one"), first);
    EXPECT_NE(second.first, first.first);
    EXPECT_NE(second.second, first.second);
    // The test never created this folder: it is made along with the identity, open to its owner
    // alone.
    EXPECT_EQ(fs::status(folder.path / "one").permissions(), fs::perms::owner_all);
}

// A full device has no install key to sign in with, since an account made with one could not be found again; its id
// serves at once, the same until it can be kept.
TEST(DeviceIdentity, IsKeptOnceTheDeviceHasRoom) {
    const TempFolder folder;
    std::string id;
    {
        const World world;
        Application::SetDataFolder(folder.path);
        SetDeviceFull(true);
        id = Device::Id();
        EXPECT_EQ(Device::InstallKey(), std::nullopt);
        // The id cannot be stored yet, but asking twice must not produce two different ones, nor
        // may it change once there is room.
        EXPECT_EQ(Device::Id(), id);
        SetDeviceFull(false);
        EXPECT_EQ(Device::Id(), id);
    }
    // A new start on the same folder: the id has been kept, and now there is an install key as
    // well.
    const World world;
    Application::SetDataFolder(folder.path);
    EXPECT_EQ(Device::Id(), id);
    EXPECT_NE(Device::InstallKey(), std::nullopt);
}

TEST_F(DeviceTest, OpensOnlyWebAndMailAddresses) {
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "mailto:a@example.org"}) Device::OpenUrl(url);
    // A local file, a command line option and a path to a program are all dropped without an
    // error. The mail address gets through.
    EXPECT_EQ(Device::OpenedUrls(), std::vector<std::string>{"mailto:a@example.org"});
}

TEST(DeviceLanguage, FollowsTheLocale) {
    using enum SystemLanguage;
    // In a list such as "ja:en" the first language counts. "kok_IN" must not pass for Korean
    // because of its first two letters, so the whole language code has to be compared. Chinese
    // depends on the region, and a language without a value of its own gives Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ko_KR.UTF-8", Korean}, {"ja:en", Japanese}, {"zh_CN", ChineseSimplified}, {"zh_HK.UTF-8", ChineseTraditional},
        {"C.UTF-8", English},    {"kok_IN", Unknown}, {"de_DE", Unknown},           {"tw", ChineseTraditional}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(Device::LanguageOfLocale(locale), language) << locale;
}

TEST(Pacer, TakesSixtyStepsASecondAtAnyFrameRate) {
    for (const int rate : {7, 30, 60, 144}) {
        Pacer pacer;
        int steps = 0;
        // Ten seconds of frames must give exactly 600 steps. At 7 frames a second a frame needs 8
        // or 9 steps, so the limit per frame may not be lower than 9; at 144 many frames take
        // none. The frame times are not exact in binary, so their rounding must not cost a step at
        // the end.
        for (int frame = 0; frame < 10 * rate; ++frame) steps += pacer.Advance(1.0 / rate).steps;
        EXPECT_EQ(steps, 600) << rate;
    }
}

TEST(Pacer, AJitteryDisplayGetsOneStepAFrame) {
    Pacer pacer;
    // The frames alternate between about 14.7 and 18.7 ms, starting with a short one. Simply
    // adding up the time would give no step for the first frame.
    for (int frame = 0; frame < 100; ++frame)
        EXPECT_EQ(pacer.Advance(1.0 / 60 + (frame % 2 ? 0.002 : -0.002)).steps, 1);
}

TEST(Pacer, ReplaysNeitherAStallNorASleep) {
    Pacer pacer;
    const Pacer::Frame stall = pacer.Advance(2);
    // Two seconds would be 120 steps. The frame takes as many as are allowed and the rest is
    // dropped, as the single step of the next frame shows.
    EXPECT_EQ(stall.steps, Pacer::MaxStepsPerFrame);
    EXPECT_FALSE(stall.slept);
    EXPECT_EQ(pacer.Advance(1.0 / 60).steps, 1);

    const Pacer::Frame sleep = pacer.Advance(3600);
    // An hour counts as sleep: it is reported and costs one step, not the maximum.
    EXPECT_EQ(sleep.steps, 1);
    EXPECT_TRUE(sleep.slept);
}

}  // namespace
