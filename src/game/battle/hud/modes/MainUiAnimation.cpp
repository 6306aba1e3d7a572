// The lobby's HUD animator: what its clips and buttons may call on the way into a battle.
#include "engine/render/SpriteRenderer.h"
#include "game/app/loading/LoadingManager.h"
#include "game/app/ui/UIButton.h"
#include "game/battle/hud/UIAnimationBase.h"

namespace game {

// Everything here is reached through named actions, so renaming one in Bind breaks whatever calls
// it by that name.
class MainUiAnimation : public UIAnimationBase {
public:
    void Bind(Binder& bind) override {
        UIAnimationBase::Bind(bind);
        bind.Field("bossButton", bossButton);
        bind.Field("bossBackground", bossBackground);
        bind.Action("MoveSceneNormalGame", [] { LoadingManager::instance->MoveSceneNormalGameScene(); });
        bind.Action("MoveSceneBossGame", [] { LoadingManager::instance->MoveSceneBossGameScene(); });
        bind.Action("DisableBossTicket", &MainUiAnimation::DisableBossTicket);
        // Each action keeps its own copy of the pointer. The text is a literal, so the pointer
        // stays good long after the loop.
        for (const auto& [action, line] : loggedPlaces) bind.Action(action, [line = line] { Log::Info("{}", line); });
    }

private:
    // Pairs of an action's name and the line it logs; these actions do nothing else.
    static constexpr std::pair<const char*, const char*> loggedPlaces[] = {
        {"MyInfo", "내정보"},    {"HallOfFame", "명예의 전당"}, {"Quest", "퀘스트"},
        {"CardBox", "카드박스"}, {"MyDeck", "덱 정보"},         {"Shop", "상점"},
        {"Mail", "우편함"}};

    // The background is a sprite of its own and does not belong to the button, so it is switched
    // off separately.
    void DisableBossTicket() {
        bossBackground->enabled = false;
        bossButton->SetEnabled(false);
    }

    Ref<UIButton> bossButton;
    Ref<SpriteRenderer> bossBackground;
};

REGISTER_COMPONENT(MainUiAnimation);

}  // namespace game
