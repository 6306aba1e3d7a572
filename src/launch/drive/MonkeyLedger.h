// What each account is owed when a run ends, as the monkey judges a kill or a restart: every save of the player's
// record that the store acknowledged or that the device kept in its file, which the next start must not lose. A save
// that memory alone held, on a full device, may be lost with the run; and so may a stamped one that the store has
// passed, by taking it or a later stamped save of the record, as the store refuses it then. The driver tells it of
// every answer that the store gives and shows it the file before every command, which is before every change of the
// device's room.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cloud/KeptWrites.h"
#include "cloud/Transport.h"

namespace backend {
class Backend;
}

namespace launch {

class MonkeyLedger {
public:
    // The store took or refused the call, whether or not the game heard of it.
    void Answered(const cloud::Request& request, const cloud::Response& response);
    // What the device's file holds now.
    void Kept(const std::vector<cloud::KeptWrite>& file);
    // Each account is owed its stored record with every kept save that has not been stored, refused or replaced by
    // a stored one since: those that were ever in the file, also when the file has since lost them.
    void RunEnded(backend::Backend& store, const std::string& how);

    // Whether the end of a run left that account something owed that no read record has shown since.
    bool Owes(const std::string& uid) const;
    // Throws when the account's record, as the boot read it, has lost what the last end of a run owed it. `record`
    // is in its stored form.
    void CheckRead(const std::string& uid, const nlohmann::json& record);
    // For the accounts other than `signedIn` that are owed something: throws when the store, with the saves that still
    // wait for them in the file, has lost it.
    void CheckWaiting(backend::Backend& store, const std::vector<cloud::KeptWrite>& file, const std::string& signedIn);

private:
    // A save of a node of an account's record.
    struct Save {
        std::string target;
        std::string body;
        std::vector<std::string> keys;
        cloud::WriteStamp stamp;

        bool IsWithin(const Save& outer) const;
        bool IsPassedBy(const cloud::WriteStamp& stored) const;
    };
    struct Owed {
        nlohmann::json record;
        std::string when;
    };

    static nlohmann::json StoredWith(backend::Backend& store, const std::string& uid, const std::vector<Save>& saves);
    static void ThrowAtLosses(const Owed& owed, const nlohmann::json& record, const std::string& what);

    // By account, oldest first.
    std::map<std::string, std::vector<Save>> unstored;
    // By account, the latest stamp of a save of its record that the store took.
    std::map<std::string, cloud::WriteStamp> storedUpTo;
    std::vector<cloud::KeptWrite> lastFile;
    std::map<std::string, Owed> owed;
    int runsEnded = 0;
};

}  // namespace launch
