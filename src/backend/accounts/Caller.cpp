/*
 * Turns away banned players and older sign-ins, by flags already held in the caller or, for
 * writes, by the account's row inside the transaction.
 */
#include "backend/accounts/Caller.h"

#include "backend/Refusal.h"
#include "backend/store/Store.h"

namespace backend {

void Caller::RequireNewest() const {
    if (!newest) throw Refusal(Status::SignedInElsewhere, "signed in elsewhere");
}

void Caller::RequireNotBanned() const {
    if (banned) throw Refusal(Status::Forbidden, "the account is banned");
}

void Caller::AdmitWrite(Transaction& transaction, std::optional<std::int64_t> sequence) const {
    // With 7 stored, 7 and 8 pass while 6 matches no row; without a sequence the stored one stays
    // and refuses nothing.
    if (transaction.Change("UPDATE accounts SET sequence = coalesce($3, sequence) "
                           "WHERE uid = $1 AND sign_ins = $2 AND banned = 0 AND sequence <= coalesce($3, sequence)",
                           {uid, signIn, sequence})) {
        return;
    }
    const Row account = transaction.One("SELECT banned, sign_ins FROM accounts WHERE uid = $1", {uid}).value();
    if (account.Number(0)) throw Refusal(Status::Forbidden, "the account is banned");
    if (account.Number(1) != signIn) throw Refusal(Status::SignedInElsewhere, "signed in elsewhere");
    // The ban and the sign-in are ruled out by now, which leaves the sequence.
    throw Refusal(Status::Conflict, "a later write has already arrived");
}

}  // namespace backend
