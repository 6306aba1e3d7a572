// What a script can expect now or wait for. Both commands take the same conditions.
#include "launch/drive/Buttons.h"
#include "launch/drive/Command.h"

namespace launch {
namespace {

// Both functions run after the words have been parsed, so they hold copies of what they need and
// refer only to the driver.
struct Condition {
    std::function<bool()> holds;
    // How things stand instead.
    std::function<Json()> seen;
};

// Null where there is nothing.
Json ValueAt(const Json& document, const std::string& pointer) {
    const Json::json_pointer place(pointer);
    return document.contains(place) ? document[place] : Json();
}

// Makes only the part of the screen that the pointer leads into, since a wait asks at every step.
Json ScreenValue(Driver& driver, const std::string& pointer) {
    // For "/battle/phase" the next slash is at 7, so six characters from 1 give "battle"; for
    // "/scene" none is found and the rest is taken.
    const std::string key = pointer.empty() ? "" : pointer.substr(1, pointer.find('/', 1) - 1);
    const Json part = ScreenPart::Of(key);
    // The part goes back under its key so that the whole pointer still fits. A null part, as for a
    // key that none has, means running `screen` in full.
    return ValueAt(part.is_null() ? driver.Do("screen") : Json{{key, part}}, pointer);
}

Condition Comparison(std::function<Json()> value, Words& words) {
    int sign = 0;
    if (words.Accept("<"))
        sign = -1;
    else if (words.Accept(">"))
        sign = 1;
    // Unordered, so that objects are equal whatever the order of their keys.
    const nlohmann::json wanted = words.Value();
    words.End();
    const auto holds = [=] {
        const nlohmann::json found = value();
        if (sign == 0) return found == wanted;
        // A missing value is null, which the library orders below numbers, so without the number
        // test "< 5" would hold where there is nothing.
        return found.is_number() && (sign < 0 ? found < wanted : found > wanted);
    };
    return {holds, value};
}

Condition Listed(std::function<Json()> list, const std::string& name) {
    return {[=] { return std::ranges::count(list(), Json(name)) > 0; }, list};
}

Json Texts(bool onlyOverflowing) {
    Json found = Json::array();
    for (const Json& text : ScreenPart::Of("texts")) {
        if (!onlyOverflowing || text["overflows"] == true) found.push_back(text["text"]);
    }
    return found;
}

Condition Showing(const std::string& piece) {
    const auto holds = [piece] {
        // Each text is searched by itself, so a piece that is split between two texts is not
        // found.
        return std::ranges::any_of(Texts(false), [&](const Json& text) {
            return text.get_ref<const std::string&>().find(piece) != std::string::npos;
        });
    };
    return {holds, [] { return Texts(false); }};
}

Condition Ready(const std::string& name) {
    const auto seen = [name]() -> Json {
        // Named throws for a button it cannot find; caught here, its message becomes what was
        // found instead of replacing the failure being reported.
        try {
            return Button::Named(name).IsEnabled() ? "it is there" : "it is disabled";
        } catch (const CommandError& error) {
            return error.what();
        }
    };
    return {[name] { return Button::IsReady(name); }, seen};
}

Condition ReadCondition(Driver& driver, const std::string& kind, Words& words) {
    const auto screen = [&driver](const std::string& pointer) -> std::function<Json()> {
        return [&driver, pointer] { return ScreenValue(driver, pointer); };
    };
    if (kind == "screen") return Comparison(screen(words.Word("JSON-POINTER")), words);
    if (kind == "record") {
        const std::string pointer = words.Word("JSON-POINTER");
        // The pointer starts at the whole answer of `record`, so it passes through that answer's
        // own "record" key.
        return Comparison([&driver, pointer] { return ValueAt(driver.Do("record"), pointer); }, words);
    }
    if (kind == "db") {
        const std::string instance = words.Word("INSTANCE");
        const std::string get = fmt::format("db get {} {}", instance, words.Word("PATH"));
        return Comparison([&driver, get] { return driver.Do(get)["value"]; }, words);
    }
    if (kind == "overflow") {
        words.End();
        return {[] { return !Texts(true).empty(); }, [] { return Texts(true); }};
    }

    const std::string value = words.Rest("VALUE");
    if (kind == "text") return Showing(value);
    if (kind == "button") return Ready(value);
    if (kind == "view") return Listed(screen("/views"), value);
    if (kind == "popup") return Listed(screen("/popups"), value);
    if (kind == "music") return Listed(screen("/device/music"), value);
    if (kind == "sound") return Listed(screen("/device/sounds"), value);
    if (kind == "phase") {
        const auto phase = [] { return ValueAt(ScreenPart::Of("battle"), "/phase"); };
        return {[=] { return phase() == value; }, phase};
    }
    // Only "scene" is left. It needs loading to be over too, and both objects list their keys in
    // the same order, as Json compares them in order.
    const auto scene = [] { return Json{{"scene", ScreenPart::Of("scene")}, {"loading", ScreenPart::Of("loading")}}; };
    return {[=] { return scene() == Json{{"scene", value}, {"loading", false}}; }, scene};
}

// Reads "[not] KIND ...", and gives the game that long to make it so.
Json Require(Driver& driver, Words& words, bool mayWait) {
    // Copied before anything is read from the words, so that the failure quotes the condition in
    // full, with "not".
    const std::string written(words.Left());
    const bool wanted = !words.Accept("not");
    const std::string kind = words.Choice(
        {"scene", "view", "popup", "phase", "text", "button", "music", "sound", "overflow", "screen", "record", "db"});
    const bool comparing = kind == "screen" || kind == "record" || kind == "db";
    // A comparison may itself end in a number, so its time limit is written "within SECONDS".
    const double seconds = mayWait ? words.LastSecondsOr(Command::UsualPatience, comparing ? "within" : "") : 0;
    // Read after the time limit, because the kinds that take the rest of the line would swallow
    // it: in "scene Main 10" the 10 comes off first.
    const Condition condition = ReadCondition(driver, kind, words);

    // "not" turns the test round, so a wait for "not popup X" ends at the first check that does
    // not find it.
    const auto met = [&] { return condition.holds() == wanted; };
    if (mayWait ? driver.StepUntil(met, seconds) : met()) return {};
    // Text from the game may not be valid UTF-8, on which a plain dump throws; bad bytes are
    // replaced, so this failure is the one reported.
    throw CommandError("expected {}{}; found {}", written, mayWait ? fmt::format(" (waited {} s)", seconds) : "",
                       condition.seen().dump(-1, ' ', false, Json::error_handler_t::replace));
}

const Command expect("expect", [](Driver& driver, Words& words) { return Require(driver, words, false); });
const Command until("until", [](Driver& driver, Words& words) { return Require(driver, words, true); });

}  // namespace
}  // namespace launch
