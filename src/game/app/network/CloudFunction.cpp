/*
 * Posts to the backend's time function and sets LocalDataBase's clock from the answer. The
 * returned task completes with whether a time was obtained.
 */
#include "game/app/network/CloudFunction.h"

#include "cloud/Client.h"
#include "game/data/Util.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

Task CloudFunction::DownloadDateData(Callback onFail) {
    const Task task;
    cloud::Client::Current().Send({"POST", "/fn/getTime"}, [task, onFail](const cloud::Response& response) {
        // A failed response and a body that cannot be parsed both end up empty, so the fields are
        // set from a parsed time or not at all.
        const auto now = response.Ok() ? Util::ParseTimeStamp(response.body) : std::nullopt;
        if (now) {
            LocalDataBase& base = *LocalDataBase::instance;
            base.TimeStamp = *now;
            base.DateTime = Util::GetDateFromTimeStamp(*now);
            // Read as the server's time is stored, so that the two belong to the same moment.
            base.LoginTimeStamp = Time::CalendarMs();
            base.AddDay();
        } else {
            Log::Error("재시작 해줘야할듯");
            Log::Error("TimeStamp Download Fail: {}", cloud::ErrorOf(response));
            if (onFail) onFail();
        }
        task.Complete(now.has_value());
    });
    return task;
}

}  // namespace game
