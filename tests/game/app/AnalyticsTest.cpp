#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "launch/drive/Driver.h"

namespace {

// The second parameter of every "state_cycle" that the backend has logged.
std::vector<std::string> DaysPlayed(const std::filesystem::path& folder) {
    std::vector<std::string> days;
    std::ifstream log(folder / "analytics.jsonl");
    for (std::string line; std::getline(log, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["name"] == "state_cycle") days.push_back(event["params"]["param2"]);
    }
    return days;
}

TEST(AnalyticsTest, TheStateCycleCountsDaysOnTheGamesClockInPlainDecimals) {
    const TempFolder folder;
    launch::DriverOptions options;
    options.data = folder.path;
    options.scene = "Login";
    options.skipTutorial = true;
    launch::Driver driver(options);
    driver.Do("click SignInAnonymous");
    driver.Do("until scene Main");
    // The first comes soon after the start and the next a quarter of an hour later; each waits a while to be sent.
    driver.Wait(940);

    const std::vector<std::string> days = DaysPlayed(folder.path);
    ASSERT_EQ(days.size(), 2u);
    for (const std::string& text : days) EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d+(\.\d+)?)"))) << text;
    EXPECT_NEAR(std::stod(days[1]) - std::stod(days[0]), 900.0 / 86400, 1e-4);
    EXPECT_EQ(driver.Faults(), std::vector<std::string>());
}

}  // namespace
