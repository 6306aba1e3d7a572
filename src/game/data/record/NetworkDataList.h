// Many records under one node, stored as an array. Items are shared: one that is held elsewhere stays valid after the
// list is read again.
#pragma once

#include <vector>

#include "game/data/record/NetworkData.h"

namespace game {

// What a list does whatever its items are.
class RecordList : public NetworkData {
public:
    // Skips nulls. A stored list with gaps comes as an object keyed by position, which reads the same.
    void ReadFrom(const Json& json) override;
    // The ten with the greatest values at that child path, smallest first.
    Task DownloadDataLast10(const std::string& field, Callback onSuccess = {}, Callback onFail = {},
                            Callback onNullable = {});
    // For the log: an object keyed by position, which the stored form is not.
    std::string ToString() const;

protected:
    using Items = std::vector<std::shared_ptr<NetworkData>>;
    virtual Items GetItems() const = 0;
    virtual void SetItems(const Items& items) = 0;
    virtual std::shared_ptr<NetworkData> MakeItem() const = 0;

    void Place(NetworkData& item, size_t position) const;
    void WriteTo(Json& json) const override;
    void SetDownloadData(const Json& node) override { ReadFrom(node); }
};

template <class T>
class NetworkDataList : public RecordList, public std::vector<std::shared_ptr<T>> {
public:
    NetworkDataList() = default;
    NetworkDataList(std::string dbRefName, std::string dataUrl) { SetPlace(std::move(dbRefName), std::move(dataUrl)); }

    // Gives the item the path of the next position.
    std::shared_ptr<T> AddItem(T item) {
        Place(item, this->size());
        return this->emplace_back(std::make_shared<T>(std::move(item)));
    }

    // The first item whose field has that value, or null: `cards.Find(&CardData::i, 100)`.
    template <class Field>
    std::shared_ptr<T> Find(Field T::*field, const std::type_identity_t<Field>& value) const {
        for (const auto& item : *this) {
            if ((*item).*field == value) return item;
        }
        return nullptr;
    }

private:
    Items GetItems() const override { return {this->begin(), this->end()}; }
    void SetItems(const Items& items) override {
        this->clear();
        for (const auto& item : items) this->push_back(std::static_pointer_cast<T>(item));
    }
    std::shared_ptr<NetworkData> MakeItem() const override { return std::make_shared<T>(); }
};

}  // namespace game
