// Walks through the lobby's screens and a run in every language and shape of window. With QUARNEL_SHOTS set to a
// folder, it leaves a picture of each screen there.
#include <cstdlib>

#include "game/GameTest.h"
#include "game/app/text/LocalizationManager.h"

namespace game {
namespace {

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
    {"arena-rewards", {"click OnClickButtonArenaReward"}},
    {"arena", {"key Escape", "click buttonStartArena"}},
    {"bosses", {"key Escape", R"(patch {"HasBossTicket": true})", "restart", "click buttonBossLeague"}},
    {"boss-ranking", {"click tabWorldProgress", "click OpenBossRank"}},
    {"placement", {"league", "play placement"}},
    {"defeat", {"clear player", "play fight", "until button CompleteGame"}},
};

class TourTest : public GameTest, public testing::WithParamInterface<std::tuple<Language, const char*>> {};

TEST_P(TourTest, EveryTextIsFoundAndFits) {
    const auto [language, size] = GetParam();
    LocalizationManager::SetLanguage(language);
    Do(fmt::format("resize {}", size));
    SignIn();
    Do(R"(patch {"ReceivedDailyReward": true, "Coin": 123456, "Crystal": 9999})");

    for (const Stop& stop : tour) {
        SCOPED_TRACE(stop.name);
        for (const char* command : stop.way) {
            Do(command);
            Do("wait 1");
        }
        EXPECT_NO_THROW(Do("expect not overflow"));
        if (const char* folder = std::getenv("QUARNEL_SHOTS")) {
            Do(fmt::format("shot {}/{}-{}-{}.png", folder, engine::EnumName(language), size, stop.name));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, TourTest,
                         testing::Combine(testing::Values(Language::ko, Language::en, Language::jp, Language::cn,
                                                          Language::tw),
                                          testing::Values("960x720", "1280x720", "1680x720")));

}  // namespace
}  // namespace game
