#include "backend/Backend.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <chrono>

#include "backend/Analytics.h"
#include "backend/Refusal.h"
#include "backend/accounts/Accounts.h"
#include "backend/accounts/Secrets.h"
#include "backend/database/Database.h"
#include "backend/database/Operator.h"
#include "backend/database/Watches.h"
#include "backend/game/Calendar.h"
#include "backend/game/League.h"
#include "backend/game/Shop.h"

namespace backend {
namespace {

constexpr std::string_view databasePrefix = "/db/";
constexpr std::string_view gamePrefix = "/api/v1/";

Millis SystemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::unique_ptr<Store> OpenStore(const Options& options) {
    const std::filesystem::path file = options.data / "quarnel.db";
    const std::string missing =
        fmt::format("{} holds no store; name the one that `serve` uses",
                    options.postgres.empty() ? options.data.string() : std::string("the database"));
    if (!options.create && options.postgres.empty() && !std::filesystem::exists(file)) {
        throw std::runtime_error(missing);
    }
    if (options.create && std::filesystem::create_directories(options.data)) {
        std::filesystem::permissions(options.data, std::filesystem::perms::owner_all);
    }
    auto store = options.postgres.empty() ? OpenSqlite(file) : OpenPostgres(options.postgres);
    store->Write([&](Transaction& transaction) {
        if (!CreateSchema(transaction)) return;
        // Undone with the rest of the transaction.
        if (!options.create) throw std::runtime_error(missing);
        Seed(transaction, options.content / "server/seed.json");
    });
    return store;
}

// At most a line a second, since a lost store fails every request in the same way.
void LogFailure(const char* what) {
    static spdlog::logger log("backend", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    static std::atomic<Millis> lastSecond = 0;
    const Millis second = SystemTime() / 1000;
    if (lastSecond.exchange(second) != second) log.error("{}", what);
}

Response Answering(const std::function<Response()>& work) {
    try {
        return work();
    } catch (const Refusal& refusal) {
        Response response = Response::Error(static_cast<int>(refusal.status), refusal.what());
        response.retryAfter = refusal.retryAfter;
        return response;
    } catch (const StoreUnavailable& failure) {
        LogFailure(failure.what());
        return Response::Error(503, "the store is unreachable");
    } catch (const std::exception& failure) {
        LogFailure(failure.what());
        return Response::Error(500, "internal error");
    }
}

Response Answer(const Json& body) {
    return {.body = body.dump()};
}

void RequireMethod(const Request& request, std::string_view method) {
    if (request.method != method) throw Refusal(Status::WrongMethod, "wrong method");
}

Json Posted(const Request& request) {
    RequireMethod(request, "POST");
    return ParseUntrusted(request.body);
}

Path DatabasePath(const Target& target) {
    if (!target.path.starts_with(databasePrefix)) throw Refusal(Status::NotFound, "no such call");
    return ParsePath(std::string_view(target.path).substr(databasePrefix.size()));
}

Path OperatorPath(std::string_view instance, std::string_view path) {
    return ParsePath(fmt::format("{}/{}", instance, path));
}

}  // namespace

struct Backend::Services {
    explicit Services(const Options& options)
        : clock(options.clock ? options.clock : SystemTime),
          rolls(options.seed ? *options.seed : NewSeed()),
          heads(rules::HeadTable::Load(options.content)),
          catalogue(rules::Catalogue::Load(options.content)),
          store(OpenStore(options)),
          accounts(*store, clock, rolls, options.signUpRoom),
          watches(*store, options.watches),
          bots(options.content / "server/bots.yaml", heads),
          league(*store, clock, heads, bots, options.content, sharedWrites),
          calendar(*store, clock, heads, catalogue, options.content / "server/calendar.yaml"),
          analytics(options.data, clock) {}

    Response Route(const Request& request) {
        if (request.body.size() > maxBodyBytes) throw Refusal(Status::TooLarge, "the body is over 256 KiB");
        const Target target(request.target);
        const std::string& path = target.path;
        // Refuses an address that a proxy wrote and that cannot be read, before any call is counted.
        OriginOf(request);

        if (path == "/healthz") {
            if (request.method != "HEAD") RequireMethod(request, "GET");
            store->Read([](Sql& sql) { sql.Run("SELECT version FROM schema_version"); });
            if (!store->TakesWrites()) return Response::Error(503, "the store cannot take writes");
            return {};
        }
        if (path == "/auth/anonymous") return Answer(accounts.SignInAnonymously(Posted(request), OriginOf(request)));
        if (path == "/auth/code") return Answer(accounts.IssueCode(Posted(request), OriginOf(request)));
        if (path == "/auth/signin") return Answer(accounts.SignInWithCode(Posted(request)));

        const Caller caller = accounts.Authenticate(request);
        caller.RequireNewest();
        const bool plainRead = request.method == "GET" && target.query.empty() && path.starts_with(databasePrefix);
        if (path != "/fn/getTime" && !plainRead) caller.RequireNotBanned();
        if (path.starts_with(gamePrefix)) return Answer(RouteGame(caller, path.substr(gamePrefix.size()), request));
        if (path == "/fn/getTime") {
            RequireMethod(request, "POST");
            return Answer(clock());
        }
        if (path == "/auth/link") {
            accounts.Link(caller, Posted(request));
        } else if (path == "/analytics") {
            analytics.Record(caller, OriginOf(request), Posted(request));
        } else if (const Path node = DatabasePath(target); request.method == "PUT") {
            database.Write(caller, node, request);
        } else {
            RequireMethod(request, "GET");
            return target.query.empty() ? database.Read(caller, node) : database.Query(node, target);
        }
        return {};
    }

    Json RouteGame(const Caller& caller, std::string_view call, const Request& request) {
        const Json body = Posted(request);
        if (TextField(body, "playerId", 0, 256) != caller.uid)
            throw Refusal(Status::Forbidden, "that player is not you");
        if (const std::string origin = OriginOf(request); !origin.empty()) {
            if (call == "battle/result") boards.Spend(caller.uid, clock());
            if (call.starts_with("purchases/")) purchases.Spend(caller.uid, clock());
        }

        if (call == "battle/load") return league.Opponents(caller, body, rolls.Take());
        if (call == "reward/daily/list") return calendar.List(caller);
        if (call == "reward/daily/get") return calendar.Claim(caller, body, request.Header("Request-Id"), rolls.Take());
        if (call == "purchases/box") return shop.SellBox(caller, body, rolls.Take());
        if (call == "purchases/card") return shop.SellCards(caller, body, rolls.Take());
        if (call == "purchases/resource") return shop.SellResource(caller, body, rolls.Take());
        if (call == "battle/result") {
            league.RecordResult(caller, body, rolls.Take());
        } else if (call == "trophy/set") {
            league.AddMedals(caller, OriginOf(request), body, request.Header("Request-Id"));
        } else {
            throw Refusal(Status::NotFound, "no such call");
        }
        return Json::object();
    }

    const Clock clock;
    Rolls rolls;
    const rules::HeadTable heads;
    const rules::Catalogue catalogue;
    const std::unique_ptr<Store> store;
    // Boss counters, boss clears and medals: enough for a player who does nothing but win.
    RateLimit sharedWrites{60, hour};
    // Far above what a game asks in its player's name: it saves as the player acts, fights a round in some seconds,
    // and shows each purchase before the next can be made.
    RateLimit ownWrites{300, minute};
    RateLimit boards{20, minute};
    RateLimit purchases{120, minute};
    Accounts accounts;
    Database database{*store, clock, sharedWrites, ownWrites, [this](Millis now) { return bots.Ranking(now); }};
    Watches watches;
    Shop shop{*store, heads, catalogue};
    const Bots bots;
    League league;
    Calendar calendar;
    Analytics analytics;
};

Backend::Backend(Options options) : services(std::make_unique<Services>(options)) {}

Backend::~Backend() = default;

Response Backend::Handle(const Request& request) {
    return Answering([&] { return services->Route(request); });
}

Watch Backend::OpenWatch(const Request& request, Listener listener) {
    Watch watch;
    watch.response = Answering([&] {
        const Caller caller = services->accounts.Authenticate(request);
        caller.RequireNotBanned();
        RequireMethod(request, "GET");
        watch.subscription = services->watches.Open(caller, OriginOf(request), DatabasePath(Target(request.target)),
                                                    std::move(listener));
        return Response{};
    });
    return watch;
}

Response Backend::Get(std::string_view instance, std::string_view path) {
    return Answering([&] {
        Json node;
        services->store->Read([&](Sql& sql) { node = OperatorRead(sql, OperatorPath(instance, path)); });
        return Answer(node);
    });
}

Response Backend::Put(std::string_view instance, std::string_view path, std::string_view json) {
    return Answering([&] {
        const Json value = ParseUntrusted(json);
        services->store->Write(
            [&](Transaction& transaction) { OperatorWrite(transaction, OperatorPath(instance, path), value); });
        return Response{};
    });
}

Response Backend::SignOut(const std::string& uid) {
    return Answering([&] {
        services->accounts.EndSignIns(uid);
        return Response{};
    });
}

}  // namespace backend
