/*
 * Runs the world for set times and compares where tweens have brought an object, or a value, with
 * hand-worked numbers. A tween plays as soon as it is built, and a kept handle can pause, restart,
 * retarget or kill it. Callbacks append to one shared string, which is not cleared within a test,
 * so expected notes accumulate from check to check. The last test checks the easing curves on
 * their own, without a world.
 */
#include "engine/animation/Tween.h"

#include "WorldTest.h"

using namespace engine;

namespace {

class TweenTest : public WorldTest {
protected:
    // Linear, so that expected positions are plain proportions of the time run.
    Tween MoveX(float to, float seconds) const { return Tween::AnchoredMoveX(object, to, seconds).Ease(Ease::Linear); }
    float XAfter(float seconds) const {
        World::Run(seconds);
        // Rounds to hundredths, which lets the tests compare with EXPECT_EQ despite accumulated
        // step error.
        return std::round(object->Position().x * 100) / 100;
    }
    std::function<void()> Note(std::string text) {
        return [this, text] { notes += text; };
    }

    Ref<Object> object = Object::Create("object");
    std::string notes;
};

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsAndEasesOut) {
    Tween::Move(object, {8, 0, 0}, 1).Delay(0.5f).OnComplete(Note("done"));
    object->Hide();
    World::Run(0.25f);
    object->SetPosition({4, 0, 0});
    // One second in, the delay has used half, so the move is halfway from 4, not from 0: the
    // default ease gives 4 + 4 * 0.75 = 7. Hiding the object did not hold it up.
    EXPECT_EQ(XAfter(0.75f), 7);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(XAfter(0.5f), 8);
    EXPECT_EQ(notes, "done");
}

TEST_F(TweenTest, TheNewestWriterWinsEvenOverARestart) {
    const Tween older = MoveX(10, 1);
    MoveX(-10, 1);
    // Restarting does not make the older tween the newer writer.
    older.Restart();
    EXPECT_EQ(XAfter(1), -10);
}

TEST_F(TweenTest, UsesGameTimeUnlessAsked) {
    Time::SetScale(2);
    MoveX(10, 1);
    Tween::LocalMoveY(object, 10, 1).Ease(Ease::Linear).RealTime();
    // At scale 2, 0.25 s counts as 0.5 s for x, while the real-time y gets only 0.25 s.
    EXPECT_EQ(XAfter(0.25f), 5);
    EXPECT_NEAR(object->Position().y, 2.5f, 0.001f);
}

TEST_F(TweenTest, LoopsRestartOrRunBackAndDelayOnce) {
    MoveX(4, 1).Delay(1).Loop(2);
    // One second of delay, one full loop, then a quarter of the next: the delay is not repeated.
    EXPECT_EQ(XAfter(2.25f), 1);
    EXPECT_EQ(XAfter(2), 4);
    MoveX(8, 1).Yoyo(2).OnComplete(Note("done"));
    // Yoyo counts each direction as a pass, so this is a quarter of the way back from 8 to 4.
    EXPECT_EQ(XAfter(1.25f), 7);
    EXPECT_EQ(XAfter(1), 4);
    EXPECT_EQ(notes, "done");
}

TEST_F(TweenTest, AKeptOnePausesRestartsAndIsRetargeted) {
    const Tween tween = MoveX(4, 1).Pause();
    EXPECT_EQ(XAfter(1), 0);
    tween.Restart();
    EXPECT_EQ(XAfter(2), 4);
    tween.Restart();
    // Restart goes back to the first start, 0, though the object stood at 4.
    EXPECT_EQ(XAfter(0.5f), 2);

    float value = 0;
    const Tween bar = Tween::Value(object, 1, 1, 1, [&](float x) { value = x; });
    World::Run(2);
    bar.Retarget(4, 0, 0.5f);
    World::Run(0.25f);
    // The finished tween runs again from 4 to 0; halfway, the default ease leaves 4 - 4 * 0.75 =
    // 1.
    EXPECT_NEAR(value, 1, 0.001f);
}

TEST_F(TweenTest, KillingOrLosingTheTargetCompletesNothing) {
    const Ref<Visual> visual = object->Add<Visual>();
    MoveX(4, 1).OnComplete(Note("move"));
    Tween::Fade(visual, 0, 1).OnComplete(Note("fade"));
    Tween::Sequence(object).Interval(1).Id("wait").OnComplete(Note("id"));
    Tween::Sequence(object).Interval(1).OnComplete(Note("spared"));
    const Ref<Object> other = Object::Create("other");
    Tween::Scale(other, 2, 1).OnComplete(Note("gone"));
    Tween::Value(object, 0, 1, 1, [](float) {}).OnComplete(other, Note("listener"));
    World::Run(0.5f);

    EXPECT_TRUE(Tween::IsPlaying("wait"));
    // Passing the visual also stops the move on its object, so x stays at 2, but leaves the
    // sequences there running.
    Tween::Kill(visual);
    Tween::KillId("wait");
    other->Destroy();
    EXPECT_FALSE(Tween::IsPlaying("wait"));
    EXPECT_EQ(XAfter(1), 2);
    EXPECT_EQ(notes, "spared");
}

TEST_F(TweenTest, ASequenceCarriesLeftoverTimeAndIsCutByANegativeInterval) {
    const Tween sequence = Tween::Sequence(object);
    // These intervals are shorter than a step, so several must finish within one, with the
    // remainder passed on. They take 0.1 s in all, leaving 0.25 s of the first move at the check
    // below.
    for (int i = 0; i < 10; ++i) sequence.Interval(0.01f).Call(Note(std::to_string(i)));
    sequence.Append(MoveX(4, 1).OnComplete(Note("!")))
        .Join(Tween::Scale(object, 3, 0.5f).OnComplete(Note("s")))
        .Append(MoveX(8, 1).OnComplete(Note("cut")))
        .Interval(-0.5f)
        .OnComplete(Note("."));
    EXPECT_EQ(XAfter(0.35f), 1);
    EXPECT_EQ(notes, "0123456789");
    // The negative interval ends the sequence halfway through the second move, at 4 + 2 = 6, so
    // "cut" is never noted though the sequence itself completes.
    EXPECT_EQ(XAfter(3), 6);
    EXPECT_EQ(notes, "0123456789s!.");
}

TEST_F(TweenTest, SequencesLoopFromTheirFirstValuesOrBackwards) {
    const auto make = [&] { return Tween::Sequence(object).Call(Note("c")).Append(MoveX(4, 1)).Append(MoveX(6, 1)); };
    const Tween loop = make().Loop();
    // Half a second into the second round, x is 2 because the round began from 0 again, not from
    // 6.
    EXPECT_EQ(XAfter(2.5f), 2);
    EXPECT_EQ(notes, "cc");
    // Puts x back to 0 before the kill, which the positions expected below rely on.
    loop.Restart();
    loop.Kill();

    make().Yoyo();
    for (const float x : {2, 4, 5, 6, 5, 4, 2, 0, 2, 4, 5}) EXPECT_EQ(XAfter(0.5f), x);
    EXPECT_EQ(notes, "cccc");
}

TEST_F(TweenTest, ACallbackMayKillItsSequenceOrThrow) {
    const Tween sequence = Tween::Sequence(object);
    sequence.Call([sequence] { sequence.Kill(); }).Call(Note("late"));
    // Were it to survive the throw, this loop would reach the call again within the two seconds;
    // one fault is expected.
    Tween::Sequence(object).Call([] { throw std::runtime_error("broken"); }).Interval(1).Loop();
    Tween::Sequence(object).OnComplete(Note("empty"));
    World::Run(2);
    EXPECT_EQ(notes, "empty");
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(TweenTest, TypesWholeCharactersAndTags) {
    std::vector<std::string> seen;
    Tween::Type(object, "가<color=#fff>b</color><", 1, [&](const std::string& text) {
        if (seen.empty() || seen.back() != text) seen.push_back(text);
    });
    World::Run(1);
    // Three characters are typed: the multi-byte first one, b and the unclosed bracket. A complete
    // tag appears together with the character before it.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"", "가<color=#fff>", "가<color=#fff>b</color>", "가<color=#fff>b</color><"}));
}

TEST_F(TweenTest, JumpsArcAndSpinsGoTheWholeWay) {
    Tween::Jump(object, {4, 0, 0}, 3, 1);
    Tween::Spin(object, {0, 540, 0}, 1).Ease(Ease::Linear);
    EXPECT_EQ(XAfter(0.5f), 2);
    EXPECT_NEAR(object->Position().y, 3, 0.001f);
    // Half of 540 degrees is 270, facing -x; the shortest turn to the same heading would pass
    // through 90 and face +x.
    EXPECT_NEAR(object->Forward().x, -1, 0.001f);
    World::Run(0.5f);
    EXPECT_EQ(object->Position(), Vec3(4, 0, 0));
}

TEST(EaseTest, CurvesHaveTheirStandardShapes) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InSine, 0.5f, 0.2929f},   {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutQuint, 0.75f, 0.9844f},
        {Ease::OutBack, 0.5f, 1.0877f},  {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::OutBounce, 0.5f, 0.7656f},
        {Ease::OutQuart, 0.5f, 0.9375f}, {Ease::Step, 0.99f, 0.0f},          {Ease::Flash, 0.1f, 0.5695f},
    };
    for (const auto& [ease, t, value] : cases) EXPECT_NEAR(Eased(ease, t), value, 0.001f) << static_cast<int>(ease);
}

}  // namespace
