// A report to the region of medals that the player has been paid. Its request id is made in the save that makes the
// report and kept until the region has answered, so that a report whose answer was lost is counted once.
#pragma once

#include "game/data/record/Fields.h"

namespace game {

class MedalReport : public JsonForm {
public:
    bool IsEmpty() const { return Count == 0; }

    std::string Id;
    int Count = 0;

protected:
    void List(Fields& field) override {
        field("Id", Id);
        field("Count", Count);
    }
};

}  // namespace game
