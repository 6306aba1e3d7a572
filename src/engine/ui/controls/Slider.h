// A value that the player drags along a track, from left to right.
#pragma once

#include "engine/content/Actions.h"
#include "engine/core/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Image;

class Slider : public Component, public PointerHandler, public DragHandler {
public:
    void Bind(Binder& bind) override;

    float Value() const { return value; }
    // Calls `changed` when that makes a difference.
    void SetValue(float wanted);
    void SetValueSilently(float wanted);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Actions changed;

private:
    void OnBound() override { SetValueSilently(value); }

    float value = 0;
    Ref<Image> bar;
    // It travels the width of its parent.
    Ref<Object> handle;
};

}  // namespace engine
