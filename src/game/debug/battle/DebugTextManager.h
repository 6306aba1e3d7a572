// Labels that float over things in a battle and show their inner state. It outlives the battle; a label goes with the
// thing that it follows.
#pragma once

#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class GameEntity;

class DebugTextManager : public Singleton<DebugTextManager> {
public:
    void Bind(Binder& bind) override;

    void BuildText(Ref<GameEntity> entity, std::string text);
    bool HasLabel(Ref<GameEntity> entity) const;

    bool ShowDebugText = false;
    bool ShowBulletDebugText = false;

private:
    struct Label {
        Ref<Object> object;
        Ref<Text> text;
        Ref<GameEntity> entity;
    };

    void OnCreated() override;
    Routine CycleDiction();
    void CheckDiction();
    static void SetPosition(const Label& label);
    void SetDebugText(const Label& label) const;

    Template labelTemplate;
    std::vector<Label> DictionTextObjectGameEntity;
};

}  // namespace game
