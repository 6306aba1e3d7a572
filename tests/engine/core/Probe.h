// A component that writes what happens to it into a shared journal.
#pragma once

#include "WorldTest.h"

using Journal = std::vector<std::string>;

class Probe : public engine::Component {
public:
    static inline Journal journal;

    // The journal so far, which starts afresh.
    static Journal Take() { return std::exchange(journal, {}); }
    void Note(const std::string& what) const { journal.push_back(object->name + " " + what); }

protected:
    void OnCreated() override { Note("created"); }
    void OnFirstFrame() override { Note("first frame"); }
    void OnShown() override { Note("shown"); }
    void OnHidden() override { Note("hidden"); }
    void OnRemoved() override { Note("removed"); }
};
