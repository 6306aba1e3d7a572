// One side of one round, as a player records it and as another meets it.
#pragma once

#include <array>

#include "backend/Json.h"
#include "rules/Battle.h"
#include "rules/HeadTable.h"

namespace backend {

// The modes that are fought against boards; boss stages have formations of their own.
enum class Mode { Normal, Tween, Buff, Arena };
Mode ModeField(const Json& object, std::string_view key);

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

struct Board {
    struct Unit {
        Cell cell;
        int head = 0;
        int mergeLevel = 1;
        int classLevel = 1;
        int powerLevel = 1;
    };
    struct Buff {
        Cell cell;
        int kind = 0;
    };
    static constexpr int buffKinds = 3;

    // Refuses whatever no game could have made, since other players' games use it as it is.
    static Board Read(const Json& json, const rules::HeadTable& heads, const std::string& uid);
    Json ToJson() const;

    Mode mode = Mode::Normal;
    int round = 1;
    int rating = 0;
    std::int64_t time = 0;
    // Never an account's id. Empty for a bot.
    std::string id;
    Json summary;
    int leader = 0;
    std::array<int, rules::deckHeads> deck{};
    std::vector<Unit> units;
    std::vector<Buff> buffs;
};

}  // namespace backend
