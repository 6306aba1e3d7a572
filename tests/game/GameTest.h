// Tests of the real game on the embedded backend. They play through the driver (docs/drive.md), have the game's objects
// at hand between commands, and fail on any fault.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cloud/Client.h"
#include "game/data/Player.h"
#include "launch/drive/Driver.h"

// Starts at the sign-in buttons.
class GameTest : public testing::Test {
protected:
    // `now` in epoch milliseconds, or the driver's usual noon.
    explicit GameTest(bool skipTutorial = true, std::optional<double> now = {}) : driver(Options(skipTutorial, now)) {}
    void TearDown() override { EXPECT_EQ(driver.Faults(), std::vector<std::string>()); }

    // Throws when the command fails.
    launch::Json Do(std::string_view command) { return driver.Do(command); }
    // What the backend holds there; `$uid` is the player's id.
    launch::Json Stored(const std::string& instance, const std::string& path) {
        return Do("db get " + instance + " " + path)["value"];
    }
    launch::Json StoredPlayer() { return Stored("unique-static-a", "UserData/$uid"); }

    // Until every call is answered, every save is stored, and the task tracker has seen it.
    void Settle() {
        const auto idle = [] { return !cloud::Client::IsBusy() && !cloud::Client::HasUnsent(); };
        do {
            ASSERT_TRUE(driver.StepUntil(idle, 120));
            driver.Wait(0.15);
        } while (!idle());
    }

    void SignIn() {
        Do("click SignInAnonymous");
        Do("until scene Main");
        Settle();
    }

    launch::Driver driver;

private:
    static launch::DriverOptions Options(bool skipTutorial, std::optional<double> now) {
        launch::DriverOptions options;
        options.now = now;
        options.scene = "Login";
        options.skipTutorial = skipTutorial;
        return options;
    }
};

// Starts in the lobby, as a new player who has done the tutorials.
class SignedInTest : public GameTest {
protected:
    void SetUp() override { SignIn(); }
};
