#include "backend/store/Store.h"

namespace backend {
namespace {

constexpr int schemaVersion = 1;

// COLLATE "C" is plain byte order, whatever the database's locale.
constexpr Statement tables[] = {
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

}  // namespace

bool CreateSchema(Transaction& transaction) {
    transaction.Lock("schema");
    transaction.Run("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)");
    if (const auto row = transaction.One("SELECT version FROM schema_version")) {
        if (row->Number(0) != schemaVersion)
            throw std::runtime_error("the store belongs to another version of Quarnel");
        return false;
    }
    for (const Statement& table : tables) transaction.Run(table);
    transaction.Run("INSERT INTO schema_version VALUES ($1)", {schemaVersion});
    return true;
}

}  // namespace backend
