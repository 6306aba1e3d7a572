/*
 * Lets the player assemble an emblem from the pieces they own. UpdateContent rebuilds the options
 * of all the tabs from the catalogue, and each option's click goes to Choose, which moves the
 * mark, writes the piece and redraws the emblem wherever it is shown. Choices reach the server
 * later, through Save, when the view is hidden or the game is paused or quits. The unsaved flag
 * links the two halves.
 */
#include "game/lobby/profile/emblem/UiViewDecoration.h"

#include "engine/device/Application.h"
#include "game/data/player/UserDataMin.h"
#include "game/lobby/emblem/DecorationDataManager.h"
#include "game/lobby/emblem/EmblemItem.h"
#include "game/lobby/emblem/EmblemManager.h"
#include "game/lobby/home/UiViewMain.h"
#include "game/lobby/profile/UIUserID.h"
#include "game/lobby/profile/UiViewMyInfo.h"
#include "game/lobby/profile/emblem/ButtonCustomItem.h"

namespace game {

REGISTER_COMPONENT(UiViewDecoration);

void UiViewDecoration::Tab::Bind(Binder& bind) {
    bind.Required("selected", selected);
    bind.Required("list", list);
    bind.Required("content", content);
    bind.Required("option", option);
}

void UiViewDecoration::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("uiUserId", uiUserId);
    bind.Field("emblemItem", emblemItem);
    bind.Required("shapeTab", shapeTab);
    bind.Required("colorTab", colorTab);
    bind.Required("borderTab", borderTab);
    bind.Required("iconTab", iconTab);
    bind.Action("ShowTabEmblemShape", [this] { ShowTab(&shapeTab); });
    bind.Action("ShowTabEmblemColor", [this] { ShowTab(&colorTab); });
    bind.Action("ShowTabEmblemBorderColor", [this] { ShowTab(&borderTab); });
    bind.Action("ShowTabEmblemIcon", [this] { ShowTab(&iconTab); });
    // No tab has a null address, so this closes all four lists and clears their selection.
    bind.Action("ShowTabRegionColor", [this] { ShowTab(nullptr); });
}

void UiViewDecoration::OnCreated() {
    UIView::OnCreated();
    // A game put aside may never come back, and one that ends is torn down after its way to the store has gone.
    Application::paused.Subscribe(this, [this] { Save(); });
    Application::quitting.Subscribe(this, [this] { Save(); });
}

void UiViewDecoration::EnableCanvas() {
    UIView::EnableCanvas();
    // Opening already counts as a change, so closing uploads once even if nothing was chosen.
    unsaved = true;
    UpdateContent();
    ShowTab(&shapeTab);
}

void UiViewDecoration::OnHidden() {
    Save();
}

void UiViewDecoration::Save() {
    // Clears the flag as it reads it, so a pause followed by a quit uploads once. A choice made
    // after the pause sets it again.
    if (!std::exchange(unsaved, false)) return;
    Player().UploadData();
    // A second upload, of the UserDataMin built from the same player.
    UserDataMin(Player()).UploadData();
}

void UiViewDecoration::UpdateContent() {
    // The old options must go first, or each redraw would add another set beside them.
    Clear();
    UpdateLocalContent();
    RefreshEmblem();
    uiUserId->AutoUpdate();
}

void UiViewDecoration::RefreshEmblem() {
    emblemItem->SetEmblem(Player().EmblemData);
}

void UiViewDecoration::Clear() {
    // The list is emptied before the objects are destroyed, so it never holds an option that is
    // already gone.
    for (const auto& option : std::exchange(ButtonShapeList, {})) option->object->Destroy();
}

void UiViewDecoration::UpdateLocalContent() {
    const DecorationDataManager& catalogue = *DecorationDataManager::instance;
    const EmblemData& emblem = Player().EmblemData;
    const bool single = emblem.IsEmblemSingleColor;
    AddOptions<ButtonShape>(shapeTab, catalogue.DictionaryEmblemSpriteShape, emblem.EmblemShape,
                            EmblemManager::SetSpriteShape);
    // Both fills share the colour tab, but only the catalogue that the emblem now uses is given
    // the chosen id.
    AddOptions<ButtonShapeColor>(colorTab, catalogue.DictionaryEmblemDoubleColor,
                                 single ? "" : emblem.EmblemDoubleColor, EmblemManager::SetDoubleColor);
    AddOptions<ButtonShapeColor>(colorTab, catalogue.DictionaryEmblemSingleColor,
                                 single ? emblem.EmblemSingleColor : "", EmblemManager::SetSingleColor);
    AddOptions<ButtonBorderColor>(borderTab, catalogue.DictionaryEmblemBorderColor, emblem.EmblemBorderColor,
                                  EmblemManager::SetBorderColor);
    AddOptions<ButtonIcon>(iconTab, catalogue.DictionaryEmblemSpriteIcon, emblem.EmblemIcon,
                           EmblemManager::SetSpriteIcon);
}

// Adds a button for each owned piece and marks the one in use. Button must have an Init that takes
// the catalogue's piece type, and write is the function that stores a piece of that kind.
template <class Button, class Catalogue>
void UiViewDecoration::AddOptions(const Tab& tab, const Catalogue& pieces, const std::string& chosenId, Writer write) {
    for (const auto& [id, piece] : pieces) {
        if (!piece.Owned) continue;
        const Ref<Button> option = tab.option.Instantiate<Button>(tab.content);
        option->object->name = id;
        option->Init(piece);
        // The id is copied into the callback, which therefore does not depend on the loop's
        // reference into the catalogue.
        option->OnClick.calls.push_back(
            {"Choose", this, [this, option, write, id = id] { Choose(*option, write, id); }});
        if (id == chosenId) option->SetSelected();
        ButtonShapeList.push_back(option);
    }
}

void UiViewDecoration::Choose(ButtonCustomItem& option, Writer write, const std::string& id) {
    // Clears the whole tab, the chosen option included, so the mark has to be set afterwards.
    RefreshBtnFocus(option);
    option.SetSelected();
    // Comes before the redraws below, which would otherwise show the emblem without the new piece.
    write(id);
    unsaved = true;
    UiViewMain::instance->RefreshEmblem();
    UiViewMyInfo::instance->RefreshEmblem();
    RefreshEmblem();
}

// The list mixes the options of all tabs, and a shared parent tells which belong together.
// Choosing an icon thus leaves the shape's mark alone, while a single colour clears the mark of a
// double one, since both sit in the same tab.
void UiViewDecoration::RefreshBtnFocus(const ButtonCustomItem& chosen) {
    for (const Ref<ButtonCustomItem>& option : ButtonShapeList) {
        if (option->object->Parent() == chosen.object->Parent()) option->SetUnSelected();
    }
}

// Runs through every tab, so opening one closes the rest.
void UiViewDecoration::ShowTab(const Tab* open) {
    for (const Tab* tab : {&shapeTab, &colorTab, &borderTab, &iconTab}) {
        tab->selected->SetActive(tab == open);
        tab->list->SetActive(tab == open);
    }
}

}  // namespace game
