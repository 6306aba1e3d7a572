/*
 * Reads the command lines of two programs, the game in its window and the driver without one, and
 * starts them. Both take their common options from AddGameOptions and pass a callback to Run,
 * which parses first and calls it afterwards, so the callback finds the variables filled. Run also
 * turns the result, or an exception, into the exit code.
 */
#include "launch/CommandLine.h"

#include <CLI/CLI.hpp>
#include <random>

#include "engine/content/Content.h"
#include "engine/device/Application.h"
#include "launch/Play.h"
#include "launch/drive/Driver.h"
#include "launch/drive/Words.h"

namespace launch {
namespace {

using namespace engine;

void AddGameOptions(CLI::App& app, GameOptions& options) {
    app.add_option("--data", options.data, "The folder of this device's settings and saves")->type_name("DIR");
    app.add_option("--server", options.server, "Play on a shared server instead of this machine")->type_name("URL");
    app.add_option("--ca", options.caFile, "The authority that signed the server's certificate")
        ->check(CLI::ExistingFile);
    CLI::Option* developer = app.add_flag("--developer", options.developer, "Switch on the developers' tools");
    // CLI11 takes an empty string from a check as success and other text as the error to print.
    // The name \"Lobby\" would be looked up as scenes/Lobby.yaml.
    const auto sceneError = [](const std::string& name) {
        return Content::Exists("scenes/" + name + ".yaml") ? "" : "there is no such scene";
    };
    app.add_option("--scene", options.scene, "Start in this scene")->needs(developer)->check(sceneError);
}

SystemLanguage UsersLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty decides. With LANGUAGE empty and LC_ALL set
        // to ko_KR.UTF-8, LC_ALL is used and LANG is not looked at.
        if (const char* locale = std::getenv(variable); locale && *locale) return Device::LanguageOfLocale(locale);
    }
    return SystemLanguage::English;
}

// Gives milliseconds since 1970, so 1970-01-01T00:01:00 becomes 60000. timegm reads the fields as
// UTC, whatever the machine's time zone.
double ParseUtc(const std::string& text) {
    std::tm date{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &date);
    // strptime returns null on a mismatch and otherwise points at the text it did not use, which
    // may only be nothing or a single Z.
    if (!end || (*end && std::string_view(end) != "Z")) throw CommandError("expected a time like 2027-01-01T12:00:00");
    return static_cast<double>(timegm(&date)) * 1000;
}

int Run(CLI::App& app, int argc, char** argv, const std::function<bool()>& program) {
    try {
        app.parse(argc, argv);
        // A false result ends in a failing exit code without a message from here.
        return program() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

int GameMain(int argc, char** argv) {
    GameOptions options{
        .data = Application::UsualDataFolder("quarnel"), .language = UsersLanguage(), .seed = std::random_device()()};
    bool fullscreen = false;
    CLI::App app("Quarnel: collect heads, merge them, and watch them fight.", "quarnel");
    AddGameOptions(app, options);
    app.add_flag("--fullscreen", fullscreen, "Fill the screen (Alt+Enter switches)");
    return Run(app, argc, argv, [&] {
        Play(options, fullscreen);
        return true;
    });
}

int DriverMain(int argc, char** argv) {
    DriverOptions options;
    // The language starts as English instead of coming from the environment as in GameMain, so a
    // driven run does not change with the user's locale.
    std::string now, size, language = "en", script;
    CLI::App app("Plays Quarnel without a window, by the commands of docs/drive.md.", "quarnel-drive");
    AddGameOptions(app, options);
    app.add_option("--seed", options.seed, "Seeds the game and the embedded backend");
    app.add_option("--now", now, "The clock at the start, in UTC: 2027-01-01T12:00:00");
    app.add_option("--size", size, "The window's size: 1560x720");
    app.add_option("--language", language, "The device's language: ko, en, jp, cn or tw");
    app.add_flag("--skip-tutorial", options.skipTutorial, "A new account has all tutorials complete");
    app.add_flag("--real-time", options.realTime, "Play no faster than the wall's clock");
    app.add_option("--server-data", options.serverData, "The server's store, to reach as its operator")
        ->type_name("DIR")
        ->needs("--server");
    app.add_option("SCRIPT", script, "Otherwise commands come from standard input")->check(CLI::ExistingFile);
    return Run(app, argc, argv, [&] {
        // Empty text means that the option was not given, and the default in DriverOptions stays.
        // These values are parsed inside the callback, after CLI11 has finished.
        if (!now.empty()) options.now = ParseUtc(now);
        if (!size.empty()) options.size = ParseSize(size);
        options.language = Device::LanguageOfLocale(language);

        Driver driver(options);
        std::ifstream file(script);
        // Without a script the file stream has opened nothing and goes unused, as the commands are
        // read from standard input. The last argument tells Play which of the two it got.
        const bool succeeded = driver.Play(script.empty() ? std::cin : file, std::cout, !script.empty());
        driver.Quit();
        // Asked after Quit, so faults recorded by then count as well. A script that played through
        // still ends in a failing exit code if there were any.
        return succeeded && driver.Faults().empty();
    });
}

}  // namespace launch
