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

    // One board for each round, every one by a different bot. Where bots stand in the ranking, each comes with its
    // medals and level of the day of `now`; otherwise with some near the player's own.
    std::vector<Board> League(Mode mode, Standing standing, Millis now, rules::Dice& dice) const;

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
    // The commander at `commander` in the list of names, as the player meets them.
    Json Summary(std::size_t commander, Standing standing, int round, Millis now, rules::Dice& dice) const;
    // The commander at `commander` in the list of names, with the medals and level of the day of `now`.
    Json OnTheDay(std::size_t commander, Millis now) const;
    static Json Identity(const std::string& name, std::string_view region,
                         const std::map<std::string, std::vector<std::string>>& emblemParts);

    const rules::HeadTable& heads;
    // What each bot always is, whoever meets it: its name, region and emblem.
    std::vector<Json> commanders;
    std::vector<Tier> tiers;
    std::vector<int> classUpRounds;
    Tier arena;
    // Each name's medals in the ranking before a day moves them, by up to `medalWander` of them. Empty when the
    // ranking is left to players.
    std::vector<int> usualMedals;
    double medalWander = 0;
};

}  // namespace backend
