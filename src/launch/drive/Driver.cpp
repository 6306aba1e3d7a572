/*
 * Plays the game step by step on a virtual calendar, as told by lines of text. Run and Play answer
 * through Do, which finds the handler and brings the ledger up to date before calling it; handlers
 * move time on through Step. Restart, Kill and SwitchDevice share Replace, which ends one game and
 * starts the next at a later calendar time, while the backend, the network conditions and the
 * ledger stay with the driver.
 */
#include "launch/drive/Driver.h"

#include <fstream>
#include <iostream>
#include <map>
#include <thread>

#include "backend/Backend.h"
#include "cloud/HttpsTransport.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/PrivateFile.h"
#include "engine/device/Window.h"
#include "engine/render/Renderer.h"
#include "game/app/boot/BootOptions.h"
#include "launch/EmbeddedTransport.h"
#include "launch/GameInstance.h"
#include "launch/drive/Command.h"
#include "launch/drive/FrameTimer.h"

namespace launch {
namespace {

using namespace engine;
using namespace std::chrono_literals;

constexpr double NewYearNoon2027 = 1'798'804'800'000;
// How long a server may take, on the wall, to tell a watch of a change.
constexpr auto ServerGrace = 4s;

int StepsIn(double seconds) {
    // Rounds to the nearest step, so less than half a step is no step at all.
    return static_cast<int>(std::lround(seconds * Time::StepsPerSecond));
}

using Files = std::map<std::filesystem::path, std::string>;

Files FilesIn(const std::filesystem::path& folder) {
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream stream(entry.path(), std::ios::binary);
        files[entry.path()] = std::string(std::istreambuf_iterator<char>(stream), {});
    }
    return files;
}

// Only what changed is touched. Nothing reaches the embedded backend meanwhile, so its files beside the game's stay as
// it holds them.
void PutBack(const std::filesystem::path& folder, const Files& files) {
    const Files now = FilesIn(folder);
    for (const auto& [path, text] : now) {
        // Files that the ended run made after the snapshot go; the loop below brings back those it
        // changed or removed.
        if (!files.contains(path)) std::filesystem::remove(path);
    }
    for (const auto& [path, text] : files) {
        if (const auto found = now.find(path); found == now.end() || found->second != text) {
            std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
            std::filesystem::permissions(path,
                                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        }
    }
}

}  // namespace

// Declared in the driver before the backend and the game, so it is destroyed after both, when
// neither has files open in it.
struct Driver::TemporaryFolder {
    TemporaryFolder() {
        // mkdtemp writes the name it chose over the X's, so from here on path is the real folder.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
    }
    ~TemporaryFolder() {
        // With an error code remove_all does not throw out of the destructor; a folder that cannot
        // be removed stays behind.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "quarnel-drive-XXXXXX";
};

Driver::Driver(DriverOptions given) : options(std::move(given)) {
    if (options.data.empty()) {
        temporary = std::make_unique<TemporaryFolder>();
        options.data = temporary->path;
    }
    const double now = options.now.value_or(options.server.empty() ? NewYearNoon2027 : Time::CalendarMs());
    if (options.server.empty()) {
        // The embedded backend's clock reads this calendar, so it is set before the backend is
        // made, and a jump in virtual time moves both.
        Time::SetVirtualCalendar(now);
        backend = std::make_unique<backend::Backend>(backend::Options{
            .content = Content::Root(),
            .data = options.data,
            .clock = [] { return static_cast<int64_t>(Time::CalendarMs()); },
            .seed = options.seed,
        });
    } else if (!options.serverData.empty()) {
        // Beside the running server, as `quarnel-server get` is.
        backend = std::make_unique<backend::Backend>(
            backend::Options{.content = Content::Root(), .data = options.serverData, .create = false});
    }
    // In place before Start, whose first step may already bring an answer that the ledger has to
    // see.
    network.onBackendAnswer = [this](const cloud::Request& request, const cloud::Response& response) {
        ledger.Answered(request, response);
    };
    Start(now);
}

Driver::~Driver() = default;

void Driver::Start(double epochMs) {
    // A copy, so that options.data stays the first device's folder however often the game starts:
    // with data "/d" and device "b" this run gets "/d/devices/b".
    GameOptions onDevice = options;
    if (!device.empty()) onDevice.data /= std::filesystem::path("devices") / device;
    game = std::make_unique<GameInstance>(onDevice, [this]() -> std::unique_ptr<cloud::Transport> {
        std::unique_ptr<cloud::Transport> real =
            PlaysOnServer() ? cloud::MakeHttpsTransport(options.server, options.caFile)
                            : std::make_unique<EmbeddedTransport>(*backend, EmbeddedTransport::Thread::Caller);
        return std::make_unique<SimulatedNetwork>(std::move(real), network);
    });
    Time::SetVirtualCalendar(epochMs);
    Screen::SetSize(options.size);
    game::BootOptions::skipTutorial = options.skipTutorial;
    Step();
}

void Driver::Quit() {
    // The game's own list is taken before the game goes, and the log only afterwards, so that
    // faults raised while it shuts down are kept too. Clearing the log stops Faults from counting
    // them twice.
    earlierFaults.insert(earlierFaults.end(), game->FaultsOfEndedRuns().begin(), game->FaultsOfEndedRuns().end());
    game.reset();
    earlierFaults.insert(earlierFaults.end(), Log::Faults().begin(), Log::Faults().end());
    Log::ClearFaults();
}

void Driver::Restart(double seconds) {
    Replace(seconds, [this] {
        const std::filesystem::path kept = GameInstance::KeptFile();
        Quit();
        NoteWhatIsOwed("restart", kept);
    });
}

void Driver::Kill(double seconds) {
    Replace(seconds, [this] {
        const std::filesystem::path folder = Application::DataFolder();
        const std::filesystem::path kept = GameInstance::KeptFile();
        // Taken while the game still runs, since this is the state that a killed process would
        // leave.
        const Files onDisk = FilesIn(folder);
        // The game ends as it would on quitting, and whatever that writes or sends never happened.
        const bool up = std::exchange(network.up, false);
        Quit();
        // Back to what it was rather than simply up, as a script may have taken the network down
        // before the kill.
        network.up = up;
        // Before the ledger reads the kept file, so that it notes what the killed run had on disk
        // and not what quitting wrote.
        PutBack(folder, onDisk);
        NoteWhatIsOwed("kill", kept);
    });
}

void Driver::NoteWhatIsOwed(const char* how, const std::filesystem::path& keptFile) {
    ledger.Kept(cloud::ReadKeptWrites(keptFile));
    if (backend) ledger.RunEnded(*backend, how);
}

void Driver::SwitchDevice(const std::string& name) {
    // Unlike Restart and Kill, this notes nothing as owed. The name changes once the old game has
    // ended, and Start then builds the new folder from it.
    Replace(0, [&] {
        Quit();
        device = name;
    });
}

void Driver::Replace(double seconds, const std::function<void()>& end) {
    // Fixed before the old game ends, so whatever ending it does to the calendar does not count:
    // 40 seconds put the next start 40,000 ms after this moment.
    const double epochMs = Time::CalendarMs() + seconds * 1000;
    // Start sets the screen from the options, so without this a `resize` would be lost at the next
    // start.
    options.size = Screen::Size();
    const std::filesystem::path keptFile = GameInstance::KeptFile();
    end();
    // Written after the old game has ended, so that its last save cannot replace it, and before
    // Start, which is to find it. The exchange empties the list, so it serves one start.
    if (!keptByOlderGame.empty()) {
        // It was written while there was room.
        const bool full = IsDeviceFull();
        SetDeviceFull(false);
        cloud::WriteKeptWrites(keptFile, std::exchange(keptByOlderGame, {}));
        SetDeviceFull(full);
    }
    Start(epochMs);
}

Json Driver::Run(std::string_view line) {
    try {
        Json answer = {{"ok", true}};
        // A null is left out because update throws on anything but an object.
        if (const Json more = Do(line); !more.is_null()) answer.update(more);
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

Json Driver::Do(std::string_view line) {
    Words words(line);
    // The name is looked up first, so an unknown command is reported as such even when the game
    // has ended.
    const Command::Handler handler = Command::Named(words.Word("a command"));
    if (!game) throw CommandError("the game has ended");
    // Before anything that may fill the device or end the run.
    ledger.Kept(cloud::ReadKeptWrites(GameInstance::KeptFile()));
    return handler(*this, words);
}

bool Driver::Play(std::istream& commands, std::ostream& answers, bool stopAtFailure) {
    bool succeeded = true;
    std::string line;
    for (int number = 1; (succeeded || !stopAtFailure) && std::getline(commands, line); ++number) {
        if (Words(line).AtEnd()) continue;
        Json answer = Run(line);
        if (answer["ok"] != true) {
            succeeded = false;
            answer["line"] = number;
        }
        // endl flushes, so a program that reads the answers through a pipe gets each one before it
        // sends the next command.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return succeeded;
}

std::vector<std::string> Driver::Faults() const {
    // Three places, with no overlap: games that Quit has ended, ended runs within the present
    // game, and the log since it was last cleared.
    std::vector<std::string> faults = earlierFaults;
    if (game) faults.insert(faults.end(), game->FaultsOfEndedRuns().begin(), game->FaultsOfEndedRuns().end());
    faults.insert(faults.end(), Log::Faults().begin(), Log::Faults().end());
    return faults;
}

void Driver::Step(int steps) {
    for (; steps > 0 && !HasQuit(); --steps, ++stepsTaken) {
        // Each step is due at a fixed time after the driver was made, not a fixed time after the
        // last one, so steps that come late are made up by the next ones and delays do not add up.
        if (options.realTime)
            std::this_thread::sleep_until(started + stepsTaken * std::chrono::duration<double>(Time::Step));
        game->Step();
        FrameTimer::AfterStep();
    }
}

void Driver::Wait(double seconds) {
    Step(StepsIn(seconds));
}

bool Driver::StepUntil(const std::function<bool()>& condition, double seconds) {
    const auto graceEnds = std::chrono::steady_clock::now() + (PlaysOnServer() ? ServerGrace : 0s);
    // The condition is tried before the first step and after each one: a wait of three steps tries
    // it four times, and one of zero seconds once.
    for (int steps = StepsIn(seconds); !condition(); --steps) {
        if (HasQuit()) return false;
        // The virtual time is used up. Without a server the grace is zero and the wait ends here;
        // with one, the game goes on at about the wall's pace until four seconds have passed since
        // the wait began.
        if (steps <= 0) {
            if (std::chrono::steady_clock::now() >= graceEnds) return false;
            std::this_thread::sleep_for(std::chrono::duration<float>(Time::Step));
        }
        Step();
    }
    return true;
}

void Driver::Sleep(double seconds) {
    // The game is handed the time to wake at, and a single step follows, however long the sleep.
    game->SleepUntil(Time::CalendarMs() + seconds * 1000);
    Step();
}

bool Driver::HasQuit() const {
    return !game || game->HasQuit();
}

Renderer& Driver::Renderer() {
    Window::NeedContext();
    // Made once and kept by the driver, so it outlives the games that are replaced.
    if (!renderer) renderer = std::make_unique<engine::Renderer>();
    return *renderer;
}

backend::Backend& Driver::Store() {
    if (!backend) throw CommandError("with --server, only --server-data lets the driver reach the store");
    return *backend;
}

}  // namespace launch
