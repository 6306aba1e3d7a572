/*
 * Compares the cards in hand with what the next class costs and derives the look from two flags:
 * full for the bar, upgradable for the colour, icon and arrow.
 */
#include "game/economy/cards/MaterialGauge.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/tables/Head.h"

namespace game {

REGISTER_COMPONENT(MaterialGauge);

void MaterialGauge::Bind(Binder& bind) {
    bind.Field("imageMaterialGauge", imageMaterialGauge);
    bind.Field("textPMaterial", textPMaterial);
    bind.Field("imageProgressCardIcon", imageProgressCardIcon);
    bind.Field("rt_arrow", rt_arrow);
    bind.Field("gaugeColorNotUpgradable", gaugeColorNotUpgradable);
    bind.Field("gaugeColorUpgradable", gaugeColorUpgradable);
}

void MaterialGauge::Show(const Head& head, int have, bool mayUpgrade) {
    const int need = head.GetUpgradeMat();
    const bool full = have >= need;
    const bool upgradable = full && mayUpgrade;
    // 3 of 10 fills 0.3, and 12 of 10 stays at 1. Without the casts the integer division would
    // give 0, and testing full first also keeps a need of 0 out of the division.
    imageMaterialGauge->fillAmount = full ? 1 : static_cast<float>(have) / static_cast<float>(need);
    imageMaterialGauge->color = upgradable ? gaugeColorUpgradable : gaugeColorNotUpgradable;
    textPMaterial->text = head.CheckNotMaxClass() ? fmt::format("{}/{}", have, need) : "MAX";
    imageProgressCardIcon->SetActive(!upgradable);
    rt_arrow->SetActive(upgradable);
}

}  // namespace game
