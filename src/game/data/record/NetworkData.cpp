/*
 * Moves records between memory and the nodes of the cloud database by whole reads, whole writes,
 * and transactions that read, change and write back. Download and Transaction carry a request's
 * callbacks and Task by value from one asynchronous step to the next, and watch the record's life
 * token so that a destroyed record is not touched. Where a callback runs, it does so before the
 * Task completes. The lists and dictionaries at the end give their children paths below their own.
 */
#include "game/data/record/NetworkData.h"

#include <nlohmann/json.hpp>

#include "cloud/Client.h"
#include "game/data/databases/DBInstance.h"
#include "game/data/record/NetworkDataDictionary.h"
#include "game/data/record/NetworkDataList.h"

namespace game {
namespace {

// Each lost race means that another player's change was stored, so this many in a row is a crowd.
constexpr int transactionAttempts = 25;

cloud::Database& Database() {
    return cloud::Client::Current().database;
}

std::optional<cloud::Node> Locate(const NetworkData& data) {
    std::string instance = DBInstance::Find(data.DBRefName);
    if (!instance.empty()) return cloud::Node{std::move(instance), data.DataURL};
    Log::Error("the database '{}' is not open", data.DBRefName);
    return std::nullopt;
}

Task Failed(const Callback& onFail, Task task = {}) {
    if (onFail) Guard(onFail);
    task.Complete(false);
    return task;
}

// Calls `onSuccess`, whose exception makes a failure of it.
void Succeed(const Task& task, const Callback& onSuccess, const Callback& onFail) {
    try {
        if (onSuccess) onSuccess();
        task.Complete(true);
    } catch (const std::exception& error) {
        Log::Fault("{}", error.what());
        Failed(onFail, task);
    }
}

Json NodeOf(const cloud::Response& response) {
    if (!response.Ok()) throw std::runtime_error(cloud::ErrorOf(response));
    return Json::parse(response.body);
}

// A query's [[key, value], ...] as the node that holds just those children.
Json JoinPairs(const Json& pairs) {
    // Stays null when the query finds nothing, so an empty result is handled like a missing node.
    // Otherwise [["a", 1], ["b", 2]] becomes {"a": 1, "b": 2}, in the same order.
    Json node;
    for (const Json& pair : pairs) node[pair.at(0).get<std::string>()] = pair.at(1);
    return node;
}

}  // namespace

struct NetworkData::Download {
    Task Start(const std::string& orderBy) {
        const auto node = Locate(*record);
        if (!node) return Failed(onFail);
        // Must be set, like isQuery, before *this is handed to the request, because the answer
        // runs on the copy made there.
        life = record->life.Watch();
        isQuery = !orderBy.empty();
        if (isQuery) {
            Database().GetLast10(*node, orderBy, *this);
        } else {
            Database().Get(*node, *this);
        }
        return task;
    }

    void operator()(const cloud::Response& response) const {
        // Comes before any use of the record pointer, which would dangle. No callback runs, but
        // whoever waits on the task is still released.
        if (life.expired()) return task.Complete(false);
        try {
            const Json node = isQuery ? JoinPairs(NodeOf(response)) : NodeOf(response);
            if (node.is_null()) {
                Failed(onNullable ? onNullable : onFail, task);
                return;
            }
            record->SetDownloadData(node);
        } catch (const std::exception& error) {
            Log::Error("{}:{} cannot be read: {}", record->DBRefName, record->DataURL, error.what());
            // Both a refused request and a node that does not fit end up here, and only the first
            // sets this. It is set before onFail, so that the callback can look at it.
            record->ReadFailedOnNetwork = !response.Ok();
            Failed(onFail, task);
            return;
        }
        // Outside the try, so that an exception from onSuccess is not taken for an unreadable
        // node. The record is not used after this, as the callback may destroy it.
        Succeed(task, onSuccess, onFail);
    }

    NetworkData* record;
    Callback onSuccess, onFail, onNullable;
    Task task;
    std::weak_ptr<void> life;
    bool isQuery = false;
};

struct NetworkData::Transaction {
    void Read() const {
        Database().Get(node, [*this](const cloud::Response& response) { Write(response); });
    }

    void Write(const cloud::Response& read) const {
        try {
            // Each attempt starts from the stored node, not from the last attempt's result. If the
            // change adds 1 to a stored 5 and loses the race to a write of 8, the next attempt
            // stores 9. A missing node arrives as null, which a plain record refuses, so the
            // transaction fails there.
            draft->SetDownloadData(NodeOf(read));
            change();
        } catch (const std::exception& error) {
            return Fail(error.what());
        }
        // The etag of the read ties this write to it: if the node has changed since, the answer is
        // Stale.
        Database().Put(
            node, draft->ToJSON(), [next = *this](const cloud::Response& response) mutable { next.End(response); },
            read.etag);
    }

    void End(const cloud::Response& written) {
        if (written.Ok()) {
            // The change is stored either way, so the task succeeds even when the record is gone;
            // only keep, which writes into that record, is skipped.
            if (!life.expired()) keep();
            return task.Complete(true);
        }
        // The count drops only on a stale write and travels with the copies. From 25, the first 24
        // losses read again and the 25th brings it to 0 and fails. Other errors fail at once.
        if (written.status == cloud::Response::Stale && --attemptsLeft > 0) return Read();
        Fail(cloud::ErrorOf(written));
    }

    void Fail(const std::string& why) const {
        // Names the place from the transaction's own node, since the record may be gone by now.
        // The failure callback runs even then.
        Log::Error("{}:{} cannot be changed: {}", node.instance, node.path, why);
        Failed(onFail, task);
    }

    cloud::Node node;
    std::shared_ptr<NetworkData> draft;
    Callback change, keep, onFail;
    std::weak_ptr<void> life;
    Task task;
    int attemptsLeft = transactionAttempts;
};

void NetworkData::SetPlace(std::string dbRefName, std::string dataUrl) {
    DBRefName = std::move(dbRefName);
    DataURL = std::move(dataUrl);
}

Task NetworkData::DownloadData(Callback onSuccess, Callback onFail, Callback onNullable) {
    return Download{this, onSuccess, onFail, onNullable}.Start("");
}

Task NetworkData::DownloadLast10(const std::string& orderBy, Callback onSuccess, Callback onFail, Callback onNullable) {
    return Download{this, onSuccess, onFail, onNullable}.Start(orderBy);
}

Task NetworkData::UploadData(Callback onSuccess, Callback onFail) {
    Log::Info("{}:{}/", DBRefName, DataURL);
    const auto node = Locate(*this);
    if (!node) return Failed(onFail);
    const Task task;
    // The body is made now and the handler holds only copies, nothing of this record, so the
    // record may be gone before the answer comes.
    Database().Put(*node, ToJSON(), [=](const cloud::Response& response) {
        if (response.Ok()) return Succeed(task, onSuccess, onFail);
        Log::Error("{}:{} cannot be written: {}", node->instance, node->path, cloud::ErrorOf(response));
        Failed(onFail, task);
    });
    return task;
}

Task NetworkData::Transact(std::shared_ptr<NetworkData> draft, Callback change, Callback keep, Callback onFail) {
    const auto node = Locate(*this);
    if (!node) return Failed(onFail);
    const Transaction transaction{*node, draft, change, keep, onFail, life.Watch()};
    transaction.Read();
    return transaction.task;
}

void RecordList::ReadFrom(const Json& json) {
    if (!json.is_structured()) Fields::Fail("a list", "is not an array");
    Items items;
    for (const auto& [position, element] : json.items()) {
        // An object passes as a list if its keys are digits, such as {"0": ..., "2": ...}.
        if (position.find_first_not_of("0123456789") != std::string::npos) Fields::Fail("a list", "is not an array");
        // Nulls close up: [a, null, b] gives a at position 0 and b at 1, which is also where
        // WriteTo puts them.
        if (element.is_null()) continue;
        const auto item = MakeItem();
        // Placed before it is read, because an item that is itself a list or dictionary builds its
        // children's paths from its own while reading.
        Place(*item, items.size());
        item->ReadFrom(element);
        items.push_back(item);
    }
    // Reached only when every element could be read; an exception before this leaves the old
    // items.
    SetItems(items);
}

Task RecordList::DownloadDataLast10(const std::string& field, Callback onSuccess, Callback onFail,
                                    Callback onNullable) {
    return DownloadLast10(field, onSuccess, onFail, onNullable);
}

std::string RecordList::ToString() const {
    std::vector<std::string> members;
    // The count so far serves as the key, so two items give {"0":{...},"1":{...}}, an object where
    // WriteTo makes an array.
    for (const auto& item : GetItems()) members.push_back(fmt::format("\"{}\":{}", members.size(), item->ToJSON()));
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

void RecordList::WriteTo(Json& json) const {
    json = Json::array();
    for (const auto& item : GetItems()) json.push_back(item->ToJSONObject());
}

void RecordList::Place(NetworkData& item, size_t position) const {
    item.SetPlace(DBRefName, fmt::format("{}/{}", DataURL, position));
}

Task RecordDictionary::DownloadDataLastKey10(Callback onSuccess, Callback onFail, Callback onNullable) {
    return DownloadLast10("$key", onSuccess, onFail, onNullable);
}

Task RecordDictionary::DownloadDataLast10(const std::string& field, Callback onSuccess, Callback onFail,
                                          Callback onNullable) {
    return DownloadLast10(field, onSuccess, onFail, onNullable);
}

void RecordDictionary::ReadFrom(const Json& json) {
    Entries entries;
    // An array is taken too, with its positions as the keys "0", "1" and so on. Null elements are
    // not skipped as in a list but go to the value's ReadFrom, which throws for a plain record.
    for (const auto& [key, element] : json.items()) {
        const auto value = MakeValue();
        Place(*value, key);
        value->ReadFrom(element);
        entries.emplace_back(key, value);
    }
    SetEntries(entries);
}

void RecordDictionary::WriteTo(Json& json) const {
    json = Json::object();
    for (const auto& [key, value] : GetEntries()) json[key] = value->ToJSONObject();
}

void RecordDictionary::Place(NetworkData& value, const std::string& key) const {
    value.SetPlace(DBRefName, DataURL + "/" + key);
}

void RecordDictionary::Add(const std::string& key, std::shared_ptr<NetworkData> value) {
    Entries entries = GetEntries();
    // A key already held is only logged: the entries stay as they are and the new value gets no
    // place.
    if (std::ranges::count(entries, key, &Entries::value_type::first) > 0)
        return Log::Error("{}:{} already holds '{}'", DBRefName, DataURL, key);
    Place(*value, key);
    entries.emplace_back(key, std::move(value));
    SetEntries(entries);
}

}  // namespace game
