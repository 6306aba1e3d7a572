// A button that steps the debug labels from none to units to units and projectiles, and gives newcomers theirs.
#include "game/battle/stage/spawn/SpawnManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/battle/units/projectiles/BulletBase.h"
#include "game/battle/units/projectiles/BulletPoolManager.h"
#include "game/debug/battle/DebugTextManager.h"

namespace game {

class DebugLabelSwitch : public Component {
public:
    void Bind(Binder& bind) override { bind.Action("StepLabels", StepLabels); }

private:
    static void StepLabels() {
        DebugTextManager& labels = *DebugTextManager::instance;
        // From off, presses give units only, then both, then off again. The projectile flag is set
        // before the unit flag because it depends on the unit flag's old value: the other way
        // round, the first press would switch both on.
        const bool showedAll = labels.ShowBulletDebugText;
        labels.ShowBulletDebugText = labels.ShowDebugText && !showedAll;
        labels.ShowDebugText = !showedAll;
    }

    void Update() override {
        DebugTextManager& labels = *DebugTextManager::instance;
        const auto label = [&](const auto& entities) {
            for (const auto& entity : entities) {
                // HasLabel keeps an entity from getting a new label each frame. The text starts
                // empty because the label manager's own routine writes it.
                if (entity->object->IsShown() && !labels.HasLabel(entity)) labels.BuildText(entity, "");
            }
        };
        if (labels.ShowDebugText) label(SpawnManager::LifeObjectList);
        if (labels.ShowBulletDebugText) label(BulletPoolManager::instance->object->GetAllInChildren<BulletBase>());
    }
};

REGISTER_COMPONENT(DebugLabelSwitch);

}  // namespace game
