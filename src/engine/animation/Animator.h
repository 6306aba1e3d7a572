// Plays clips on its object and the nodes below it, one at a time, and calls the actions that their events name. Each
// clip is a state; parameters move it from one to the next. docs/animation.md gives the format.
//
//     {with: Animator, clips: clips/head}
//     {with: Animator, autoplay: bob}
//
// Hiding the object resets it: the authored pose, the first state, no parameters.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class Playback;

class Animator : public Component {
public:
    Animator();
    ~Animator() override;
    void Bind(Binder& bind) override;

    // Starts that state, again if it is the current one; while hidden, it waits to be shown. Events come in the
    // animators' turn, never from within this call. An unknown state is a fault. Content may call it as `Play`.
    void Play(const std::string& state);
    // Empty before anything has played.
    std::string_view State() const;
    // In seconds; nothing when there is no such clip.
    std::optional<float> ClipLength(std::string_view clip) const;

    // Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    // Until it is set, 1 for a clip's speed and 0 for any other.
    float GetFloat(std::string_view name) const;

    // Only the world calls it.
    void Advance();

    // While off it stands still and leaves the pose alone.
    bool enabled = true;

protected:
    void OnBound() override;
    void OnFirstFrame() override;
    void OnShown() override;
    void OnHidden() override;

private:
    bool realTime = false;
    float speed = 1;
    bool hadFirstFrame = false;
    std::unique_ptr<Playback> playback;
};

}  // namespace engine
