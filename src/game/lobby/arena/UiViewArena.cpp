/*
 * Leads the player through the picks of an arena deck and then into the fight. The arena record
 * holds the state, namely the filled slots, the stored offers and the flags for a finished deck
 * and a used reroll, and UpdateContent rebuilds the view from it. Each round goes from
 * GenerateRandomArenaItem, which puts up the offers, to SelectArenaItem, which marks one, to
 * Equip, which writes it into the deck and asks for the next offers. After the last pick the panel
 * gives way to the enter button.
 */
#include "game/lobby/arena/UiViewArena.h"

#include "engine/animation/Animator.h"
#include "game/app/loading/LoadingManager.h"
#include "game/app/services/AdManager.h"
#include "game/app/sound/SoundManager.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/flow/RunUnderWay.h"
#include "game/battle/units/model/LifeObjectModel.h"
#include "game/data/Player.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/lobby/arena/ArenaDraft.h"
#include "game/lobby/arena/ButtonArenaItem.h"
#include "game/lobby/arena/UIPopupArenaReward.h"
#include "game/lobby/home/UiViewNormal.h"

namespace game {
namespace {

// Lets the loops below treat three separate fields of the record as an array.
constexpr int ArenaData::*storedOffers[ArenaDraft::OfferCount] = {&ArenaData::rh1, &ArenaData::rh2, &ArenaData::rh3};

// Empty unless all of them are there, and known.
std::vector<const Head*> LoadOffers() {
    std::vector<const Head*> heads;
    for (const auto offer : storedOffers) {
        heads.push_back(LocalDataBase::instance->FindHead(Player().ArenaData.*offer));
        if (!heads.back()) return {};
    }
    return heads;
}

std::vector<const Head*> RollAndSaveOffers() {
    ArenaData& arena = Player().ArenaData;
    const std::vector<const Head*> heads = ArenaDraft::RollOffers(arena);
    for (size_t i = 0; i < std::size(storedOffers) && !heads.empty(); ++i)
        arena.*storedOffers[i] = i < heads.size() ? heads[i]->Index : 0;
    // Runs even when nothing was rolled: after the last pick this is what saves the finished deck.
    arena.UploadData();
    return heads;
}

void ShowTopBar(bool shown) {
    // The bar belongs to another view, which may not exist.
    if (const auto topBar = UiViewNormal::instance) topBar->object->SetActive(shown);
}

}  // namespace

REGISTER_COMPONENT(UiViewArena);

void UiViewArena::GenerateHeadModel(const Head& head, Ref<Object> position) {
    head.PrefabModel.Instantiate<LifeObjectModel>(position)->animator->Play("Armature|Player_spawn");
}

void UiViewArena::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("deckPosition", deckPosition);
    bind.Field("offerPosition", offerPosition);
    bind.Field("pointer", pointer);
    bind.Field("askForLeader", askForLeader);
    bind.Field("askForHead", askForHead);
    bind.Field("panelDeckBuild", panelDeckBuild);
    bind.Field("buttonEnter", buttonEnter);
    bind.Field("buttonPick", buttonPick);
    bind.Field("buttonRefresh", buttonRefresh);
    bind.Required("offerTemplate", offerTemplate);
    bind.Field("animator", animator);
    bind.Action("Equip", &UiViewArena::Equip);
    bind.Action("StartGame", &UiViewArena::StartGame);
    bind.Action("OnClickRefreshButton", &UiViewArena::OnClickRefreshButton);
    bind.Action("OnClickButtonArenaReward", UIPopupArenaReward::Open);
    bind.Action("StartDeckBuild", &UiViewArena::StartDeckBuild);
    bind.Action("RefreshHeadModel", &UiViewArena::RefreshHeadModel);
}

void UiViewArena::EnableCanvas() {
    UIView::EnableCanvas();
    UpdateContent();
    ShowTopBar(false);
}

void UiViewArena::DisableCanvas() {
    UIView::DisableCanvas();
    ShowTopBar(true);
}

void UiViewArena::UpdateContent() {
    RefreshHeadModel();
    // There is one reroll for each ticket; buying the next ticket clears the flag.
    buttonRefresh->SetEnabled(!Player().ArenaData.Rerolled);
    // A finished deck needs no offers, so the view goes straight to the enter button.
    if (Player().ArenaData.CompleteDeckBuild) return EndDeckBuild();
    StartDeckBuild();
    SetPointer(ArenaDraft::PicksMade(Player().ArenaData));
    GenerateRandomArenaItem(true);
}

void UiViewArena::ResetContent() {
    ClearTopHeadModel();
    ClearBottomHeadModel();
}

void UiViewArena::StartDeckBuild() {
    panelDeckBuild->Show();
    pointer->Show();
    buttonEnter->Hide();
    animator->Play("arenaOpenAnim");
}

void UiViewArena::EndDeckBuild() {
    panelDeckBuild->Hide();
    pointer->Hide();
    buttonEnter->Show();
    animator->Play("arenaSelect");
}

void UiViewArena::SetPointer(int position) {
    Vec3 place = pointer->Position();
    // Only the x is taken from the slot, so the pointer keeps its own height.
    place.x = deckPosition.at(std::clamp(position, 0, Deck::Slots - 1))->Position().x;
    pointer->SetPosition(place);
    askForLeader->SetActive(position == 0);
    askForHead->SetActive(position != 0);
}

void UiViewArena::RefreshHeadModel() {
    // Cleared first because this also runs as a bound action, and a second pass would put new
    // models on top of the old ones.
    ClearTopHeadModel();
    for (int position = 0; position < Deck::Slots; ++position) {
        if (const Head* head = LocalDataBase::instance->FindHead(Player().ArenaData.GetCard(position)))
            GenerateHeadModel(*head, deckPosition.at(position));
    }
}

void UiViewArena::ClearTopHeadModel() {
    for (const Ref<Object>& position : deckPosition) position->DestroyChildren();
}

void UiViewArena::ClearBottomHeadModel() {
    // The list is emptied before the buttons go, so that it never refers to a destroyed one. No
    // offer is selected after this, so the pick button stays disabled until the next selection.
    for (const Ref<ButtonArenaItem>& offer : std::exchange(offers, {})) offer->object->Destroy();
    buttonPick->SetEnabled(false);
}

void UiViewArena::GenerateRandomArenaItem(bool isResume) {
    ClearBottomHeadModel();
    std::vector<const Head*> heads;
    if (isResume) heads = LoadOffers();
    if (heads.empty()) heads = RollAndSaveOffers();
    for (const Head* head : heads) {
        // The list's size before the push is the index of the next free place, so the first offer
        // goes to place 0.
        offers.push_back(offerTemplate.Instantiate<ButtonArenaItem>(offerPosition.at(offers.size())));
        offers.back()->Init(*head);
    }
}

void UiViewArena::SelectArenaItem(Ref<ButtonArenaItem> button) {
    for (const Ref<ButtonArenaItem>& offer : offers) offer == button ? offer->Select() : offer->UnSelect();
    buttonPick->SetEnabled(true);
}

void UiViewArena::Equip() {
    const auto selected = std::ranges::find_if(offers, [](const auto& offer) { return offer->IsEquipped; });
    // After the last pick the roll gives no offers, so a further call ends here and cannot write
    // past the last slot.
    if (selected == offers.end()) return;
    const Head& head = *(*selected)->InjectedHead;
    ArenaData& arena = Player().ArenaData;
    // Read before SetCard, which fills this slot and so moves the count on.
    const int position = ArenaDraft::PicksMade(arena);
    arena.SetCard(position, head.Index);
    arena.CompleteDeckBuild = position == Deck::Slots - 1;

    arena.CompleteDeckBuild ? EndDeckBuild() : SetPointer(position + 1);
    GenerateHeadModel(head, deckPosition.at(position));
    SoundManager::PlaySFX(arena.CompleteDeckBuild ? "Common_Reward" : "Ingame_Summon");
    // The roll saves the pick together with the next offers.
    GenerateRandomArenaItem(false);
}

void UiViewArena::OnClickRefreshButton() {
    AdManager::instance->ShowRewardVideo(WhileAlive(this, [this] {
        // The roll's save says so.
        Player().ArenaData.Rerolled = true;
        // The picks stay as they are; only the offers for the current slot change.
        GenerateRandomArenaItem(false);
        buttonRefresh->SetEnabled(false);
    }));
}

void UiViewArena::StartGame() {
    // Keeps a second tap from starting the run again while the scene is changing.
    if (LoadingManager::instance->IsLoading()) return;
    GameModeManager::instance->gameMode = GameMode::Arena;
    ArenaData& arena = Player().ArenaData;
    // The ticket is used up here, but the cards are not cleared; BuyArenaTicket does that for the
    // next run.
    arena.CompleteDeckBuild = false;
    arena.HasArenaTicket = false;
    RunUnderWay::Start(GameMode::Arena);
    LoadingManager::instance->MoveSceneArenaGameScene();
}

}  // namespace game
