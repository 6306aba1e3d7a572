// Who is who. An account is reached by a device's install key, or by a login (a name and a password) linked to it;
// either way the player ends up with a token.
#pragma once

#include "backend/Clock.h"
#include "backend/Json.h"
#include "backend/Rolls.h"
#include "backend/accounts/Caller.h"
#include "backend/accounts/Limits.h"
#include "backend/accounts/SignUps.h"
#include "backend/store/Store.h"

namespace backend {

// A ban leaves the newest sign-in, so that the game can still read the record and show why; an operator's sign-out
// ends every one, and the device keys too, so that a device needs its password to sign in again.
enum class Ending { Ban, SignOut };
// Everything that ends a player's sign-ins goes through here. Codes that were issued and not yet used end too, and so
// do the player's watches.
void EndSignIns(Transaction& transaction, const std::string& uid, Ending ending);

class Accounts {
public:
    // Sign-ups wait while the store has less than `signUpRoom` bytes left to grow by.
    Accounts(Store& store, const Clock& clock, Rolls& rolls, std::uintmax_t signUpRoom)
        : store(store), clock(clock), rolls(rolls), signUpRoom(signUpRoom) {}

    Json SignInAnonymously(const Json& body, const std::string& origin);
    // Proof of a login, good once and for a minute, to sign in or to link with.
    Json IssueCode(const Json& body, const std::string& origin);
    Json SignInWithCode(const Json& body);
    void Link(const Caller& caller, const Json& body);

    Caller Authenticate(const Request& request);
    // For an operator: every device of the account has to sign in again, and one that used a login needs its
    // password for that.
    void EndSignIns(const std::string& uid);

private:
    struct Login {
        std::string name;
        // Empty until the login is first used.
        std::string uid;
    };

    Json CodeForDevice(const std::string& deviceKey, const std::string& origin);
    Json CodeForPassword(const Json& body, const std::string& origin);
    // Sweeps away every code that has expired, whoever's.
    // Anonymous accounts and new logins alike.
    void SpendSignUp(const std::string& origin, Millis now);
    Json NewCode(Transaction& transaction, const std::string& name, const std::string& deviceKey,
                 const std::string& origin, Millis now);
    Login RedeemCode(Transaction& transaction, const std::string& code, Millis now);
    std::string NewAccount(Transaction& transaction);
    Json NewToken(Transaction& transaction, const std::string& uid, Millis now);

    Store& store;
    const Clock& clock;
    Rolls& rolls;
    const std::uintmax_t signUpRoom;
    SignUps signUps;
    RateLimit passwordsByOrigin{30, 10 * minute};
    // A game asks for one when it starts or links a login.
    RateLimit codesByLogin{30, hour};
    PasswordGuesses wrongPasswords;
};

}  // namespace backend
