// The store in one file. A single thread does all the writing and commits whatever has queued up meanwhile as one
// group, so that many callers share each wait for the disk.

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <thread>
#include <unordered_map>
#include <utility>

#include "backend/store/Pool.h"
#include "backend/store/Store.h"

namespace backend {
namespace {

// The statements ask for plain byte order as PostgreSQL spells it. SQLite's own BINARY is that already, and a stored
// collation of the store's own would keep stock tools from checking the file.
constexpr std::string_view byteOrder = R"( COLLATE "C")";

int CompareBytes(void*, int sizeA, const void* a, int sizeB, const void* b) {
    return std::string_view(static_cast<const char*>(a), sizeA)
        .compare({static_cast<const char*>(b), std::size_t(sizeB)});
}

std::string WithoutByteOrder(std::string text) {
    for (std::size_t at; (at = text.find(byteOrder)) != std::string::npos;) text.erase(at, byteOrder.size());
    return text;
}

class SqliteConnection : public Transaction {
public:
    explicit SqliteConnection(const std::filesystem::path& file) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        database.reset(opened);
        if (result != SQLITE_OK) throw StoreUnavailable("cannot open " + file.string());
        sqlite3_busy_timeout(opened, 5000);
        Run("PRAGMA cache_size = -8192");
    }

    // Older stores declared their keys in a collation of their own. Its order is BINARY's, so each such table is
    // copied whole under the plain declaration, with its indexes, in one transaction.
    void DropOwnCollation() {
        const std::vector<Row> tables =
            Run(R"(SELECT name, sql FROM sqlite_master WHERE type = 'table' AND sql LIKE '%COLLATE "C"%')");
        if (tables.empty()) return;
        sqlite3_create_collation(database.get(), "C", SQLITE_UTF8, nullptr, CompareBytes);
        std::string script = "BEGIN IMMEDIATE;";
        for (const Row& table : tables) {
            const std::string& name = table.Text(0);
            script += fmt::format("ALTER TABLE {0} RENAME TO older_{0}; {1}; INSERT INTO {0} SELECT * FROM older_{0};",
                                  name, WithoutByteOrder(table.Text(1)));
            std::vector<Row> indexes =
                Run("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = $1 AND sql IS NOT NULL", {name});
            script += fmt::format("DROP TABLE older_{};", name);
            for (const Row& index : indexes) script += WithoutByteOrder(index.Text(0)) + ';';
        }
        script += "COMMIT";
        if (sqlite3_exec(database.get(), script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            const StoreUnavailable failure(sqlite3_errmsg(database.get()));
            Abandon();
            throw failure;
        }
        sqlite3_create_collation(database.get(), "C", SQLITE_UTF8, nullptr, nullptr);
    }

    bool Reusable() const { return true; }

    std::vector<Row> Run(Statement statement, Params params = {}) override {
        const Prepared prepared(Prepare(statement), sqlite3_reset);
        int index = 0;
        for (const Param& param : params) Bind(prepared.get(), ++index, param);

        std::vector<Row> rows;
        int result = 0;
        while ((result = sqlite3_step(prepared.get())) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(prepared.get()); ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared.get(), column));
                row.columns.emplace_back(text ? text : "", sqlite3_column_bytes(prepared.get(), column));
            }
        }
        if (result != SQLITE_DONE) Fail();
        return rows;
    }

    bool Change(Statement statement, Params params) override {
        Run(statement, params);
        return sqlite3_changes(database.get()) > 0;
    }

    // There is only ever one writer.
    void Lock(std::string_view) override {}
    void Announce(std::string topic) override { topics.push_back(std::move(topic)); }
    std::vector<std::string> TakeTopics() { return std::exchange(topics, {}); }

    // After some errors SQLite has rolled back by itself, and then this has nothing to do.
    void Abandon() { sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

private:
    using Prepared = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3_stmt* Prepare(Statement statement) {
        if (const auto found = statements.find(statement.text); found != statements.end()) return found->second.get();
        // SQLite numbers "$2" by where it first occurs, and "?2" by its digits.
        std::string text = WithoutByteOrder(statement.text);
        std::ranges::replace(text, '$', '?');
        constexpr std::string_view mark = "-- sqlite:";
        if (const std::size_t at = text.find(mark); at != std::string::npos) text.erase(at, mark.size());
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(database.get(), text.c_str(), -1, &prepared, nullptr) != SQLITE_OK) Fail();
        statements.emplace(statement.text, Prepared(prepared, sqlite3_finalize));
        return prepared;
    }

    static void Bind(sqlite3_stmt* prepared, int index, const Param& param) {
        if (const auto* text = std::get_if<std::string_view>(&param)) {
            sqlite3_bind_text(prepared, index, text->empty() ? "" : text->data(), int(text->size()), SQLITE_STATIC);
        } else if (const auto number = std::get<0>(param)) {
            sqlite3_bind_int64(prepared, index, *number);
        } else {
            sqlite3_bind_null(prepared, index);
        }
    }

    [[noreturn]] void Fail() { throw StoreUnavailable(sqlite3_errmsg(database.get())); }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database{nullptr, sqlite3_close};
    std::unordered_map<const char*, Prepared> statements;
    std::vector<std::string> topics;
};

class SqliteStore : public Store {
public:
    explicit SqliteStore(const std::filesystem::path& file)
        : folder(std::filesystem::absolute(file).parent_path()),
          writer(file),
          readers(8, [file] { return std::make_unique<SqliteConnection>(file); }) {
        // Room for a player's record in one page, so that a save rewrites no chain of overflow pages.
        writer.Run("PRAGMA page_size = 8192");
        writer.Run("PRAGMA journal_mode = WAL");
        writer.Run("PRAGMA synchronous = FULL");
        writer.Run("PRAGMA temp_store = MEMORY");

        writer.Run("PRAGMA journal_size_limit = 67108864");
        writer.DropOwnCollation();
        dataVersion = DataVersion();
        thread = std::jthread([this](std::stop_token stop) { WriteGroups(stop); });
    }

    void Read(const std::function<void(Sql&)>& work) override { readers.Use(work); }

    std::optional<std::uintmax_t> Room() override {
        std::error_code error;
        const std::filesystem::space_info space = std::filesystem::space(folder, error);
        if (error) return {};
        return space.available;
    }

    void Commit(const std::function<void(Transaction&)>& work) override {
        Job job{&work};
        auto finished = job.finished.get_future();
        std::unique_lock lock(mutex);
        queue.push_back(&job);
        const bool first = queue.size() == 1;
        lock.unlock();
        if (first) queued.notify_one();
        finished.wait();
        for (Job* other : job.toWake) other->Wake();
        if (job.error) std::rethrow_exception(job.error);
        for (const std::string& topic : job.topics) {
            if (!Publish(topic)) watchersBehind = true;
        }
    }

private:
    struct Job {
        // The promise is moved out first, since the job is gone as soon as its caller wakes.
        void Wake() { std::promise(std::move(finished)).set_value(); }

        const std::function<void(Transaction&)>* work;
        std::vector<std::string> topics;
        std::exception_ptr error;
        std::promise<void> finished;
        std::vector<Job*> toWake;
    };

    void WriteGroups(std::stop_token stop) {
        using std::chrono::steady_clock;
        auto nextLook = steady_clock::now();
        while (!stop.stop_requested()) {
            std::vector<Job*> group;
            {
                std::unique_lock lock(mutex);
                queued.wait_until(lock, stop, nextLook, [this] { return !queue.empty(); });
                group.swap(queue);
            }
            if (!group.empty()) {
                CommitGroup(group);
                // Waking a thread costs about as much as a save, so the first caller wakes the others.
                group.front()->toWake.assign(group.begin() + 1, group.end());
                group.front()->Wake();
            }
            if (steady_clock::now() >= nextLook) {
                LookForOutsideWrites();
                nextLook = steady_clock::now() + std::chrono::milliseconds(500);
            }
        }
    }

    void CommitGroup(const std::vector<Job*>& group) {
        try {
            writer.Run("BEGIN IMMEDIATE");
            for (Job* job : group) Attempt(*job);
            writer.Run("COMMIT");
        } catch (const StoreUnavailable& error) {
            writer.Abandon();
            writer.TakeTopics();
            for (Job* job : group) job->error = std::make_exception_ptr(StoreUnavailable(error.what()));
        }
    }

    // A job that is refused undoes only itself.
    void Attempt(Job& job) {
        writer.Run("SAVEPOINT job");
        try {
            (*job.work)(writer);
        } catch (const StoreUnavailable&) {
            throw;
        } catch (...) {
            job.error = std::current_exception();
            writer.Run("ROLLBACK TO job");
        }
        writer.Run("RELEASE job");
        job.topics = writer.TakeTopics();
    }

    // An operator's command is another process, whose announcements do not reach this one.
    void LookForOutsideWrites() {
        try {
            const std::int64_t version = DataVersion();
            if (std::exchange(dataVersion, version) != version) watchersBehind = true;
        } catch (const StoreUnavailable&) {
            return;
        }
        if (watchersBehind.exchange(false) && !Publish("")) watchersBehind = true;
    }

    std::int64_t DataVersion() { return writer.One("PRAGMA data_version")->Number(0); }

    const std::filesystem::path folder;
    SqliteConnection writer;
    Pool<SqliteConnection> readers;
    std::int64_t dataVersion = 0;
    std::atomic<bool> watchersBehind = false;
    std::mutex mutex;
    std::condition_variable_any queued;
    std::vector<Job*> queue;
    std::jthread thread;
};

}  // namespace

std::unique_ptr<Store> OpenSqlite(const std::filesystem::path& file) {
    // The statistics put every allocation of every connection behind one lock.
    [[maybe_unused]] static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    // Made here so that only its owner can read it; SQLite gives its side files the same rights.
    if (const int created = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600); created >= 0)
        close(created);
    return std::make_unique<SqliteStore>(file);
}

}  // namespace backend
