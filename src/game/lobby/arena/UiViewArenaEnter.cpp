#include "game/lobby/arena/UiViewArenaEnter.h"

#include "engine/ui/Text.h"
#include "game/app/ui/UIButton.h"
#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "game/lobby/home/UiViewNormal.h"

namespace game {
namespace {

// Long enough to see the crystal fly.
constexpr float ArenaPageDelay = 0.5f;

}  // namespace

REGISTER_COMPONENT(UiViewArenaEnter);

int UiViewArenaEnter::GetArenaFee() {
    constexpr int ArenaFee[] = {0, 20, 50, 100};
    return ArenaFee[std::clamp<int>(Player().ArenaData.ArenaEnterCount, 0, std::size(ArenaFee) - 1)];
}

void UiViewArenaEnter::BuyArenaTicket() {
    ArenaData& arena = Player().ArenaData;
    arena.HasArenaTicket = true;
    arena.Rerolled = false;
    arena.CompleteDeckBuild = false;
    arena.ClearDeck();
    arena.UploadData();
}

void UiViewArenaEnter::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("buttonPayCrystal", buttonPayCrystal);
    bind.Field("text_Crystal", text_Crystal);
    bind.Action("PayCrystal", &UiViewArenaEnter::PayCrystal);
}

void UiViewArenaEnter::EnableCanvas() {
    UIView::EnableCanvas();
    UpdateContent();
}

void UiViewArenaEnter::UpdateContent() {
    buttonPayCrystal->SetEnabled(Player().Crystal >= GetArenaFee());
    text_Crystal->text = std::to_string(GetArenaFee());
}

void UiViewArenaEnter::PayCrystal() {
    if (Player().Crystal < GetArenaFee()) return;
    if (const auto topBar = UiViewNormal::instance) topBar->CrystalSpend();
    UserDataManager::instance->DecreaseCrystal(GetArenaFee());
    ++Player().ArenaData.ArenaEnterCount;
    // The ticket comes first, so that no stored record has lost the fee without holding it.
    BuyArenaTicket();
    Player().UploadData();
    Pop();
    CallLater(ArenaPageDelay, ShowArenaPage);
}

// The player may have left the league entry meanwhile, or gone on into the arena from it.
void UiViewArenaEnter::ShowArenaPage() {
    if (UIViewNavigation::CheckHasViewInStack("Arena")) return;
    const Ref<UIView> top = UIViewNavigation::CurrentUIView();
    if (top && top->ViewName == "EnterLeague") UIViewNavigation::Pop();
    UIViewNavigation::Push("Arena");
}

}  // namespace game
