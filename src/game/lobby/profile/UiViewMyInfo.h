// The player's own page: emblem, nickname, rank, record of wins and region. It only reads; the views that it leads to
// ask it to redraw.
#pragma once

#include "game/app/ui/UIView.h"

namespace engine {
class Text;
}

namespace game {

class EmblemItem;

class UiViewMyInfo : public Singleton<UiViewMyInfo, UIView> {
public:
    void Bind(Binder& bind) override;
    void UpdateContent() override;
    void EnableCanvas() override;

    void RefreshEmblem();

private:
    void RefreshRegion();

    Ref<EmblemItem> emblemItem;
    Ref<Text> textNickName;
    Ref<Text> textPRankUpGauge;
    Ref<Image> imageRankGauge;
    Ref<Image> imageRank;
    Ref<Text> textPFinalWinCount;
    Ref<Text> textPWinRate;
    Ref<Text> textPBossBuff;

    // Red's, Blue's and Green's.
    std::vector<Sprite> dictionaryRegionSmallIcon;
    std::vector<Color> dictionaryRegionColor;
    Ref<Image> imageCurrentRegionSmallIcon;
    Ref<Text> textPRegionEffect;
    // Stands where the icon would, until a region is chosen.
    Ref<Object> withoutRegion;
    Ref<Object> regionUnlocked;
    Ref<Object> regionLocked;
};

}  // namespace game
