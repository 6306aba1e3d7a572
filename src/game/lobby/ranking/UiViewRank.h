// The league's best players, by medals. They are fetched when it opens with none in hand, and kept from then on.
#pragma once

#include "game/app/ui/UIView.h"

namespace game {

class UiViewRank : public Singleton<UiViewRank, UIView> {
public:
    void Bind(Binder& bind) override;
    void UpdateContent() override;
    void EnableCanvas() override;

private:
    void EndLoading();
    void UpdateNetworkContent();

    Template templateRankItem;
    Ref<Object> transformRankItemContainer;
    Ref<Object> objLoading;
    Ref<Object> objEmpty;
    // A load is under way.
    bool LoadRankData = false;
};

}  // namespace game
