#include "game/economy/opening/BoxOpenner.h"

#include "game/economy/opening/RewardBox.h"
#include "game/economy/opening/steps/RewardItemAnimationCard.h"

namespace game {
namespace {

constexpr int BoxButton = 0;
constexpr int CardButton = 3;

}  // namespace

REGISTER_COMPONENT(BoxOpenner);

void BoxOpenner::Bind(Binder& bind) {
    bind.Required("groups", groups);
    bind.Field("groupParent", groupParent);
    bind.Action("GetBtn", &BoxOpenner::GetBtn);
}

void BoxOpenner::GetBtn(int type) {
    if (type < 0 || type >= std::ssize(groups)) return;
    if (std::exchange(shownType, type) == CardButton && type == CardButton) {
        return shown->Get<RewardItemAnimationCard>()->PlayMaterialBurst(std::numeric_limits<int>::max());
    }
    groupParent->DestroyChildren();
    shown = groups[type].Instantiate(groupParent);
    type == BoxButton ? shown->Get<RewardBox>()->InitBox() : shown->Get<RewardItemAnimation>()->Play();
}

}  // namespace game
