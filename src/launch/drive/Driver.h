// The real game with no window and a virtual clock, played by the commands of docs/drive.md. Scripts, tests and
// benchmarks all play through it; it has a world of its own, so only one exists at a time.
#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>

#include "cloud/KeptWrites.h"
#include "engine/device/Screen.h"
#include "launch/GameInstance.h"
#include "launch/GameOptions.h"
#include "launch/drive/MonkeyLedger.h"
#include "launch/drive/SimulatedNetwork.h"

namespace backend {
class Backend;
}

namespace engine {
class Renderer;
}

namespace launch {

// Keeps its keys in order, so that every answer starts with "ok".
using Json = nlohmann::ordered_json;

// Without `data`, the driver makes a temporary folder.
struct DriverOptions : GameOptions {
    // Epoch milliseconds. Otherwise noon of 1 January 2027, or the wall's time when there is a server to agree with.
    std::optional<double> now;
    engine::Int2 size{engine::Screen::DefaultWidth, engine::Screen::DefaultHeight};
    bool skipTutorial = false;
    // Steps no faster than the wall's clock, over the run as a whole, as a player's device would.
    bool realTime = false;
    // With a server: the folder of its SQLite store, which the driver then reaches as its operator does.
    std::filesystem::path serverData;
};

class Driver {
public:
    // Returns with the first scene showing.
    explicit Driver(DriverOptions options = {});
    ~Driver();

    // Answers {"ok": true, ...} or {"ok": false, "error": ...}.
    Json Run(std::string_view line);
    // For set-up in tests and benchmarks: as Run, but a failure is thrown.
    Json Do(std::string_view line);
    // Answers each line on a line of its own. True when no command failed.
    bool Play(std::istream& commands, std::ostream& answers, bool stopAtFailure);

    // Ends the run as closing the window would.
    void Quit();
    // Every fault since the driver was made, across restarts.
    std::vector<std::string> Faults() const;

    // What commands are made of.
    void Step(int steps = 1);
    void Wait(double seconds);
    // Since the driver was made, across restarts.
    int64_t StepsTaken() const { return stepsTaken; }
    // False when it is still not so after that long.
    bool StepUntil(const std::function<bool()>& condition, double seconds);
    void Sleep(double seconds);
    // Quits and starts again on the same data folder, that much later.
    void Restart(double seconds);
    // The same, but as `kill -9` would end the run: the device's files stay as they are on disk now, and nothing more
    // reaches the backend.
    void Kill(double seconds);
    // Quits and starts again as the device of that name, on the same backend: a data folder of its own in the first
    // device's. An empty name is the first device.
    void SwitchDevice(const std::string& name);
    // Whether the game itself has asked to end; no time passes after that.
    bool HasQuit() const;
    // Starts GL when it is first asked for.
    engine::Renderer& Renderer();
    // The store as its operator reaches it: the embedded backend, or the server's store given by `serverData`. Throws
    // when there is neither.
    backend::Backend& Store();
    bool ReachesStore() const { return backend != nullptr; }
    bool PlaysOnServer() const { return !options.server.empty(); }

    NetworkConditions network;
    // What the next start finds in the kept file in place of what the run left, as a game from before stamps left it.
    std::vector<cloud::KeptWrite> keptByOlderGame;
    // What each account is owed as a run ends by `restart` or `kill`, wherever the driver can read the store.
    MonkeyLedger ledger;

private:
    struct TemporaryFolder;

    void Start(double epochMs);
    // Ends the game with `end`, and starts it again that much later.
    void Replace(double seconds, const std::function<void()>& end);
    // Once a run has ended and left the device's files as they will be found. `keptFile` is the run's, named before
    // it ended, as the data folder is no longer known once the game has gone.
    void NoteWhatIsOwed(const char* how, const std::filesystem::path& keptFile);

    DriverOptions options;
    std::string device;
    std::unique_ptr<TemporaryFolder> temporary;
    // The embedded backend, or the operator's way into the server's store.
    std::unique_ptr<backend::Backend> backend;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<GameInstance> game;
    std::vector<std::string> earlierFaults;
    int64_t stepsTaken = 0;
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

}  // namespace launch
