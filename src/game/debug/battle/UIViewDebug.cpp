// The battle's cheat panel: gold, a chosen head of the deck, and a fight won or lost at once.
#include "engine/device/Settings.h"
#include "engine/ui/Text.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/battle/stage/spawn/PlayerSpawnManager.h"
#include "game/battle/units/LifeObjectBase.h"

namespace game {

class UIViewDebug : public Singleton<UIViewDebug> {
public:
    void Bind(Binder& bind) override {
        bind.Field("textPLevel", textPLevel);
        bind.Field("debug", debug);
        bind.Action("ClickButtonCoin100", [] { GameManager::instance->ChangeInGameGold(100); });
        bind.Action("ClickButtonWin", [] { Strike(true, 1); });
        bind.Action("Win", [] { Strike(true, overkill); });
        bind.Action("Lose", [] { Strike(false, overkill); });
        bind.Action("IncreaseLevel", [this] { SetLevel(PlusMergeLevel + 1); });
        bind.Action("DecreaseLevel", [this] { SetLevel(PlusMergeLevel - 1); });
        bind.Action("SpawnDebug", &UIViewDebug::SpawnDebug);
        bind.Action("ClickButtonToggle", &UIViewDebug::ClickButtonToggle);
    }

private:
    // Enough to go through a shield.
    static constexpr float overkill = 10;
    // Despite its name, anything but 0 hides the buttons.
    static constexpr const char* hiddenSetting = "ShowDebug";

    void OnCreated() override {
        SetLevel(1);
        UpdateView();
    }

    // Deals each unit of a side that many times its own full health.
    static void Strike(bool isEnemy, float lives) {
        const UnitList units = SpawnManager::GetSpawnManager(isEnemy)->SpawnManagerObjectList;
        for (const auto& unit : units) {
            if (unit) unit->DecreaseHealth(nullptr, lives * unit->OriginHP);
        }
    }

    void SetLevel(int level) {
        PlusMergeLevel = std::clamp(level, 1, LifeObjectBase::MaxMergeLevel);
        textPLevel->text = std::to_string(PlusMergeLevel);
    }

    void SpawnDebug(int deckPosition) {
        // Paid for like any other head, so never with gold that is not there.
        if (StageManager::instance->CurrentPhase() != StagePhase::Placement || !PlayerSpawnManager::instance->CanBuy())
            return;
        PlayerSpawnManager::instance->SpawnDebug(deckPosition, PlusMergeLevel);
    }

    void ClickButtonToggle() {
        Settings::SetInt(hiddenSetting, Settings::GetInt(hiddenSetting) == 0);
        UpdateView();
    }

    void UpdateView() { debug->SetActive(Settings::GetInt(hiddenSetting) == 0); }

    Ref<Text> textPLevel;
    Ref<Object> debug;
    int PlusMergeLevel = 1;
};

REGISTER_COMPONENT(UIViewDebug);

}  // namespace game
