/*
 * Judges progress from six separate statuses, and saves them either with the whole record or alone
 * at their own node.
 */
#include "game/data/player/TutorialData.h"

#include "game/data/databases/DBUniqueStatic.h"

namespace game {

using enum TutorialStatus;

bool TutorialData::CheckTutorialComplete() const {
    // The opening's four tutorials are tested through the other check, so a change to that set
    // changes this answer too.
    return CheckOpeningComplete() && Tutorial3_1 == Complete && Tutorial4_1 == Complete;
}

bool TutorialData::CheckOpeningComplete() const {
    return Tutorial1_1 == Complete && Tutorial1_2 == Complete && Tutorial1_3 == Complete && Tutorial2_1 == Complete;
}

void TutorialData::CompleteAll() {
    Tutorial1_1 = Tutorial1_2 = Tutorial1_3 = Tutorial2_1 = Tutorial3_1 = Tutorial4_1 = Complete;
}

Task TutorialData::UploadData(Callback onSuccess, Callback onFail) {
    // The path is built at each save from the signed-in player's, and its last part must match the
    // key under which the whole record lists this data.
    SetPlace(DBUniqueStatic::Name, DBUniqueStatic::PlayerPath() + "/TutorialData");
    return NetworkData::UploadData(onSuccess, onFail);
}

void TutorialData::List(Fields& field) {
    field("Tutorial1_1", Tutorial1_1);
    field("Tutorial1_2", Tutorial1_2);
    field("Tutorial1_3", Tutorial1_3);
    field("Tutorial2_1", Tutorial2_1);
    field("Tutorial3_1", Tutorial3_1);
    field("Tutorial4_1", Tutorial4_1);
}

}  // namespace game
