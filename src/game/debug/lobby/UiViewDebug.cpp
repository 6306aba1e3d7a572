// The lobby's "Debug" view: shows the game's clock and moves it on, starts any tutorial and reloads the lobby.
#include <fmt/chrono.h>

#include "engine/content/Scenes.h"
#include "engine/ui/Text.h"
#include "game/app/loading/LoadingManager.h"
#include "game/data/Util.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/lobby/home/UIViewBuyClickBump.h"

namespace game {

class UiViewDebug : public Singleton<UiViewDebug, UIView> {
public:
    void Bind(Binder& bind) override {
        using namespace std::chrono_literals;
        // The override replaces the base's Bind, so this call is needed for whatever UIView binds
        // itself.
        UIView::Bind(bind);
        bind.Field("textPPlayTime", textPPlayTime);
        bind.Action("Add1Min", [] { AdvanceClock(1min); });
        bind.Action("Add10Min", [] { AdvanceClock(10min); });
        bind.Action("Add1Hour", [] { AdvanceClock(1h); });
        bind.Action("Add10Hour", [] { AdvanceClock(10h); });
        bind.Action("MoveToLogin", [] { LoadingManager::instance->MoveSceneMain(); });
        bind.Action("OpenBattleTest", [] { Scenes::Load("BattleTest"); });
        UIViewBuyClickBump::BindTutorialStarts(bind);
    }

    void EnableCanvas() override {
        UIView::EnableCanvas();
        // The routine never ends by itself, so it is started under a name by which DisableCanvas
        // can stop it.
        StartRoutine("RefreshTimerText", RefreshTimerText());
    }

    void DisableCanvas() override {
        UIView::DisableCanvas();
        StopRoutine("RefreshTimerText");
    }

private:
    // Only on this device and until the next start: the server's clock stays.
    static void AdvanceClock(TimeSpan amount) {
        LocalDataBase& base = *LocalDataBase::instance;
        // The date moves first, as the stamp is worked out from it. Both must change together, or
        // they would name different moments. Two presses of Add10Min add 20 minutes to both.
        base.DateTime += amount;
        base.TimeStamp = Util::GetTimeStampFromDateTime(base.DateTime);
    }

    Routine RefreshTimerText() {
        while (true) {
            // Read anew each frame, so the text follows the clock while the view is open. The
            // gmtime below formats it as UTC, so the device's time zone does not shift it.
            const std::time_t now = std::chrono::system_clock::to_time_t(Util::GetCurrentDateTime());
            textPPlayTime->text = fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(now));
            co_await NextFrame();
        }
    }

    Ref<Text> textPPlayTime;
};

REGISTER_COMPONENT(UiViewDebug);

}  // namespace game
