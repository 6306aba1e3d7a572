/*
 * Runs a league through the driver's text commands and checks what the HUD shows of it: round
 * figures, health bars, grades and volume settings. Some tests play on through several rounds;
 * others call one widget directly and wait for its animation. Paths given to Node and TextOf are
 * looked up beneath the animation manager's object.
 */
#include "engine/device/Settings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/GameTest.h"
#include "game/app/sound/SoundManager.h"
#include "game/app/text/LocalizationManager.h"
#include "game/battle/hud/UIAnimationManager.h"
#include "game/battle/hud/UiViewRoundInfo.h"
#include "game/battle/hud/bars/Grade.h"
#include "game/battle/hud/bars/StatUI.h"
#include "game/battle/hud/bars/TopHPBar.h"
#include "game/battle/hud/settings/UiViewInGameSetting.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/battle/stage/spawn/SpawnManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/data/battle/BattleData.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {
namespace {

// Starts in the first placement of a league run.
class HudTest : public GameTest {
protected:
    void SetUp() override { Do("league"); }

    static Ref<Object> Node(std::string_view path) { return UIAnimationManager::instance->object->Find(path); }
    static std::string TextOf(std::string_view path) { return Node(path)->Get<Text>()->text; }
    static Ref<LifeObjectBase> Leader() { return SpawnManager::GetSpawnManager(false)->SpawnManagerObjectList.front(); }

    // Swaps the opponent's board for a single head, buys one for the player and starts the wave,
    // then declares the win at once, so the result does not hang on who is stronger. The wait
    // comes first because the previous round may still be finishing, and the gold keeps the price
    // of a head from mattering.
    void WinRound() {
        Do("until phase placement");
        Do("clear enemy");
        Do("spawn enemy 100 4 1 1 1 1");
        Do("gold 100000");
        Do("click SpawnRandomHead");
        Do("click StartWave");
        StageManager::instance->EndBattle(true);
    }
};

TEST_F(HudTest, EachRoundNamesItsOpponentAndTheFinalEarnsABossTicket) {
    for (int round = 1; round <= rules::leagueRounds; ++round) {
        Do("until phase placement");
        // The field halves with each round: 4096 >> 1 is 2048 in the first, 1024 in the second.
        EXPECT_EQ(TextOf("textPCurrentRound"), std::to_string(4096 >> round));
        EXPECT_EQ(TextOf("topBar/currentEnemyNickName"),
                  GameModeManager::instance->OpponentOf(round)->UserDataMin.NickName);
        EXPECT_EQ(std::ranges::count_if(Node("unitBars")->Children(), [](Ref<Object> bar) { return bar->IsShown(); }),
                  std::ssize(SpawnManager::LifeObjectList));
        // Looked at before each win, so no round but the final can have given the ticket.
        EXPECT_FALSE(Player().HasBossTicket);
        // White stars count the rounds already won, so the first round shows none.
        EXPECT_EQ(std::ranges::count_if(Node("round-stars")->Children(),
                                        [](Ref<Object> star) { return star->Get<Image>()->color == Color::White(); }),
                  round - 1);
        WinRound();
    }
    Do("until button CompleteGame");
    Do("expect text CHAMPION!");
    EXPECT_EQ(TextOf("textPTopRatio"), "Top 0.1%");
    EXPECT_TRUE(Player().HasBossTicket);
    EXPECT_EQ(Settings::GetString("ShowEnterKingdom"), "true");
}

TEST_F(HudTest, AKnockOutDuringTheVerdictEndsOnlyThatRound) {
    Do("click SpawnRandomHead");
    Do("click StartWave");
    // The verdict's animation is already playing when the win arrives, so two endings compete for
    // the same round.
    UIAnimationManager::instance->PlayDrawLoseAnimation();
    StageManager::instance->EndBattle(true);
    Do("until phase placement");
    // Gives a late second ending time to show itself; it would leave the placement or push the
    // round count past 2.
    Do("wait 5");
    Do("expect phase placement");
    EXPECT_EQ(StageManager::instance->RoundCount, 2);
}

TEST_F(HudTest, TeamHealthDropsAtOnceAndGrowsSlowly) {
    const auto bar = Node("playerHPBar")->Get<TopHPBar>();
    const auto front = bar->object->Find("imageGauge")->Get<Image>();
    const auto trail = bar->object->Find("imageGaugeDecreaseBackground")->Get<Image>();

    // The value is in percent. The front strip is at 0.6 within a tenth of a second, while the
    // trail behind it is still above 0.7 on its way down.
    bar->SetValue(60);
    driver.Wait(0.1);
    EXPECT_FLOAT_EQ(front->fillAmount, 0.6f);
    EXPECT_GT(trail->fillAmount, 0.7f);

    // 130 is held to 100. The text says so at once, but the front has to grow from 0.6 and is not
    // yet at 0.9.
    bar->SetValue(130);
    driver.Wait(0.1);
    EXPECT_LT(front->fillAmount, 0.9f);
    EXPECT_EQ(TextOf("playerHPBar/textPValue"), "100%");

    // A loss cuts the growing short.
    bar->SetValue(-5);
    driver.Wait(1);
    // Minus 5 is held to 0, and after a second the trail has come down as well.
    EXPECT_FLOAT_EQ(front->fillAmount, 0);
    EXPECT_NEAR(trail->fillAmount, 0, 1e-5);
}

TEST_F(HudTest, AUnitsBarMakesRoomForItsShield) {
    const auto bar = Leader()->statUI;
    const auto width = [&](const char* strip) { return bar->object->Find(strip)->LocalScale().x; };
    bar->SetUIStartWave();

    // Health 0.5 and shield 0.3 make 0.8, which fits, so both keep their widths and the shield
    // begins where the health ends, at 0.5. The strip behind the health is still full at first and
    // shrinks to it within the second.
    bar->SetStatBar(0.5f, 0.25f, 0.3f, false);
    EXPECT_FLOAT_EQ(width("HealthBar"), 0.5f);
    EXPECT_FLOAT_EQ(width("HealthBarDecreaseBack"), 1);
    driver.Wait(1);
    EXPECT_FLOAT_EQ(width("HealthBarDecreaseBack"), 0.5f);
    EXPECT_FLOAT_EQ(width("ManaBar"), 0.25f);
    EXPECT_FLOAT_EQ(width("ShieldBarFront"), 0.3f);
    EXPECT_FLOAT_EQ(bar->object->Find("ShieldBarFront")->LocalPosition().x, 0.5f);

    // 0.9 and 0.3 make 1.2, more than the bar holds, so both are divided by that: 0.9 / 1.2 = 0.75
    // for health and 0.3 / 1.2 = 0.25 for the shield, which the back strip now shows instead of
    // the front one.
    bar->SetStatBar(0.9f, 0, 0.3f, true);
    driver.Wait(1);
    EXPECT_FLOAT_EQ(width("HealthBar"), 0.75f);
    EXPECT_FLOAT_EQ(width("ShieldBarBack"), 0.25f);
    EXPECT_FALSE(bar->object->Find("ShieldBarFront")->IsShown());
}

// Past the stars, one icon writes the level in figures.
TEST_F(HudTest, OneGradeShowsWhateverThePowerLevel) {
    const auto bar = Leader()->statUI;
    const auto grades = bar->object->GetAllInChildren<Grade>();
    // Reads the number off the sprites: the last character of each visible figure's path is its
    // digit, joined in the order of the children.
    const auto figures = [](const Object& grade) {
        std::string written;
        for (const auto& figure : grade.GetAllInChildren<SpriteRenderer>()) {
            if (figure->object->name == "figures" && figure->object->IsShown()) written += figure->sprite.Path().back();
        }
        return written;
    };
    // Merge 9 lights the ninth icon without figures, while 10 and 37 both light the tenth, which
    // spells the number out.
    const struct {
        int merge, power, shown;
        std::string written;
    } cases[] = {{3, 0, 3, ""}, {9, 9, 9, ""}, {10, 1, 10, "10"}, {37, 2, 10, "37"}, {0, 1, 0, ""}};
    for (const auto& [merge, power, shown, written] : cases) {
        SCOPED_TRACE(merge);
        bar->SetStar(merge, power);
        // Asserted rather than expected, because the list is indexed with shown - 1 further down.
        ASSERT_GE(std::ssize(grades), shown);
        for (int level = 1; const auto& grade : grades) EXPECT_EQ(grade->object->IsShown(), level++ == shown);
        // Merge 0 lights no icon, and going on would index the list at -1.
        if (shown == 0) continue;
        const auto& grade = *grades[shown - 1]->object;
        EXPECT_EQ(figures(grade), written);
        EXPECT_EQ(grade.Get<Visual>()->color, LocalDataBase::instance->GetColorOfPower(power));
    }
}

TEST_F(HudTest, TheStandingIsOneLineInEveryLanguage) {
    const auto standing = Node("textPTopRatio")->Get<Text>();
    for (const Language language : {Language::ko, Language::en, Language::jp, Language::cn, Language::tw}) {
        LocalizationManager::SetLanguage(language);
        for (int round = 1; round <= rules::leagueRounds; ++round) {
            // Sets the round by hand and refreshes the text, which spares playing a whole league
            // for each language.
            StageManager::instance->RoundCount = round;
            UiViewRoundInfo::instance->UpdateCurrentRoundText();
            EXPECT_EQ(standing->LineCount(), 1) << standing->text;
            // A text can keep to one line and still be too wide for its box, hence both checks.
            EXPECT_FALSE(standing->Overflows()) << standing->text;
        }
    }
}

TEST_F(HudTest, TheSlidersShowTheSavedVolumes) {
    const auto setting = [](const char* slider) {
        const auto control = UiViewInGameSetting::instance->object->Find(slider)->Get<Slider>();
        // A share of the slider's maximum, so it compares with a volume whatever the slider's
        // scale.
        return control->Value() / control->maxValue;
    };
    for (const auto [music, effects] : {std::array{0.3f, 0.8f}, {0.8f, 0.2f}, {0.5f, 1.0f}}) {
        // The volumes change while the view is closed, so each opening has to read them afresh.
        // Music and effects differ in every pair, which would expose swapped sliders.
        SoundManager::instance->BGMVolume = music;
        SoundManager::instance->SFXVolume = effects;
        Do("click buttonSetting");
        EXPECT_FLOAT_EQ(setting("sliderBGMVolume"), music);
        EXPECT_FLOAT_EQ(setting("sliderSFXVolume"), effects);
        Do("key Escape");
        Do("until not view InGameSetting");
    }
}

TEST_F(HudTest, MutingTwiceRestoresTheUsualVolumes) {
    Do("click buttonSetting");
    // The first pass mutes, so both are 0; the second brings music back at 1 / 2 = 0.5 and effects
    // at 1.
    for (const float on : {0, 1}) {
        Do("click ClickBGMVolume");
        Do("click ClickSFXVolume");
        EXPECT_FLOAT_EQ(SoundManager::instance->BGMVolume, on / 2);
        EXPECT_FLOAT_EQ(SoundManager::instance->SFXVolume, on);
    }
}

}  // namespace
}  // namespace game
