// The player's record, as the game holds it in memory.
#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "launch/drive/Command.h"

namespace launch {
namespace {

using game::Player;

Json StoredForm() {
    if (game::UserDataManager::AuthUID.empty()) throw CommandError("nobody is signed in yet");
    return Json::parse(Player().ToJSON());
}

// As a JSON merge patch, but an object with numbers for keys changes those elements of a list.
void Merge(Json& target, const Json& patch) {
    if (!patch.is_object()) {
        target = patch;
        return;
    }
    if (!target.is_structured()) target = Json::object();
    for (const auto& [key, value] : patch.items()) {
        if (target.is_array())
            Merge(target.at(Words(key).Integer("a list's index")), value);
        else if (value.is_null())
            target.erase(key);
        else
            Merge(target[key], value);
    }
}

const Command record("record", [](Driver&, Words& words) -> Json {
    words.End();
    return {{"uid", game::UserDataManager::AuthUID}, {"record", StoredForm()}};
});

const Command patch("patch", [](Driver& driver, Words& words) -> Json {
    const Json changes = words.Value();
    words.End();
    if (!changes.is_object()) throw CommandError("expected a JSON object");
    Json merged = StoredForm();
    Merge(merged, changes);
    // Read into a copy first, so that a malformed patch changes nothing.
    game::UserData patched = Player();
    patched.ReadJSON(merged.dump());
    Player() = std::move(patched);
    // The level follows the rating, as it does when a run pays.
    if (changes.contains("MMR")) Player().SetUserMMR(Player().MMR);

    const auto saved = std::make_shared<std::optional<bool>>();
    Player().UploadData([saved] { *saved = true; }, [saved] { *saved = false; });
    driver.StepUntil([&] { return saved->has_value(); }, Command::UsualPatience);
    if (*saved != true) throw CommandError("the record could not be saved");
    return {};
});

}  // namespace
}  // namespace launch
