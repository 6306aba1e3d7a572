/*
 * Runs the current clip forward and picks the next one. Advance takes at most one transition, then
 * spends the step's seconds through RunTo, invoking events and looping or moving on to `next` as
 * it reaches them, and lets Show write the pose. Every change of state goes through Enter, which
 * resets the time, the events and the fade together.
 */
#include "engine/animation/Playback.h"

#include "engine/content/Binder.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Forgives the rounding of summed steps.
constexpr float Slack = 1e-4f;
// Only clips without length that start each other get this far in one step.
constexpr int MaxStopsPerStep = 1000;

}  // namespace

Playback::Playback(std::shared_ptr<const Controller> clips, Object& root, const bool& enabled)
    : controller(std::move(clips)), root(root), enabled(enabled), pose(*controller, root) {
    for (const Clip& each : controller->clips) {
        std::vector<Actions>& calls = actions.emplace_back();
        for (const Clip::Event& event : each.events) {
            calls.push_back(Binder::FindActions(event.actions, root, World::Root()));
        }
    }
}

void Playback::StartWith(const Clip* first, float offset) {
    firstClip = first;
    firstOffset = offset;
    Rewind();
}

void Playback::Rewind() {
    Enter(firstClip);
    // The first state appears at once, without the fade that Enter has just set up.
    fadeLeft = 0;
    if (!clip || firstOffset <= 0) return;
    // An offset of 2.5 into a clip of length 1 becomes 0.5 if it loops and 1 if not. Events before
    // that time are skipped without being invoked, while one exactly at it is still to come.
    time = clip->loop ? std::fmod(firstOffset, clip->length) : std::min(firstOffset, clip->length);
    while (nextEvent < clip->events.size() && clip->events[nextEvent].time < time) ++nextEvent;
}

void Playback::Reset() {
    parameters.clear();
    Rewind();
    pose.Restore();
}

void Playback::Enter(const Clip* state) {
    // Read before `clip` is replaced: with no state to come from, there is nothing to fade.
    fadeLeft = clip && state ? state->fade : 0;
    clip = state;
    time = 0;
    nextEvent = 0;
    settled = false;
    pose.BeginFade();
}

// From stop to stop (an event or the clip's end), as each may change the speed, the state or everything.
void Playback::Advance(float seconds) {
    TakeTransition();
    fadeLeft = std::max(fadeLeft - seconds, 0.0f);
    for (int stops = 0; clip && IsRunning() && stops < MaxStopsPerStep; ++stops) {
        if (nextEvent < clip->events.size()) {
            if (!RunTo(clip->events[nextEvent].time, seconds)) break;
            // The event is counted as done before its actions run, since they may enter another
            // state and so set `nextEvent` anew.
            const Actions& due = actions[clip - controller->clips.data()][nextEvent++];
            // The actions find the nodes posed as at the event's own time, not as the last step
            // left them.
            Show();
            due.Invoke();
        } else if (!RunTo(clip->length, seconds)) {
            break;
        } else if (clip->loop) {
            time = 0;
            nextEvent = 0;
        } else if (clip->next) {
            Show();
            Enter(controller->Need(clip->next));
        } else {
            break;
        }
    }
    Show();
}

bool Playback::RunTo(float goal, float& seconds) {
    if (time >= goal) return true;
    const float speed = clip->speedParameter.empty() ? clip->speed : Get(clip->speedParameter, 1);
    if (!(speed > 0)) return false;
    const float needed = (goal - time) / speed;
    // From 0.9 to 1 at speed 2 takes 0.05 seconds. A step of 0.04 only gets to 0.98, while one of
    // 0.08 arrives and leaves 0.03 for whatever follows.
    if (needed > seconds + Slack) {
        time += seconds * speed;
        return false;
    }
    seconds = std::max(seconds - needed, 0.0f);
    time = goal;
    return true;
}

void Playback::Show() {
    if (!clip || settled || !IsRunning()) return;
    // The fade must be over too, or the last pose written would still be a mixture.
    settled = !clip->loop && time >= clip->length && fadeLeft == 0;
    pose.Show(*clip, time, fadeLeft > 0 ? 1 - fadeLeft / clip->fade : 1);
}

void Playback::TakeTransition() {
    // A clip that does not loop is not left before its last event has been invoked.
    if (clip && !clip->loop && nextEvent < clip->events.size()) return;
    for (const Transition& transition : controller->transitions) {
        if (!Holds(transition)) continue;
        for (const Transition::Condition& condition : transition.conditions) {
            // Taking the transition uses the trigger up, so that it causes one change only.
            if (IsLatched(condition)) Set(condition.parameter, 0, false);
        }
        return Enter(transition.to);
    }
}

bool Playback::Holds(const Transition& transition) const {
    if (!transition.from.empty() && std::ranges::count(transition.from, clip) == 0) return false;
    for (const auto& [name, value, wanted] : transition.conditions) {
        // A parameter that was never set counts as 0, so an `unless` on it holds.
        if ((value ? Get(name, 0) == *value : Get(name, 0) != 0) != wanted) return false;
    }
    // Only a trigger can start the current state over. A lasting condition would hold again at
    // each step and keep the clip at its beginning.
    return transition.to != clip ||
           std::ranges::any_of(transition.conditions, [this](const auto& condition) { return IsLatched(condition); });
}

bool Playback::IsLatched(const Transition::Condition& condition) const {
    const auto found = std::ranges::find(parameters, condition.parameter, &Parameter::name);
    return found != parameters.end() && found->isTrigger;
}

void Playback::Set(std::string_view name, float value, bool isTrigger) {
    auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end()) found = parameters.insert(found, {std::string(name)});
    found->value = value;
    found->isTrigger = isTrigger;
}

float Playback::Get(std::string_view name, float fallback) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? fallback : found->value;
}

}  // namespace engine
