// Something that lives at a node of the cloud database, and is read and written whole.
#pragma once

#include <memory>
#include <string>

#include "game/data/record/Callback.h"
#include "game/data/record/Fields.h"

namespace game {

class NetworkData : public JsonForm {
public:
    // The database's name, and the node's path in it.
    std::string DBRefName;
    std::string DataURL;
    void SetPlace(std::string dbRefName, std::string dataUrl);

    // Exactly one of the three is called; a missing node is a failure when there is no `onNullable`. Nothing changes
    // unless the read succeeds, and nothing is called if this is gone by then.
    Task DownloadData(Callback onSuccess = {}, Callback onFail = {}, Callback onNullable = {});
    // Whether the last failed read had no good answer from the server, rather than a node that could not be read.
    bool ReadFailedOnNetwork = false;
    // Writes what this holds at the call, so it may be a temporary. `onSuccess` runs once the store has it, from this
    // write or from a later one of the same node that took its place; `onFail` only when it is refused for good. A
    // write that the store cannot take now is kept on the device, across runs, and sent again meanwhile.
    virtual Task UploadData(Callback onSuccess = {}, Callback onFail = {});

protected:
    // Takes the node's value whole, or throws and stays as it was.
    virtual void SetDownloadData(const Json& node) = 0;

    // The ten children with the greatest keys, or values at a child path, in ascending order.
    Task DownloadLast10(const std::string& orderBy, Callback onSuccess, Callback onFail, Callback onNullable);
    // Reads the node into `draft`, changes it and writes it back, starting over if somebody else wrote in between.
    // `keep` runs once the change is stored, unless this is gone, so that this holds only what the store confirmed.
    Task Transact(std::shared_ptr<NetworkData> draft, Callback change, Callback keep, Callback onFail);

private:
    struct Download;
    struct Transaction;

    // Tells a read whether its record still exists. A copy is another record, with a life of its own.
    struct Life {
        Life() = default;
        Life(const Life&) {}
        Life& operator=(const Life&) { return *this; }
        std::weak_ptr<void> Watch() { return token ? token : token = std::make_shared<char>(); }

        std::shared_ptr<char> token;
    } life;
};

// The base of a record: `class Note : public Record<Note>`, which then lists its fields.
template <class Self, class Base = NetworkData>
class Record : public Base {
public:
    // Throws when the text is not such a record.
    static Self FromJSON(std::string_view text) {
        Self record;
        record.ReadJSON(text);
        return record;
    }

    // Applies `update` to the stored record as it is now, without losing anybody else's change; it may run more than
    // once. True when the change is stored, and only then does this record take it.
    Task DownloadAndUploadData(std::function<void(Self&)> update, Callback onFail = {}) {
        Self* self = static_cast<Self*>(this);
        const auto draft = std::make_shared<Self>(*self);
        return this->Transact(
            draft, [draft, update] { update(*draft); }, [draft, self] { *self = *draft; }, std::move(onFail));
    }

protected:
    void SetDownloadData(const Json& node) override {
        Self fresh = static_cast<Self&>(*this);
        fresh.ReadFrom(node);
        static_cast<Self&>(*this) = std::move(fresh);
    }
};

}  // namespace game
