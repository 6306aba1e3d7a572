/*
 * Shows a day's two rewards as tiles and makes them pulse out of step. Show sends each reward to
 * ShowTile, which reuses or creates a tile from the template that TemplateOf picks, then fills in
 * its amount or card. The pulse acts on the two parents and not on the tiles, so changing the
 * tiles leaves it running.
 */
#include "game/lobby/rewards/attendance/RewardPair.h"

#include "game/app/network/DailyRewardData.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/economy/opening/tiles/RewardTiles.h"

namespace game {
namespace {

constexpr float secondPulse = 1.1f;

}  // namespace

REGISTER_COMPONENT(RewardPair);

void RewardPair::Bind(Binder& bind) {
    bind.Field("Transform_Item1", Transform_Item1);
    bind.Field("Transform_Item2", Transform_Item2);
    bind.Required("tiles", tiles);
    bind.Field("time_ScaleEffect", time_ScaleEffect);
    bind.Field("time_Delay", time_Delay);
    bind.Field("scale_ScaleEffect", scale_ScaleEffect);
    bind.Field("tilesTakeTouches", tilesTakeTouches);
}

void RewardPair::Show(const DailyRewardData& day) {
    // Both places need a reward: at() throws if the day holds fewer than two.
    ShowTile(*day.Datas.at(0), Transform_Item1);
    ShowTile(*day.Datas.at(1), Transform_Item2);
}

void RewardPair::ShowTile(const DailyRewardDataIn& reward, Ref<Object> parent) const {
    for (const Ref<Object>& child : parent->Children()) child->Hide();
    // The old tiles are hidden before this, so a reward without a template leaves its place empty.
    const Template look = TemplateOf(reward);
    if (!look) return;

    const std::string name = fmt::format("RewardIcon_{}{}", EnumName(reward.Type), reward.ProductId);
    // The name is the key for reuse. A tile made earlier for the same type and product is found
    // again, and its amount or card is refreshed below.
    Ref<Object> tile = parent->FindChild(name);
    if (!tile) tile = look.Instantiate(parent);
    tile->name = name;
    tile->Show();
    if (const auto button = tile->Get<RewardResultItemAnimation>(); button && !tilesTakeTouches)
        button->DisableRayCastTarget();

    if (const auto resource = tile->Get<RewardResultItemAnimationAmount>()) {
        resource->UpdateContent(nullptr, reward.Amount);
        resource->FadeIn();
    } else if (const auto card = tile->Get<RewardResultItemAnimationCard>()) {
        card->UpdateRewardContent(nullptr, *LocalDataBase::instance->FindHead(reward.Index), reward.Amount);
        card->FadeIn();
    }
}

// A server that is newer than the game may name a product or a head that the game does not know.
Template RewardPair::TemplateOf(const DailyRewardDataIn& reward) const {
    const LocalDataBase& tables = *LocalDataBase::instance;
    if (reward.Type == RewardType::Item) {
        const SOItem* product = tables.FindProduct(reward.ProductId);
        return product ? product->GetItemImage() : tables.Placeholder404;
    }
    // Caught here because ShowTile dereferences the head it looks up for a card tile.
    if (reward.Type == RewardType::Card && !tables.FindHead(reward.Index)) return tables.Placeholder404;
    return tiles.contains(reward.Type) ? tiles.at(reward.Type) : Template();
}

void RewardPair::DoScaleEffect() {
    // Ends any earlier pulse and returns both to scale 1, so that a repeated call does not stack
    // tweens.
    StopScaleEffect();
    // The second starts large, which sets the two out of step. With the defaults, it shrinks from
    // 1.1 to 1 in 0.8 s, while the first waits 0.2 s and then grows from 1 to 1.1.
    Transform_Item2->SetLocalScale(scale_ScaleEffect);
    Tween::Scale(Transform_Item1, scale_ScaleEffect, time_ScaleEffect).Delay(time_Delay).Yoyo();
    // The second shrinks once, then, after the pause, takes up a larger pulse of its own.
    Tween::Scale(Transform_Item2, 1, time_ScaleEffect).OnComplete([this] {
        Tween::Scale(Transform_Item2, secondPulse, time_ScaleEffect).Delay(2 * time_Delay).Yoyo();
    });
}

void RewardPair::StopScaleEffect() {
    for (const Ref<Object>& item : {Transform_Item1, Transform_Item2}) {
        if (!item) continue;
        Tween::Kill(item);
        item->SetLocalScale(1);
    }
}

}  // namespace game
