/*
 * Runs all tweens from one list, which shares ownership of each with its handles. In each step
 * AdvanceAll moves every playing top-level tween on by its clock; Seek turns the time into a pass
 * and a place within it, then either calls the change or sweeps a sequence's items, which Seek in
 * turn. Callbacks may make, kill or restart tweens on the way, so the restart count is noted
 * before the step and checked after calls that could alter it.
 */
#include "engine/animation/TweenState.h"

#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Forgives the rounding of summed steps.
constexpr double Slack = 1e-5;

std::vector<std::shared_ptr<TweenState>> tweens;

const PhaseHook advance(Phase::Tweens, TweenState::AdvanceAll);
const PhaseHook forget(Phase::WorldEnd, TweenState::ForgetAll);

}  // namespace

Tween TweenState::Start(Owner owner, Ref<Object> node, float seconds, Begin begin) {
    auto state = std::make_shared<TweenState>();
    state->owner = owner;
    state->node = node;
    // Zero, negative and NaN lengths all become 0, which means a jump to the end at the first step
    // past the delay.
    state->duration = seconds > 0 ? seconds : 0;
    state->begin = std::move(begin);
    tweens.push_back(state);
    return Tween(std::move(state));
}

Tween TweenState::StartValue(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
    const Tween tween = Start(owner, nullptr, seconds, {});
    TweenState* state = tween.state.get();
    state->from = from;
    state->to = to;
    // The state owns this function, so it captures a plain pointer: a shared one would keep the
    // state alive for ever. The ends are read at each call and may be altered while it runs.
    state->change = [state, set = std::move(set)](float t) {
        set(t == 1 ? state->to : Lerp(state->from, state->to, t));
    };
    return tween;
}

const std::vector<std::shared_ptr<TweenState>>& TweenState::All() {
    return tweens;
}

// One that a callback makes has its first turn in the next step.
void TweenState::AdvanceAll() {
    // Callbacks can append to the list and move its storage, hence an index and a count fixed
    // beforehand. The states themselves stay put.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (!tween.playing || tween.nested || !tween.IsAlive()) continue;
        try {
            tween.Advance();
        } catch (const std::exception& error) {
            tween.killed = true;
            Log::Fault("{}", error.what());
        }
    }
    std::erase_if(tweens, [](const std::shared_ptr<TweenState>& tween) {
        if (tween->nested) return true;
        // A use count above 1 means that someone else still holds a handle and could restart a
        // finished tween.
        const bool mayPlayAgain = tween->IsAlive() && (tween->playing || tween.use_count() > 1);
        if (!mayPlayAgain) tween->Release();
        return !mayPlayAgain;
    });
}

void TweenState::ForgetAll() {
    for (const auto& tween : std::exchange(tweens, {})) tween->Release();
}

// A callback may hold its own tween's handle, which would keep both for ever.
void TweenState::Release() {
    killed = true;
    onComplete = nullptr;
    begin = nullptr;
    change = nullptr;
    for (const Item& item : std::exchange(items, {})) item.tween->Release();
}

double TweenState::Length() const {
    // The delay counts once, not per pass: delay 1, duration 2 and 3 passes make 7.
    return passes == Tween::Forever ? std::numeric_limits<double>::infinity() : delay + duration * passes;
}

void TweenState::Add(double at, const std::shared_ptr<TweenState>& item) {
    if (begin || change) throw std::logic_error("only a sequence takes items");
    if (!item) return;
    if (item->nested || item.get() == this) throw std::logic_error("a tween can be in only one sequence");
    item->nested = true;
    duration = std::max(duration, at + item->Length());
    // Items stay sorted by start, and equal starts keep the order in which they were added. The
    // sweeps rely on this.
    items.insert(std::ranges::upper_bound(items, at, {}, &Item::at), {at, item});
}

void TweenState::Restart() {
    if (!IsAlive()) return;
    ++restarts;
    elapsed = 0;
    playing = true;
    Rewind();
}

// Last item first, so that what several of them change ends at the first one's start value.
void TweenState::Rewind() {
    pass = 0;
    // Only a tween that has written something puts its start value back. `begin` has been used up
    // by then, so a restart keeps the first start values.
    if (std::exchange(underway, false) && change && IsAlive()) change(0);
    for (size_t i = items.size(); i-- > 0;) {
        items[i].done = false;
        items[i].tween->Rewind();
    }
}

void TweenState::Advance() {
    const Run run{*this, restarts};
    elapsed += Time::Delta(timebase);
    Seek(elapsed, true, run);
    if (run.IsCut() || elapsed < Length() - Slack) return;
    // Cleared before the callback, so that a restart from within it stays in force.
    playing = false;
    Complete();
}

// The call may replace itself.
void TweenState::Complete() const {
    if (const auto call = onComplete; call && IsAlive()) call();
}

void TweenState::Seek(double time, bool forward, const Run& run) {
    time -= delay;
    // A tween swept backwards past its start is still underway, and must go on to write its start
    // value.
    if (!IsAlive() || (time < -Slack && !underway)) return;
    if (begin) change = std::exchange(begin, nullptr)();

    const int lastPass = passes == Tween::Forever ? std::numeric_limits<int>::max() : passes - 1;
    // With duration 2, time 5 is in pass 2 at 1. At the end of 3 passes, time 6, the clamp keeps
    // pass 2 and gives 2, its end.
    const int newPass = duration > 0 ? std::clamp(ToInt((time + Slack) / duration), 0, lastPass) : 0;
    // An endless item makes the duration infinite, and 0 times infinity is NaN, so pass 0 skips
    // the product.
    double within = std::clamp(newPass > 0 ? time - newPass * duration : time, 0.0, duration);
    // Snapping makes the progress exactly 1, on which landing exactly on the end depends.
    if (within > duration - Slack) within = duration;
    const auto isReversed = [this](int index) { return yoyo && index % 2 != 0; };
    if (isReversed(newPass)) within = duration - within;

    if (change) {
        underway = true;
        // Without a duration the progress is 0 before the start and 1 from there on.
        change(Eased(ease, duration > 0 ? static_cast<float>(within / duration) : time >= -Slack));
        return;
    }
    // A long step may cross several passes. Each is played to its end, so no item's callback is
    // skipped.
    for (int finished = pass; finished < newPass; ++finished) {
        SweepItems(isReversed(finished) ? 0 : duration, !isReversed(finished), run);
        if (run.IsCut()) return;
        if (!yoyo) Rewind();
    }
    underway = true;
    // Set after the loop, because Rewind resets both of these.
    pass = newPass;
    SweepItems(within, forward != isReversed(pass), run);
}

void TweenState::SweepItems(double time, bool forward, const Run& run) {
    for (size_t step = 0; step < items.size() && !run.IsCut(); ++step) {
        // Backwards, the earliest item writes last, so its value stands where several change the
        // same thing.
        const size_t i = forward ? step : items.size() - 1 - step;
        TweenState& item = *items[i].tween;
        const double itemTime = time - items[i].at;
        const bool isPast = itemTime >= item.Length() - Slack;
        if (forward) {
            // A finished item writes no more, which leaves its target to later items and completes
            // it once per pass.
            if (items[i].done) continue;
            // Marked before any callback, since a restart from one clears the marks and must have
            // the last word.
            items[i].done = isPast;
            item.Seek(itemTime, true, run);
            if (isPast && !run.IsCut()) item.Complete();
        } else if (!isPast || time == 0) {
            items[i].done = false;
            item.Seek(itemTime, false, run);
            // Back at its start, it stops writing, so that items before it can have the target.
            if (itemTime <= item.delay) item.underway = false;
        }
    }
}

}  // namespace engine
