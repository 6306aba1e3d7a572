#include "backend/game/AnsweredRequests.h"

#include "backend/accounts/Secrets.h"

namespace backend {

std::optional<std::string> EarlierAnswer(Sql& sql, const Caller& caller, std::string_view kind,
                                         std::string_view requestId) {
    if (requestId.empty()) return std::nullopt;
    const auto row = sql.One("SELECT answer FROM answered_requests WHERE uid = $1 AND kind = $2 AND request_id = $3",
                             {caller.uid, kind, Digest(requestId)});
    if (!row) return std::nullopt;
    return row->Text(0);
}

void RememberAnswer(Transaction& transaction, const Caller& caller, std::string_view kind, std::string_view requestId,
                    std::string_view answer) {
    if (requestId.empty()) return;
    transaction.Run(
        "INSERT INTO answered_requests VALUES ($1, $2, $3, $4) ON CONFLICT (uid, kind) DO UPDATE SET request_id = "
        "excluded.request_id, answer = excluded.answer",
        {caller.uid, kind, Digest(requestId), answer});
}

}  // namespace backend
