#include "launch/drive/Monkey.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "cloud/Client.h"
#include "engine/core/Time.h"
#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "launch/GameInstance.h"
#include "launch/drive/Buttons.h"
#include "launch/drive/Command.h"

namespace launch {
namespace {

using namespace engine;
using game::Player;

// Seconds without headway: after the first, no restart or broken network may hide a dead end or pass for one.
constexpr double troubleEnds = 20;
constexpr double deadEnd = 900;
// Longer than two changes of scene whose calls all time out.
constexpr double endlessLoading = 90;

std::string Pixel(const Json& pair) {
    return fmt::format("{} {}", pair[0].get<int>(), pair[1].get<int>());
}

// How much a button draws the monkey, so that it gets into battles and does not give them all up.
double Appeal(const std::string& description, bool stalled) {
    // Giving up would hide a dead end.
    const double givingUp = stalled ? 1e-6 : 0.05;
    const std::pair<const char*, double> appeals[] = {{"Quit", givingUp}, {"Surrender", givingUp},
                                                      {"League", 4},      {"buttonStart", 4},
                                                      {"StartWave", 4},   {"HeadBuyButton", 20}};
    for (const auto& [word, appeal] : appeals) {
        if (description.find(word) != description.npos) return appeal;
    }
    return 1;
}

// Without what the store does not keep: the order of keys, nulls, and empty lists and objects.
nlohmann::json Pruned(nlohmann::json value) {
    if (!value.is_object()) return value;
    nlohmann::json kept = nlohmann::json::object();
    for (auto& [key, member] : value.items()) {
        if (member.is_structured()) member = Pruned(std::move(member));
        if (!member.is_null() && !(member.is_structured() && member.empty())) kept[key] = std::move(member);
    }
    return kept;
}

nlohmann::json AsStored(const Json& record) {
    return Pruned(nlohmann::json::parse(record.dump()));
}

// The keys, other than those allowed to differ, whose values do.
std::string Differences(const nlohmann::json& one, const nlohmann::json& other, const std::set<std::string>& allowed) {
    std::vector<std::string> differing;
    nlohmann::json keys = one;
    keys.update(other);
    for (const auto& [key, ignored] : keys.items()) {
        if (allowed.contains(key) || one.value(key, nlohmann::json()) == other.value(key, nlohmann::json())) continue;
        differing.push_back(fmt::format("{} ({} against {})", key,
                                        one.value(key, nlohmann::json()).dump().substr(0, 200),
                                        other.value(key, nlohmann::json()).dump().substr(0, 200)));
    }
    return fmt::format("{}", fmt::join(differing, ", "));
}

// A run that ended left its reward, and maybe its box, to the lobby, which pays them at the next start as it would have
// on leaving the run: the reward exactly, and the box as the server rolls it.
void PayKeptReward(nlohmann::json& record, std::set<std::string>& allowed) {
    if (record.contains("OwedRunItems")) {
        allowed.insert({"OwedRunItems", "Coin", "Crystal", "Wing", "CardData", "SpecialCardReward"});
    }
    if (!record.contains("KeptRunReward")) return;
    const nlohmann::json kept = record["KeptRunReward"];
    record.erase("KeptRunReward");
    const std::pair<const char*, const char*> payments[] = {{"Gold", "Coin"},
                                                            {"Medal", "Medal"},
                                                            {"CardReward", "CardReward"},
                                                            {"PremiumCardReward", "PremiumCardReward"},
                                                            {"LevelExp", "MMR"}};
    for (const auto& [amount, key] : payments) record[key] = record.value(key, 0) + kept.value(amount, 0);
    // The level follows the rating, and the medals are reported to the region.
    allowed.insert({"Level", "UnreportedMedals", "MedalReport"});
}

// Past the sign-in and the reading of the records.
bool HasBooted() {
    const Json scene = ScreenPart::Of("scene");
    return scene != "Splash" && scene != "Login" && scene != "AppInit" && ScreenPart::Of("loading") == false;
}

void CheckBalances(const Json& record, const char* where) {
    for (const char* key : {"Coin", "Crystal", "Wing", "Medal", "FreeWingCount", "CardReward", "PremiumCardReward",
                            "SpecialCardReward"}) {
        if (record.at(key) < 0) throw CommandError("{} is {} in {}", key, record[key].dump(), where);
    }
    for (const Json& card : record.at("CardData")) {
        if (card.at("mt") < 0) throw CommandError("a card is {} in {}", card.dump(), where);
    }
}

const Command monkey("monkey", [](Driver& driver, Words& words) {
    const double seconds = words.Seconds();
    const int seed = words.Integer("SEED");
    std::ofstream script;
    if (!words.AtEnd()) {
        script.open(words.Rest("FILE.drive"));
        if (!script) throw CommandError("cannot write the script");
    }
    return Monkey(driver, seed, script.is_open() ? &script : nullptr).Play(seconds);
});

}  // namespace

Json Monkey::Play(double seconds) {
    while (now < seconds) {
        CheckRecords();
        LookAround();
        Move();
        Do("wait " + OneOf({"0.02", "0.1", "0.3", "0.3", "0.6", "1.5"}));
        if (driver.HasQuit()) Do("restart");
        if (const auto faults = driver.Faults(); !faults.empty())
            throw CommandError("a fault after {:.0f} s, from {}: {}", now, place, faults.front());
    }
    MendNetwork();
    FreeDevice();
    CheckRecords();
    const std::string changedByRestart = CheckNothingIsLost();
    return {{"seconds", std::lround(now)}, {"changedByRestart", changedByRestart}, {"longestStall", longestStall},
            {"visited", visited},          {"buttons", tapsOnButton.size()},       {"moves", moves}};
}

void Monkey::LookAround() {
    const Json scene = ScreenPart::Of("scene");
    Json open = ScreenPart::Of("views");
    for (const Json& popup : ScreenPart::Of("popups")) open.push_back(popup);
    visited.insert(scene.get<std::string>());
    for (const Json& name : open) visited.insert(name.get<std::string>());

    atHome = scene == "Main" && open.empty() && Button::IsReady("buttonSetting");
    Json here = {scene, open};
    if (const Json tutorial = ScreenPart::Of("tutorial"); !tutorial.is_null()) here.push_back(tutorial["step"]);
    if (const Json battle = ScreenPart::Of("battle"); !battle.is_null()) {
        if (battle["gold"] < 0) throw CommandError("the gold in hand is {}", battle["gold"].dump());
        visited.insert("mode " + battle["mode"].get<std::string>());
        here.insert(here.end(), {battle["round"], battle["phase"]});
    }
    place = here.dump();
    FollowAccount();

    // A scene that waits for the store waits as long as the network is broken.
    if (ScreenPart::Of("loading") == false || networkMends > 0) lastLoaded = now;
    if (now - lastLoaded > endlessLoading) throw CommandError("loading since {:.0f} s, at {}", lastLoaded, place);

    if (atHome) placesSinceHome.clear();
    if (placesSinceHome.insert(place).second) lastHeadway = now;
    longestStall = std::max(longestStall, {std::lround(now - lastHeadway), place});
    if (now - lastHeadway > deadEnd) throw CommandError("a dead end since {:.0f} s, at {}", lastHeadway, place);
}

bool Monkey::IsStalled() const {
    return now - lastHeadway >= troubleEnds;
}

void Monkey::CheckRecords() {
    CheckOwed();
    if (game::UserDataManager::AuthUID.empty()) return;
    CheckBalances(driver.Do("record")["record"], "memory");
    // A shared server's store is its operator's to read.
    if (!driver.ReachesStore()) return;
    const Json stored = driver.Do("db get unique-static-a UserData/$uid")["value"];
    if (stored.is_null()) return;
    try {
        game::UserData(Player()).ReadJSON(stored.dump());
    } catch (const std::exception& error) {
        throw CommandError("the stored record cannot be read: {}", error.what());
    }
    CheckBalances(stored, "the store");
    // At home with a good network and nothing left to send, what the game holds is stored, unless the account has
    // since been taken to another device and this one may no longer write.
    const Json memory = driver.Do("record")["record"];
    if (atHome && networkMends == 0 && !cloud::Client::IsBusy() && !cloud::Client::HasUnsent() &&
        stored["DeviceID"] == memory["DeviceID"]) {
        const std::string unsaved = Differences(AsStored(stored), AsStored(memory), {});
        if (!unsaved.empty())
            throw CommandError("at home after {:.0f} s the store differs from memory in {}", now, unsaved);
    }
}

// Before anything else can change it, the record that the boot read.
void Monkey::CheckOwed() {
    const std::string& uid = game::UserDataManager::AuthUID;
    if (uid.empty() || !driver.ledger.Owes(uid) || !HasBooted()) return;
    driver.ledger.CheckRead(uid, AsStored(driver.Do("record")["record"]));
}

// Once the game has sent what it could, the store holds what it remembers: in the lobby, where nothing is held back for
// the end of a run once its views are closed, and after a last restart. Answers what that restart changed.
std::string Monkey::CheckNothingIsLost() {
    Settle();
    if (game::UserDataManager::AuthUID.empty() || !driver.ReachesStore()) return "";
    CloseViews();
    Settle();
    const auto compare = [&](const char* when) {
        const nlohmann::json memory = AsStored(driver.Do("record")["record"]);
        const nlohmann::json stored = AsStored(driver.Do("db get unique-static-a UserData/$uid")["value"]);
        if (const std::string lost = Differences(stored, memory, {}); !lost.empty())
            throw CommandError("{} after {:.0f} s the store differs from memory in {}", when, now, lost);
        return memory;
    };
    nlohmann::json before =
        ScreenPart::Of("scene") == "Main" ? compare("in the lobby") : AsStored(driver.Do("record")["record"]);
    std::set<std::string> allowed = {"LastLoginTimeStamp", "LastLoginTimeStamp2"};
    PayKeptReward(before, allowed);
    Do("restart");
    Settle();
    CheckOwed();
    driver.ledger.CheckWaiting(driver.Store(), cloud::ReadKeptWrites(GameInstance::KeptFile()),
                               game::UserDataManager::AuthUID);
    return Differences(before, compare("after a restart"), allowed);
}

// A view may hold a change until it closes, as the emblem editor does, so the lobby is left as a player leaves it: each
// view and popup closed in turn with the back key, or tapped through where the key does nothing, so that each stores
// what it holds. What neither closes, such as a tutorial's talk, stays.
void Monkey::CloseViews() {
    constexpr int mostPresses = 20;
    for (int presses = 0; presses < mostPresses && ScreenPart::Of("scene") == "Main"; ++presses) {
        const Json popups = ScreenPart::Of("popups");
        if (popups.empty() && ScreenPart::Of("views").empty()) return;
        Do(!popups.empty() && popups.back() == "RewardOpen" ? "collect" : "key Escape");
        Do("wait 0.5");
    }
}

// Past the boot, signed in, with nothing left to send. A call that was made to fail before the network was mended may
// have stopped the boot, which is then tried again.
void Monkey::Settle() {
    const auto idle = [] {
        return HasBooted() && !Button::IsReady("SignInAgain") && !cloud::Client::IsBusy() &&
               !cloud::Client::HasUnsent();
    };
    for (const double since = now; !idle(); Do("wait 0.1")) {
        if (now - since > endlessLoading) {
            throw CommandError("the game has not settled at {} {}: {}{}", ScreenPart::Of("scene").dump(),
                               ScreenPart::Of("popups").dump(), cloud::Client::IsBusy() ? "busy " : "",
                               cloud::Client::HasUnsent() ? "with a save unsent" : "");
        }
        if (driver.HasQuit()) Do("restart");
        if (Button::IsReady("Retry")) Do("tap Retry");
        if (ScreenPart::Of("scene") == "Login" || Button::IsReady("SignInAgain")) SignBackIn();
    }
}

void Monkey::Move() {
    if (networkMends > 0 && now >= networkMends) MendNetwork();
    if (deviceFrees > 0 && now >= deviceFrees) FreeDevice();
    if (!IsStalled() && Chance(0.015)) return Misfortune();
    if (SignInMove()) return;
    // A patch is saved at once, which a sign-out that the game has not yet heard of would refuse.
    if (atHome && now >= nextFortune && networkMends == 0 && !signedOutOf && !cloud::Client::IsBusy())
        return ChangeFortune();
    if (Chance(0.25)) return Fidget();
    if (Chance(0.1) && Button::IsReady("inputField")) return TypeProperName();

    const Json tutorial = ScreenPart::Of("tutorial");
    if (!tutorial.is_null() && tutorial["asks"] != "" && Chance(0.7)) return Do(tutorial["asks"]);
    if (atHome && Chance(0.2) && Button::IsReady("buttonNormalLeague")) return Do("tap buttonNormalLeague");
    if (!PlayBattle()) TapButton();
}

void Monkey::Fidget() {
    switch (Below(10)) {
        case 0:
        case 1: return Do("key Escape");
        case 2:
        case 3: return Do("tap " + Anywhere());
        case 4:
        case 5: {
            const std::string from = Anywhere();
            return Do("drag " + from + " " + Anywhere());
        }
        case 6: {
            const int notches = Below(41) - 20;
            return Do(fmt::format("wheel {} {}", notches, Anywhere()));
        }
        case 7: return Do("type " + OneOf({"a", "Bob7", "한글", "<b>{0}", "./$[]", "😀", "WWWWWWWWWWWWWWWWWWWWWWWW"}));
        case 8: return Do("key " + OneOf({"Backspace", "Return", "Left"}));
        default:
            // A finger that stays down while something else happens.
            Do("press " + Anywhere());
            Do(OneOf({"key Escape", "wait 1", "away 5"}));
            Do("move " + Anywhere());
            return Do("release");
    }
}

// The less often a button has been tapped, the likelier it is.
void Monkey::TapButton() {
    std::string chosen;
    Vec2 centre{};
    double total = 0;
    for (const Button& button : Button::All()) {
        if (!button.IsReachable()) continue;
        const std::string description =
            fmt::format("{} {} {}", button.Name(), button.handler->TypeName(), fmt::join(button.Actions(), " "));
        const double weight = Appeal(description, IsStalled()) * (button.IsEnabled() ? 1 : 0.1) /
                              std::sqrt(1 + tapsOnButton[description]);
        total += weight;
        if (!Chance(weight / total)) continue;
        chosen = description;
        centre = button.Centre();
    }
    if (chosen.empty()) return;
    ++tapsOnButton[chosen];
    const std::string tap = fmt::format("tap {} {}", centre.x, centre.y);
    Do(tap);
    if (Chance(0.15)) Do(tap);
}

// The tutorial lets nobody on without one.
void Monkey::TypeProperName() {
    Retype("inputField", fmt::format("Monkey{}", Below(100)));
}

// False when it leaves the move to a button.
bool Monkey::PlayBattle() {
    const Json battle = ScreenPart::Of("battle");
    if (battle.is_null() || !ScreenPart::Of("popups").empty()) return false;
    if (battle["phase"] == "fight" && Chance(0.7)) {
        Do("wait 1");
        return true;
    }
    if (battle["units"].empty() || Chance(0.7)) return false;

    // With some help it sees the late rounds and the finals too.
    if (battle["phase"] == "placement" && ScreenPart::Of("scene") != "TutorialGame" && Chance(0.3)) {
        Do(OneOf({"gold 3000", "invincible player", "invincible player"}));
        return true;
    }
    const Json& unit = battle["units"][Below(battle["units"].size())];
    Json target = battle["cells"][Below(battle["cells"].size())];
    for (const Json& other : battle["units"]) {
        if (&other != &unit && other["head"] == unit["head"] && other["merge"] == unit["merge"] && Chance(0.7))
            target = other;
    }
    if (Chance(0.8)) {
        Do("drag " + Pixel(unit["at"]) + " " + Pixel(target["at"]));
    } else {
        Do("press " + Pixel(unit["at"]));
        Do("move " + Anywhere());
        Do(OneOf({"key Escape", "wait 3", "away 5"}));
        Do("release");
    }
    return true;
}

void Monkey::Misfortune() {
    constexpr double day = 86'400;
    const double untilMidnight = day - std::fmod(Time::CalendarMs() / 1000, day);
    const double absences[] = {1, 40, 700, 4000, std::max(0.0, untilMidnight - 3), untilMidnight + 1, day, 9 * day};
    const double absence = absences[Below(std::size(absences))];
    // Bad luck strikes where it hurts most: the run often ends while saves wait on a full device.
    const bool hurts = deviceFrees > 0 && cloud::Client::HasUnsent();
    switch (hurts && Chance(0.5) ? 0 : Below(13)) {
        // A kill leaves the device's files as they are, with nothing of quitting.
        case 0: return Do(fmt::format("{} {:.0f}", Chance(0.5) ? "restart" : "kill", absence));
        case 1:
        case 2:
        case 3: return Do(fmt::format("away {:.0f}", absence));
        case 4: Do("net down"); break;
        case 5: Do("net delay " + OneOf({"0.5", "2", "6", "20"})); break;
        case 6: return Do("resize " + OneOf({"1560x720", "1024x768", "1280x720", "2520x1080"}));
        case 7:
        case 8: Do("net fail " + OneOf({"/", "/db", "/api"})); break;
        case 9: return SignOut();
        case 10: {
            // The store refuses its writes for minutes, while the game plays on and its saves wait.
            const std::string status = OneOf({"500", "503", "429"});
            for (int failures = 3 + Below(12); failures > 0; --failures) Do("net fail PUT /db/ " + status);
            networkMends = std::max(networkMends, now + 30 + Below(270));
            return;
        }
        default: {
            // Long enough, at times, for whole runs on a full device.
            const double fullFor[] = {5, 60, 300, 1200};
            if (deviceFrees == 0) Do("disk full");
            deviceFrees = std::max(deviceFrees, now + fullFor[Below(std::size(fullFor))]);
            return;
        }
    }
    networkMends = std::max(networkMends, now + 1 + Below(25));
}

void Monkey::MendNetwork() {
    Do("net clear");
    Do("net up");
    Do("net delay 0");
    networkMends = 0;
}

void Monkey::FreeDevice() {
    Do("disk free");
    deviceFrees = 0;
}

// Mostly riches, which open every door; sometimes next to nothing, where a double charge shows as a debt.
void Monkey::ChangeFortune() {
    nextFortune = now + 60 + Below(240);
    if (!Player().TutorialData.CheckOpeningComplete() || !driver.network.failing.empty()) return;
    const bool rich = Chance(0.7);
    Json changes = {
        {"Coin", Below(rich ? 200'000 : 1200)}, {"Crystal", Below(rich ? 5000 : 120)}, {"Wing", Below(rich ? 12 : 2)}};
    for (const char* gauge : {"CardReward", "PremiumCardReward", "SpecialCardReward"}) {
        if (Chance(0.3)) changes[gauge] = Below(130);
    }
    for (int i = 0; rich && i < 6; ++i) {
        const std::string card = std::to_string(Below(Player().CardData.size()));
        changes["CardData"][card] = {{"own", true}, {"mt", Below(3000)}};
    }
    if (Chance(0.2)) changes["HasBossTicket"] = true;
    if (Chance(0.3)) changes["MMR"] = Player().MMR + Below(300);
    Do("patch " + changes.dump());
    // The home screen reads the ticket as it opens.
    if (changes.contains("HasBossTicket"))
        Do("restart");
    else if (Chance(0.1) && driver.ReachesStore())
        Do(R"(db put unique-static-a UserData/$uid/DeviceID "another device")");
}

void Monkey::Do(const std::string& command) {
    if (driver.HasQuit() && command != "restart") return;
    CheckOwed();
    if (script) *script << command << std::endl;
    const std::string verb = Words(command).Word("a command");
    ++moves[verb];
    const int64_t before = driver.StepsTaken();
    driver.Do(command);
    now += static_cast<double>(driver.StepsTaken() - before) / Time::StepsPerSecond;
    if (verb == "restart" || verb == "kill") placesSinceHome.clear();
}

bool Monkey::Chance(double probability) {
    return static_cast<double>(dice()) <= probability * std::mt19937::max();
}

int Monkey::Below(size_t limit) {
    return static_cast<int>(dice() % limit);
}

std::string Monkey::OneOf(std::initializer_list<const char*> choices) {
    return choices.begin()[Below(choices.size())];
}

std::string Monkey::Anywhere() {
    const int x = Below(Screen::Size().x);
    return fmt::format("{} {}", x, Below(Screen::Size().y));
}

}  // namespace launch
