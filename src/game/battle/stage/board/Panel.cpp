/*
 * Runs one cell: its colours, the head allocated to it, and the drag that starts there. A touch
 * starts a routine that moves the holder after the pointer, and contact with another cell stores
 * what the release should do. Leaving that cell forgets it, and letting go runs it. Whatever ends
 * a drag goes through EndDrag, which stops the routine and restores the board's colours.
 */
#include "game/battle/stage/board/Panel.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "game/app/sound/SoundManager.h"
#include "game/battle/stage/board/PanelManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/battle/stage/spawn/PlayerSpawnManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/battle/units/model/LifeObjectModel.h"

namespace game {

REGISTER_COMPONENT(Panel);

namespace {

constexpr float partnerMarkerScale = 1.8f;

Vec3 PointerOnGround() {
    return Camera::Main()->ScreenToGround(Input::PointerPosition());
}

}  // namespace

void Panel::Bind(Binder& bind) {
    bind.Field("spriteFocus", spriteFocus);
    bind.Field("SpriteMergeable", SpriteMergeable);
    bind.Field("Holder", holder);
    bind.Field("colliders", colliders);
    bind.Field("defaultColor", defaultColor);
    bind.Field("colorOnLevelUpAvailable", colorOnLevelUpAvailable);
    bind.Field("colorOnDrag", colorOnDrag);
    bind.Field("alphaEmpty", alphaEmpty);
    bind.Field("alphaAllocated", alphaAllocated);
}

void Panel::Init(Int2 pos, PanelManager& board, bool playerPanel) {
    Pos = pos;
    panelManager = board;
    isPlayerPanel = playerPanel;
    ClearPanel();
}

PanelManager& Panel::Board() const {
    return *panelManager;
}

// Drops the height and keeps the rest: a square at (2, 0.5, 3) gives (2, 0, 3).
Vec3 Panel::Middle() const {
    return spriteFocus->object->Position() * Vec3(1, 0, 1);
}

// Cell and unit come to know each other, and the unit and its model both go under the holder, so
// that a drag carries both. The colours come last because the alpha depends on allocatedHead.
void Panel::AllocateHead(LifeObjectBase& unit) {
    allocatedHead = unit;
    unit.AllocatePanel(this);
    unit.object->SetParent(holder);
    unit.Model->object->SetParent(holder);
    ResetPanelColor();
}

void Panel::ClearPanel() {
    allocatedHead = nullptr;
    DisableSpriteMergeable();
    ResetPanelColor();
}

// The default colour brings an alpha of its own, so ResetPanelAlpha must follow it.
void Panel::ResetPanelColor() {
    spriteFocus->color = defaultColor;
    SpriteMergeable->object->SetLocalScale(1);
    ResetPanelAlpha();
}

void Panel::ResetPanelAlpha() {
    SpriteMergeable->enabled = true;
    spriteFocus->color.a = IsAllocated() ? alphaAllocated : alphaEmpty;
}

// The marker is switched off rather than made transparent, so its own alpha, set by
// EnableSpriteMergeable and DisableSpriteMergeable, survives until ResetPanelAlpha.
void Panel::SetPanelAlphaZero() {
    SpriteMergeable->enabled = false;
    spriteFocus->color.a = 0;
}

// The cell is reset whatever the answer, which clears the highlight of an earlier pick. An empty
// cell never merges.
bool Panel::CheckMergableColor(const LifeObjectBase& picked) {
    const bool merges = allocatedHead && SpawnManager::CanMerge(picked, *allocatedHead);
    ResetPanelColor();
    if (!merges) return false;
    spriteFocus->color = colorOnLevelUpAvailable;
    // On a crowded board the heads hide most of the cell.
    SpriteMergeable->object->SetLocalScale(partnerMarkerScale);
    return true;
}

void Panel::LockPanel() {
    isLocked = true;
    if (isInFocus) EndDrag();
}

void Panel::EnablePanelCollider() {
    isTouchable = true;
    RefreshColliders();
}

// Unlike a lock, this takes the colliders away too. A drag under way is ended without its drop.
void Panel::DisablePanelCollider() {
    isTouchable = false;
    RefreshColliders();
    if (isInFocus) EndDrag();
}

void Panel::RefreshColliders() {
    for (const auto& collider : colliders) collider->SetEnabled(isTouchable);
}

void Panel::OnTouchDown() {
    if (!isLocked && isPlayerPanel && IsAllocated()) StartDrag();
}

void Panel::StartDrag() {
    isInFocus = true;
    PaintDrag();
    StartRoutine("EnumTrackMouse", EnumTrackMouse());
}

// The sweep repaints the whole board, this cell included, so its own drag colour has to come
// after.
void Panel::PaintDrag() {
    if (allocatedHead) panelManager->CheckPanelMergableColor(*allocatedHead);
    spriteFocus->color = colorOnDrag;
}

// Never finishes by itself; EndDrag stops it. The offset keeps the head from jumping to the
// pointer: grabbed 0.5 to the side, it stays 0.5 to the side.
Routine Panel::EnumTrackMouse() {
    const Vec3 grabOffset = holder->Position() - PointerOnGround();
    while (true) {
        holder->SetPosition(PointerOnGround() + grabOffset);
        co_await NextFrame();
    }
}

// Only the dragged cell reacts, and only to cells of the player's board. The leader can take an
// empty cell but never merges; other heads can merge but not move.
void Panel::PanelCollideEnter(Panel& target) {
    if (!isInFocus || !target.isPlayerPanel || !allocatedHead) return;
    if (allocatedHead->IsSuperHead) {
        if (!target.IsAllocated()) OfferSwap(target);
    } else if (target.CheckMergableColor(*allocatedHead)) {
        target.spriteFocus->color = colorOnDrag;
        panelMouseUpAciton = [this, cell = Ref(target)] {
            // Checked again at the release, as either head may have gone since the contact.
            if (allocatedHead && cell->allocatedHead) {
                PlayerSpawnManager::instance->Merge(*allocatedHead, *cell->allocatedHead);
            }
        };
    }
}

void Panel::OfferSwap(Panel& target) {
    target.spriteFocus->color = colorOnDrag;
    panelMouseUpAciton = [this, cell = Ref(target)] {
        SoundManager::PlaySFX("Ingame_Translocate");
        panelManager->SwapPanelPosition(*this, *cell);
    };
}

// Repainting clears the light on the cell just left. Forgetting the action makes a release in
// between put the head back.
void Panel::PanelCollideExit() {
    if (!isInFocus) return;
    PaintDrag();
    panelMouseUpAciton = nullptr;
}

void Panel::OnTouchUp() {
    if (!isInFocus) return;
    // Copied first, because EndDrag clears it. The drop runs after the holder is back in its cell,
    // so a swap moves cells whose heads are in place.
    const auto drop = panelMouseUpAciton;
    EndDrag();
    if (drop) drop();
    StageManager::instance->RefreshJumpHeadSetting();
}

void Panel::EndDrag() {
    isInFocus = false;
    panelMouseUpAciton = nullptr;
    StopRoutine("EnumTrackMouse");
    // Centres the holder in its cell but keeps its height: (0.8, 0.5, -1.2) becomes (0, 0.5, 0).
    holder->SetLocalPosition({0, holder->LocalPosition().y, 0});
    panelManager->ResetPanelColor();
}

}  // namespace game
