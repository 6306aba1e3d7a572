// The player's help: a page of questions and answers.
#pragma once

#include "game/app/ui/UIPopupNavigation.h"

namespace game {

class SupportManager : public Singleton<SupportManager> {
public:
    // The boot calls it once the player is known; until then there is no help.
    void Init() { ready = true; }
    void ShowFAQ() const;

private:
    bool ready = false;
};

}  // namespace game
