// Runs one battle scene from round to round: prepares each placement, starts and times the fight, ends it and reports
// the result. Every kind of run derives from it. The HUD's clips and buttons call back into it by name.
#pragma once

#include <string>

#include "game/Prelude.h"
#include "rules/Battle.h"

namespace game {

// While Preparing, the heads are on their way back to their cells and the board takes no touches yet.
enum class StagePhase { Intro, Preparing, Placement, Fight, Result, Leaving };

class StageManager : public Singleton<StageManager> {
public:
    void Bind(Binder& bind) override;

    // Prepares the next placement.
    virtual void EndWave();
    // The fight button.
    virtual void StartWave();
    // Ends the round, unless it is over already. May run inside the fatal hit.
    virtual void EndBattle(bool isWin);
    // Leaves for the lobby.
    void CompleteGame();

    StagePhase CurrentPhase() const { return phase; }
    int GetPlayerHeadBuyPrice() const;
    // How many players are left in the knock-out: 2048 in round 1, 2 in the final.
    int RoundLabel() const;
    virtual std::string GetTimerString() const;
    // The share of the fight's time that has passed.
    float GetTimerPercentage() const;

    void PayPrize();
    void RefreshHead();
    void RefreshJumpHeadSetting();
    void DisablePoolObject();

    bool IsSurrender = false;
    int RoundCount = 1;

protected:
    void OnFirstFrame() override;
    // The loading screen is closing. By default sets the mode up and plays the intro.
    virtual void OnLoadingComplete();
    virtual void InitGameMode() {}

    // Preparing a placement.
    virtual void PlayBGM();
    // Clears away the last fight; the phase is Preparing from here on.
    void ClearGarbage();
    void ResetPanelManager();
    virtual void SetNextWave();
    virtual void SpawnEnemy();
    void UpdateTopHPBar();
    // Opens the HUD once the heads are back on their cells.
    void ShowReadyWave();

    // The fight.
    bool CanStartWave() const { return phase == StagePhase::Preparing || phase == StagePhase::Placement; }
    // Starts it at once, or after the battle cry if a unit wants one.
    void BeginFight();
    virtual bool StartBattleCry();
    virtual void StartBattle();
    void PanelTransparent();
    virtual void JumpSetting();
    virtual void MoveNonJumpHead();
    virtual void MoveJumpHead();

    // Its timers.
    virtual Routine EnumFastModeTimer();
    virtual Routine EnumDrawVerdictTimer();
    // What happens when the time is up: by default the side with more health left wins.
    virtual void DrawVerdict();
    int SecondsLeft() const;
    void StartFastMode();
    void StopFastMode();
    void StopFastModeTimer();

    // Ending a round. Each EndBattle begins with `if (!BeginResult()) return;`, so that a round ends once.
    bool BeginResult();
    static void DisableUnitColliders();
    void SendResultEvent(bool isWin, int bossIndex, bool againstPlayer) const;
    void IncreaseRoundCount();
    virtual void SetStageReward() {}
    // Whether the round just ended was the run's last, counted after a win has moved RoundCount on.
    virtual bool IsRunOver(bool isWin) const { return !isWin || RoundCount > rules::leagueRounds; }
    // Keeps the reward, freezes the fight, lets the winners cheer and shows the result. The outcome of a run's last
    // round is saved with its reward at once.
    void ShowResult(bool isWin);
    static void SendRoundQuestEvents(bool isWin);

    // The buff cells of both boards; each does nothing outside a Buff run.
    static void DrawBuffCells();
    static void ShowBuffCells();
    static void ApplyBuffCells();

    StagePhase phase = StagePhase::Intro;
    int DefaultGoldStart = rules::firstRoundGold;
    int DefaultGoldAfter = 0;
    int WaveGoldIncrement = rules::goldPerRoundPlayed;
    int DefaultHeadBuyPrice = rules::firstHeadPrice;
    int HeadBuyPriceIncrement = rules::headPriceIncrement;
    // Game seconds until double speed, then real seconds until the verdict.
    float fastModeTimerInterval = 15;
    float drawVerdictTimerInterval = 45;
    float fastModeTimer = 0;
    float drawVerdictTimer = 0;

private:
    void SpawnDataEnemy();
};

}  // namespace game
