#include "backend/store/Store.h"

#include <mutex>

#include "backend/Message.h"

namespace backend {

std::optional<Row> Sql::One(Statement statement, Params params) {
    std::vector<Row> rows = Run(statement, params);
    if (rows.empty()) return {};
    return std::move(rows.front());
}

void Store::Write(const std::function<void(Transaction&)>& work) {
    try {
        Commit(work);
    } catch (const StoreUnavailable&) {
        writesFailing = true;
        throw;
    }
}

bool Store::TakesWrites() {
    if (!writesFailing.exchange(false)) return true;
    // As large as a record may be, since on a nearly full disk a small write can still succeed where a save fails.
    static const std::string filler(maxBodyBytes, ' ');
    try {
        Write([](Transaction& transaction) {
            transaction.Run("DELETE FROM probe");
            transaction.Run("INSERT INTO probe VALUES ($1)", {filler});
        });
    } catch (const StoreUnavailable&) {
        return false;
    }
    return true;
}

void Store::Subscribe(Subscriber next) {
    const std::unique_lock lock(subscriberMutex);
    subscriber = std::move(next);
}

bool Store::Publish(const std::string& topic) {
    const std::shared_lock lock(subscriberMutex);
    try {
        if (subscriber) subscriber(topic);
        return true;
    } catch (const StoreUnavailable&) {
        return false;
    }
}

}  // namespace backend
