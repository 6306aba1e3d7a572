/*
 * Drives an Animator on a small authored object and checks its poses, event order, transitions and
 * load errors. Clip events call the listener's bound actions, which append letters to a string;
 * the fixture's timed run advances the world, then returns and clears that string, so an expected
 * value covers just that stretch. Tests steer playback through the pace and gait parameters, the
 * attack trigger, or by playing a clip outright.
 */
#include "engine/animation/Animator.h"

#include "WorldTest.h"
#include "engine/content/Binder.h"

using namespace engine;

namespace {

class ClipListener : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Action("Note", &ClipListener::Note);
        // Changes the speed of the clip whose event is being fired, so the animator has to notice
        // it in the middle of a step.
        bind.Action("Freeze", [this] { object->Get<Animator>()->SetFloat("pace", 0); });
    }
    void Note(std::string text) { notes += text; }

    std::string notes;
};
REGISTER_COMPONENT(ClipListener);

class AnimatorTest : public WorldTest {
protected:
    // What was noted during that time.
    std::string Run(float seconds) const {
        World::Run(seconds);
        return std::exchange(object->Get<ClipListener>()->notes, "");
    }

    // Walk has a track for hat, which is not among the children; listing hat as optional lets it
    // load. Skill takes attack's tracks, but its own events replace attack's.
    Ref<Object> object = Make(R"(
with: [Animator, ClipListener]
children: [{name: body, at: [0, 1, 0], scale: 2}, {name: flash, active: false}]
clips:
  start: idle
  optional: hat
  clips:
    idle: {}
    walk: {loop: true, fade: 0.5, length: 1, tracks: {body: {x: 4}, hat: {y: 1}}, events: {1: {Note: w}}}
    attack:
      speed: pace
      next: idle
      ease: Linear
      tracks: {body: {y: {0: 0, 1: 2}, scale: {0: 1, 0.5 OutQuad: 3}}, flash: {active: {0: false, 0.5: true}}}
      events: {0: {Note: a}, 0.5: {Note: b}, 1: {Note: c}}
    skill: {like: attack, events: {0.5: [Freeze, {Note: f}], 0.51: {Note: g}}}
  transitions:
    - {to: attack, when: attack}
    - {from: [idle, attack], to: walk, when: {gait: 2}}
    - {from: walk, to: idle, unless: gait}
)");
    // Keep this and body below object: members initialise in declaration order, and both read it.
    Ref<Animator> animator = object->Get<Animator>();
    Ref<Object> body = object->Find("body");
};

TEST_F(AnimatorTest, PosesRelativeToTheAuthoredPoseAndHandsItBack) {
    EXPECT_EQ(animator->ClipLength("attack"), 1);
    animator->Play("attack");
    Run(0.25f);
    // At 0.25 s the linear y track adds 0.5 to the authored 1. Scale is halfway to its OutQuad
    // key: 1 + 2 * 0.75 = 2.5, times the authored 2.
    EXPECT_NEAR(body->Position().y, 1.5f, 0.001f);
    EXPECT_NEAR(body->LocalScale().x, 5, 0.001f);
    EXPECT_FALSE(object->Find("flash")->IsActive());
    Run(0.25f);
    EXPECT_TRUE(object->Find("flash")->IsActive());
    Run(0.5f);
    EXPECT_EQ(body->Position(), Vec3(0, 1, 0));
    EXPECT_FALSE(object->Find("flash")->IsActive());
}

TEST_F(AnimatorTest, EveryEventFiresOnceAndInOrder) {
    animator->Play("attack");
    EXPECT_EQ(Run(0), "");
    EXPECT_EQ(Run(Time::Step), "a");
    animator->Play("attack");
    EXPECT_EQ(Run(1), "abc");

    animator->SetFloat("pace", 1000);
    animator->Play("attack");
    // At this speed one step covers the whole clip, yet no event may be skipped or swapped.
    EXPECT_EQ(Run(Time::Step), "abc");
    EXPECT_EQ(Run(2), "");

    animator->SetInt("gait", 2);
    Time::SetScale(180);
    // The scaled step spans three one-second loops of walk, and each loop owes its event.
    EXPECT_EQ(Run(Time::Step), "www");
}

TEST_F(AnimatorTest, SpeedZeroFreezesAtTheEventThatSetIt) {
    EXPECT_EQ(animator->GetFloat("pace"), 1);
    animator->SetFloat("pace", 7);
    animator->Play("skill");
    // At pace 7 a step could run past both 0.5 and 0.51; g must still wait, because the clip stops
    // exactly at 0.5, where y is 1 + 1 = 2.
    EXPECT_EQ(Run(3), "f");
    EXPECT_FLOAT_EQ(body->Position().y, 2);
    animator->SetFloat("pace", 1);
    EXPECT_EQ(Run(1), "g");
}

TEST_F(AnimatorTest, TriggersLatchAndNoTransitionCutsAClipBeforeItsEndEvent) {
    animator->SetTrigger("attack");
    EXPECT_EQ(Run(0.25f), "a");
    animator->SetTrigger("attack");
    animator->SetInt("gait", 2);
    // The first attack has 0.75 s left, giving b and c. The waiting trigger then starts a second,
    // ahead of the gait transition, for a, b and c. That leaves 0.15 s of walk, too short for its
    // w.
    EXPECT_EQ(Run(1.9f), "bcabc");
    EXPECT_EQ(animator->State(), "walk");
}

TEST_F(AnimatorTest, CrossFades) {
    animator->SetInt("gait", 2);
    Run(0.25f);
    // Halfway through walk's 0.5 s fade, half of its x offset of 4 applies.
    EXPECT_NEAR(body->Position().x, 2, 0.001f);
}

TEST_F(AnimatorTest, HidingResetsItAndSwitchingOffHoldsIt) {
    animator->SetFloat("pace", 0.5f);
    animator->Play("attack");
    Run(0.5f);
    animator->enabled = false;
    EXPECT_EQ(Run(3), "");
    animator->enabled = true;

    // Unlike the disabled spell above, this drops the clip, the pose and the parameter values.
    object->Hide();
    object->Show();
    EXPECT_EQ(body->Position().y, 1);
    EXPECT_EQ(animator->GetFloat("pace"), 1);
    EXPECT_EQ(Run(3), "");
    EXPECT_EQ(animator->State(), "idle");
}

TEST_F(AnimatorTest, AnIncludedClipCanBeOverriddenAndFollowsANodeThatIsMoved) {
    const Ref<Object> icon = Make(
        "{with: Animator, autoplay: bob, clips: {include: clips/common, clips: {bob: {length: 1, tracks: {.: {y: "
        "5}}}}}}");
    World::Step();
    icon->SetAnchoredPosition({30, 100});
    World::Step();
    // The clip's 5 is added to the position set since the last step, not to the one it began with.
    EXPECT_EQ(icon->AnchoredPosition(), Vec2(30, 105));
    EXPECT_TRUE(icon->Get<Animator>()->ClipLength("spin"));
}

TEST_F(AnimatorTest, BrokenClipsAreErrorsWithTheirLine) {
    // Each clip is pasted into the second line of the YAML, hence the line number expected in
    // every message.
    const std::pair<const char*, const char*> cases[] = {
        {"{events: {0: Missing}}", "unknown action"},
        {"{tracks: {hat: {y: 1}}}", "no node named 'hat'"},
        {"{tracks: {.: {width: 1}}}", "unknown track"},
        {"{tracks: {.: {alpha: 1}}}", "nothing to colour"},
        {"{tracks: {.: {y: {1: 0, 0: 1}}}}", "in order"},
        {"{tracks: {.: {y: {1 Wobbly: 0}}}}", "unknown value"},
        {"{next: b}", "no clip named 'b'"},
        {"{like: a}", "like itself"},
    };
    for (const auto& [clip, message] : cases) {
        try {
            Make(fmt::format("with: Animator\nclips: {{clips: {{a: {}}}}}", clip));
            ADD_FAILURE() << clip;
        } catch (const ContentError& error) {
            const std::string_view text = error.what();
            EXPECT_TRUE(text.starts_with("test.yaml:2") && text.find(message) != text.npos) << text;
        }
    }
    // Playing an unknown clip is recorded as a fault and does not throw, unlike the load errors
    // above.
    animator->Play("missing");
    EXPECT_EQ(TakeFaults().size(), 1u);
}

}  // namespace
