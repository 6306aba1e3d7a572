// The lobby's top bar, with the player's coins, crystals and wings. It follows the wallet by itself, and plays every
// gain that it is asked to.
#pragma once

#include "game/app/ui/UIView.h"

namespace engine {
class Text;
}

namespace game {

class IconBurst;

class UiViewNormal : public Singleton<UiViewNormal, UIView> {
public:
    void Bind(Binder& bind) override;
    void UpdateContent() override;

    // A gain: icons burst from the middle of the screen into the counter, which counts up when they arrive.
    void PlayIncreaseCoinParticle();
    void PlayIncreaseCrystalParticle();
    void PlayIncreaseWingParticle(int count);
    void PlayIncreaseCoinTextAnimation(int startValue, int endValue) { coin.CountUp(startValue, endValue); }
    void PlayIncreaseCrystalTextAnimation(int startValue, int endValue) { crystal.CountUp(startValue, endValue); }
    void PlayIncreaseWingTextAnimation(int startValue, int endValue) { wing.CountUp(startValue, endValue); }

    // One icon flies from its counter to what it paid for.
    void WingSpend();
    void CrystalSpend();

private:
    struct Counter {
        void Bind(Binder& bind);
        void Show(int value);
        void CountUp(int startValue, int endValue);

        Ref<Text> text;
        Ref<Object> icon;
        Ref<IconBurst> burst;
        Tween countUp;
    };

    void OpenShop(int section);
    void OnFirstFrame() override;
    void Update() override;
    // Coins pop up one after another and drop into their counter.
    void Step1Spawn();

    Counter coin;
    Counter crystal;
    Counter wing;
    Ref<Text> textPWingTimer;
    Ref<Object> textPWingTimerMax;
    Ref<Object> imageWingSpend;
    Ref<Object> imageCrystalSpend;
    Ref<Object> transformWingSpendEnd;
    Ref<Object> transformCrystalSpendEnd;
};

}  // namespace game
