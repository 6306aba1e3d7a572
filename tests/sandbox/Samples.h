// Records in the forms that the game writes them.
#pragma once

#include <nlohmann/json.hpp>

namespace backend::test {

using nlohmann::json;

inline json SampleSummary(const std::string& name = "사령관", int medals = 0) {
    json summary = json::parse(R"({"ID": "", "Level": 1, "Region": "Red", "EmblemData": {
        "IsEmblemSingleColor": false, "EmblemShape": "SpriteShape002", "EmblemIcon": "SpriteIcon007",
        "EmblemSingleColor": "SingleColor000", "EmblemDoubleColor": "DoubleColor007",
        "EmblemBorderColor": "BorderColor018"}})");
    summary["NickName"] = name;
    summary["Medal"] = medals;
    return summary;
}

inline json SampleRankingEntry(int medals) {
    return json::object({{"UserDataMin", SampleSummary("Ranked", medals)}});
}

// The body of battle/result, without its playerId.
inline json SampleResult(const std::string& name, int round, int rating = 480) {
    json board = json::parse(R"({"TIMESTAMP": "1798761600000.12", "MOD": 0, "ID": "", "LC": 0, "WC": 0,
        "DD": {"_1": 100, "_2": 101, "_3": 102, "_4": 103, "_h": 500},
        "PD": [{"PX": 4, "PY": 2, "I": 500, "ML": 1, "CL": 7, "PL": 1},
               {"PX": 1, "PY": 4, "I": 100, "ML": 9, "CL": 15, "PL": 5}]})");
    board["RC"] = round;
    board["MMR"] = static_cast<float>(rating);
    board["USER_DATA_MIN"] = SampleSummary(name);
    return {{"gameMode", 0}, {"isWin", 1}, {"cheat", false}, {"battleData", board}, {"enemyBattleData", "ignored"}};
}

}  // namespace backend::test
