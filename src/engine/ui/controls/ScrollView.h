// A window on a longer `content`, which the player drags, flings or wheels along one axis. It springs back from beyond
// its ends, and cuts off what lies outside it.
#pragma once

#include "engine/ui/Mask.h"
#include "engine/ui/Pointer.h"

namespace engine {

class ScrollView : public Mask, public DragHandler {
public:
    void Bind(Binder& bind) override;

    // How far the content's left or top edge has gone past the view's: from 0 to ScrollSize().
    float ScrollPosition() const;
    // Stays within the ends, and stops any movement.
    void SetScrollPosition(float position);
    float ScrollSize() const;
    virtual void StopMovement();
    void Wheel(float notches);

    void OnGrab(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }

    bool horizontal = false;
    // Off, the player cannot move it.
    bool scrollable = true;
    Ref<Object> content;

protected:
    void LateUpdate() override;
    void OnHidden() override;
    void MoveTo(float position);
    int Axis() const { return horizontal ? 0 : 1; }

private:
    float Along(Vec2 windowPosition) const;

    bool dragging = false;
    float grabbedAt = 0;
    float lastPosition = 0;
    float velocity = 0;
    float wheelLeft = 0;
};

}  // namespace engine
