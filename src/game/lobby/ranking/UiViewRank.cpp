/*
 * Loads the ranking at the first opening that needs it and builds a row for each player, best
 * first. Entries already in DBRank are drawn without another request. Success and failure both end
 * in EndLoading, and the view then shows the rows or the empty notice.
 */
#include "game/lobby/ranking/UiViewRank.h"

#include <algorithm>

#include "game/app/network/NetworkManager.h"
#include "game/data/databases/DBRank.h"
#include "game/lobby/ranking/RankItem.h"

namespace game {

REGISTER_COMPONENT(UiViewRank);

void UiViewRank::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Required("templateRankItem", templateRankItem);
    bind.Field("transformRankItemContainer", transformRankItemContainer);
    bind.Field("objLoading", objLoading);
    bind.Field("objEmpty", objEmpty);
}

void UiViewRank::EnableCanvas() {
    UIView::EnableCanvas();
    // One that failed or found nobody is tried again at the next opening.
    if (!DBRank::instance->RankData.empty() || LoadRankData) return UpdateContent();

    objLoading->Show();
    // Set along with the subscriptions before the request goes out, so that an answer finds them
    // ready and reopening meanwhile sends no second one.
    LoadRankData = true;
    NetworkManager& network = *NetworkManager::instance;
    network.ActionSuccessLoadRankDatas.Subscribe(this, [this] { EndLoading(); });
    network.ActionFailLoadRankDatas.Subscribe(this, [this] { EndLoading(); });
    network.LoadRankDatas();
}

void UiViewRank::EndLoading() {
    LoadRankData = false;
    NetworkManager& network = *NetworkManager::instance;
    // Both are dropped whichever one fired, since a later attempt subscribes again.
    network.ActionSuccessLoadRankDatas.Unsubscribe(this);
    network.ActionFailLoadRankDatas.Unsubscribe(this);
    // Hidden before the redraw, because the empty notice stays off while the loading sign is
    // active.
    objLoading->Hide();
    // The player may have closed the view before the answer came; the next opening draws the data.
    if (object->IsActive()) UpdateContent();
}

void UiViewRank::UpdateContent() {
    transformRankItemContainer->DestroyChildren();
    UpdateNetworkContent();
    objEmpty->SetActive(DBRank::instance->RankData.empty() && !objLoading->IsActive());
}

void UiViewRank::UpdateNetworkContent() {
    std::vector<const UserDataMin*> players;
    for (const auto& [id, entry] : DBRank::instance->RankData) players.push_back(&entry->UserDataMin);
    // Sorts pointers, so the stored entries stay where they are. Equal medals keep the order of
    // RankData but get separate positions: 50, 30 and 30 become 1, 2 and 3.
    std::ranges::stable_sort(players, std::greater(), &UserDataMin::Medal);

    int position = 0;
    for (const UserDataMin* player : players)
        templateRankItem.Instantiate<RankItem>(transformRankItemContainer)->Init(*player, ++position);
}

}  // namespace game
