// Where the backend keeps everything. Callers speak the SQL that SQLite and PostgreSQL have in common; a driver
// supplies connections, transactions and word of changes.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace backend {

// The disk is full, the database is away, or the like. A later try may succeed.
struct StoreUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Param = std::variant<std::optional<std::int64_t>, std::string_view>;
using Params = std::initializer_list<Param>;

struct Row {
    // NULL reads as empty text and as 0.
    std::vector<std::string> columns;

    const std::string& Text(std::size_t column) const { return columns.at(column); }
    std::int64_t Number(std::size_t column) const { return Text(column).empty() ? 0 : std::stoll(Text(column)); }
};

// A statement's text is fixed when the program is compiled; whatever varies goes in as $1, $2 and so on. What
// follows "-- sqlite:" is part of the statement for SQLite, and a comment to PostgreSQL.
struct Statement {
    consteval Statement(const char* text) : text(text) {}

    const char* text;
};

class Sql {
public:
    virtual ~Sql() = default;

    virtual std::vector<Row> Run(Statement statement, Params params = {}) = 0;
    std::optional<Row> One(Statement statement, Params params = {});
};

class Transaction : public Sql {
public:
    // Runs an INSERT, UPDATE or DELETE, and says whether it touched any row.
    virtual bool Change(Statement statement, Params params) = 0;
    // Keeps every other transaction that locks this name waiting until this one ends.
    virtual void Lock(std::string_view name) = 0;
    // Once this commits, every server on the store hears of the topic.
    virtual void Announce(std::string topic) = 0;
};

class Store {
public:
    // An empty topic means that anything may have changed.
    using Subscriber = std::function<void(const std::string& topic)>;

    virtual ~Store() = default;

    virtual void Read(const std::function<void(Sql&)>& work) = 0;
    // Returns once the work is on disk. If it throws, it has changed nothing. It may run on another thread.
    void Write(const std::function<void(Transaction&)>& work);

    // False while writes fail for want of the store, as on a full disk, even though reads may still succeed. After a
    // failure it tries a write of its own to find out whether they have come back.
    bool TakesWrites();

    // The bytes that the store may still grow by, where it can tell.
    virtual std::optional<std::uintmax_t> Room() { return {}; }

    // Replaces the subscriber, after any call to the old one has ended.
    void Subscribe(Subscriber next);

protected:
    virtual void Commit(const std::function<void(Transaction&)>& work) = 0;
    // False when the subscriber could not read the store, and so has yet to catch up.
    bool Publish(const std::string& topic);

private:
    std::atomic<bool> writesFailing = false;
    std::shared_mutex subscriberMutex;
    Subscriber subscriber;
};

std::unique_ptr<Store> OpenSqlite(const std::filesystem::path& file);
std::unique_ptr<Store> OpenPostgres(const std::string& url);

// Creates the tables of an empty store, and says whether it was one.
bool CreateSchema(Transaction& transaction);

}  // namespace backend
