// A player with no sense and bad luck, for soaking the game: it taps, drags and types at random while its network comes
// and goes and its device sleeps and restarts. Every move is a command of the driver, so a run can be played again.
#pragma once

#include <map>
#include <random>
#include <set>

#include "launch/drive/Driver.h"

namespace launch {

class Monkey {
public:
    // Each move is written to `script`, if there is one, before it is made.
    Monkey(Driver& driver, unsigned seed, std::ostream* script) : driver(driver), dice(seed), script(script) {}

    // Throws at a fault, a dead end, a negative balance, a stored record that cannot be read, or one that is not what
    // the game holds: at home with nothing left to send, and at the end, once the lobby's views are closed, and after a
    // last restart. Answers where it has been, and what that restart changed.
    Json Play(double seconds);

private:
    void Move();
    void Fidget();
    void TapButton();
    void TypeProperName();
    bool PlayBattle();
    void Misfortune();
    void ChangeFortune();
    void MendNetwork();

    void LookAround();
    bool IsStalled() const;
    void CheckRecords();
    std::string CheckNothingIsLost();
    void CloseViews();
    void Settle();

    void Do(const std::string& command);
    bool Chance(double probability);
    int Below(size_t limit);
    std::string OneOf(std::initializer_list<const char*> choices);
    std::string Anywhere();

    Driver& driver;
    // Its own, so that the game's random numbers are the same when the script is played.
    std::mt19937 dice;
    std::ostream* script;

    // Seconds played, and the moments on that clock.
    double now = 0;
    double lastHeadway = 0;
    double lastLoaded = 0;
    double networkMends = 0;
    double nextFortune = 0;

    std::string place;
    bool atHome = false;
    // Going round in circles is no headway: only the home screen is, or a place not seen since.
    std::set<std::string> placesSinceHome;
    std::pair<long, std::string> longestStall;
    std::set<std::string> visited;
    std::map<std::string, int> tapsOnButton;
    std::map<std::string, int> moves;
};

}  // namespace launch
