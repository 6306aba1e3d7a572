// One cell of a board and the head that stands on it. On the player's board a head is dragged by its cell's holder:
// dropped on an equal head it merges, and the leader, dropped on an empty cell, moves there.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Visual.h"
#include "engine/ui/Pointer.h"
#include "game/Prelude.h"

namespace engine {
class Collider;
}

namespace game {

class LifeObjectBase;
class PanelManager;

class Panel : public Component, public TouchHandler {
public:
    void Bind(Binder& bind) override;

    virtual void Init(Int2 pos, PanelManager& board, bool playerPanel);
    PanelManager& Board() const;
    // Of the square that it shows, on the ground. Its head stands nearer the camera, so that the head rises into its
    // own square and not into the cell behind.
    Vec3 Middle() const;

    bool IsAllocated() const { return static_cast<bool>(allocatedHead); }
    void AllocateHead(LifeObjectBase& unit);
    void ClearPanel();

    void ResetPanelColor();
    void ResetPanelAlpha();
    void SetPanelAlphaZero();
    // Lights the cell if its head could merge with the picked one.
    bool CheckMergableColor(const LifeObjectBase& picked);
    void EnableSpriteMergeable() { SpriteMergeable->color.a = 1; }
    void DisableSpriteMergeable() { SpriteMergeable->color.a = 0; }

    // Locking a cell or switching it off puts a dragged head back.
    void LockPanel();
    void UnlockPanel() { isLocked = false; }
    bool IsLocked() const { return isLocked; }
    void EnablePanelCollider();
    void DisablePanelCollider();

    void OnTouchDown() override;
    void OnTouchUp() override;
    // The dragged holder has come over another cell, or has left it.
    virtual void PanelCollideEnter(Panel& target);
    void PanelCollideExit();

    Int2 Pos{0};
    Ref<LifeObjectBase> allocatedHead;
    // Reserved as the landing place of one of the other side's jumpers.
    bool isJumpAllocated = false;

protected:
    void StartDrag();
    // Lights the target, and has the release move this cell's head there.
    void OfferSwap(Panel& target);

    bool isInFocus = false;

private:
    Routine EnumTrackMouse();
    void PaintDrag();
    void EndDrag();
    void RefreshColliders();

    Ref<Visual> spriteFocus;
    Ref<Visual> SpriteMergeable;
    Ref<Object> holder;
    std::vector<Ref<Collider>> colliders;
    Color defaultColor;
    Color colorOnLevelUpAvailable;
    Color colorOnDrag;
    float alphaEmpty = 1;
    float alphaAllocated = 1;

    Ref<PanelManager> panelManager;
    std::function<void()> panelMouseUpAciton;
    bool isPlayerPanel = false;
    bool isLocked = false;
    bool isTouchable = true;
};

}  // namespace game
