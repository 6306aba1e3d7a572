// A player with no sense and bad luck, for soaking the game: it taps, drags and types at random while its network comes
// and goes, its device sleeps, restarts and fills up, and the operator signs it out. Every move is a command of the
// driver, so a run can be played again.
#pragma once

#include <map>
#include <optional>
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
    // last restart. Throws too when a start has lost what the end of the run before owed (see MonkeyLedger), also for
    // an account that is not signed in at the end. Answers where it has been, and what that restart changed.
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
    void FreeDevice();

    // At the sign-in choice and over the account popup it knows what it is doing, so that it always knows the password
    // of its account and can sign in there again once the operator has signed it out.
    void SignOut();
    bool SignInMove();
    void SignBackIn();
    void FillAccount();
    void Submit(const std::string& name, const std::string& password, const char* button);
    void Retype(const std::string& field, const std::string& text);
    void FollowAccount();

    void LookAround();
    bool IsStalled() const;
    void CheckRecords();
    void CheckOwed();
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
    double deviceFrees = 0;
    double nextFortune = 0;

    // The logins it has made, all with the same password; the one whose key the device holds, and the one signed in,
    // empty for a guest.
    std::vector<std::string> logins;
    std::string lastFilled;
    std::string deviceKey;
    std::string keyLogin;
    std::string login;
    std::string lastUid;
    // From the operator's sign-out until the game is past a sign-in again: the account to go back to.
    struct Account {
        std::string uid;
        std::string login;
        std::string lastUid;
    };
    std::optional<Account> signedOutOf;
    bool backAtSignIn = false;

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
