// A screen that lives in its scene from the start, hidden until UIViewNavigation opens it by name. A root view is the
// scene's base screen and is always there.
#pragma once

#include "game/app/ui/UIScreen.h"
#include "game/app/ui/UIViewNavigation.h"

namespace game {

class UIView : public UIScreen {
public:
    void Bind(Binder& bind) override;

    // Clears what it showed, once it has closed; also once after its creation.
    virtual void ResetContent() {}

    bool CheckIsActive() const;
    void Push(std::string page);
    // Closes the top view.
    void Pop();

protected:
    void OnCreated() override;
    void OnRemoved() override;

private:
    friend class UIViewNavigation;
    void OnClosed() final { ResetContent(); }

    bool rootUIView = false;
};

}  // namespace game
