/*
 * Fills the tables when the component is created and answers lookups in them. Heads are loaded and
 * sorted first, then shared out as plain pointers among the lists, while definitions keeps the
 * objects themselves. Lookups by ownership ask for the player's cards on each call, so their
 * results follow the cards. The number of the current tip is kept outside the class and goes back
 * to 0 when the world ends.
 */
#include "game/data/tables/LocalDataBase.h"

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/data/Util.h"
#include "game/economy/ranks/TierDataBase.h"

namespace game {

namespace {

int toolTipIndex = 0;

const PhaseHook forget(Phase::WorldEnd, [] { toolTipIndex = 0; });

std::string ToolTipKey(int index) {
    return fmt::format("TIP_{}", index);
}

}  // namespace

REGISTER_COMPONENT(LocalDataBase);

std::string LocalDataBase::GetMajorVersion() {
    const std::string version = Version;
    // "1.0.21" gives "1"; a version with no dot would come back whole.
    return version.substr(0, version.find('.'));
}

void LocalDataBase::RollToolTip() {
    // Tips are counted from TIP_0 up to the first number without a text, so a gap hides the tips
    // after it.
    int count = 0;
    while (LocalizationManager::HasText(ToolTipKey(count))) ++count;
    toolTipIndex = VisualRandom::Range(0, count);
}

std::string LocalDataBase::GetToolTip() {
    return Localize(ToolTipKey(toolTipIndex));
}

void LocalDataBase::Bind(Binder& bind) {
    bind.Required("colorsPowerLevel", colorsPowerLevel);
    bind.Required("Placeholder404", Placeholder404);
}

void LocalDataBase::OnCreated() {
    LoadHeads();
    for (const std::string& file : Content::List("tables/boss-stages")) {
        std::ranges::copy(BossStage::ReadRows(Content::Load(file)), std::back_inserter(BossStageList));
    }
    for (const std::string& file : Content::List("tables/head-groups")) {
        // A group number that is already present keeps its earlier list, because merge does not
        // overwrite.
        HeadGroupList.merge(Content::Load(file).As<decltype(HeadGroupList)>());
    }
}

void LocalDataBase::LoadHeads() {
    for (const std::string& file : Content::List("tables/heads"))
        definitions.push_back(Content::Load(file).As<game::Head>());
    // Sorting must come before the pointers are taken below, and definitions must not grow
    // afterwards, or they would point at the wrong heads or at freed memory. Sorting by list and
    // then by number also gives WholeList its order.
    std::ranges::sort(definitions, {}, [](const game::Head& head) { return std::pair(head.List, head.Index); });

    // The order here must match HeadList, whose value is used as the index.
    const std::array lists{&Head, &SuperHead, &DevilHead, &SuperDevilHead, &SummonedHead};
    for (const game::Head& head : definitions) {
        lists.at(static_cast<size_t>(head.List))->push_back(&head);
        WholeList.push_back(&head);
    }
}

const Head* LocalDataBase::FindHead(int index) const {
    const auto found = std::ranges::find(WholeList, index, &game::Head::Index);
    return found == WholeList.end() ? nullptr : *found;
}

std::vector<const Head*> LocalDataBase::GetWaitingHeadList(Rarity rarity) const {
    return ListHeads(rarity, false);
}

std::vector<const Head*> LocalDataBase::GetOwnedHeadList(Rarity rarity) const {
    return ListHeads(rarity, true);
}

// A head without a card is left out whichever way owned is set, so the waiting and owned lists
// together may not cover a rarity.
std::vector<const Head*> LocalDataBase::ListHeads(Rarity rarity, bool owned) const {
    std::vector<const game::Head*> heads;
    for (const game::Head* head : WholeList) {
        const auto card = Player().FindCard(head->Index);
        if (head->Rarity == rarity && card && card->own == owned) heads.push_back(head);
    }
    return heads;
}

Sprite LocalDataBase::GetUserTierSprite(int level) const {
    // Levels count from 1 and tier types from 0; a level of 0 or less is taken as 1.
    return Sprite("tiers/" + TierDataBase::instance->GetTierType(std::max(level, 1) - 1).Tier);
}

Color LocalDataBase::GetColorOfPower(int level) const {
    // Levels beyond the table keep its last colour: with five colours, level 7 takes index 4.
    return colorsPowerLevel.at(std::clamp(level, 1, static_cast<int>(colorsPowerLevel.size())) - 1);
}

void LocalDataBase::AddDay() {
    NextDayTimeStamp =
        Util::GetTimeStampFromDateTime(Util::StartOfDay(Util::GetCurrentDateTime()) + std::chrono::days(1));
}

}  // namespace game
