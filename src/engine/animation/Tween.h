// A change of something over time. It plays by itself from the moment it is made, also while its target is hidden, and
// ends silently when its target goes:
//
//     Tween::Scale(card, 1, 0.28f).Delay(0.04f).Ease(Ease::OutBack).OnComplete([this] { Reveal(); });
//     pulse = Tween::Sequence(this).Append(Tween::Fade(glow, 1, 0.5f)).Join(Tween::Scale(glow, 2, 0.5f)).Yoyo();
//
// It reads its start value once, when its delay first ends. Of two that write the same thing, the newer wins. A Tween
// is a cheap handle: drop it, or keep it to pause, restart (even after completion) or kill. An empty one does nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/Ease.h"
#include "engine/core/Visual.h"

namespace engine {

class TweenState;

// An object, or any component standing for its object.
struct TweenTarget {
    TweenTarget(Ref<Object> object) : object(object) {}
    TweenTarget(Object* object) : object(object) {}
    TweenTarget(const Component* component) : object(component ? component->object : nullptr) {}
    template <std::derived_from<Component> T>
    TweenTarget(const Ref<T>& component) : TweenTarget(component.Get()) {}

    Ref<Object> object;
};

class Tween {
public:
    Tween() = default;

    // Place. Triggers sweep these movements.
    static Tween Move(TweenTarget target, Vec3 to, float seconds);
    static Tween LocalMove(TweenTarget target, Vec3 to, float seconds);
    static Tween LocalMoveY(TweenTarget target, float to, float seconds);
    static Tween AnchoredMove(TweenTarget target, Vec2 to, float seconds);
    static Tween AnchoredMoveX(TweenTarget target, float to, float seconds);
    // One arc through the world, `height` above the straight way at its middle. Linear unless told otherwise.
    static Tween Jump(TweenTarget target, Vec3 to, float height, float seconds);
    // A cubic Bezier curve through the world.
    static Tween Curve(TweenTarget target, Vec3 control1, Vec3 control2, Vec3 to, float seconds);
    // A jolt of that length in a random direction, and back.
    static Tween Shake(TweenTarget target, float strength, float seconds);

    // These three take the shortest way.
    static Tween Rotate(TweenTarget target, Vec3 degrees, float seconds);
    static Tween LocalRotate(TweenTarget target, Vec3 degrees, float seconds);
    static Tween LookAt(TweenTarget target, Vec3 point, float seconds);
    // Turns by the whole angle, about the object's own axes.
    static Tween Spin(TweenTarget target, Vec3 degrees, float seconds);

    static Tween Scale(TweenTarget target, Vec3 to, float seconds);
    static Tween Scale(TweenTarget target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }
    static Tween Size(TweenTarget target, Vec2 to, float seconds);

    static Tween Color(Ref<Visual> visual, engine::Color to, float seconds);
    // Only the colour's alpha.
    static Tween Fade(Ref<Visual> visual, float to, float seconds);
    // Of the object and all below it.
    static Tween Opacity(TweenTarget target, float to, float seconds);

    // Anything else. These end with `owner`.
    static Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set);
    static Tween Count(Owner owner, int from, int to, float seconds, std::function<void(int)> set);
    // A number that `owner` holds: `Tween::Field(gauge, gauge->fillAmount, 1, 0.25f)`.
    static Tween Field(Owner owner, float& field, float to, float seconds);
    // Gives `set` ever more of the text, by whole characters and with whole tags.
    static Tween Type(Owner owner, std::string text, float seconds, std::function<void(const std::string&)> set);
    // The same into a label, which is emptied at once.
    template <class Label>
    static Tween Type(Ref<Label> label, std::string text, float seconds) {
        label->text.clear();
        return Type(label, std::move(text), seconds, [label](const std::string& typed) { label->text = typed; });
    }

    // Tweens and calls on one timeline. An item belongs to the sequence from then on, so give it its settings first;
    // one whose target has gone is skipped. Calls and completions happen only on the way forward.
    static Tween Sequence(Owner owner);
    // After everything so far.
    Tween Append(const Tween& item) const;
    // Together with the last appended item.
    Tween Join(const Tween& item) const;
    Tween Insert(float at, const Tween& item) const;
    // A negative one moves the end back, cutting off what runs past it.
    Tween Interval(float seconds) const;
    Tween Call(std::function<void()> call) const;

    // Settings. The delay comes once, not with each loop.
    Tween Delay(float seconds) const;
    // OutQuad unless set. A sequence has no ease of its own.
    Tween Ease(engine::Ease ease) const;
    static constexpr int Forever = -1;
    // Plays that many passes, each from the start.
    Tween Loop(int passes = Forever) const;
    // Plays that many passes, every second one backwards.
    Tween Yoyo(int passes = Forever) const;
    Tween RealTime() const;
    Tween Id(std::string id) const;
    // The call may use whatever lives as long as the target: `this`, when the target is its own object or below it.
    Tween OnComplete(std::function<void()> call) const;
    // For any other target: the call is dropped if `listener` has gone.
    Tween OnComplete(Owner listener, std::function<void()> call) const;

    Tween Pause() const;
    // Back to the start values that it first read, and plays, delay included.
    void Restart() const;
    // Restarts a Value tween between new ends.
    void Retarget(float from, float to) const;
    void Retarget(float from, float to, float seconds) const;
    // Stops for good where it is, and completes nothing.
    void Kill() const;
    bool IsPlaying() const;

    // Kills what moves, turns, scales, tints or fades that object. Sequences and value tweens go by handle or id.
    static void Kill(TweenTarget target);
    static void KillId(std::string_view id);
    static bool IsPlaying(std::string_view id);

private:
    friend class TweenState;
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    std::shared_ptr<TweenState> state;
};

}  // namespace engine
