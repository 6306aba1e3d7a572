// The game's clock, which is the server's time at start-up plus the device's time since, and the forms in which times
// and versions are stored. A timestamp is milliseconds since 1970, UTC.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/data/DateTime.h"

namespace engine {
class Object;
}

namespace game {

class Util {
public:
    static double GetCurrentTimeStamp();
    static DateTime GetCurrentDateTime();

    static DateTime GetDateFromTimeStamp(double timeStamp);
    static double GetTimeStampFromDateTime(DateTime dateTime);
    static TimeSpan GetTimeSpanFromDateTime(DateTime dateTime) { return dateTime.time_since_epoch(); }
    static DateTime StartOfDay(DateTime dateTime);

    // A timestamp as records and settings hold it.
    static std::string TimeStampText(double timeStamp);
    static std::optional<double> ParseTimeStamp(std::string_view text);

    // "yyyy-MM-ddTHH:mm:ss".
    static std::string GeneralDateText(DateTime dateTime);
    // "MM/dd/yyyy hh:mm:ss", on the 12-hour clock.
    static std::string LoginDateText(DateTime dateTime);
    // "yyyy-MM-dd", which a T or a space and "HH:mm" or "HH:mm:ss" may follow.
    static std::optional<DateTime> ParseDate(const std::string& text);

    static TimeSpan GetLastLoginTimeSpanDiff();
    // Now and a day later, as general date texts.
    static std::string GetGeneralTimeStamp();
    static std::string GetGeneralTimeStampAfterDay();
    // One calendar month ago, and any moment since.
    static double GetMontAgoTimeStamp();
    static double GetRandomMonthAgoTimeStamp();

    static double GetRandomDouble(double minimum, double maximum);
    // Of small letters and digits. It follows the game's seed, so it is no secret.
    static std::string MakeRandomString(int length);

    // Whether it starts with three whole numbers, dots between them.
    static bool IsVersion(const std::string& text);
    // Whether it is a higher version than this game's.
    static bool CheckVersionHigher(const std::string& targetVersion);

    static void SwapPosition(engine::Vec3& first, engine::Vec3& second) { std::swap(first, second); }
    // Their places in the world, whatever their parents.
    static void SwapPosition(engine::Object& first, engine::Object& second);
};

}  // namespace game
