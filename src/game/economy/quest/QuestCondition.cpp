/*
 * Evaluates one quest condition by turning a piece of game state into text and comparing it with
 * the target text. `GetCurrentValue` answers from the player's record and the global managers, and
 * passes the other types to `BattleValue`. `CalculateCondition` then compares as numbers or as
 * text, depending on the comparison. `Read` builds a condition from its three-word form in the
 * tables.
 */
#include "game/economy/quest/QuestCondition.h"

#include <charconv>

#include "game/battle/stage/deck/PlayerGameDataManager.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/battle/stage/spawn/PlayerSpawnManager.h"
#include "game/data/Player.h"
#include "game/economy/grants/RewardOpenDataManager.h"

namespace game {
namespace {

constexpr int firstMagicHead = 200;
constexpr int firstEpicHead = 300;

std::string Truth(bool value) {
    return value ? "True" : "False";
}

// NaN, for which no comparison holds, when the text is not a number.
double Number(const std::string& text) {
    double number = std::numeric_limits<double>::quiet_NaN();
    // `from_chars` leaves `number` untouched when it fails, which keeps the NaN. It stops at the
    // first character that does not fit, so "12abc" counts as 12.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// Among the hundred head numbers from `first`.
std::string OwnedHeads(int first) {
    // With `first` at 200 this takes 200 to 299. Each owned card counts once, whatever its level.
    const auto counts = [first](const auto& card) { return card->own && card->i >= first && card->i < first + 100; };
    return std::to_string(std::ranges::count_if(Player().CardData, counts));
}

std::string BattleValue(QuestDataType type) {
    const auto deck = PlayerGameDataManager::instance;
    const auto side = PlayerSpawnManager::instance;
    // All three are needed, even for a value that reads only one of them. The empty text equals no
    // non-empty target, so NotEquals with such a target holds outside a battle.
    if (!StageManager::instance || !deck || !side) return "";
    switch (type) {
        using enum QuestDataType;
        case RoundCount: return std::to_string(StageManager::instance->RoundCount);
        case GameHeadMaxPowerLevel: return std::to_string(deck->GetHeadMaxPowerLevel());
        case GameSuperHeadMaxPowerLevel: return std::to_string(deck->GetSuperHeadMaxPowerLevel());
        case GameHeadMaxMergeLevel: return std::to_string(SpawnManager::GameHeadMaxMergeLevel());
        case RarityNormalCount: return std::to_string(deck->RarityNormalCount());
        case RarityEpicCount: return std::to_string(deck->RarityEpicCount());
        case RarityMagicCount: return std::to_string(deck->RarityMagicCount());
        case HasSameSuperHead: return Truth(side->HasSameSuperHead());
        case PlayerDeadHeadCount: return std::to_string(side->DeadHeadCount());
        case GameMaxSameHeadCount: return std::to_string(side->MaxSameHeadCount());
        default: return "";
    }
}

}  // namespace

bool QuestCondition::CalculateCondition() const {
    // Fetched before the comparison is looked at, so even AlwaysTrue reads the value, and the
    // manager behind it must exist.
    const std::string current = GetCurrentValue();
    switch (ComparisionType) {
        // Order is judged by number, since as text "10" would come before "9".
        case ComparisionType::Greater: return Number(current) > Number(targetValue);
        case ComparisionType::Less: return Number(current) < Number(targetValue);
        // Equality is judged by text: "5" and "5.0" differ, and truth values must be written
        // "True" or "False".
        case ComparisionType::Equals: return current == targetValue;
        case ComparisionType::NotEquals: return current != targetValue;
        default: return true;
    }
}

std::string QuestCondition::GetCurrentValue() const {
    const UserData& player = Player();
    // The member hides the enum of the same name, hence the `game::` below.
    switch (QuestDataType) {
        using enum game::QuestDataType;
        case CurrentGameMode: {
            const std::string mode(EnumName(GameModeManager::instance->gameMode));
            Log::Info("GameModeManager.instance.GetGameMode().ToString(){}", mode);
            return mode;
        }
        case UserLevel: return std::to_string(player.Level);
        case CountOfOwnEpicHead: return OwnedHeads(firstEpicHead);
        case CountOfOwnMagicHead: return OwnedHeads(firstMagicHead);
        case CurrentRegion: return std::string(EnumName(player.Region));
        case CurrentCoin: return std::to_string(player.Coin);
        case CurrentRewardName: return RewardOpenDataManager::instance->CurrentRewardName;
        // The emptiness test guards the index; with no entries the answer is "False".
        case DailyShopFirstItemSoldOut: return Truth(!player.DailyShopSoldOut.empty() && player.DailyShopSoldOut[0]);
        default: return BattleValue(QuestDataType);
    }
}

void Read(const Data& data, QuestCondition& condition) {
    const auto words = data.As<std::vector<Data>>();
    // Checked before the three words are indexed.
    if (words.size() != 3) data.Fail("a condition is [what, comparison, value]");
    // The value stays text even when it looks like a number: `[UserLevel, Greater, 4]` stores "4",
    // which is converted at each comparison.
    condition = {words[0].As<QuestDataType>(), words[1].As<ComparisionType>(), words[2].As<std::string>()};
}

}  // namespace game
