// The limits, prices and wages of a league run. The player's board and the bots' boards are built under the same ones.
#pragma once

namespace rules {

inline constexpr int leagueRounds = 11;
// Heads stand on cells 1 to 4 of both axes; x = 4 faces the other side.
inline constexpr int boardSide = 4;
inline constexpr int deckHeads = 4;
inline constexpr int maxPowerLevel = 5;
inline constexpr int maxClassLevel = 15;
inline constexpr int arenaClassLevel = 7;
inline constexpr int maxPlayerLevel = 59;
inline constexpr int startingRating = 490;

inline constexpr int firstRoundGold = 200;
inline constexpr int goldPerRoundPlayed = 300;
inline constexpr int firstHeadPrice = 10;
inline constexpr int headPriceIncrement = 10;

// Paid as the round begins; rounds count from 1.
constexpr int RoundGold(int round) {
    return round == 1 ? firstRoundGold : goldPerRoundPlayed * (round - 1);
}

constexpr int HeadPrice(int headsBought) {
    return firstHeadPrice + headPriceIncrement * headsBought;
}

// What it costs to go from this power level to the next.
constexpr int PowerUpPrice(int powerLevel, bool superHead) {
    return (100 << (powerLevel - 1)) * (superHead ? 6 : 2);
}

}  // namespace rules
