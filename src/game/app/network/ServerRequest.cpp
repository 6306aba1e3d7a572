#include "game/app/network/ServerRequest.h"

#include "cloud/Client.h"
#include "game/app/ui/UIPopup.h"
#include "game/data/UserDataManager.h"
#include "game/data/databases/DBIndex.h"
#include "game/data/databases/DBUniqueStatic.h"

namespace game {

namespace {

// The game's number in the server's protocol.
constexpr int gameId = 32170964;

}  // namespace

Task ServerRequest::Send(const std::string& path, Failure failure, OnText onAnswer, OnText onFail,
                         const std::string& requestId, OnText onRefused) const {
    cloud::Request request{"POST", path, {}, ToJSON()};
    if (!requestId.empty()) request.headers.emplace_back("Request-Id", requestId);
    Log::Info("{} {}", path, request.body);

    const Task task;
    cloud::Client::Current().Send(std::move(request), [=](const cloud::Response& response) {
        if (response.Ok()) {
            Guard([&] {
                if (onAnswer) onAnswer(response.body);
                task.Complete(true);
            });
            if (task.IsCompleted()) return;
        }
        const std::string error = cloud::ErrorOf(response);
        Log::Error("{}: {}", path, error);
        // A sign-in elsewhere, or the end of this one, has a popup of its own.
        const bool signInLost =
            response.status == cloud::Response::SignedInElsewhere || response.status == cloud::Response::Unauthorized;
        // One refused for good is not asked for again, and the player is not told to try.
        const bool refused = response.IsFinal() && onRefused;
        if (failure == Failure::Shown && !signInLost) {
            Guard([refused] { UIPopupNavigation::Push(refused ? "IAPRequestRefused" : "IAPRequestFail"); });
        }
        const OnText& failed = refused ? onRefused : onFail;
        if (failed) Guard([&] { failed(error); });
        task.Complete(false);
    });
    return task;
}

void ServerRequest::ListGameId(Fields& field) {
    field.Constant("gameId", gameId);
}

void ServerRequest::ListDatabase(Fields& field) {
    field.Constant("database", fmt::format("/db/{}-{}/", DBUniqueStatic::Name, DBIndex::instance->UserIndex.DBName));
}

void ServerRequest::ListPlayerId(Fields& field) {
    field.Constant("playerId", UserDataManager::AuthUID);
}

}  // namespace game
