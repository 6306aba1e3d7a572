// The game's fixed tables, read from content/tables, and a few facts of this run: the server's time, the current tip
// and the inbox. Pointers into the tables last as long as the world.
#pragma once

#include "game/data/DateTime.h"
#include "game/data/tables/BossStage.h"
#include "game/data/tables/Head.h"
#include "game/data/tables/SOItem.h"

namespace game {

class MailNetworkData;
class NoticeNetworkData;

class LocalDataBase : public Singleton<LocalDataBase> {
public:
    static constexpr const char* Version = "1.0.21";
    static std::string GetMajorVersion();

    static void RollToolTip();
    static std::string GetToolTip();

    void Bind(Binder& bind) override;

    // Null when there is none.
    const game::Head* FindHead(int index) const;
    const SOItem* FindProduct(std::string_view productId) const { return SOItem::Find(productId); }
    // The heads of that rarity whose card the player does not own, and does.
    std::vector<const game::Head*> GetWaitingHeadList(Rarity rarity) const;
    std::vector<const game::Head*> GetOwnedHeadList(Rarity rarity) const;

    Sprite GetUserTierSprite(int level) const;
    Color GetColorOfPower(int level) const;

    // Moves NextDayTimeStamp to the first midnight after now.
    void AddDay();

    // Each in order of the heads' numbers; WholeList is the other five, joined.
    std::vector<const game::Head*> Head;
    std::vector<const game::Head*> SuperHead;
    std::vector<const game::Head*> DevilHead;
    std::vector<const game::Head*> SuperDevilHead;
    // Those that only another head brings onto the field.
    std::vector<const game::Head*> SummonedHead;
    std::vector<const game::Head*> WholeList;
    const std::vector<SOItem>& ProductList = SOItem::Catalogue();
    // From every file in tables/boss-stages, and in tables/head-groups.
    std::vector<BossStage> BossStageList;
    std::map<int, std::vector<int>> HeadGroupList;
    Template Placeholder404;

    std::vector<std::shared_ptr<NoticeNetworkData>> NoticeList;
    std::vector<std::shared_ptr<MailNetworkData>> MailList;

    // The server's time when it was fetched, and the device's at that moment. Util tells the time from them.
    double TimeStamp = 0;
    game::DateTime DateTime;
    double LoginTimeStamp = 0;
    double NextDayTimeStamp = 0;

private:
    void OnCreated() override;
    void LoadHeads();
    std::vector<const game::Head*> ListHeads(Rarity rarity, bool owned) const;

    std::vector<game::Head> definitions;
    std::vector<Color> colorsPowerLevel;
};

}  // namespace game
