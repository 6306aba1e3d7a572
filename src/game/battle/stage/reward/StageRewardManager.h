// Keeps the reward of the round last fought across the change of scene, and pays it once in the lobby. Once the run's
// outcome is final, the reward waits in the player's record, and its item in the record's queue of owed items.
#pragma once

#include <optional>

#include "game/battle/stage/reward/StageReward.h"

namespace game {

class StageRewardManager : public Singleton<StageRewardManager> {
public:
    // Rolls its experience, shows it on the result panel and keeps it in place of any earlier one.
    void SetReward(StageReward reward);
    // At a lost round or the won final: moves the kept reward into the player's record, and saves it with the run's
    // outcome.
    void KeepReward();
    // On leaving a finished run: grants the next owed item, whose popup leads to the lobby; after a failed request the
    // lobby is loaded at once, and the item stays owed unless the server refused it for good. False when there is
    // nothing to ask for.
    bool PayInGameReward();
    // Asks again for an item that is owed, pays what is kept once no item is, and reports the medals that are stored
    // and not reported.
    void PayReward();

    std::optional<StageReward> inGameReward;

private:
    // Moves the kept reward into the player's record, unsaved.
    void Keep();
    // Pays the kept reward and takes it out of the record in one save, which also holds the medals to report.
    void Pay();
    // Saves the record, and then tells the region of the medals whose report it holds.
    void SaveThenReport();
    // Puts the medals not yet reported, as many as one run pays at most, into a report of their own, unsaved, unless
    // one is under way. False when it made none.
    bool StartMedalReport();
    // Tells the region of the report that the record holds once the record is stored, whether by this run or an
    // earlier one, and takes it out of it once the server has answered or refused it for good. One report at a time.
    void ReportMedals();
    // False when nothing was asked for. What is not in the catalogue is dropped.
    bool PayOwedItem(const std::function<void()>& onFail = {});

    // Moves the items that this device still owes from an older game into the player's record, once a session, marked
    // in the same save as moved from this device, and forgets them here once that is stored or the record so marked.
    void AdoptOwedSetting();

    bool isAsking = false;
    bool isReporting = false;
    // Payments whose save the store has not yet answered.
    int unstoredPayments = 0;
    bool hasAdoptedSetting = false;
};

}  // namespace game
