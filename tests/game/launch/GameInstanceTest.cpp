#include <gtest/gtest.h>

#include "TempFolder.h"
#include "backend/Backend.h"
#include "engine/content/Content.h"
#include "engine/content/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/PrivateFile.h"
#include "engine/device/Screen.h"
#include "engine/device/Settings.h"
#include "launch/EmbeddedTransport.h"
#include "launch/GameInstance.h"

using namespace engine;

namespace {

// Whoever steps the game, a run that asks to start again is replaced at the end of that step: by a new world on the
// same folder, which goes on from the device's clock and window, and takes over the settings that the device had no
// room to keep, while the faults of the ended run still count.
TEST(GameInstanceTest, ARunThatAsksToStartAgainIsReplacedAfterItsStep) {
    const TempFolder folder;
    backend::Backend backend({.content = Content::Root(), .data = folder.path});
    int transports = 0;
    launch::GameInstance game({.data = folder.path, .scene = "Login"}, [&] {
        ++transports;
        return std::make_unique<launch::EmbeddedTransport>(backend, launch::EmbeddedTransport::Thread::Caller);
    });
    game.Step();
    Time::SetVirtualCalendar(1'800'000'000'000);
    Screen::SetSize({1200, 900});
    SetDeviceFull(true);
    Settings::SetString("Unkept", "in memory");
    SetDeviceFull(false);
    Log::Fault("a fault of the first run");

    Application::StartAgain();
    game.Step();
    EXPECT_EQ(transports, 2);
    EXPECT_EQ(game.FaultsOfEndedRuns(), std::vector<std::string>{"a fault of the first run"});
    EXPECT_EQ(Settings::GetString("Unkept"), "in memory");
    EXPECT_EQ(Application::DataFolder(), folder.path);
    EXPECT_NEAR(Time::CalendarMs(), 1'800'000'000'000, 1000);
    EXPECT_EQ(Screen::Size(), Int2(1200, 900));
    game.Step();
    EXPECT_EQ(Scenes::Current(), "Login");
    EXPECT_FALSE(Application::WantsToStartAgain());
    EXPECT_FALSE(game.HasQuit());
}

}  // namespace
