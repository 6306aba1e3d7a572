// SQLite with nothing in between, as the yardstick for saves and to fill a large store quickly.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace backend::test {

class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &database);
        sqlite3_create_collation(database, "C", SQLITE_UTF8, nullptr,
                                 [](void*, int m, const void* a, int n, const void* b) {
                                     return std::string_view(static_cast<const char*>(a), m)
                                         .compare(std::string_view(static_cast<const char*>(b), n));
                                 });
    }
    RawDatabase(const RawDatabase&) = delete;

    ~RawDatabase() {
        for (const auto& [text, statement] : statements) sqlite3_finalize(statement);
        sqlite3_close(database);
    }

    void Run(const char* text, std::initializer_list<std::string> params = {}) {
        sqlite3_stmt*& statement = statements[text];
        if (!statement) sqlite3_prepare_v2(database, text, -1, &statement, nullptr);
        int index = 0;
        for (const std::string& param : params)
            sqlite3_bind_text(statement, ++index, param.data(), int(param.size()), SQLITE_STATIC);
        sqlite3_step(statement);
        if (!statement || sqlite3_reset(statement) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(database));
    }

private:
    sqlite3* database = nullptr;
    std::map<const char*, sqlite3_stmt*> statements;
};

}  // namespace backend::test
