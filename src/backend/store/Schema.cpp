#include <span>

#include "backend/store/Store.h"

namespace backend {
namespace {

// COLLATE "C" is plain byte order, whatever the database's locale.
constexpr Statement firstTables[] = {
    // One row for each record of the JSON tree. `score` and `watched` repeat the parts that rankings and watches need.
    R"(CREATE TABLE records (parent TEXT COLLATE "C" NOT NULL, name TEXT COLLATE "C" NOT NULL, score BIGINT,
                             watched TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (parent, name)))",
    "CREATE INDEX records_by_score ON records (parent, score, name) WHERE score IS NOT NULL",

    // Every call looks up a token and its account; kept within their keys' indexes, they take half the page reads.
    R"(CREATE TABLE accounts (uid TEXT PRIMARY KEY, sign_ins BIGINT NOT NULL DEFAULT 0,
                              sequence BIGINT NOT NULL DEFAULT 0, banned BIGINT NOT NULL DEFAULT 0,
                              ban_reason TEXT NOT NULL DEFAULT '') -- sqlite: WITHOUT ROWID)",
    "CREATE TABLE install_keys (hash TEXT PRIMARY KEY, uid TEXT NOT NULL)",
    R"(CREATE TABLE tokens (hash TEXT PRIMARY KEY, uid TEXT NOT NULL, sign_in BIGINT NOT NULL,
                            used BIGINT NOT NULL) -- sqlite: WITHOUT ROWID)",
    "CREATE INDEX tokens_by_uid ON tokens (uid)",
    "CREATE TABLE logins (name TEXT PRIMARY KEY, password_hash TEXT NOT NULL, uid TEXT)",
    "CREATE TABLE device_keys (hash TEXT PRIMARY KEY, name TEXT NOT NULL)",
    "CREATE TABLE codes (hash TEXT PRIMARY KEY, name TEXT NOT NULL, expires BIGINT NOT NULL)",
    "CREATE INDEX codes_by_name ON codes (name)",

    R"(CREATE TABLE boards (mode BIGINT NOT NULL, round BIGINT NOT NULL, band BIGINT NOT NULL, uid TEXT NOT NULL,
                            serial BIGINT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (mode, round, band, uid)))",
    R"(CREATE TABLE calendars (uid TEXT PRIMARY KEY, history TEXT NOT NULL, last_day BIGINT NOT NULL,
                               request_id TEXT NOT NULL, answer TEXT NOT NULL))",
};

constexpr Statement secondTables[] = {
    // Which of a boss's clears is whose, since each player keeps only their newest.
    R"(CREATE TABLE boss_clears (parent TEXT COLLATE "C" NOT NULL, uid TEXT NOT NULL, name TEXT COLLATE "C" NOT NULL,
                                 PRIMARY KEY (parent, uid)))",
    // A row as large as any record, rewritten to learn whether the store can take writes.
    "CREATE TABLE probe (value TEXT NOT NULL)",
};

constexpr Statement thirdTables[] = {
    // Expired codes are swept whenever any code is issued.
    "CREATE INDEX codes_by_expiry ON codes (expires)",
};

constexpr Statement fourthTables[] = {
    // The last call of each kind that each player made under a request id, with its answer.
    R"(CREATE TABLE answered_requests (uid TEXT NOT NULL, kind TEXT NOT NULL, request_id TEXT NOT NULL,
                                       answer TEXT NOT NULL, PRIMARY KEY (uid, kind)))",
    // The calendar kept its last claim's in its own rows.
    R"(INSERT INTO answered_requests SELECT uid, 'reward/daily/get', request_id, answer FROM calendars
       WHERE request_id <> '')",
    "ALTER TABLE calendars DROP COLUMN request_id",
    "ALTER TABLE calendars DROP COLUMN answer",
};

constexpr Statement fifthTables[] = {
    // A window of each player's latest calls of each kind made under a request id, with their answers, numbered in
    // the order they were answered.
    R"(CREATE TABLE request_answers (uid TEXT NOT NULL, kind TEXT NOT NULL, request_id TEXT NOT NULL,
                                     answer TEXT NOT NULL, serial BIGINT NOT NULL, PRIMARY KEY (uid, kind, request_id)))",
    "INSERT INTO request_answers SELECT uid, kind, request_id, answer, 1 FROM answered_requests",
    "DROP TABLE answered_requests",
};

constexpr Statement sixthTables[] = {
    // The stamp of the write that last changed a player's own record, which a write stamped earlier cannot undo.
    "ALTER TABLE records ADD COLUMN stamp_sign_in BIGINT NOT NULL DEFAULT 0",
    "ALTER TABLE records ADD COLUMN stamp_write BIGINT NOT NULL DEFAULT 0",
};

// What each version adds to the one before. All of an upgrade is one transaction, so a server stopped halfway leaves
// the store as it found it.
constexpr std::span<const Statement> versions[] = {firstTables,  secondTables, thirdTables,
                                                   fourthTables, fifthTables,  sixthTables};
constexpr int schemaVersion = std::size(versions);

}  // namespace

bool CreateSchema(Transaction& transaction) {
    transaction.Lock("schema");
    transaction.Run("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)");
    const auto row = transaction.One("SELECT version FROM schema_version");
    const std::int64_t found = row ? row->Number(0) : 0;
    if (found > schemaVersion) throw std::runtime_error("the store belongs to a later version of Quarnel");
    for (std::int64_t version = found; version < schemaVersion; ++version) {
        for (const Statement& table : versions[version]) transaction.Run(table);
    }
    if (!row) {
        transaction.Run("INSERT INTO schema_version VALUES ($1)", {schemaVersion});
    } else if (found < schemaVersion) {
        transaction.Run("UPDATE schema_version SET version = $1", {schemaVersion});
    }
    return !row;
}

}  // namespace backend
