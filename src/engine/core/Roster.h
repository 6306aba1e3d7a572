// The components that one of the engine's systems serves, in the order they joined. Members may join, leave or be
// destroyed while it is walked.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class Roster {
public:
    void Add(Ref<T> member) { members.push_back(member); }
    void Remove(Ref<T> member) { std::replace(members.begin(), members.end(), member, Ref<T>()); }

    // Visits those who were members when the walk began and still are. An exception ends only that visit.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (walkers++ == 0) std::erase_if(members, [](const Ref<T>& member) { return !member; });
        for (size_t i = 0, count = members.size(); i < count; ++i) {
            if (T* member = members[i].Get()) Guard([&] { visit(*member); });
        }
        --walkers;
    }

private:
    std::vector<Ref<T>> members;
    int walkers = 0;
};

}  // namespace engine
