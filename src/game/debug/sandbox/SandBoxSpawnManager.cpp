// One side of the sandbox: puts any head on its board, at the levels chosen in its drop-downs.
#include "engine/ui/controls/Dropdown.h"
#include "game/battle/stage/spawn/SpawnManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

class SandBoxSpawnManager : public SpawnManager {
public:
    void Bind(Binder& bind) override {
        SpawnManager::Bind(bind);
        bind.Field("DropDownHead", DropDownHead);
        bind.Field("DropDownML", DropDownML);
        bind.Field("DropDownPL", DropDownPL);
        bind.Field("DropDownCL", DropDownCL);
        bind.Action("Spawn", &SandBoxSpawnManager::Spawn);
    }

private:
    void OnFirstFrame() override {
        std::vector<Dropdown::Option> options;
        // Options are added in the order of WholeList, and Spawn relies on it: the drop-down's
        // value is a position in that list, not the head's Index, which is only the caption.
        for (const Head* head : LocalDataBase::instance->WholeList) {
            options.push_back({std::to_string(head->Index), head->SpriteHead()});
        }
        DropDownHead->SetOptions(std::move(options));
    }

    // An option reads like "Merge 3".
    static int LevelOf(const Dropdown& levels) {
        const std::string& text = levels.Selected().text;
        // In "Merge 3" the space is at 5, so "3" is parsed. With no space, find gives npos and
        // npos + 1 wraps to 0, so a bare "3" works too. If no number follows, stoi throws.
        return std::stoi(text.substr(text.find(' ') + 1));
    }

    void Spawn() {
        const Head& head = *LocalDataBase::instance->WholeList.at(DropDownHead->Value());
        const auto unit = SpawnRandom(head, LevelOf(*DropDownML), LevelOf(*DropDownPL), LevelOf(*DropDownCL));
        // SpawnRandom can give back nothing, and then there is no unit to animate.
        if (unit) PopIn(*unit);
    }

    Ref<Dropdown> DropDownHead;
    Ref<Dropdown> DropDownML;
    Ref<Dropdown> DropDownPL;
    Ref<Dropdown> DropDownCL;
};

REGISTER_COMPONENT(SandBoxSpawnManager);

}  // namespace game
