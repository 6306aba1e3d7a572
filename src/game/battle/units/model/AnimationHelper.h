// Plays one clip with calls that code, rather than the clip, has timed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/units/effects/JobManager.h"

namespace engine {
class Animator;
}

namespace game {

class AnimationHelper {
public:
    // `isAutoOn` shows the animator's object as the clip starts; `iAutoOff` hides it at the clip's end.
    AnimationHelper(Ref<Animator> animator, std::string animationName, bool isAutoOn, bool iAutoOff);

    // At that share of the clip's length.
    void AddEvent(std::function<void()> callback, float eventFireRatio);
    void PlayAnimation() const;

    // The clip's length; nothing, and a fault, when there is no such clip.
    static std::optional<float> FindAnimationClip(const Animator& animator, std::string_view clipName);

private:
    Ref<Animator> animator;
    std::string animationName;
    float clipLength;
    bool isAutoOn;
    std::vector<Job> animationEvents;
};

}  // namespace game
