// The battle test screen: asks the game server for the signed-in player's opponents in one mode, and shows who the
// opponent of one round is and what stands on their board.
#include <charconv>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "game/app/loading/LoadingManager.h"
#include "game/app/network/BattleRequests.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/record/Callback.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/debug/opponents/BattleTestPanel.h"
#include "game/lobby/emblem/EmblemItem.h"
#include "rules/Battle.h"

namespace game {

// A press of RequestDeckData reads the mode and the round, asks the server, and fills the screen
// when the reply comes. The reply lists the opponents by round, and one of them is shown.
class BattleTestManager : public Singleton<BattleTestManager> {
public:
    void Bind(Binder& bind) override {
        bind.Field("battleTestPanelList", battleTestPanelList);
        bind.Field("textRoundCount", textRoundCount);
        bind.Field("dropDownGameMode", dropDownGameMode);
        bind.Field("textUserNickName", textUserNickName);
        bind.Field("textEnemyLevel", textEnemyLevel);
        bind.Field("emblem", emblem);
        bind.Field("imageEnemyLevel", imageEnemyLevel);
        bind.Action("RequestDeckData", &BattleTestManager::RequestDeckData);
        bind.Action("Leave", [] { LoadingManager::instance->MoveSceneMain(); });
    }

private:
    static constexpr int boardSide = 4;

    void RequestDeckData() {
        const auto mode = static_cast<GameMode>(dropDownGameMode->Value());
        // Mode and round are taken at the press and kept with the handler, so a change to the
        // controls while the request is under way does not mix into its result.
        const auto show = [this, mode, round = ChosenRound()](const NetworkDataList<BattleData>& opponents) {
            Log::Info("{} opponents", opponents.size());
            // ChosenRound gives at least 1, so round - 1 cannot be negative. With 3 opponents,
            // round 3 shows entry 2, while round 4 logs a warning and leaves the screen as it was.
            if (round > std::ssize(opponents)) return Log::Warning("There is no opponent for round {}", round);
            const BattleData& opponent = *opponents[round - 1];
            UpdateUserDataMin(opponent.UserDataMin);
            UpdatePanelList(opponent, mode);
        };
        // The request logs its own failure.
        BattleDataRequest(mode).SendRequest(WhileAlive(this, show), {});
    }

    // The first, unless the field holds a number.
    int ChosenRound() const {
        const std::string typed = textRoundCount->Value();
        int round = 1;
        // When it finds no number, from_chars leaves round alone, so an empty field or "abc" gives
        // 1, while "7x" is read as 7. The clamp then lifts 0 or -3 to 1 and cuts down what is past
        // the last league round.
        std::from_chars(typed.data(), typed.data() + typed.size(), round);
        return std::clamp(round, 1, rules::leagueRounds);
    }

    void UpdateUserDataMin(const UserDataMin& opponent) {
        textUserNickName->text = Localize("BATTLETEST_Nickname", opponent.NickName);
        textEnemyLevel->text = Localize("BATTLETEST_Level", opponent.Level);
        imageEnemyLevel->sprite = LocalDataBase::instance->GetUserTierSprite(opponent.Level);
        emblem->SetEmblem(opponent.EmblemData);
    }

    void UpdatePanelList(const BattleData& board, GameMode mode) {
        // The cells are emptied first because the updates below touch only those that the data
        // names, and the previous opponent would stay visible in the others.
        for (const auto& panel : battleTestPanelList) panel->EmptyPanel();
        if (mode == GameMode::Buff) {
            for (const auto& buff : board.BPD) {
                if (const auto panel = PanelAt(buff->PX, buff->PY)) panel->UpdateBuffPanelData(*buff);
            }
        }
        for (const auto& unit : board.PD) {
            if (const auto panel = PanelAt(unit->PX, unit->PY)) panel->UpdatePanelData(*unit);
        }
    }

    Ref<BattleTestPanel> PanelAt(int x, int y) const {
        // Cells count from 1: (1, 1) is entry 0, (2, 3) is 1 * 4 + 2 = 6 and (4, 4) is 15. Both
        // coordinates are checked, since (1, 5) would otherwise land on entry 4, which is (2, 1).
        if (std::min(x, y) >= 1 && std::max(x, y) <= boardSide)
            return battleTestPanelList.at((x - 1) * boardSide + y - 1);
        Log::Warning("({}, {}) is off the board", x, y);
        return nullptr;
    }

    // Column by column.
    std::vector<Ref<BattleTestPanel>> battleTestPanelList;
    Ref<InputField> textRoundCount;
    // Its options are in the order of GameMode.
    Ref<Dropdown> dropDownGameMode;
    Ref<Text> textUserNickName;
    Ref<Text> textEnemyLevel;
    Ref<EmblemItem> emblem;
    Ref<Image> imageEnemyLevel;
};

REGISTER_COMPONENT(BattleTestManager);

}  // namespace game
