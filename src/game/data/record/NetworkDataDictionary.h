// Many records under one node, each under a key of its own. The game reads the last ten of such a node, and writes its
// entries one by one. It walks as (key, record) pairs, in the database's order.
#pragma once

#include <utility>
#include <vector>

#include "game/data/record/NetworkData.h"

namespace game {

// What a dictionary does whatever its values are.
class RecordDictionary : public NetworkData {
public:
    // The ten with the greatest keys, smallest first.
    Task DownloadDataLastKey10(Callback onSuccess = {}, Callback onFail = {}, Callback onNullable = {});
    // The ten with the greatest values at that child path, smallest first.
    Task DownloadDataLast10(const std::string& field, Callback onSuccess = {}, Callback onFail = {},
                            Callback onNullable = {});

    void ReadFrom(const Json& json) override;

protected:
    using Entries = std::vector<std::pair<std::string, std::shared_ptr<NetworkData>>>;
    virtual Entries GetEntries() const = 0;
    virtual void SetEntries(const Entries& entries) = 0;
    virtual std::shared_ptr<NetworkData> MakeValue() const = 0;

    void Place(NetworkData& value, const std::string& key) const;
    void Add(const std::string& key, std::shared_ptr<NetworkData> value);
    void WriteTo(Json& json) const override;
    void SetDownloadData(const Json& node) override { ReadFrom(node); }
};

template <class T>
class NetworkDataDictionary : public RecordDictionary, public std::vector<std::pair<std::string, std::shared_ptr<T>>> {
public:
    NetworkDataDictionary() = default;
    NetworkDataDictionary(std::string dbRefName, std::string dataUrl) {
        SetPlace(std::move(dbRefName), std::move(dataUrl));
    }

    // Gives the value the path of its key. A key that is taken keeps its old value.
    void AddItem(const std::string& key, T value) { Add(key, std::make_shared<T>(std::move(value))); }

private:
    Entries GetEntries() const override { return {this->begin(), this->end()}; }
    void SetEntries(const Entries& entries) override {
        this->clear();
        for (const auto& [key, value] : entries) this->emplace_back(key, std::static_pointer_cast<T>(value));
    }
    std::shared_ptr<NetworkData> MakeValue() const override { return std::make_shared<T>(); }
};

}  // namespace game
