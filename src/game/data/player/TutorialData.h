// How far the player has come in each of the six tutorials.
#pragma once

#include "game/data/record/NetworkData.h"

namespace game {

// A tutorial in Progress opens the next time the home screen starts.
enum class TutorialStatus { Wait, Progress, Complete };

class TutorialData : public Record<TutorialData> {
public:
    using TutorialStatus = game::TutorialStatus;

    bool CheckTutorialComplete() const;
    // The first four, until which the lobby keeps its badges and the daily reward to itself.
    bool CheckOpeningComplete() const;
    void CompleteAll();
    // Saves this part of the player's record alone.
    Task UploadData(Callback onSuccess = {}, Callback onFail = {}) override;

    // Entering the league, and its battle.
    TutorialStatus Tutorial1_1 = TutorialStatus::Progress;
    TutorialStatus Tutorial1_2 = TutorialStatus::Progress;
    // The first box and naming.
    TutorialStatus Tutorial1_3 = TutorialStatus::Wait;
    // The deck and a class-up.
    TutorialStatus Tutorial2_1 = TutorialStatus::Wait;
    // Choosing a region.
    TutorialStatus Tutorial3_1 = TutorialStatus::Wait;
    // The boss stage.
    TutorialStatus Tutorial4_1 = TutorialStatus::Wait;

private:
    void List(Fields& field) override;
};

}  // namespace game
