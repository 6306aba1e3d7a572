/*
 * Stores unsent writes as JSON in a private file and reads them back in the same order. Parse and
 * Dump are the two halves of the format, and a change to one needs the other. Text that Parse
 * rejects is moved to a second file beside the first, where SetAsideKeptWrites also collects
 * writes.
 */
#include "cloud/KeptWrites.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/PrivateFile.h"

namespace cloud {
namespace {

using nlohmann::json;

std::filesystem::path SetAsideFile(const std::filesystem::path& file) {
    return file.string() + ".damaged";
}

// Throws on malformed JSON or a write without `target` or `body`, so one bad entry rejects the
// whole text. `account` and `stamp` may be missing, and then keep their empty defaults.
std::vector<KeptWrite> Parse(const std::string& text) {
    std::vector<KeptWrite> writes;
    const json stored = json::parse(text);
    for (const json& write : stored.at("writes")) {
        KeptWrite& kept = writes.emplace_back(KeptWrite{
            write.at("target").get<std::string>(), write.at("body").get<std::string>(), write.value("account", "")});
        if (const auto stamp = write.find("stamp"); stamp != write.end())
            kept.stamp = {stamp->at(0).get<std::int64_t>(), stamp->at(1).get<std::int64_t>()};
    }
    return writes;
}

std::string Dump(const std::vector<KeptWrite>& writes) {
    json list = json::array();
    for (const KeptWrite& write : writes) {
        json& kept =
            list.emplace_back(json{{"target", write.target}, {"body", write.body}, {"account", write.account}});
        // Written as a pair, such as [7, 3] for the third write of sign-in 7, and left out when
        // unset, which Parse accepts.
        if (write.stamp.IsSet()) kept["stamp"] = {write.stamp.signIn, write.stamp.write};
    }
    // With `replace`, bytes that are not valid UTF-8 become the replacement character; the default
    // would throw and lose the whole list.
    return json{{"writes", list}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

// A write with an account is matched by that alone. Without one, the id has to fill a whole path
// segment: for "ab", "/users/ab/x" matches because '/' follows, while "/users/abc" does not. An
// empty `uid` matches only an empty account.
bool KeptWrite::BelongsTo(const std::string& uid) const {
    if (!account.empty() || uid.empty()) return account == uid;
    const std::string segment = "/" + uid;
    for (size_t at = target.find(segment); at != target.npos; at = target.find(segment, at + 1)) {
        const size_t end = at + segment.size();
        if (end == target.size() || target[end] == '/' || target[end] == '?') return true;
    }
    return false;
}

std::vector<KeptWrite> ReadKeptWrites(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadPrivateFile(file);
    if (!text) return {};
    try {
        return Parse(*text);
    } catch (const std::exception& error) {
        engine::Log::Error("{} is damaged and was set aside: {}", file.string(), error.what());
        // A failed rename is passed over, and the caller still starts with an empty list.
        std::error_code ignored;
        std::filesystem::rename(file, SetAsideFile(file), ignored);
        return {};
    }
}

bool WriteKeptWrites(const std::filesystem::path& file, const std::vector<KeptWrite>& writes) {
    if (writes.empty()) {
        std::error_code failed;
        std::filesystem::remove(file, failed);
        // Removing a file that does not exist is no error, so this is true then too.
        return !failed;
    }
    return engine::WritePrivateFile(file, Dump(writes));
}

void SetAsideKeptWrites(const std::filesystem::path& file, const std::vector<KeptWrite>& writes) {
    std::vector<KeptWrite> all;
    if (const std::optional<std::string> text = engine::ReadPrivateFile(SetAsideFile(file))) {
        try {
            all = Parse(*text);
        } catch (const std::exception&) {
            // What was there is no use to anybody now.
        }
    }
    all.insert(all.end(), writes.begin(), writes.end());
    if (!engine::WritePrivateFile(SetAsideFile(file), Dump(all)))
        engine::Log::Error("cannot write {}", SetAsideFile(file).string());
}

}  // namespace cloud
