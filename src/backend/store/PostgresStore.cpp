// The store that any number of servers can share. Changes travel between them by LISTEN and NOTIFY.

#include <fmt/format.h>
#include <libpq-fe.h>
#include <poll.h>

#include <thread>
#include <unordered_map>

#include "backend/store/Pool.h"
#include "backend/store/Store.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

// A database that hangs counts as lost after this long.
constexpr auto patience = 8s;

// One libpq session without a lock of its own, so only one thread may use it at a time. After
// connecting, each statement ends in Finish, which bounds the wait.
class PostgresConnection : public Transaction {
public:
    explicit PostgresConnection(const std::string& url) {
        // What the URL says overrides the settings before it.
        const char* keys[] = {"connect_timeout", "client_encoding", "fallback_application_name", "dbname", nullptr};
        const char* values[] = {"3", "UTF8", "quarnel-server", url.c_str(), nullptr};
        // The final 1 makes libpq read the dbname value as a whole connection string instead of a
        // plain database name.
        connection.reset(PQconnectdbParams(keys, values, 1));
        if (PQstatus(connection.get()) != CONNECTION_OK) Fail();
        PQsetnonblocking(connection.get(), 1);
        PQsetNoticeProcessor(
            connection.get(), [](void*, const char*) {}, nullptr);
        // The locks of a server that has vanished must not hold up the others for long.
        Run("SELECT set_config('idle_in_transaction_session_timeout', '10s', false), "
            "set_config('statement_timeout', '7s', false)");
    }

    // An idle connection has something to read only when the database has ended it.
    bool Reusable() { return PQtransactionStatus(connection.get()) == PQTRANS_IDLE && !WaitFor(POLLIN, 0ms); }

    std::vector<Row> Run(Statement statement, Params params = {}) override {
        const Result result = Execute(statement, params);
        std::vector<Row> rows(PQntuples(result.get()));
        for (int row = 0; row < std::ssize(rows); ++row) {
            for (int column = 0; column < PQnfields(result.get()); ++column) {
                // libpq gives NULL as an empty string. The text belongs to the result, so it is
                // copied before the result is cleared.
                rows[row].columns.emplace_back(PQgetvalue(result.get(), row, column));
            }
        }
        return rows;
    }

    bool Change(Statement statement, Params params) override {
        // The count comes as text: "3" after an UPDATE of three rows, and "" for a statement
        // without a count, which atoi turns into 0.
        return std::atoi(PQcmdTuples(Execute(statement, params).get())) > 0;
    }

    // The lock ends with the transaction, so nothing releases it by hand. Two names with the same
    // hash would merely wait for each other. The wait counts towards the statement timeout.
    void Lock(std::string_view name) override { Run("SELECT pg_advisory_xact_lock(hashtextextended($1, 0))", {name}); }
    // PostgreSQL delivers this only if the transaction commits. This server's own listener hears
    // it too, so PostgresStore::Commit publishes nothing itself.
    void Announce(std::string topic) override { Run("SELECT pg_notify('quarnel', $1)", {topic}); }

    void Transact(const std::function<void(Transaction&)>& work) {
        // At this level each statement sees what was committed before it began, so reads after
        // Lock include the writes of the lock's last holder. A snapshot kept for the whole
        // transaction could miss them.
        Run("BEGIN ISOLATION LEVEL READ COMMITTED");
        try {
            work(*this);
        } catch (...) {
            // After Finish gives up waiting, the statement is still active and libpq would accept
            // no other command, so no ROLLBACK is sent. Reusable is then false for this
            // connection.
            if (PQtransactionStatus(connection.get()) != PQTRANS_ACTIVE)
                Finish(PQsendQuery(connection.get(), "ROLLBACK"));
            throw;
        }
        Run("COMMIT");
    }

    std::vector<std::string> AwaitTopics(std::chrono::milliseconds limit) {
        if (WaitFor(POLLIN, limit) && !PQconsumeInput(connection.get())) Fail();
        std::vector<std::string> topics;
        // Drained even if the wait timed out, since notices may have arrived while Run was reading
        // an answer.
        while (PGnotify* notice = PQnotifies(connection.get())) {
            topics.emplace_back(notice->extra);
            PQfreemem(notice);
        }
        return topics;
    }

private:
    using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;

    static std::optional<std::string> AsText(const Param& param) {
        if (const auto* text = std::get_if<std::string_view>(&param)) return std::string(*text);
        if (const auto number = std::get<0>(param)) return std::to_string(*number);
        return {};
    }

    Result Execute(Statement statement, Params params) {
        std::vector<std::optional<std::string>> texts;
        for (const Param& param : params) texts.push_back(AsText(param));
        std::vector<const char*> values;
        // Taken only once texts has stopped growing, since growth could move the strings. A
        // missing number becomes a null pointer, which is SQL NULL, while empty text stays empty
        // text.
        for (const auto& text : texts) values.push_back(text ? text->c_str() : nullptr);

        return Finish(PQsendQueryPrepared(connection.get(), Prepare(statement).c_str(), int(values.size()),
                                          values.data(), nullptr, nullptr, 0));
    }

    // Keyed by the text's address, which lasts because a Statement is built at compile time. Names
    // run s0, s1 and so on, and one is recorded only after the database has accepted it.
    const std::string& Prepare(Statement statement) {
        if (const auto found = names.find(statement.text); found != names.end()) return found->second;
        const std::string name = fmt::format("s{}", names.size());
        Finish(PQsendPrepare(connection.get(), name.c_str(), statement.text, 0, nullptr));
        return names[statement.text] = name;
    }

    // Takes what one of the PQsend functions returned, and waits for the result.
    Result Finish(int sent) {
        if (!sent) Fail();
        // Longer than the 7s statement timeout, so a slow statement normally comes back as an
        // error from the database, with the connection still in step.
        const auto deadline = steady_clock::now() + patience;
        Result last(nullptr, PQclear);
        for (;;) {
            const int unsent = PQflush(connection.get());
            if (unsent < 0) Fail();
            if (unsent || PQisBusy(connection.get())) {
                // Rounded up, so that 0.4ms left waits 1ms instead of counting as expired.
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
                if (left <= 0ms) throw StoreUnavailable("PostgreSQL does not answer");
                // Reads even while sending, because the database may itself be blocked until its
                // output is taken.
                if (WaitFor(unsent ? POLLIN | POLLOUT : POLLIN, left) && !PQconsumeInput(connection.get())) Fail();
            } else if (PGresult* next = PQgetResult(connection.get())) {
                last.reset(next);
            } else {
                // Only a null from PQgetResult ends the command; stopping sooner would make libpq
                // refuse the next one.
                break;
            }
        }
        // With no result at all, libpq reports a fatal error and has no message field, hence the
        // fallback text.
        const ExecStatusType status = PQresultStatus(last.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            // The details would quote the row.
            const char* message = PQresultErrorField(last.get(), PG_DIAG_MESSAGE_PRIMARY);
            throw StoreUnavailable(message ? message : "PostgreSQL was lost");
        }
        return last;
    }

    bool WaitFor(short events, std::chrono::milliseconds limit) {
        pollfd socket{PQsocket(connection.get()), events};
        if (socket.fd < 0) Fail();
        // Also true on a hangup, which the read that follows turns into an error. A timeout or an
        // interrupted poll gives false.
        return poll(&socket, 1, int(limit.count())) > 0;
    }

    [[noreturn]] void Fail() { throw StoreUnavailable(PQerrorMessage(connection.get())); }

    std::unique_ptr<PGconn, void (*)(PGconn*)> connection{nullptr, PQfinish};
    std::unordered_map<const char*, std::string> names;
};

class PostgresStore : public Store {
public:
    explicit PostgresStore(const std::string& url)
        : connections(16, [url] { return std::make_unique<PostgresConnection>(url); }),
          listener([this, url](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  try {
                      Listen(url, stop);
                  } catch (const StoreUnavailable&) {
                      std::this_thread::sleep_for(250ms);
                  }
              }
          }) {}

    void Read(const std::function<void(Sql&)>& work) override { connections.Use(work); }

    void Commit(const std::function<void(Transaction&)>& work) override {
        connections.Use([&](PostgresConnection& connection) { connection.Transact(work); });
    }

private:
    void Listen(const std::string& url, std::stop_token stop) {
        PostgresConnection connection(url);
        // Listening starts before the first Publish, so a change committed between the two is
        // still heard.
        connection.Run("LISTEN quarnel");
        // Whatever was announced while nobody listened is lost.
        bool behind = true;
        auto nextProbe = steady_clock::now();
        while (!stop.stop_requested()) {
            if (behind) behind = !Publish("");
            // If the second of three topics fails, the third is skipped, and the empty topic of
            // the next round covers both.
            for (const std::string& topic : connection.AwaitTopics(100ms)) behind = behind || !Publish(topic);
            // A cut cable looks just like a quiet database.
            if (steady_clock::now() >= nextProbe) {
                connection.Run("SELECT 1");
                nextProbe = steady_clock::now() + 10s;
            }
        }
    }

    Pool<PostgresConnection> connections;
    // Declared last so that it is stopped and joined first, before the rest of the store goes.
    std::jthread listener;
};

}  // namespace

std::unique_ptr<Store> OpenPostgres(const std::string& url) {
    // Checked here because the library's own complaint would quote the password.
    PQconninfoOption* parsed = PQconninfoParse(url.c_str(), nullptr);
    if (!parsed) throw std::runtime_error("the PostgreSQL URL is malformed");
    PQconninfoFree(parsed);
    return std::make_unique<PostgresStore>(url);
}

}  // namespace backend
