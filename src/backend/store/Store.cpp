#include "backend/store/Store.h"

#include <mutex>

namespace backend {

std::optional<Row> Sql::One(Statement statement, Params params) {
    std::vector<Row> rows = Run(statement, params);
    if (rows.empty()) return {};
    return std::move(rows.front());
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
