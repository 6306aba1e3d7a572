#include "backend/accounts/Accounts.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/Refusal.h"
#include "backend/Text.h"
#include "backend/accounts/Secrets.h"
#include "backend/database/Watches.h"

namespace backend {
namespace {

constexpr Millis codeLife = minute;
constexpr Millis tokenLife = 30 * day;
// Older tokens are kept so that their devices can be told why they may no longer write.
constexpr int tokensKept = 32;
constexpr std::size_t maxSecretBytes = 256;
// Guessing is held to some 90 checks of one login in ten minutes, at which all pairs of small letters fall in an hour.
constexpr std::size_t minPasswordCharacters = 8;
// Seconds: room comes back only as the operator makes it.
constexpr int roomWait = 600;
// An answer that tells that a name is taken, or that none has it, costs an address so many of its password tries that
// it learns no more names in a period than it may get one login's password wrong.
constexpr int triesToLearnAName = 3;

// Of UTF-8 text: every byte but those that continue a character.
std::size_t Characters(std::string_view text) {
    return std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; });
}

void Bind(Transaction& transaction, const std::string& name, const std::string& uid) {
    transaction.Run("UPDATE logins SET uid = $2 WHERE name = $1", {name, uid});
}

}  // namespace

void EndSignIns(Transaction& transaction, const std::string& uid, Ending ending) {
    if (ending == Ending::SignOut) {
        transaction.Run("DELETE FROM tokens WHERE uid = $1", {uid});
        transaction.Run("DELETE FROM device_keys WHERE name IN (SELECT name FROM logins WHERE uid = $1)", {uid});
    } else {
        transaction.Run(
            "DELETE FROM tokens WHERE uid = $1 AND sign_in < (SELECT sign_ins FROM accounts WHERE uid = $1)", {uid});
    }
    transaction.Run("DELETE FROM codes WHERE name IN (SELECT name FROM logins WHERE uid = $1)", {uid});
    EndWatches(transaction, uid);
}

// A guest that has been given a login belongs to whoever knows its password, so its install key no longer opens it:
// the device that made it may be shared, and its sign-in has been forgotten, or ended by an operator. A player who
// chose to play as a guest gets a new guest for that key; a game that signs in by itself as the guest it had is told
// to ask for the login instead, so that nobody finds their progress gone for want of a password.
Json Accounts::SignInAnonymously(const Json& body, const std::string& origin) {
    const std::string key = Digest(TextField(body, "installKey", 32, maxSecretBytes));
    const bool newGuestIfLinked = FlagField(body, "newGuestIfLinked");
    const Millis now = clock();
    Json answer;
    store.Write([&](Transaction& transaction) {
        transaction.Lock(key);
        const auto known = transaction.One(
            "SELECT uid, (SELECT COUNT(*) FROM logins WHERE logins.uid = install_keys.uid) FROM install_keys "
            "WHERE hash = $1",
            {key});
        const bool linked = known && known->Number(1) != 0;
        if (linked && !newGuestIfLinked) throw Refusal(Status::Conflict, "this guest has a login now; sign in with it");
        std::string uid;
        if (known && !linked) {
            uid = known->Text(0);
        } else {
            SpendSignUp(origin, now);
            uid = NewAccount(transaction);
            transaction.Run("INSERT INTO install_keys VALUES ($1, $2) ON CONFLICT (hash) DO UPDATE SET uid = $2",
                            {key, uid});
        }
        answer = NewToken(transaction, uid, now);
    });
    return answer;
}

Json Accounts::IssueCode(const Json& body, const std::string& origin) {
    if (body.contains("deviceKey")) return CodeForDevice(TextField(body, "deviceKey", 1, maxSecretBytes), origin);
    return CodeForPassword(body, origin);
}

Json Accounts::CodeForDevice(const std::string& deviceKey, const std::string& origin) {
    const Millis now = clock();
    Json answer;
    store.Write([&](Transaction& transaction) {
        const auto device = transaction.One("SELECT name FROM device_keys WHERE hash = $1", {Digest(deviceKey)});
        if (!device) throw Refusal(Status::Unauthorized, "unknown device key");
        answer = NewCode(transaction, device->Text(0), deviceKey, origin, now);
    });
    return answer;
}

Json Accounts::CodeForPassword(const Json& body, const std::string& origin) {
    const std::string name = LowerCase(TextField(body, "name", 1, 96));
    const std::string& password = TextField(body, "password", 1, maxSecretBytes);
    const bool create = FlagField(body, "create");
    // Older logins may be shorter, and still sign in.
    if (create && Characters(password) < minPasswordCharacters) {
        throw Refusal(Status::Malformed, fmt::format("a password needs {} characters or more", minPasswordCharacters));
    }
    const Millis now = clock();
    const bool limited = !origin.empty();
    // Spent before the work, so that tries under way together cannot pass the allowance, and given back for a try that
    // the server never got to check.
    if (limited) passwordsByOrigin.Spend(origin, now);
    const auto unchecked = [&] {
        if (limited) passwordsByOrigin.GiveBack(origin, now);
    };
    std::optional<Row> login;
    try {
        store.Read([&](Sql& sql) { login = sql.One("SELECT password_hash FROM logins WHERE name = $1", {name}); });
    } catch (...) {
        unchecked();
        throw;
    }

    // Hashing is slow, so it is done before the transaction, and never for a try that cannot succeed.
    HashingFor hashing{NetworkOf(origin), name};
    std::string newHash;
    const auto learnt = [&] {
        if (limited) passwordsByOrigin.Charge(origin, now, triesToLearnAName - 1);
    };
    if (create) {
        if (login) {
            learnt();
            throw Refusal(Status::Conflict, "that name is taken");
        }
        SpendSignUp(origin, now);
        try {
            newHash = HashPassword(password, hashing);
        } catch (...) {
            unchecked();
            if (limited) signUps.GiveBack(origin, now);
            throw;
        }
    } else {
        if (!login) {
            learnt();
            throw Refusal(Status::Unauthorized, "wrong name or password");
        }
        if (limited) {
            // A login that may have no code now costs no hash.
            codesByLogin.Check(name, now);
            hashing.erred = wrongPasswords.Admit(name, origin, now);
        }
        bool right = false;
        try {
            right = PasswordMatches(login->Text(0), password, hashing);
        } catch (...) {
            unchecked();
            if (limited) wrongPasswords.Withdraw(name, origin, now);
            throw;
        }
        if (limited) wrongPasswords.Checked(name, origin, now, right);
        if (!right) throw Refusal(Status::Unauthorized, "wrong name or password");
    }

    const std::string deviceKey = NewSecret();
    Json answer;
    store.Write([&](Transaction& transaction) {
        if (create &&
            !transaction.Change("INSERT INTO logins VALUES ($1, $2, NULL) ON CONFLICT DO NOTHING", {name, newHash})) {
            throw Refusal(Status::Conflict, "that name is taken");
        }
        transaction.Run("INSERT INTO device_keys VALUES ($1, $2)", {Digest(deviceKey), name});
        answer = NewCode(transaction, name, deviceKey, origin, now);
    });
    return answer;
}

Json Accounts::SignInWithCode(const Json& body) {
    const std::string& code = TextField(body, "code", 1, maxSecretBytes);
    const Millis now = clock();
    Json answer;
    store.Write([&](Transaction& transaction) {
        Login login = RedeemCode(transaction, code, now);
        if (login.uid.empty()) {
            login.uid = NewAccount(transaction);
            Bind(transaction, login.name, login.uid);
        }
        answer = NewToken(transaction, login.uid, now);
    });
    return answer;
}

void Accounts::Link(const Caller& caller, const Json& body) {
    const std::string& code = TextField(body, "code", 1, maxSecretBytes);
    const Millis now = clock();
    store.Write([&](Transaction& transaction) {
        const Login login = RedeemCode(transaction, code, now);
        caller.AdmitWrite(transaction);
        if (!login.uid.empty() && login.uid != caller.uid) {
            throw Refusal(Status::Conflict, "that name belongs to another account");
        }
        Bind(transaction, login.name, caller.uid);
    });
}

Caller Accounts::Authenticate(const Request& request) {
    constexpr std::string_view scheme = "bearer ";
    const std::string_view header = request.Header("Authorization");
    if (LowerCase(header.substr(0, scheme.size())) != scheme) throw Refusal(Status::Unauthorized, "sign in first");

    const std::string hash = Digest(header.substr(scheme.size()));
    std::optional<Row> token;
    store.Read([&](Sql& sql) {
        token = sql.One(
            "SELECT uid, sign_in, ban_reason, used, banned, sign_ins FROM tokens JOIN accounts USING (uid) "
            "WHERE hash = $1",
            {hash});
    });
    const Millis now = clock();
    if (!token || now - token->Number(3) > tokenLife) throw Refusal(Status::Unauthorized, "the token is not valid");

    if (now - token->Number(3) > hour) {
        try {
            store.Write([&](Sql& sql) { sql.Run("UPDATE tokens SET used = $2 WHERE hash = $1", {hash, now}); });
        } catch (const StoreUnavailable&) {
            // A full disk need not stop players from reading.
        }
    }
    return {.uid = token->Text(0),
            .signIn = token->Number(1),
            .banReason = token->Text(2),
            .banned = token->Number(4) != 0,
            .newest = token->Number(5) == token->Number(1)};
}

void Accounts::EndSignIns(const std::string& uid) {
    store.Write([&](Transaction& transaction) {
        if (!transaction.One("SELECT uid FROM accounts WHERE uid = $1", {uid}))
            throw Refusal(Status::NotFound, "there is no such player");
        backend::EndSignIns(transaction, uid, Ending::SignOut);
    });
}

void Accounts::SpendSignUp(const std::string& origin, Millis now) {
    // What runs out for everyone is the store's room, and the players who have saved come first.
    if (const auto room = store.Room(); signUpRoom > 0 && room && *room < signUpRoom) {
        throw Refusal(Status::Unavailable, "the server has no room for new players now", roomWait);
    }
    if (!origin.empty()) signUps.Spend(origin, now);
}

Json Accounts::NewCode(Transaction& transaction, const std::string& name, const std::string& deviceKey,
                       const std::string& origin, Millis now) {
    if (!origin.empty()) codesByLogin.Spend(name, now);
    const std::string code = NewSecret();
    transaction.Run("DELETE FROM codes WHERE expires < $1", {now});
    transaction.Run("INSERT INTO codes VALUES ($1, $2, $3)", {Digest(code), name, now + codeLife});
    return {{"code", code}, {"deviceKey", deviceKey}};
}

Accounts::Login Accounts::RedeemCode(Transaction& transaction, const std::string& code, Millis now) {
    const auto redeemed =
        transaction.One("DELETE FROM codes WHERE hash = $1 AND expires >= $2 RETURNING name", {Digest(code), now});
    if (!redeemed) throw Refusal(Status::Unauthorized, "the code is not valid");
    const std::string& name = redeemed->Text(0);
    transaction.Lock("login " + name);
    return {name, transaction.One("SELECT uid FROM logins WHERE name = $1", {name}).value().Text(0)};
}

std::string Accounts::NewAccount(Transaction& transaction) {
    rules::Dice dice = rolls.Take();
    // A seeded backend that is started again draws the same ids.
    for (;;) {
        const std::uint64_t high = dice.Next();
        const std::string uid = fmt::format("u{:016x}{:011x}", high, dice.Next() >> 20);
        if (transaction.Change("INSERT INTO accounts (uid) VALUES ($1) ON CONFLICT DO NOTHING", {uid})) return uid;
    }
}

Json Accounts::NewToken(Transaction& transaction, const std::string& uid, Millis now) {
    const auto account = transaction.One(
        "UPDATE accounts SET sign_ins = sign_ins + 1, sequence = 0 WHERE uid = $1 RETURNING sign_ins", {uid});
    const std::int64_t signIn = account.value().Number(0);
    const std::string token = NewSecret();
    transaction.Run("DELETE FROM tokens WHERE uid = $1 AND sign_in <= $2", {uid, signIn - tokensKept});
    transaction.Run("INSERT INTO tokens VALUES ($1, $2, $3, $4)", {Digest(token), uid, signIn, now});
    // The ordinal orders the writes of the account, as the device stamps them.
    return {{"uid", uid}, {"token", token}, {"signIn", signIn}};
}

}  // namespace backend
