// One player who beat a boss.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/data/shared/RankData.h"

namespace game {

class EmblemItem;

class BossRankItem : public Component {
public:
    void Bind(Binder& bind) override;

    void Init(bool backgroundEnabled) { ImageBackground->enabled = backgroundEnabled; }
    void UpdateNetworkContent(const BossRankData& bossRankData);

private:
    Ref<Image> ImageBackground;
    // The member has the same name as its type, so the type is qualified here; within the class
    // the bare name means the member.
    Ref<game::EmblemItem> EmblemItem;
    Ref<Image> userTier;
    Ref<Text> TextNickName;
};

}  // namespace game
