#include "game/battle/stage/flow/RunUnderWay.h"

#include "engine/core/EnumNames.h"
#include "engine/device/Settings.h"
#include "game/data/Player.h"

namespace game::RunUnderWay {
namespace {

// Where an older game kept the mark on the device: 0 while a run was under way.
constexpr const char* completeKey = "CompleteGame";
constexpr const char* modeKey = "RunUnderWayMode";

// Told only once its removal is kept, so that a full device does not tell it at every start.
std::optional<GameMode> TakeOlderMark() {
    if (!engine::Settings::Has(completeKey)) return std::nullopt;
    const int complete = engine::Settings::GetInt(completeKey, 1);
    // Older still, it did not say which kind of run it started, and most are league runs.
    const int mode = engine::Settings::GetInt(modeKey, static_cast<int>(GameMode::Normal));
    engine::Settings::Delete(completeKey);
    engine::Settings::Delete(modeKey);
    if (!engine::Settings::Save()) {
        engine::Settings::SetInt(completeKey, complete);
        engine::Settings::SetInt(modeKey, mode);
        return std::nullopt;
    }
    if (complete != 0) return std::nullopt;
    return static_cast<GameMode>(mode);
}

}  // namespace

void Start(GameMode mode) {
    Player().RunUnderWay = engine::EnumName(mode);
    Player().UploadData();
}

void Begin(GameMode mode) {
    if (Player().RunUnderWay != engine::EnumName(mode)) Start(mode);
}

void End() {
    Player().RunUnderWay.clear();
}

std::optional<GameMode> TakeCutShort() {
    const std::optional<GameMode> older = TakeOlderMark();
    UserData& player = Player();
    if (player.RunUnderWay.empty()) return older;
    const GameMode mode = engine::ParseEnum<GameMode>(player.RunUnderWay).value_or(GameMode::Normal);
    player.RunUnderWay.clear();
    player.UploadData();
    return mode;
}

}  // namespace game::RunUnderWay
