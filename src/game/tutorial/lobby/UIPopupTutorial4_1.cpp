#include "game/data/Player.h"
#include "game/data/tables/BossStageDataManager.h"
#include "game/lobby/boss/ButtonChallenge.h"
#include "game/tutorial/UIPopupTutorial.h"
#include "game/tutorial/pointing/Spotlight.h"

namespace game {

// Sends a new champion against the first boss. The guided entry is no try of the boss league, so the shared record does
// not count it, and the spent ticket goes with the next save of the record.
class UIPopupTutorial4_1 : public UIPopupTutorial {
public:
    void Bind(Binder& bind) override {
        UIPopupTutorial::Bind(bind);
        bind.Required("targetBoss", targetBoss);
        bind.Field("buttonEnterBoss", buttonEnterBoss);
        bind.Action("ShowButtonEnterBoss", [this] { PointAt(buttonEnterBoss); });
        bind.Action("ButtonClickEnterBoss", [this] {
            StopPointingAt(buttonEnterBoss);
            MoveNextStep();
        });
        bind.Action("EnterBoss", [this] {
            ButtonChallenge::Enter(BossStageDataManager::instance->LocalBossStageDataList.at(targetBoss));
        });
    }

private:
    void EndTutorial() override {
        Player().TutorialData.Tutorial4_1 = TutorialStatus::Complete;
        Player().TutorialData.UploadData();
        UIPopupTutorial::EndTutorial();
    }

    int targetBoss = 0;
    Ref<Spotlight> buttonEnterBoss;
};

REGISTER_COMPONENT(UIPopupTutorial4_1);

}  // namespace game
