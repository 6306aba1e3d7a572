// The base of each mode's HUD animator. It lays the HUD out for placement, fight and result, counts the gold and fills
// the result panel. Its clips' events are what moves the stage on from one round to the next.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "game/Prelude.h"
#include "game/battle/hud/MovingUI.h"
#include "game/battle/hud/UIStatus.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct StageReward;

class UIAnimationBase : public Component {
public:
    // The one flagged `isMainUIAnimation`, or else the scene's first.
    static inline Ref<UIAnimationBase> instance;

    void Bind(Binder& bind) override;

    virtual void PlayStartUIAnimation() {}
    // A won round has been counted by now.
    virtual void ShowRoundResultPopup(bool /*win*/) {}
    void SetRewardUI(const StageReward& reward);

    virtual void SetUIReadyWave() { SetUIStatus(UIStatus::Ready); }
    virtual void SetUIInWave() { SetUIStatus(UIStatus::InWave); }
    virtual void SetUIEndWave();

    void GoldChangeAnimation(float current, float target);
    // Switch the clips, and show or hide all of its children.
    void EnableAnimation() { SetAnimationEnabled(true); }
    void DisableAnimation() { SetAnimationEnabled(false); }

protected:
    void OnCreated() override;
    static void EndWave();

    Ref<Animator> inheritAnimator;

private:
    // The elements of each state. One that is in several is placed from where the state before left it.
    struct Layouts {
        void Bind(Binder& bind);
        std::vector<MovingUI>& Of(UIStatus status) { return lists[static_cast<int>(status)]; }

        std::vector<MovingUI> lists[3];
    };

    void BindClipEvents(Binder& bind);
    void SetUIStatus(UIStatus status);
    void SetAnimationEnabled(bool enabled);

    bool isMainUIAnimation = false;
    Layouts UIAnimationList;
    std::vector<Ref<Text>> TextGold;
    Tween goldCount;

    // The result panel, which an animator may lack in whole or in part.
    Ref<Text> textNickName;
    Ref<Image> imagePlayerTier;
    Ref<Text> textGold;
    Ref<Text> textCard;
    Ref<Text> textExp;
    Ref<Text> textMedal;
};

}  // namespace game
