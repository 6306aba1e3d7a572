/*
 * Runs the driver's text commands against a live game and checks both their answers and what they
 * do to the game: taps, scripts, clock jumps, restarts and kills. Most tests share a fixture that
 * owns a driver, while the repeatability test builds drivers of its own to compare whole runs. The
 * example answer in the documentation is held against a real battle's answer, so that the page and
 * the command cannot drift apart. The last test leaves the driver out and checks on which thread,
 * and in what order, the embedded transport delivers its answers.
 */
#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "backend/Backend.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "game/GameTest.h"
#include "game/app/ui/UIButton.h"
#include "launch/EmbeddedTransport.h"

using namespace engine;
using launch::Json;

namespace {

struct DriverTest : GameTest {
    // A command that succeeds yields "no error", so a search for an expected message in it finds
    // nothing and the test fails.
    std::string ErrorOf(std::string_view command) { return driver.Run(command).value("error", "no error"); }
};

// The first twin and `hidden` lie under the lid, so only the twins at the centre and on the right
// can be tapped. Covered buttons do not count towards `#2`: it means the right twin here, though
// that is the third in the tree.
TEST_F(DriverTest, TapFindsTheButtonWithinReach) {
    const Ref<Object> canvas = Instantiate(Data::Parse(R"({with: Canvas, sortOrder: 9000, children: [
        {name: twin, use: templates/button-blue, at: [-700, 0]},
        {name: hidden, use: templates/button-blue, at: [-700, 0]},
        {name: lid, with: Plate, size: 300, at: [-700, 0]},
        {name: twin, use: templates/button-blue},
        {name: box, children: [{name: twin, use: templates/button-blue, at: [700, 0]}]}]})",
                                                       "test.yaml"));
    std::string tapped;
    for (const Ref<game::UIButton>& button : canvas->GetAllInChildren<game::UIButton>()) {
        // Each button notes where it stands, R for the right and M for the rest, so the string
        // shows which twin took each tap and in what order. The name "Note" given to the call is
        // also what `tap Note` looks for.
        button->OnClick.calls.push_back(
            {"Note", button, [&tapped, button] { tapped += button->object->Position().x > 1 ? 'R' : 'M'; }});
    }
    for (const char* command :
         {"wait 0.1", "tap twin", "tap twin#2", "tap box/twin  # a comment", "tap Note", "tap 780 360"})
        Do(command);
    EXPECT_EQ(tapped, "MRRMM");
    EXPECT_NE(ErrorOf("tap hidden").find("lid would take the touch"), std::string::npos);
    EXPECT_NE(ErrorOf("tap twin#3").find("twin (Note)"), std::string::npos);
}

TEST_F(DriverTest, MistakesAreAnsweredAndAScriptStopsAtTheFirst) {
    // Some of these are malformed, and others are well formed but ask for something that does not
    // hold. Both kinds must come back as an answer with `ok` false.
    for (const char* command : {"dance", "wait", "wait -1", "wait 1 2", "key Nope", "resize 0x0", "record", "patch {",
                                "db get nowhere x", "expect screen scene 1", "expect not scene Login",
                                "until popup Nope 0.1", "until screen /timeScale > 1 within 0"})
        EXPECT_EQ(driver.Run(command)["ok"], false) << command;

    std::istringstream script("# nothing\n\nexpect screen /timeScale 1\nexpect screen /scene \"Main\"\nwait 1\n");
    std::ostringstream answers;
    EXPECT_FALSE(driver.Play(script, answers, true));
    EXPECT_EQ(answers.str(), R"({"ok":true}
{"ok":false,"error":"expected screen /scene \"Main\"; found \"Login\"","line":4}
)");
}

TEST_F(DriverTest, PauseSeesTheOldTimeAndResumeTheNew) {
    const Ref<Object> listener = Object::Create("listener");
    const double start = Time::CalendarMs();
    std::vector<double> seen;
    // One list takes the calendar time at all three events, in whole seconds since the start, so
    // it shows their order as well as their times.
    for (Event<>* event : {&Application::paused, &Application::resumed, &Application::quitting})
        event->Subscribe(listener, [&] { seen.push_back(std::round((Time::CalendarMs() - start) / 1000)); });
    Do("away 3600");
    // Time away moves the calendar but not the game's own clock.
    EXPECT_LT(Time::Now(), 1);
    Do("restart 400");
    // Pausing sees 0 and resuming 3600. The restart's event still sees 3600, because its 400
    // seconds pass after the old run has ended; the calendar then stands at 3600 + 400 = 4000
    // seconds.
    EXPECT_EQ(seen, (std::vector<double>{0, 3600, 3600}));
    EXPECT_NEAR(Time::CalendarMs() - start, 4'000'000, 100);
}

TEST_F(DriverTest, AKillEndsTheRunWithNothingOfQuitting) {
    const auto endsLogged = [] {
        std::ifstream log(Application::DataFolder() / "analytics.jsonl");
        int ended = 0;
        for (std::string line; std::getline(log, line);) ended += line.find("\"ses_end\"") != line.npos;
        return ended;
    };
    SignIn();
    // Coins and logged ends are read anew in each pass, so the kill is measured from what the
    // restart left behind.
    for (const std::string end : {"restart", "kill"}) {
        const int coins = game::Player().Coin;
        const int ended = endsLogged();
        // A save that the device has no room to keep waits in memory for its next try, which quitting makes at once.
        Do("disk full");
        // With the device full as well, this failure leaves memory as the only holder of the save.
        // Without it the store could take the save before the run ends, and a kill would look the
        // same as a quit.
        Do("net fail PUT /db/unique-static-a/UserData");
        game::Player().Coin = coins + 1;
        game::Player().UploadData();
        driver.Wait(0.2);
        Do(end);
        Do("disk free");
        Do("until scene Main");
        Settle();
        const bool quit = end == "restart";
        EXPECT_EQ(StoredPlayer()["Coin"], quit ? coins + 1 : coins) << end;
        // `quit` adds as 0 or 1: a restart logs one more session end, a kill none.
        EXPECT_EQ(endsLogged(), ended + quit) << end;
    }
}

TEST(DriverRuns, RepeatExactlyAndKeepFaultsAcrossRestarts) {
    const auto play = [] {
        launch::Driver driver;
        driver.Do("click SignInAnonymous");
        driver.Do("wait 6");
        Json record = driver.Do("record");
        // The device's ID is left out of the comparison; everything else in the two records must
        // match exactly.
        record["record"].erase("DeviceID");
        Log::Fault("on purpose");
        driver.Do("restart");
        EXPECT_EQ(driver.Do("screen")["faults"], Json::array({"on purpose"}));
        return record;
    };
    EXPECT_EQ(play(), play());
}

// The answer to `screen` that docs/drive.md shows. content/ is a link into the checkout, whose docs/ stands beside it.
Json DocumentedScreen() {
    std::ifstream file(Content::Root() + "/../docs/drive.md");
    const std::string page{std::istreambuf_iterator<char>(file), {}};
    const size_t start = page.find("```json", page.find("## `screen`"));
    // The 7 characters of the opening fence are skipped, or the search for the closing one would
    // find the opening one again.
    const size_t end = page.find("```", start + 7);
    EXPECT_NE(end, std::string::npos) << "no example of screen in docs/drive.md";
    return Json::parse(page.substr(start + 7, end - start - 7));
}

// Each key of the example is in the answer too, and so is the first element of each of its lists, key by key.
void ExpectKeysIn(const Json& example, const Json& answer, const std::string& pointer) {
    // Only the presence of keys is checked, not their values, and keys that the answer has beyond
    // the example are accepted. An empty list in the example asks for nothing. The pointer grows
    // on the way down, as in "/buttons/0/name", to place a failure.
    if (example.is_array() && !example.empty()) {
        ASSERT_TRUE(answer.is_array() && !answer.empty()) << pointer << " is empty in a battle";
        return ExpectKeysIn(example.front(), answer.front(), pointer + "/0");
    }
    if (!example.is_object()) return;
    for (const auto& [key, value] : example.items()) {
        if (!answer.contains(key)) {
            // This does not end the walk, so one run reports all the missing keys that it can
            // reach.
            ADD_FAILURE() << pointer << "/" << key << " is not in the answer";
        } else {
            ExpectKeysIn(value, answer[key], pointer + "/" + key);
        }
    }
}

// A script written from the page's example must find what it names.
TEST_F(DriverTest, TheDocumentedScreenIsABattlesScreen) {
    Do("league");
    const Json example = DocumentedScreen();
    const Json answer = driver.Run("screen");
    ExpectKeysIn(example, answer, "");
    const auto find = [](const Json& list, const Json& name) {
        return std::ranges::find_if(list, [&](const Json& each) { return each["name"] == name; });
    };
    // The walk above looks only at the first element of each list, so here every documented button
    // and text is sought by name, and its actions are compared where the example gives them.
    for (const char* list : {"buttons", "texts"}) {
        for (const Json& each : example[list]) {
            const auto found = find(answer[list], each["name"]);
            if (found == answer[list].end()) {
                ADD_FAILURE() << each["name"] << " is not among the " << list;
            } else if (each.contains("actions")) {
                EXPECT_EQ((*found)["actions"], each["actions"]) << each["name"];
            }
        }
    }
}

TEST(EmbeddedTransport, AWorkerAnswersInOrderAndOnlyInsidePoll) {
    const TempFolder folder;
    backend::Backend backend({.content = Content::Root(), .data = folder.path});
    launch::EmbeddedTransport transport(backend, launch::EmbeddedTransport::Thread::Worker);
    std::vector<int> statuses;
    const auto note = [&, caller = std::this_thread::get_id()](const cloud::Response& response) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        statuses.push_back(response.status);
    };
    const cloud::Request read{"GET", "/db/index/NewVersionData"};
    // The handle in `kept` holds the first watch open. The second call's handle is dropped at
    // once, which ends that watch, so three requests lead to only two statuses.
    const auto kept = transport.Watch(read, {}, note);
    transport.Watch(read, {}, note);
    transport.Send({"GET", "/healthz"}, note);
    // Even if the worker has finished by now, nothing may be delivered before the caller polls.
    EXPECT_TRUE(statuses.empty());
    while (transport.IsBusy()) transport.Poll();
    EXPECT_EQ(statuses, (std::vector{401, 200})) << "the watch that was let go ends silently";
}

}  // namespace
