/*
 * Checks which trigger callbacks come, in which order, and which shapes and rays meet. NotingZone
 * writes its callbacks into the string heard, and the fixture's Step clears it, advances the world
 * once and returns it, so a test compares the notes of a single step. Zone and Unit make the usual
 * partners: a sphere that listens and a named capsule that is sensed. The last test needs no
 * callbacks and asks Physics directly.
 */
#include "WorldTest.h"
#include "engine/animation/Tween.h"
#include "engine/content/ComponentType.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// Shared by the zones of a test, so it shows the order of callbacks across zones as well.
std::string heard;

// Notes "+name" for an enter, "=name" for a stay and "-name" for an exit.
class NotingZone : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override {
        heard += "+" + other.object->name;
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider& other) override { heard += "=" + other.object->name; }
    void OnTriggerExit(Collider& other) override { heard += "-" + other.object->name; }

    // Runs inside the enter callback, after the note, so that a test can change the world while
    // events are still being delivered.
    std::function<void()> onEnter;
};
REGISTER_COMPONENT(NotingZone);

class TriggerTest : public WorldTest {
protected:
    static Ref<Object> Zone() { return Make("{with: [SphereCollider, NotingZone, Body], radius: 0.5}"); }
    static Ref<Object> Unit(const std::string& name, float x) {
        // The doubled braces are fmt's way of writing single ones, which the YAML needs.
        return Make(fmt::format("{{name: {}, with: CapsuleCollider, at: [{}, 0, 0]}}", name, x));
    }
    static std::string Step() {
        heard.clear();
        World::Step();
        return heard;
    }
};

TEST_F(TriggerTest, ExitsComeBeforeEntersAndEntersBeforeStays) {
    Zone()->SetPosition({10, 0, 0});
    Zone();
    const Ref<Object> a = Unit("a", 0);
    // An enter is followed by the first stay in the same step.
    EXPECT_EQ(Step(), "+a=a");
    EXPECT_EQ(Step(), "=a");
    a->SetPosition({10, 0, 0});
    // The zone at 10 was made first, yet the exit from the other one precedes its enter: the order
    // goes by kind of event and not by zone.
    EXPECT_EQ(Step(), "-a+a=a");
}

TEST_F(TriggerTest, VelocityIsSweptAndMeetsTheNearerFirst) {
    Unit("far", 7);
    Unit("near", 3);
    // At 600 a second, one step carries the zone 10 units, past both capsules. Testing just its
    // end position would miss them. "near" is noted first although "far" was made first.
    Zone()->Get<Body>()->velocity = {600, 0, 0};
    EXPECT_EQ(Step(), "+near+far=near=far");
    EXPECT_EQ(Step(), "-near-far");
}

TEST_F(TriggerTest, ATweenIsSweptButAPositionWriteIsNot) {
    Zone();
    const Ref<Object> a = Unit("a", -5);
    a->SetPosition({5, 0, 0});
    // The write took the unit from one side of the zone to the other, but it counts as a jump, so
    // nothing in between is touched.
    EXPECT_EQ(Step(), "");

    Tween::Move(a, {-5, 0, 0}, Time::Step);
    // Tweens run after triggers within a step, so this step merely moves the unit. The next one
    // senses the way it took.
    Step();
    EXPECT_EQ(Step(), "+a=a");
    EXPECT_EQ(Step(), "-a");

    Tween::Move(a, {5, 0, 0}, Time::Step);
    Step();
    // A position write after the tween discards the way swept before it.
    a->SetPosition({6, 0, 0});
    EXPECT_EQ(Step(), "");
}

TEST_F(TriggerTest, StepsFollowGameTime) {
    Zone();
    Unit("a", 0);
    Time::SetScale(2);
    // At double speed a step holds two rounds of triggers: the enter with its stay, then one more
    // stay. At scale 0 there is no round, and so not even a stay.
    EXPECT_EQ(Step(), "+a=a=a");
    Time::SetScale(0);
    EXPECT_EQ(Step(), "");
}

TEST_F(TriggerTest, SwitchingOffIsSilentAndSwitchingOnEntersAgain) {
    const Ref<Object> zone = Zone();
    const Ref<Object> a = Unit("a", 0);
    Step();
    // Holds for either side of the pair. Switching off gives no exit, yet the contact is
    // forgotten, so switching on gives a full enter. Hiding and showing does the same even with no
    // step in between.
    for (const Ref<Object>& each : {a, zone}) {
        each->Get<Collider>()->SetEnabled(false);
        EXPECT_EQ(Step(), "");
        each->Get<Collider>()->SetEnabled(true);
        EXPECT_EQ(Step(), "+a=a");
        each->Hide();
        each->Show();
        EXPECT_EQ(Step(), "+a=a");
    }
    a->Destroy();
    EXPECT_EQ(Step(), "");
}

TEST_F(TriggerTest, SwitchingOffDropsWhatWasQueued) {
    const Ref<Object> zone = Zone();
    Unit("a", 0);
    Unit("b", 0);
    zone->Get<NotingZone>()->onEnter = [zone] { zone->Get<Collider>()->SetEnabled(false); };
    // Both units touch the zone in the same step, but the first enter switches its collider off.
    // The enter of "b" and both stays, though already due, must then not be delivered.
    EXPECT_EQ(Step(), "+a");
}

TEST_F(TriggerTest, AZoneSensesNeitherItsOwnBodyNorOtherGroups) {
    // The zone becomes a child of "own" and overlaps it without a note.
    Zone()->SetParent(Unit("own", 0));
    for (const char* name : {"a", "b"}) {
        Make(fmt::format("{{name: {}, with: [BoxCollider, NotingZone], group: Holder, senses: Holder}}", name));
    }
    // The two holders sense each other's group and hear one another, but not themselves. The plain
    // zone lies at the same place and notes neither of them.
    EXPECT_EQ(Step(), "+b+a=b=a");
}

TEST_F(TriggerTest, ShapesTouchWhereTheyShould) {
    // The number is the x at which the shapes just touch. In the first case a radius of 0.5
    // doubled to 1 meets a sphere of 0.5 that is shifted by 1: 1 + 0.5 - 1 = 0.5. The capsule
    // turned on its side reaches 2, plus a radius of 0.5. The turned box reaches half its
    // diagonal, 0.707, plus 0.5.
    const std::tuple<const char*, const char*, float> cases[] = {
        {"SphereCollider], scale: 2", "SphereCollider, center: [1, 0, 0]", 0.5f},
        {"CapsuleCollider], height: 4, rotate: 90", "CapsuleCollider", 2.5f},
        {"BoxCollider], box: [4, 1, 1]", "CapsuleCollider, center: [0, 0.9, 0]", 2.5f},
        {"BoxCollider], rotate: [0, 45, 0]", "BoxCollider", 1.207f},
    };
    for (const auto& [zoneShape, otherShape, touchAt] : cases) {
        // The list of components is opened here and closed by the bracket inside the shape's text,
        // so that more fields can follow it.
        const Ref<Object> zone = Make(fmt::format("{{with: [NotingZone, {}}}", zoneShape));
        const Ref<Object> other = Make(fmt::format("{{name: a, with: {}}}", otherShape));
        // Placed 0.02 outside the touching point and then 0.02 inside, so the limit is checked
        // from both sides.
        other->SetPosition({touchAt + 0.02f, 0, 0});
        EXPECT_EQ(Step(), "") << zoneShape;
        other->SetPosition({touchAt - 0.02f, 0, 0});
        EXPECT_EQ(Step(), "+a=a") << zoneShape;
        zone->Destroy();
        other->Destroy();
    }
}

TEST_F(TriggerTest, ARayHitsTheNearestColliderThatIsOnAndAccepted) {
    const Ref<Object> plate = Make("{with: BoxCollider, box: [0, 3, 3], at: [9, 0, 0]}");
    const Ref<Object> unit = Unit("a", 5);
    Unit("behind", -3);
    Unit("off", 2)->Get<Collider>()->SetEnabled(false);
    const Ray ray{{0, 0, 0}, {2, 0, 0}};

    // The capsule at 5 has a radius of 0.5, so it is hit at 4.5. The ray's direction has length 2,
    // which must not affect the distance: counted in directions it would be 2.25. The collider at
    // 2 is off, and the one at -3 lies behind the start.
    EXPECT_NEAR(Physics::Raycast(ray).value().distance, 4.5f, 0.001f);
    // The filter passes over the unit, and the ray goes on to the plate at 9, which is hit
    // although it has no thickness.
    const auto hit = Physics::Raycast(ray, [&](const Collider& each) { return each.object != unit; });
    EXPECT_TRUE(hit.value().collider->object == plate);
    EXPECT_NEAR(hit->point.x, 9, 0.001f);
    // The plate reaches 1.5 to either side, so a ray at 1.6 just misses it.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 1.6f}, {1, 0, 0}}));
}

}  // namespace
