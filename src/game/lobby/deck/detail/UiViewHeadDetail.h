// One card of the collection in full. An owned one can be raised a class here, or handed to the deck editor to equip.
#pragma once

#include "game/lobby/deck/detail/HeadSheetView.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

class ButtonClassUpgrade;
class MaterialGauge;

class UiViewHeadDetail : public Singleton<UiViewHeadDetail, HeadSheetView> {
public:
    void Bind(Binder& bind) override;
    // Redraws the head that it shows.
    void UpdateContent() override;
    void UpdateContent(const Head& head, bool owned, bool refreshModel);
    // The head's celebration.
    void PlayClassUp();

    Ref<ButtonClassUpgrade> btnClassUpgrade;

private:
    void OnCreated() override;
    void ShowClassUpOffer(const Head& head);
    void Equip();

    int shownHead = 0;
    Ref<Object> transformEnableOnOwned;
    Ref<Object> transformEnableOnUnOwned;
    Ref<Object> transformCardHolder;
    Ref<MaterialGauge> materialGauge;
    Ref<Text> textPKingHeadBuffPercent;
    Ref<Text> textPUpgradePrice;
    Ref<Text> textPClassUp;
    // Where the label lies while there is a price beneath it.
    Vec3 labelOverPrice{0};
    Ref<ParticleSystem> ParticleClassUp;
    Ref<Animator> showcase;
};

}  // namespace game
