/*
 * Turns coins and collected materials into one class level, and lists a card's four fields for
 * storage.
 */
#include "game/data/player/CardData.h"

#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

void CardData::ClassUpgrade() {
    const Head* head = LocalDataBase::instance->FindHead(i);
    // Every condition is tested before anything is paid, and the null check must precede the calls
    // on head.
    if (!own || !head || !head->CheckNotMaxClass() || mt < head->GetUpgradeMat() ||
        Player().Coin < head->GetUpgradePrice()) {
        return Log::Error("카드 개수가 충분하지 않은데 클래스 업그레이드 시도");
    }
    UserDataManager::instance->DecreaseCoin(head->GetUpgradePrice());
    mt -= head->GetUpgradeMat();
    ++lv;
}

void CardData::List(Fields& field) {
    field("i", i);
    field("lv", lv);
    field("mt", mt);
    field("own", own);
}

}  // namespace game
