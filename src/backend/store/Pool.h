// A bounded set of database connections, opened as they are needed and lent to one thread at a time.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "backend/store/Store.h"

namespace backend {

// Use holds a Loan for as long as the work runs, and the mutex only while the loan is taken or
// given back, so opening and working block no other borrower. The loan ends even if either throws.
template <class Connection>
class Pool {
public:
    Pool(int capacity, std::function<std::unique_ptr<Connection>()> open) : unlent(capacity), open(std::move(open)) {}

    void Use(const std::function<void(Connection&)>& work) {
        Loan loan(*this);
        // If opening throws, a connection that was not reusable goes back to idle, and its next
        // borrower tests it again.
        if (!loan.connection || !loan.connection->Reusable()) loan.connection = open();
        work(*loan.connection);
    }

private:
    struct Loan {
        explicit Loan(Pool& pool) : pool(pool) {
            std::unique_lock lock(pool.mutex);
            if (!pool.returned.wait_for(lock, std::chrono::seconds(5), [&] { return pool.unlent > 0; })) {
                // Thrown before the count is lowered, and a constructor that throws runs no
                // destructor, so the count stays right.
                throw StoreUnavailable("every connection is busy");
            }
            --pool.unlent;
            if (pool.idle.empty()) return;
            connection = std::move(pool.idle.back());
            pool.idle.pop_back();
        }

        ~Loan() {
            const std::lock_guard lock(pool.mutex);
            if (connection) pool.idle.push_back(std::move(connection));
            ++pool.unlent;
            pool.returned.notify_one();
        }

        Pool& pool;
        std::unique_ptr<Connection> connection;
    };

    std::mutex mutex;
    std::condition_variable returned;
    std::vector<std::unique_ptr<Connection>> idle;
    // Places free to lend, with or without a connection: of 4 with 1 lent it is 3, even if idle is
    // empty. Never less than idle holds.
    int unlent;
    std::function<std::unique_ptr<Connection>()> open;
};

}  // namespace backend
