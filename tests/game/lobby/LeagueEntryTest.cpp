/*
 * Checks that a knock on the coming soon card plays the reply's animation, and that a later knock
 * plays it again.
 */
#include "engine/animation/Animator.h"
#include "game/GameTest.h"
#include "game/lobby/league/UiViewEnterLeague.h"

namespace game {
namespace {

using LeagueEntryTest = SignedInTest;

TEST_F(LeagueEntryTest, EveryKnockOnTheComingSoonCardIsAnswered) {
    Do(R"(patch {"ReceivedDailyReward": true})");
    Do("click buttonNormalLeague");
    const Ref<Object> replier = UiViewEnterLeague::instance->object->Find("knockReply");
    ASSERT_TRUE(replier);
    const auto reply = replier->Get<Animator>();
    // The second round matters: after a second the reply must have left its knock state, so the
    // state seen after the click belongs to the new knock.
    for (int knock = 0; knock < 2; ++knock) {
        Do("wait 1");
        ASSERT_TRUE(reply);
        EXPECT_NE(reply->State(), "knock");
        Do("click buttonComingSoon");
        Do("wait 0.1");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->State(), "knock") << knock;
    }
}

}  // namespace
}  // namespace game
