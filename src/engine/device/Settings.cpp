/*
 * Keeps the settings as one JSON object in memory and mirrors it to a file. Setters mark the store
 * as changed, and the Layout hook saves it at the end of the step, so many changes in one step
 * cost one write. A failed write leaves the mark standing, which makes the next step try again.
 * Before a file is opened, saving does nothing and reports success.
 */
#include "engine/device/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/PrivateFile.h"

namespace engine {
namespace {

using nlohmann::json;

struct Store {
    json values = json::object();
    std::filesystem::path file;
    // Whether memory holds something that the file lacks.
    bool changed = false;
    // Whether the last write failed and has been reported.
    bool failing = false;
} store;

const json& Get(std::string_view key) {
    // A JSON null, which passes none of the getters' type checks, so a missing key gives the
    // fallback.
    static const json absent;
    const auto found = store.values.find(key);
    return found == store.values.end() ? absent : *found;
}

void Set(std::string_view key, json value) {
    json& stored = store.values[key];
    // JSON numbers compare by value, so 1 equals 1.0. The second test notices an int turning into
    // a float, which would otherwise stay unsaved and be read back as the wrong type. A new key
    // starts as null and so differs from its value.
    store.changed |= stored != value || stored.is_number_float() != value.is_number_float();
    stored = std::move(value);
}

const PhaseHook save(Phase::Layout, [] { Settings::Save(); });
const PhaseHook forget(Phase::WorldEnd, [] {
    // Must come before the reset, which drops the values and the path.
    Settings::Save();
    store = {};
});

}  // namespace

void Settings::Open(std::filesystem::path file, std::string_view unsaved) {
    // Changes to the file open until now are written before the store is replaced.
    Save();
    store = {.file = std::move(file)};
    if (!unsaved.empty()) {
        store.values = json::parse(unsaved);
        // Marked as changed so that the next save brings the file up to these values.
        store.changed = true;
        return;
    }
    const std::optional<std::string> text = ReadPrivateFile(store.file);
    if (!text) return;
    // With exceptions off, broken text gives a discarded value, which is no object. Valid JSON of
    // another kind, such as a list, is set aside as well.
    if (json values = json::parse(*text, nullptr, false); values.is_object()) {
        store.values = std::move(values);
        return;
    }
    Log::Warning("{} is damaged and was set aside", store.file.string());
    std::error_code ignored;
    std::filesystem::rename(store.file, store.file.string() + ".damaged", ignored);
}

bool Settings::Save() {
    if (!store.changed || store.file.empty()) return true;
    store.changed =
        !WritePrivateFile(store.file, store.values.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
    // A full device says so once, however often it is tried.
    if (store.changed && !std::exchange(store.failing, true)) Log::Error("cannot write {}", store.file.string());
    if (!store.changed) store.failing = false;
    return !store.changed;
}

std::string Settings::Unsaved() {
    // Tries to save first, so text comes back only if that write fails.
    return Save() ? "" : store.values.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string Settings::GetString(std::string_view key, std::string fallback) {
    const json& value = Get(key);
    return value.is_string() ? value.get<std::string>() : std::move(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) {
    const json& value = Get(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    const json& value = Get(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

void Settings::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Settings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Settings::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

bool Settings::Has(std::string_view key) {
    return store.values.contains(key);
}

void Settings::Delete(std::string_view key) {
    // Deleting an absent key erases nothing and causes no write.
    store.changed |= store.values.erase(key) > 0;
}

void Settings::DeleteAll() {
    store.values.clear();
    store.changed = true;
}

}  // namespace engine
