/*
 * Turns shares of a clip's length into timed jobs, and hands them all to the JobManager each time
 * the clip is played.
 */
#include "game/battle/units/model/AnimationHelper.h"

#include "engine/animation/Animator.h"

namespace game {

AnimationHelper::AnimationHelper(Ref<Animator> animator, std::string animationName, bool isAutoOn, bool iAutoOff)
    : animator(animator),
      animationName(std::move(animationName)),
      clipLength(FindAnimationClip(*animator, this->animationName).value_or(0)),
      isAutoOn(isAutoOn) {
    const auto hide = [animator] {
        if (animator) animator->object->Hide();
    };
    if (iAutoOff) AddEvent(hide, 1);
}

void AnimationHelper::AddEvent(std::function<void()> callback, float eventFireRatio) {
    // For a clip of length 2, a ratio of 0.25 gives 0.5. Events stay in the list and serve later
    // plays too.
    animationEvents.emplace_back(std::move(callback), clipLength * eventFireRatio);
}

void AnimationHelper::PlayAnimation() const {
    if (isAutoOn) animator->object->Show();
    animator->Play(animationName);
    for (const Job& event : animationEvents) JobManager::instance->AddJob(event);
}

std::optional<float> AnimationHelper::FindAnimationClip(const Animator& animator, std::string_view clipName) {
    const std::optional<float> length = animator.ClipLength(clipName);
    if (!length) {
        Log::Fault(
            "심각한 버그 : {} 팝업 애니메이터에 {} 이름을 가진 애니메이션이 없습니다. "
            "다른 애니메이션 이름을 참고해서 애니메이션 이름을 맞춰서 작성해주세요",
            animator.object->name, clipName);
    }
    return length;
}

}  // namespace game
