// The player's side: it sells heads at a price that grows with each purchase, and marks those that have a merge
// partner.
#pragma once

#include "game/battle/stage/spawn/SpawnManager.h"

namespace engine {
class Text;
}

namespace game {

class PlayerSpawnManager : public Singleton<PlayerSpawnManager, SpawnManager> {
public:
    void Bind(Binder& bind) override;

    // Enough gold for the next head, and a free cell for it.
    bool CanBuy() const;
    // The purchases, of a random head of the deck or of a chosen one. They leave CanBuy to their callers.
    void SpawnRandomHead();
    void SpawnDebug(int deckPosition, int mergeLevel);
    void RefreshTextInfo();
    void RefreshSpriteMergeable();

    // What the daily quests ask about.
    int MaxSameHeadCount() const;
    int DeadHeadCount() const;
    // Whether the opponent fields the player's super head too.
    bool HasSameSuperHead() const;

    // Heads bought in this run.
    int SpawnCount = 0;

protected:
    void OnFirstFrame() override;

private:
    void PayFor(Ref<LifeObjectBase> unit);

    std::vector<Ref<Text>> textBuyPrice;
};

}  // namespace game
