// Walks through the lobby's screens, an arena draft, a boss run and league runs in every language and shape of window.
// With QUARNEL_SHOTS set to a folder, it leaves a picture of each screen there.
#include <cstdlib>

#include "game/GameTest.h"
#include "game/app/text/LocalizationManager.h"

namespace game {
namespace {

// The name labels the stop in failures and picture files. The way holds driver commands, run in
// order; an empty way looks at the screen where the player already stands.
struct Stop {
    const char* name;
    std::vector<const char*> way;
};

// Each stop is reached from the one before.
const Stop tour[] = {
    {"home", {}},
    {"quit", {"key Escape"}},
    {"profile", {"key Escape", "click buttonPlayerInfo"}},
    {"emblem", {"click buttonEmblem"}},
    {"nickname", {"click buttonBack", "click buttonChangeNick"}},
    {"region", {"click buttonClose", "click buttonRegion"}},
    {"settings", {"key Escape", "key Escape", "click buttonSetting"}},
    {"faq", {"click ShowFAQ"}},
    {"inbox", {"key Escape", "key Escape", "click buttonMail"}},
    {"notices", {"key Escape", "click buttonNotice"}},
    {"ranking", {"key Escape", "click buttonRank"}},
    {"ladder", {"key Escape", "click buttonRankReward"}},
    {"quests", {"key Escape", "click buttonQuest"}},
    {"shop", {"key Escape", "click buttonShop"}},
    {"pay", {"buy box_gold"}},
    {"deck", {"key Escape", "key Escape", "click buttonDeck"}},
    {"head", {"click card100", "click btnClassUP"}},
    {"entry", {"key Escape", "key Escape", "click buttonNormalLeague"}},
    {"entry-rules", {"click FlipToBack"}},
    {"arena-rewards", {"click OnClickButtonArenaReward"}},
    {"arena", {"key Escape", "click buttonStartArena"}},
    {"arena-head", {"click offer", "click buttonPick", "click offer"}},
    {"arena-details", {"click buttonInfo"}},
    {"bosses", {"key Escape", R"(patch {"HasBossTicket": true})", "restart", "click buttonBossLeague"}},
    {"boss-card", {"click FlipToBack"}},
    {"boss-progress", {"click tabWorldProgress"}},
    {"boss-ranking", {"click OpenBossRank"}},
    {"boss-intro", {"key Escape", "click tabBoss", "click Challenge", "until scene BossGame"}},
    {"boss-placement", {"until phase placement"}},
    {"boss-fight", {"clear player", "spawn player 100 4 2 9 1 15", "click StartWave", "wait 2"}},
    {"boss-victory", {"until phase result"}},
    {"boss-defeat", {"until phase placement", "clear player", "play fight", "until button CompleteGame"}},
    {"placement", {"click CompleteGame", "until scene Main", "league", "play placement"}},
    {"battle-settings", {"click buttonSetting"}},
    {"surrender", {"click OpenSurrenderPopup"}},
    {"fight", {"key Escape", "spawn player 100 1 1 9 1 15", "click StartWave", "wait 2"}},
    {"victory", {"until phase result"}},
    {"defeat", {"until phase placement", "clear player", "play fight", "until button CompleteGame"}},
    {"twins", {"click CompleteGame", "until scene Main", "league Tween", "until button ClickButtonGameModeExplainEnd"}},
    {"surrendered",
     {"click ClickButtonGameModeExplainEnd", "click buttonSetting", "click OpenSurrenderPopup", "click Surrender",
      "until button CompleteGame"}},
    {"buffs", {"click CompleteGame", "until scene Main", "league Buff", "until button ClickButtonGameModeExplainEnd"}},
};

// The parameters are the language and the window's size, written as the resize command takes it.
class TourTest : public GameTest, public testing::WithParamInterface<std::tuple<Language, const char*>> {};

// One long walk: each way assumes the screen that the stop before it left open, which is why many
// begin with "key Escape". Whoever adds, moves or removes a stop must also mend the way of the
// next one. A command that fails throws and ends the walk for that language and size.
TEST_P(TourTest, EveryTextIsFoundAndFits) {
    const auto [language, size] = GetParam();
    LocalizationManager::SetLanguage(language);
    Do(fmt::format("resize {}", size));
    // An overflowing text is recorded as a failure but does not end the walk, so one run reports
    // every screen that has one and still takes its picture.
    const auto look = [&](const char* name) {
        EXPECT_NO_THROW(Do("expect not overflow"));
        // The variable is null when unset, and then no picture is taken. Language, size and stop
        // are all in the file's name, so the runs do not overwrite each other.
        if (const char* folder = std::getenv("QUARNEL_SHOTS")) {
            Do(fmt::format("shot {}/{}-{}-{}.png", folder, engine::EnumName(language), size, name));
        }
    };
    // The first screen was made before the language was chosen.
    Do("restart");
    Do("until button SignInAnonymous");
    look("sign-in");
    SignIn();
    // Patched only after the sign-in, when there is a player's record to change. The amounts give
    // the screens numbers of six and four digits to fit.
    Do(R"(patch {"ReceivedDailyReward": true, "Coin": 123456, "Crystal": 9999})");

    for (const Stop& stop : tour) {
        // Names the stop in any failure below, which the shared commands alone would not tell.
        SCOPED_TRACE(stop.name);
        for (const char* command : stop.way) {
            Do(command);
            // Gives the game a second to open or close a screen before the next command or the
            // look.
            Do("wait 1");
        }
        look(stop.name);
    }
}

// Five languages by three sizes make 15 walks. The height stays at 720 while the width goes from
// 4:3 through 16:9 to 7:3, so both narrow and very wide layouts are tried.
INSTANTIATE_TEST_SUITE_P(, TourTest,
                         testing::Combine(testing::Values(Language::ko, Language::en, Language::jp, Language::cn,
                                                          Language::tw),
                                          testing::Values("960x720", "1280x720", "1680x720")));

}  // namespace
}  // namespace game
