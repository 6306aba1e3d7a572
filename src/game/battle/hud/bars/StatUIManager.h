// Gives every unit its bars, and switches them all between placement and fight.
#pragma once

#include "game/Prelude.h"

namespace game {

class LifeObjectBase;
class StatUI;

class StatUIManager : public Singleton<StatUIManager> {
public:
    void Bind(Binder& bind) override;

    void BuildStatUI(Ref<LifeObjectBase> unit);
    // Drops the bars of units that have gone.
    void Refresh();

    void EnableStatUI();
    void DisableStatUI(bool isTemp);
    void SetUIModeStartWave();
    void SetUIModeEndWave();
    // Puts every bar on its unit now, and not only at the end of the step.
    void SetPosition();

private:
    Template headBar;
    Template superHeadBar;
    Template superHeadManaBar;
    std::vector<Ref<StatUI>> bars;
};

}  // namespace game
