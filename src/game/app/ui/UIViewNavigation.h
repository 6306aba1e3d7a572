// The stack of the scene's open views. As a component it serves the back key, which closes the newest popup, or else
// the top view, or else offers to quit.
#pragma once

#include "game/Prelude.h"

namespace game {

class UIView;

class UIViewNavigation : public Component {
public:
    // Opens the view over the others, unless it is on top already.
    static Ref<UIView> Push(std::string_view viewName);
    template <class View>
    static Ref<View> Push(std::string_view viewName) {
        return Push(viewName).template As<View>();
    }
    // Closes the top view; with none open, opens the "Quit" popup.
    static Ref<UIView> Pop();
    // Takes the views above the named one off the stack, without closing them.
    static Ref<UIView> PopTo(std::string_view viewName);

    static bool CheckHasViewInStack(std::string_view viewName);
    static Ref<UIView> CurrentUIView();
    // The bottom first.
    static const std::vector<Ref<UIView>>& UIViewStack();

    static void RegistUIView(Ref<UIView> view);
    static void UnRegistUIView(Ref<UIView> view);
    static void Reset();

    // What the home screen, once there has been one, wants done whenever the last view closes, in any scene.
    static inline void (*onLastViewClosed)() = nullptr;

protected:
    void Update() override;
};

}  // namespace game
