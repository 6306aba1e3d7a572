// One boss of the boss league, and how its card in the lobby shows it.
#pragma once

#include "engine/render/Sprite.h"
#include "game/Prelude.h"

namespace game {

class Head;

struct SOBossStage {
    // The heads must have been read by now.
    void Bind(Binder& bind);
    // In the player's language.
    std::string BossName() const;

    // From 0; it keys the formations, the rewards and the shared counters.
    int BossIndex = 0;
    const Head* bossHead = nullptr;

    // On the card's front and back; the head's portrait unless content gives others.
    Sprite bossFrontSprite;
    Sprite bossSpriteColor;
    Sprite SpriteLeftReward;
    int CountLeftReward = 0;
    Sprite SpriteRightReward;
    int CountRightReward = 0;
};

}  // namespace game
