// Signing in. An account belongs to this installation, or to a name and password, which stand in for a phone's game
// services: those give a one-time code that signs in, or links the name to the account that is signed in.
#pragma once

#include <functional>
#include <string>

#include "cloud/KeptWrites.h"
#include "cloud/Transport.h"

namespace cloud {

class Client;

class Accounts {
public:
    // The second argument is the account's id, or for the game services the code; it is empty after a failure.
    // Unauthorized means a wrong name, password or code, and Conflict a name that belongs to another account, or a
    // guest that has a login.
    using Done = std::function<void(const Response& response, const std::string& result)>;
    // The device's setting that holds its key.
    static constexpr const char* deviceKeySetting = "GameServicesDeviceKey";

    explicit Accounts(Client& client) : client(client) {}

    // The installation's guest, as long as no login has been linked to it. After that its name and password alone open
    // it: the player who chooses to play as a guest then gets a new guest (`newGuestIfLinked`), and a sign-in without
    // that choice is answered Conflict.
    void SignInAnonymously(bool newGuestIfLinked, Done done);
    void SignInWithCode(const std::string& code, Done done);
    void Link(const std::string& code, Transport::OnResponse done);
    bool IsSignedIn() const { return !token.empty(); }
    // The signed-in account's id; empty before the first sign-in.
    const std::string& Uid() const { return uid; }

    // On success the device keeps a key, never the password, and can from then on ask without either.
    void Authenticate(const std::string& name, const std::string& password, bool create, Done done);
    void AuthenticateAgain(Done done);
    static void SignOutOfGameServices();

private:
    friend class Client;
    void SignIn(std::string path, std::string body, Done done);
    void AskForCode(std::string body, Done done);
    // The next write's place among the account's writes; none from a backend that does not number its sign-ins.
    WriteStamp NextStamp();
    // Before any write of this sign-in.
    WriteStamp FirstStamp() const { return {signIn, 0}; }

    Client& client;
    std::string token;
    std::string uid;
    // The backend's ordinal of this sign-in among the account's, and the writes stamped under it.
    std::int64_t signIn = 0;
    std::int64_t writesStamped = 0;
};

}  // namespace cloud
