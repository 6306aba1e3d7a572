// One player's row in the league ranking.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class EmblemItem;
class UserDataMin;

class RankItem : public Component {
public:
    void Bind(Binder& bind) override;

    // Positions count from 1.
    void Init(const UserDataMin& userDataMin, int index);

private:
    // The stripe that every other row has.
    Ref<Image> ImageBackground;
    Ref<EmblemItem> Emblem;
    Ref<Text> TextPRank;
    Ref<Image> imageTier;
    Ref<Text> TextNickName;
    Ref<Text> TextMedal;
    // What the first few positions stand on.
    std::vector<Ref<Object>> podium;
};

}  // namespace game
