/*
 * Leads the player through the deck editor with pairs of actions. One of a pair points a spotlight
 * at a widget; the other answers the tap by doing the editor's work itself, then stops the
 * pointing and moves on a step. Cards and buttons are looked up through the views' instances at
 * the moment of use, so those views must exist by then. The last pointing action skips its step
 * when the class cannot be raised, and EndTutorial saves the completion.
 */
#include "game/data/Player.h"
#include "game/lobby/deck/ButtonDeckItem.h"
#include "game/lobby/deck/DeckManager.h"
#include "game/lobby/deck/UiViewDeck.h"
#include "game/lobby/deck/detail/ButtonClassUpgrade.h"
#include "game/lobby/deck/detail/UiViewHeadDetail.h"
#include "game/tutorial/UIPopupTutorial.h"
#include "game/tutorial/pointing/Spotlight.h"

namespace game {
namespace {

constexpr int SpearHead = 105;
constexpr int SwordHead = 100;
// An index into BtnDeckItems counted from zero, so 4 is the fifth entry. This card is found by its
// place, while the other two are found by head number.
constexpr int DaggerPosition = 4;
constexpr float ScrollSeconds = 1;
constexpr float OpenSeconds = 0.5f;

Ref<ButtonDeckItem> Card(int head) {
    return UiViewDeck::instance->FindCardItem(head);
}

}  // namespace

// Walks the player through the deck editor: equipping one head, and raising another's class.
class UIPopupTutorial2_1 : public UIPopupTutorial {
public:
    void Bind(Binder& bind) override {
        UIPopupTutorial::Bind(bind);
        bind.Field("buttonDeckLesson", buttonDeck);
        bind.Field("buttonSpearHead", buttonSpearHead);
        bind.Field("buttonSpearHeadEquip", buttonSpearHeadEquip);
        bind.Field("buttonDaggerHead", buttonDaggerHead);
        bind.Field("buttonSwordHead", buttonSwordHead);
        bind.Field("buttonSwordHeadUpgrade", buttonSwordHeadUpgrade);
        bind.Field("buttonUpgradeClass", buttonUpgradeClass);
        BindPointing(bind);
        BindTaps(bind);
    }

private:
    void BindPointing(Binder& bind) {
        bind.Action("SetButtonDeck", [this] { PointAt(buttonDeck); });
        bind.Action("SetButtonSpearHead", [this] { PointAtCard(buttonSpearHead, SpearHead); });
        bind.Action("SetButtonSpearHeadEquip",
                    [this] { PointAt(buttonSpearHeadEquip, Card(SpearHead)->btnEquip->object); });
        bind.Action("SetButtonDaggerHead", [this] {
            PointAt(buttonDaggerHead, UiViewDeck::instance->BtnDeckItems.at(DaggerPosition)->object);
        });
        bind.Action("SetButtonSwordHead", [this] { PointAtCard(buttonSwordHead, SwordHead); });
        bind.Action("SetButtonSwordHeadUpgrade", [this] {
            const Ref<ButtonDeckItem> card = Card(SwordHead);
            // The class-up button is chosen only while it is active, and otherwise the info button
            // takes its place. The tap does the same for both: it opens the detail of the sword
            // head.
            const Ref<UIButton> offered = card->btnClassUP->object->IsActive() ? card->btnClassUP : card->btnInfo;
            PointAt(buttonSwordHeadUpgrade, offered->object);
        });
        // The tap before this one asks for the detail view. Waiting half a second lets it open
        // before its button is looked up and pointed at.
        bind.Action("SetButtonUpgradeClass",
                    [this] { CallLater(OpenSeconds, [this] { SetPositionButtonUpgradeClass(); }); });
    }

    void BindTaps(Binder& bind) {
        // Binds one tap. The button is captured by reference to the member, so its value is read
        // when the tap comes and not while binding. `act` is a plain function pointer, so the
        // lambdas passed below cannot capture anything. It runs first, so that what it opens has
        // been asked for before the next step begins.
        const auto tap = [&](std::string_view name, Ref<Spotlight>& button, void (*act)()) {
            bind.Action(name, [this, &button, act] {
                act();
                StopPointingAt(button);
                MoveNextStep();
            });
        };
        tap("OnClickButtonDeck", buttonDeck, [] { UIViewNavigation::Push("Deck"); });
        tap("OnClickButtonSpearHead", buttonSpearHead, [] { UiViewDeck::instance->ClickCardItem(Card(SpearHead)); });
        tap("OnClickButtonSpearHeadEquip", buttonSpearHeadEquip, [] { DeckManager::ReadyEquip(Card(SpearHead)); });
        // Invokes the entry's own click, so the editor reacts as if the player had tapped the real
        // card.
        tap("OnClickButtonDaggerHead", buttonDaggerHead,
            [] { UiViewDeck::instance->BtnDeckItems.at(DaggerPosition)->OnClick.Invoke(); });
        tap("OnClickButtonSwordHead", buttonSwordHead, [] { UiViewDeck::instance->ClickCardItem(Card(SwordHead)); });
        tap("OnClickButtonSwordHeadUpgrade", buttonSwordHeadUpgrade,
            [] { DeckManager::ShowHeadDetail(*Card(SwordHead)->injectedHead, true); });
        tap("OnClickButtonUpgradeClass", buttonUpgradeClass,
            [] { UiViewHeadDetail::instance->btnClassUpgrade->OnClick.Invoke(); });
    }

    // The editor may make its cards anew meanwhile, so the card is looked up again.
    void PointAtCard(Ref<Spotlight> button, int head) {
        UiViewDeck::instance->ScrollToCardItem(Card(head));
        // The spotlight is copied into the delayed call, but only the head's number goes along for
        // the card. One second is left for the scrolling, so that the spotlight does not start on
        // a moving card.
        CallLater(ScrollSeconds, [=, this] { PointAt(button, Card(head)->object); });
    }

    // A player who left after the class-up and came back may have nothing left to pay with.
    void SetPositionButtonUpgradeClass() {
        const Ref<ButtonClassUpgrade> classUp = UiViewHeadDetail::instance->btnClassUpgrade;
        // Just one of the two happens. Pointing leaves it to the tap to move on; without the means
        // to pay there is no tap to wait for, so the step is passed at once.
        classUp->CheckCondition() ? PointAt(buttonUpgradeClass, classUp->object) : MoveNextStep();
    }

    void EndTutorial() override {
        Player().TutorialData.Tutorial2_1 = TutorialStatus::Complete;
        Player().TutorialData.UploadData();
        UIPopupTutorial::EndTutorial();
    }

    Ref<Spotlight> buttonDeck;
    Ref<Spotlight> buttonSpearHead;
    Ref<Spotlight> buttonSpearHeadEquip;
    Ref<Spotlight> buttonDaggerHead;
    Ref<Spotlight> buttonSwordHead;
    Ref<Spotlight> buttonSwordHeadUpgrade;
    Ref<Spotlight> buttonUpgradeClass;
};

REGISTER_COMPONENT(UIPopupTutorial2_1);

}  // namespace game
