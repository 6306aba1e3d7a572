// A line that the player types in. A tap gives it the focus; Return, Escape or a tap elsewhere takes it away, and Tab
// (Shift+Tab) hands it to the next (the last) field shown on the same canvas, as a dialog's fields follow each other.
#pragma once

#include <string>

#include "engine/content/Actions.h"
#include "engine/core/Component.h"
#include "engine/ui/Input.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Text;

class InputField : public Component, public PointerHandler {
public:
    void Bind(Binder& bind) override;

    // With whatever the input method is still composing, as the player sees it.
    std::string Value() const;
    // Calls `changed` when that makes a difference.
    void SetValue(std::string text);

    static Ref<InputField> Focused();
    void Focus();
    void Blur();

    void Type(std::string_view text);
    void Compose(std::string text);
    void Press(Key key, bool shift = false);
    void OnPointerDown(const PointerEvent& event) override;

    // In characters; 0 for none.
    int characterLimit = 0;
    // Shows stars in place of what is typed.
    bool masked = false;
    Actions changed;
    // On Return.
    Actions submitted;

private:
    void OnBound() override;
    void OnHidden() override { Blur(); }
    void LateUpdate() override;
    void FocusNeighbour(bool backwards);
    void Edited();
    void ShowValue();

    std::string value;
    std::string composition;
    // What `changed` last told of.
    std::string reported;
    // A byte of `value`.
    size_t cursor = 0;
    double editedAt = 0;
    Ref<Text> line;
    Ref<Object> placeholder;
    Ref<Object> caret;
};

}  // namespace engine
