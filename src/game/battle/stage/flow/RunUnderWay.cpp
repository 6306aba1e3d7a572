#include "game/battle/stage/flow/RunUnderWay.h"

#include "engine/device/Settings.h"
#include "game/data/UserDataManager.h"

namespace game::RunUnderWay {
namespace {

constexpr const char* completeKey = "CompleteGame";
constexpr const char* modeKey = "RunUnderWayMode";
// An older game kept no account, and its run is told to whoever signs in.
constexpr const char* accountKey = "RunUnderWayAccount";

}  // namespace

void Start(GameMode mode) {
    engine::Settings::SetInt(completeKey, 0);
    engine::Settings::SetInt(modeKey, static_cast<int>(mode));
    engine::Settings::SetString(accountKey, UserDataManager::AuthUID);
}

void End() {
    engine::Settings::SetInt(completeKey, 1);
}

std::optional<GameMode> TakeCutShort() {
    if (engine::Settings::GetInt(completeKey, 1) != 0) return std::nullopt;
    if (engine::Settings::GetString(accountKey, UserDataManager::AuthUID) != UserDataManager::AuthUID)
        return std::nullopt;
    End();
    // An older game did not say which kind of run it started, and most are league runs.
    return static_cast<GameMode>(engine::Settings::GetInt(modeKey, static_cast<int>(GameMode::Normal)));
}

}  // namespace game::RunUnderWay
