/*
 * Plays the opening and closing animations of a region and writes its effect text, both taken from
 * one table with a row for each region. Open remembers the region so that Close can play the
 * matching closing state. A small second component writes the same text onto its own object when
 * it is created.
 */
#include "game/lobby/profile/region/RegionReveal.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/app/text/Format.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/player/RegionBonus.h"

namespace game {
namespace {

struct RegionRow {
    std::string revealState;
    const char* effectKey;
    float bonus;
};

const RegionRow& RowOf(Region region) {
    static const RegionRow rows[] = {
        {"RegionSelectedArmy", "SCENE_SELECTREGION_RedEffect", RedAttackBonus},
        {"RegionSelectedMarine", "SCENE_SELECTREGION_BlueEffect", BlueAttackSpeedBonus},
        {"RegionSelectedCommando", "SCENE_SELECTREGION_GreenEffect", GreenHealthBonus},
    };
    // Regions count from 1 and rows from 0, so callers must pass IsChosen first; any other value
    // would read outside the table.
    return rows[static_cast<int>(region) - 1];
}

// Fills the text on its object with the effect of a region.
class TextRegionEffect : public Component {
public:
    void Bind(Binder& bind) override { bind.Required("region", region); }

private:
    void OnCreated() override { object->Get<Text>()->text = RegionEffectText(region); }

    Region region = Region::None;
};

}  // namespace

REGISTER_COMPONENT(TextRegionEffect);
REGISTER_COMPONENT(RegionReveal);

std::string RegionEffectText(Region region) {
    if (!IsChosen(region)) return "";
    // The bonus is a factor, so 1.2 is shown as a gain of 20.
    return Localize(RowOf(region).effectKey, Format::Trimmed((RowOf(region).bonus - 1) * 100, 1));
}

void RegionReveal::Bind(Binder& bind) {
    bind.Field("animatorRegionSelected", animatorRegionSelected);
    bind.Field("regionEffectDesc", regionEffectDesc);
}

void RegionReveal::Open(int region) {
    shown = static_cast<Region>(region);
    if (!IsChosen(shown)) return;
    animatorRegionSelected->Play(RowOf(shown).revealState);
    regionEffectDesc->text = RegionEffectText(shown);
}

void RegionReveal::Close() {
    // The closing state has the opening one's name plus a suffix, as in RegionSelectedArmy_close.
    // Clearing the region afterwards makes a second Close play nothing.
    if (IsChosen(shown)) animatorRegionSelected->Play(RowOf(shown).revealState + "_close");
    shown = Region::None;
}

}  // namespace game
