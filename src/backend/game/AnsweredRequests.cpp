/*
 * Keeps answers by player, kind of call and digest of the request id, numbered by a serial that
 * shows their age. Looking one up changes nothing; storing one also trims the window. A call with
 * an empty id bypasses the table both ways.
 */
#include "backend/game/AnsweredRequests.h"

#include "backend/accounts/Secrets.h"

namespace backend {

std::optional<std::string> EarlierAnswer(Sql& sql, const Caller& caller, std::string_view kind,
                                         std::string_view requestId) {
    if (requestId.empty()) return std::nullopt;
    const auto row = sql.One("SELECT answer FROM request_answers WHERE uid = $1 AND kind = $2 AND request_id = $3",
                             {caller.uid, kind, Digest(requestId)});
    if (!row) return std::nullopt;
    return row->Text(0);
}

void RememberAnswer(Transaction& transaction, const Caller& caller, std::string_view kind, std::string_view requestId,
                    std::string_view answer) {
    if (requestId.empty()) return;
    // The caller's write has locked the account, so no other call of the player takes the same serial.
    const std::int64_t serial =
        transaction
            .One("SELECT coalesce(max(serial), 0) + 1 FROM request_answers WHERE uid = $1 AND kind = $2",
                 {caller.uid, kind})
            ->Number(0);
    // On a conflict the stored answer stays as it was.
    transaction.Run("INSERT INTO request_answers VALUES ($1, $2, $3, $4, $5) ON CONFLICT DO NOTHING",
                    {caller.uid, kind, Digest(requestId), answer, serial});
    // The new serial counts as one of the window: at serial 40, those up to 8 go and the 32 from 9
    // to 40 stay.
    transaction.Run("DELETE FROM request_answers WHERE uid = $1 AND kind = $2 AND serial <= $3",
                    {caller.uid, kind, serial - answersKeptPerKind});
}

}  // namespace backend
