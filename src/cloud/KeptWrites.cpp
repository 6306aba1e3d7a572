#include "cloud/KeptWrites.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/PrivateFile.h"

namespace cloud {

using nlohmann::json;

std::vector<KeptWrite> ReadKeptWrites(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadPrivateFile(file);
    if (!text) return {};
    std::vector<KeptWrite> writes;
    try {
        const json stored = json::parse(*text);
        for (const json& write : stored.at("writes")) {
            writes.push_back({write.at("target").get<std::string>(), write.at("body").get<std::string>()});
        }
        return writes;
    } catch (const std::exception& error) {
        engine::Log::Error("{} is damaged and was set aside: {}", file.string(), error.what());
        std::error_code ignored;
        std::filesystem::rename(file, file.string() + ".damaged", ignored);
        return {};
    }
}

bool WriteKeptWrites(const std::filesystem::path& file, const std::vector<KeptWrite>& writes) {
    if (writes.empty()) {
        std::error_code failed;
        std::filesystem::remove(file, failed);
        return !failed;
    }
    json list = json::array();
    for (const KeptWrite& write : writes) list.push_back({{"target", write.target}, {"body", write.body}});
    return engine::WritePrivateFile(file, json{{"writes", list}}.dump(-1, ' ', false, json::error_handler_t::replace));
}

}  // namespace cloud
