/*
 * Shows one offered head and remembers whether it is the chosen one. Selection goes through
 * UiViewArena, which calls Select or UnSelect on each offer, and whose Equip later looks for the
 * button with IsEquipped set.
 */
#include "game/lobby/arena/ButtonArenaItem.h"

#include "engine/ui/Text.h"
#include "game/data/tables/Head.h"
#include "game/economy/cards/HeadTexts.h"
#include "game/lobby/arena/UiViewArena.h"
#include "game/lobby/arena/UiViewArenaHeadDetail.h"

namespace game {

REGISTER_COMPONENT(ButtonArenaItem);

void ButtonArenaItem::Bind(Binder& bind) {
    UIButton::Bind(bind);
    bind.Field("imageRarityBackground", imageRarityBackground);
    bind.Field("textName", textName);
    bind.Field("modelPlace", modelPlace);
    bind.Field("superHeadScale", superHeadScale);
    bind.Field("whileSelected", whileSelected);
    bind.Action("SelectOffer", [this] { UiViewArena::instance->SelectArenaItem(this); });
    bind.Action("ShowInfo", &ButtonArenaItem::ShowInfo);
}

void ButtonArenaItem::Init(const Head& head) {
    // Kept as a pointer, so the head must outlive the button; the offers come from LocalDataBase's
    // tables.
    InjectedHead = &head;
    UnSelect();
    imageRarityBackground->color = head.GetRarityColor();
    textName->text = HeadName(head);
    // Neither this scale nor the model below is undone by a second Init. Each button is filled
    // once, right after it is instantiated.
    if (head.IsSuperHead) modelPlace->SetLocalScale(superHeadScale);
    UiViewArena::GenerateHeadModel(head, modelPlace);
}

void ButtonArenaItem::Select() {
    IsEquipped = true;
    for (const Ref<Object>& mark : whileSelected) mark->Show();
}

void ButtonArenaItem::UnSelect() {
    IsEquipped = false;
    for (const Ref<Object>& mark : whileSelected) mark->Hide();
}

// Selected first, so that the details' equip button takes the head that they show.
void ButtonArenaItem::ShowInfo() {
    UiViewArena::instance->SelectArenaItem(this);
    UIViewNavigation::Push<UiViewArenaHeadDetail>("ArenaHeadDetail")->UpdateContent(*InjectedHead);
}

}  // namespace game
