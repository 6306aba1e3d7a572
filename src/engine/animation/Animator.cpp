/*
 * Connects a component to the Playback that does the actual animating. Bind builds the Playback
 * from content, OnBound supplies an empty one if there is none and enters the animator in a
 * roster, and a phase hook then advances the whole roster. The other methods use `playback`
 * unchecked, so they rely on OnBound having run.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Playback.h"
#include "engine/content/Binder.h"
#include "engine/core/Roster.h"
#include "engine/core/World.h"

namespace engine {
namespace {

Roster<Animator> animators;

const PhaseHook advance(Phase::Animators, [] { animators.ForEach([](Animator& each) { each.Advance(); }); });
// The roster is a global that outlives a world, so it is emptied when one ends.
const PhaseHook forget(Phase::WorldEnd, [] { animators = {}; });

}  // namespace

REGISTER_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Bind(Binder& bind) {
    bind.Action("Play", &Animator::Play);
    // Outside filling, only the action is declared and the fields stay as they are.
    if (!bind.IsFilling()) return;

    Data clips, autoplay;
    float offset = 0;
    bind.Field("clips", clips);
    bind.Field("autoplay", autoplay);
    bind.Field("animationOffset", offset);
    bind.Field("animationSpeed", speed);
    bind.Field("realTime", realTime);
    bind.Field("animatorEnabled", enabled);
    if (!clips && !autoplay) bind.Fail("an Animator needs `clips` or `autoplay`");

    // With `autoplay: bob` alone, the clips come from clips/common and `bob` is looked up there.
    // When both fields are given, `clips` supplies the clips and `autoplay` overrides their start
    // state.
    const auto controller = Controller::From(clips ? clips : autoplay.WithText("clips/common"));
    playback = std::make_unique<Playback>(controller, *object, enabled);
    playback->StartWith(autoplay ? controller->Need(autoplay) : controller->start, offset);
}

// One that code has added has no clips.
void Animator::OnBound() {
    if (!playback) playback = std::make_unique<Playback>(std::make_shared<Controller>(Data()), *object, enabled);
    animators.Add(this);
}

void Animator::OnFirstFrame() {
    // Lets OnShown act from now on; before this it does nothing.
    hadFirstFrame = true;
    playback->Show();
}

// Not at creation, when other components are still noting the authored pose.
void Animator::OnShown() {
    if (hadFirstFrame) playback->Show();
}

void Animator::OnHidden() {
    playback->Reset();
}

void Animator::Advance() {
    if (!enabled || !object->IsShown()) return;
    // `speed` scales the step: at 2, a frame of 0.016 s moves the animation on by 0.032 s.
    playback->Advance(Time::Delta(realTime ? Timebase::Real : Timebase::Scaled) * speed);
}

void Animator::Play(const std::string& state) {
    const Clip* clip = playback->Clips().Find(state);
    if (!clip) return Log::Fault("{} has no animation state '{}'", object->Path(), state);
    playback->Enter(clip);
    playback->Show();
}

std::string_view Animator::State() const {
    return playback->Current() ? std::string_view(playback->Current()->name) : "";
}

std::optional<float> Animator::ClipLength(std::string_view name) const {
    const Clip* clip = playback->Clips().Find(name);
    return clip ? std::optional(clip->length) : std::nullopt;
}

void Animator::SetTrigger(std::string_view name) {
    playback->Set(name, 1, true);
}

void Animator::SetFloat(std::string_view name, float value) {
    playback->Set(name, value, false);
}

float Animator::GetFloat(std::string_view name) const {
    // The fallback depends on use: an unset parameter that some clip names as its speed reads 1,
    // so that the clip runs at normal pace instead of standing still.
    return playback->Get(name, std::ranges::count(playback->Clips().clips, name, &Clip::speedParameter) > 0 ? 1 : 0);
}

}  // namespace engine
