// The parts of the HUD's animators that content may use, but that no screen of the game does.
#include "engine/animation/Animator.h"
#include "engine/core/Visual.h"
#include "game/app/ui/UIButton.h"
#include "game/battle/hud/UIAnimationBase.h"
#include "game/battle/stage/LeagueTest.h"

namespace game {
namespace {

using SpareAnimationsTest = LeagueTest;

// Plays the clip straight on the animator, with no fight before it, and expects a new placement
// that still counts as round 1. Playing a round afterwards shows that the stage was left in
// working order.
TEST_F(SpareAnimationsTest, TheDrawClipPreparesTheSameRoundAgain) {
    Enter();
    UIAnimationBase::instance->object->Get<Animator>()->Play("Draw");
    Do("until text DRAW 1");
    // The phase is still placement when the clip starts, so without this wait the next one would
    // be over at once.
    Do("until not phase placement 3");
    Do("until phase placement 3");
    Do("expect not text DRAW");
    EXPECT_EQ(Stage().RoundCount, 1);
    Do("play round");
}

// Builds a small lobby of its own, whose two buttons name the animator's actions in their clicks.
// The first action must switch off both the button and its background; the second must lead all
// the way to the placement of a league.
TEST_F(SpareAnimationsTest, TheLobbyAnimatorClosesTheBossButtonAndEntersALeague) {
    const auto lobby = Instantiate(Data::Parse(R"(
with: [Canvas, MainUiAnimation]
sortOrder: 500
children:
  - {name: bossBackground, with: SpriteRenderer}
  - {name: bossButton, use: templates/button-red, click: DisableBossTicket}
  - {use: templates/button-blue, at: [0, 200], click: MoveSceneNormalGame}
)",
                                               "test.yaml"));
    Do("click bossButton");
    EXPECT_FALSE(lobby->Find("bossButton")->Get<UIButton>()->Enabled());
    EXPECT_FALSE(lobby->Find("bossBackground")->Get<Visual>()->enabled);
    Do("click MoveSceneNormalGame");
    Do("until phase placement");
}

}  // namespace
}  // namespace game
