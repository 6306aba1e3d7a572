// A plain copy of a record shares the items of its lists with the first. This makes one that shares nothing.
#pragma once

#include <memory>

namespace game {

struct Extensions {
    // By way of the JSON form, so the items of its lists keep only what is stored. Null gives null.
    template <class Record>
    static std::shared_ptr<Record> DeepClone(const Record* record) {
        if (!record) return nullptr;
        const auto clone = std::make_shared<Record>(*record);
        clone->ReadJSON(record->ToJSON());
        return clone;
    }
};

}  // namespace game
