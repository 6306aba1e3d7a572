// Sequences, settings and control. TweenKinds.cpp has the changes themselves.
#include "engine/animation/Tween.h"

#include "engine/animation/TweenState.h"

namespace engine {

Tween Tween::Sequence(Owner owner) {
    return TweenState::Start(owner, nullptr, 0, {});
}

// Moves `joinTime` to the present end and lets Join place the item there. A Join that follows uses
// the same time, and so starts together with this item.
Tween Tween::Append(const Tween& item) const {
    if (state) state->joinTime = state->duration;
    return Join(item);
}

Tween Tween::Join(const Tween& item) const {
    if (state) state->Add(state->joinTime, item.state);
    return *this;
}

Tween Tween::Insert(float at, const Tween& item) const {
    if (state) state->Add(at, item.state);
    return *this;
}

Tween Tween::Interval(float seconds) const {
    if (!state) return *this;
    // The end from before the interval. With a duration of 2, Interval(0.5) leaves `joinTime` at 2
    // and the duration at 2.5: a Join then goes to 2, an Append to 2.5. A negative interval cannot
    // take the duration below 0.
    state->joinTime = state->duration;
    state->duration = std::max(state->duration + seconds, 0.0);
    return *this;
}

Tween Tween::Call(std::function<void()> call) const {
    // The call is the completion of an empty sequence, appended like any other item.
    return state ? Append(Sequence(state->owner).OnComplete(std::move(call))) : *this;
}

Tween Tween::Delay(float seconds) const {
    if (state) state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::Ease(engine::Ease ease) const {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::Loop(int passes) const {
    // Any negative number means Forever, and 0 still plays one pass.
    if (state) state->passes = passes < 0 ? Forever : std::max(passes, 1);
    return *this;
}

Tween Tween::Yoyo(int passes) const {
    if (state) state->yoyo = true;
    return Loop(passes);
}

Tween Tween::RealTime() const {
    if (state) state->timebase = Timebase::Real;
    return *this;
}

Tween Tween::Id(std::string id) const {
    if (state) state->id = std::move(id);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
    if (state && state->IsAlive()) state->onComplete = std::move(call);
    return *this;
}

Tween Tween::OnComplete(Owner listener, std::function<void()> call) const {
    // `listener` is captured by value and tested when the tween completes, not when this is set.
    return OnComplete([listener, call = std::move(call)] {
        if (listener && call) call();
    });
}

Tween Tween::Pause() const {
    if (state) state->playing = false;
    return *this;
}

void Tween::Restart() const {
    if (state) state->Restart();
}

void Tween::Retarget(float from, float to) const {
    if (!state) return;
    state->from = from;
    state->to = to;
    state->Restart();
}

void Tween::Retarget(float from, float to, float seconds) const {
    // Comes first, as the other Retarget restarts the tween, which should already have its new
    // duration.
    if (state) state->duration = std::max(seconds, 0.0f);
    Retarget(from, to);
}

void Tween::Kill() const {
    // Only sets a mark, so a tween can be killed while the list of all tweens is being walked, as
    // the static Kill and KillId do.
    if (state) state->killed = true;
}

bool Tween::IsPlaying() const {
    return state && state->playing && state->IsAlive();
}

void Tween::Kill(TweenTarget target) {
    if (!target.object) return;
    for (const auto& tween : TweenState::All()) {
        // A nested tween is left to the sequence it belongs to.
        if (tween->node == target.object && !tween->IsNested()) tween->killed = true;
    }
}

void Tween::KillId(std::string_view id) {
    for (const auto& tween : TweenState::All()) {
        // An empty id matches nothing here, or it would kill every tween whose id is empty.
        if (!id.empty() && tween->id == id) tween->killed = true;
    }
}

bool Tween::IsPlaying(std::string_view id) {
    return std::ranges::any_of(TweenState::All(),
                               [id](const auto& tween) { return tween->id == id && Tween(tween).IsPlaying(); });
}

}  // namespace engine
