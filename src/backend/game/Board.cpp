/*
 * Reads a board from a game's JSON, checking heads, cells and levels on the way, and writes one
 * out under the same keys. The two are not mirror images: reading leaves the time and the id at
 * their defaults, while writing adds both, along with two counts that are always zero.
 */
#include "backend/game/Board.h"

#include <algorithm>
#include <climits>

#include "backend/Refusal.h"
#include "backend/database/Summary.h"

namespace backend {
namespace {

// The wildcard head merges without limit, but each level doubles the heads that must be bought for it.
constexpr int maxMergeLevel = 32;
// Indexed by deck slot in both directions, so there must be one for each of rules::deckHeads.
constexpr const char* deckKeys[] = {"_1", "_2", "_3", "_4"};

int HeadField(const Json& object, std::string_view key, const rules::HeadTable& heads) {
    const int index = IntField(object, key, 0, INT_MAX);
    if (!heads.Find(index)) throw Refusal(Status::Malformed, "there is no head " + std::to_string(index));
    return index;
}

// Compares the cell with the entries read so far, so the caller must add each one before reading
// the next. Units and buffs are separate lists: a unit may stand on a buff's cell.
template <class Entry>
Cell FreeCell(const Json& json, const std::vector<Entry>& earlier) {
    const Cell cell{IntField(json, "PX", 1, rules::boardSide), IntField(json, "PY", 1, rules::boardSide)};
    if (std::ranges::count(earlier, cell, &Entry::cell)) throw Refusal(Status::Malformed, "a cell occurs twice");
    return cell;
}

}  // namespace

// The cast holds because Arena is the last of the modes and they count up from zero; a mode added
// after it would be out of range until the limit here moves.
Mode ModeField(const Json& object, std::string_view key) {
    return static_cast<Mode>(IntField(object, key, 0, static_cast<int>(Mode::Arena)));
}

Board Board::Read(const Json& json, const rules::HeadTable& heads, const std::string& uid) {
    Board board;
    board.mode = ModeField(json, "MOD");
    board.round = IntField(json, "RC", 1, rules::leagueRounds);
    board.rating = IntField(json, "MMR", 0, INT_MAX);
    board.summary = CheckedSummary(Field(json, "USER_DATA_MIN"), uid);

    const Json& deck = Field(json, "DD");
    board.leader = HeadField(deck, "_h", heads);
    for (int slot = 0; slot < rules::deckHeads; ++slot) board.deck[slot] = HeadField(deck, deckKeys[slot], heads);

    for (const Json& unit : ArrayField(json, "PD", rules::boardSide * rules::boardSide)) {
        board.units.push_back({.cell = FreeCell(unit, board.units),
                               .head = HeadField(unit, "I", heads),
                               .mergeLevel = IntField(unit, "ML", 1, maxMergeLevel),
                               .classLevel = IntField(unit, "CL", 1, rules::maxClassLevel),
                               .powerLevel = IntField(unit, "PL", 1, rules::maxPowerLevel)});
    }
    // In the other modes "BPD" is ignored even if it is sent, and ToJson leaves it out.
    if (board.mode == Mode::Buff) {
        for (const Json& buff : ArrayField(json, "BPD", buffKinds)) {
            board.buffs.push_back({FreeCell(buff, board.buffs), IntField(buff, "BS", 0, buffKinds - 1)});
        }
    }
    return board;
}

Json Board::ToJson() const {
    Json json = Json::object();
    json["TIMESTAMP"] = std::to_string(time);
    json["RC"] = round;
    json["MOD"] = static_cast<int>(mode);
    json["MMR"] = rating;
    json["ID"] = id;
    json["WC"] = 0;
    json["LC"] = 0;
    json["USER_DATA_MIN"] = summary;
    // Replaces the id inside the summary, which may be the player's uid, so that the board goes
    // out under its own id alone.
    json["USER_DATA_MIN"]["ID"] = id;
    json["DD"]["_h"] = leader;
    for (int slot = 0; slot < rules::deckHeads; ++slot) json["DD"][deckKeys[slot]] = deck[slot];

    // The reference points into the list and lasts only until the next entry is added, so each
    // entry is filled at once.
    const auto append = [](Json& list, Cell cell) -> Json& {
        Json& entry = list.emplace_back();
        entry["PX"] = cell.x;
        entry["PY"] = cell.y;
        return entry;
    };
    // Made an array before the loop, so that a board without units gives [] and not null.
    Json& placed = json["PD"] = Json::array();
    for (const Unit& unit : units) {
        Json& entry = append(placed, unit.cell);
        entry["I"] = unit.head;
        entry["ML"] = unit.mergeLevel;
        entry["CL"] = unit.classLevel;
        entry["PL"] = unit.powerLevel;
    }
    if (mode == Mode::Buff) {
        Json& cells = json["BPD"] = Json::array();
        for (const Buff& buff : buffs) append(cells, buff.cell)["BS"] = buff.kind;
    }
    return json;
}

}  // namespace backend
