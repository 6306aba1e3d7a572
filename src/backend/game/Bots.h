// The opponents that stand in wherever no player has left a board, and in the league ranking while players are too few
// to fill it. content/server/bots.yaml says who they are and how hard they try.
#pragma once

#include <filesystem>

#include "backend/Clock.h"
#include "backend/database/Records.h"
#include "backend/game/Board.h"
#include "rules/Dice.h"

namespace backend {

// How far along the player is whom the opponents are for.
struct Standing {
    int rating = rules::startingRating;
    int level = 1;
};

class Bots {
public:
    Bots(const std::filesystem::path& file, const rules::HeadTable& heads);

    // One board for each round, every one by a different bot.
    std::vector<Board> League(Mode mode, Standing standing, rules::Dice& dice) const;

    // Every bot's ranking entry on the day of `now`, under a key that no player's uid can be. Empty when the ranking is
    // left to players.
    StandIns Ranking(Millis now) const;

private:
    struct Tier {
        int rating = 0;
        int classLevel = 1;
        rules::Rarity rarest = rules::Rarity::Normal;
        double firstRoundEffort = 1;
        double finalEffort = 1;
    };

    Board Build(Mode mode, int round, const Tier& tier, rules::Dice& dice) const;
    std::vector<const rules::HeadInfo*> PickDeck(rules::Rarity rarest, rules::Dice& dice) const;
    // Adds to a commander what the player meets.
    Json Summary(Json summary, Standing standing, int round, rules::Dice& dice) const;
    static Json Identity(const std::string& name, std::string_view region,
                         const std::map<std::string, std::vector<std::string>>& emblemParts);

    const rules::HeadTable& heads;
    // What each bot always is, whoever meets it: its name, region and emblem.
    std::vector<Json> commanders;
    std::vector<Tier> tiers;
    std::vector<int> classUpRounds;
    Tier arena;
    // Medals in the ranking: the first name's, the share of that which each next name has, and how far a day moves
    // them.
    int bestMedals = 0;
    double medalRatio = 1;
    double medalWander = 0;
};

}  // namespace backend
