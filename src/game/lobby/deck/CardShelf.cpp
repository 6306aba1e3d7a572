/*
 * Arranges the two card grids on demand and glides the page to a card. The layout components are
 * enabled only during a rebuild, so a later change of sibling order does not move the cards.
 * StopMovement ends both the scroll view's own motion and the glide, which would otherwise compete
 * for the position.
 */
#include "game/lobby/deck/CardShelf.h"

#include "engine/ui/layout/Layout.h"

namespace game {
namespace {

constexpr float GlideSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(CardShelf);

void CardShelf::Bind(Binder& bind) {
    ScrollView::Bind(bind);
    bind.Field("ownedGrid", ownedGrid);
    bind.Field("waitingTitle", waitingTitle);
    bind.Field("waitingGrid", waitingGrid);
}

void CardShelf::RebuildLayoutGroup() {
    const bool anyWaiting = waitingGrid->ChildCount() > 0;
    waitingTitle->SetActive(anyWaiting);
    waitingGrid->SetActive(anyWaiting);
    // A focused card takes its grid to the top with it.
    ownedGrid->SetSiblingIndex(0);

    const auto setEnabled = [this](bool enabled) {
        for (const Ref<Object>& group : {content, ownedGrid, waitingGrid}) {
            for (const auto& component : group->Components()) {
                if (auto* layout = dynamic_cast<Layout*>(component.get())) layout->enabled = enabled;
            }
        }
    };
    setEnabled(true);
    Layout::Rebuild(content);
    setEnabled(false);
}

void CardShelf::ScrollTo(const Object& card) {
    StopMovement();
    const float aboveMiddle = object->ToLocal(card.Position()).y - object->LocalRect().Center().y;
    // A card 50 above the middle at scroll position 200 gives a goal of 150; at position 30 it
    // gives -20, which is raised to 0, the start of the page.
    const float goal = std::clamp(ScrollPosition() - aboveMiddle, 0.0f, ScrollSize());
    glide = Tween::Value(this, ScrollPosition(), goal, GlideSeconds, [this](float position) { MoveTo(position); });
    glide.Ease(Ease::OutCubic);
}

void CardShelf::StopMovement() {
    ScrollView::StopMovement();
    glide.Kill();
}

}  // namespace game
