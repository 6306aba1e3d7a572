/*
 * Copies a player's summary field by field into a new object, so that fields the game added on its
 * own go no further. The owner and the region are judged before the copy is begun, and the nested
 * emblem has a helper of its own. Board::Read passes each recorded board's summary through here.
 */
#include "backend/database/Summary.h"

#include <algorithm>
#include <climits>

#include "backend/Refusal.h"
#include "rules/Battle.h"

namespace backend {
namespace {

constexpr std::size_t maxTextBytes = 64;

Json CheckedEmblem(const Json& emblem) {
    Field(emblem, "IsEmblemSingleColor");
    Json checked{{"IsEmblemSingleColor", FlagField(emblem, "IsEmblemSingleColor")}};
    for (const char* part :
         {"EmblemShape", "EmblemIcon", "EmblemSingleColor", "EmblemDoubleColor", "EmblemBorderColor"}) {
        checked[part] = TextField(emblem, part, 0, maxTextBytes);
    }
    return checked;
}

}  // namespace

Json CheckedSummary(const Json& summary, const std::string& uid) {
    const std::string& id = TextField(summary, "ID", 0, maxTextBytes);
    // An empty id passes for every caller and stays empty in the copy; Board::ToJson later writes
    // the board's own id over it.
    if (!id.empty() && id != uid) throw Refusal(Status::Malformed, "\"ID\" must be empty or your own");
    const std::string& region = TextField(summary, "Region", 0, maxTextBytes);
    if (std::ranges::count(regionNames, region) == 0) throw Refusal(Status::Malformed, "\"Region\" names no region");

    Json checked{{"ID", id}, {"Region", region}};
    checked["Level"] = IntField(summary, "Level", 1, rules::maxPlayerLevel);
    checked["NickName"] = TextField(summary, "NickName", 0, maxTextBytes);
    checked["Medal"] = IntField(summary, "Medal", 0, INT_MAX);
    checked["EmblemData"] = CheckedEmblem(Field(summary, "EmblemData"));
    return checked;
}

}  // namespace backend
