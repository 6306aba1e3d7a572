// The opponents that stand in wherever no player has left a board. content/server/bots.yaml says who they are and how
// hard they try.
#pragma once

#include <filesystem>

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
    Json Summary(const std::string& name, Standing standing, int round, rules::Dice& dice) const;

    const rules::HeadTable& heads;
    std::vector<std::string> names;
    std::map<std::string, std::vector<std::string>> emblemParts;
    std::vector<Tier> tiers;
    std::vector<int> classUpRounds;
    Tier arena;
};

}  // namespace backend
