// What the deck's head detail and the arena's share: a head on its turntable, with its name, rarity, class, stats and
// ability.
#pragma once

#include "game/app/ui/UIView.h"

namespace engine {
class Text;
}

namespace game {

class Head;
class LifeObjectModel;
class SpeicalStat;
class Stat;

class HeadSheetView : public UIView {
public:
    void Bind(Binder& bind) override;
    void DisableCanvas() override;

    // Which gain the stats show.
    void ShowClassUpStat() { ShowGain(false); }
    void ShowPowerUpStat() { ShowGain(true); }

protected:
    // As it fights at that class, before any power-up or merge.
    void ShowHead(const Head& head, int classLevel, bool showClassUpGain);
    void SpawnModel(const Head& head);
    void ClearModel();

    Ref<LifeObjectModel> model;

private:
    struct RarityLook {
        void Bind(Binder& bind);
        Sprite icon;
        Color color;
    };

    void ShowStats(const Head& head, int classLevel, bool showClassUpGain);
    void ShowGain(bool powerUp);

    Ref<Object> modelPlace;
    Ref<Text> textPHeadName;
    Ref<Text> textPClass;
    Ref<Text> textPRarity;
    Ref<Image> imageRarityIcon;
    // By rarity.
    std::vector<RarityLook> rarityLooks;
    Ref<Object> transformManaPool;
    Ref<Text> textPManaPool;
    Ref<Stat> statHP;
    Ref<Stat> statAttackPower;
    Ref<Stat> statAttackSpeed;
    Ref<Stat> statAttackRange;
    Ref<Stat> statSpeed;
    Ref<Stat> statSpecialAbility;
    Ref<SpeicalStat> specialStat;
    // The marks of the chosen tab.
    Ref<Object> classUpTab;
    Ref<Object> powerUpTab;
};

}  // namespace game
