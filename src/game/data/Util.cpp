/*
 * Reads the game's clock, converts between timestamps, UTC dates and stored text, and compares
 * versions. GetCurrentTimeStamp needs LocalDataBase::instance, and the other methods that depend
 * on the present time build on it. The parsers return an empty optional for text that they refuse,
 * so the caller picks the fallback.
 */
#include "game/data/Util.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include "game/app/text/Format.h"
#include "game/data/Player.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

namespace {

using namespace std::chrono;

// The end of the year 9999.
constexpr double lastTimeStamp = 253402300799999;

std::string FormatDate(DateTime dateTime, const char* format) {
    const std::time_t time = floor<seconds>(dateTime).time_since_epoch().count();
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    return {text, std::strftime(text, sizeof text, format, &parts)};
}

std::optional<std::array<int, 3>> ParseVersion(const std::string& text) {
    std::array<int, 3> parts{};
    int length = 0;
    // %n is not counted in the result, so 3 means that all three numbers were found. Nine digits
    // at most keep each within an int.
    const bool whole = std::sscanf(text.c_str(), "%9d.%9d.%9d%n", &parts[0], &parts[1], &parts[2], &length) == 3;
    if (!whole || (text[length] != '\0' && text[length] != '.')) return std::nullopt;
    return parts;
}

}  // namespace

double Util::GetCurrentTimeStamp() {
    const LocalDataBase& base = *LocalDataBase::instance;
    // Only the difference between two device readings counts, so a device clock that is wrong by a
    // constant amount cancels out.
    return base.TimeStamp + (Time::CalendarMs() - base.LoginTimeStamp);
}

DateTime Util::GetCurrentDateTime() {
    return GetDateFromTimeStamp(GetCurrentTimeStamp());
}

DateTime Util::GetDateFromTimeStamp(double timeStamp) {
    return DateTime(TimeSpan(std::llround(timeStamp)));
}

double Util::GetTimeStampFromDateTime(DateTime dateTime) {
    return static_cast<double>(GetTimeSpanFromDateTime(dateTime).count());
}

DateTime Util::StartOfDay(DateTime dateTime) {
    return floor<days>(dateTime);
}

std::string Util::TimeStampText(double timeStamp) {
    return Format::Precise(timeStamp);
}

std::optional<double> Util::ParseTimeStamp(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    // Text left over after the number is refused. The comparison is negated so that NaN, for which
    // it is false, is refused as well.
    if (parsed.ec != std::errc() || parsed.ptr != end || !(std::abs(value) <= lastTimeStamp)) return std::nullopt;
    return value;
}

std::string Util::GeneralDateText(DateTime dateTime) {
    return FormatDate(dateTime, "%Y-%m-%dT%H:%M:%S");
}

std::string Util::LoginDateText(DateTime dateTime) {
    return FormatDate(dateTime, "%m/%d/%Y %I:%M:%S");
}

std::optional<DateTime> Util::ParseDate(const std::string& text) {
    int y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    const int found = std::sscanf(text.c_str(), "%4d-%2d-%2d%*1[T ]%2d:%2d:%2d", &y, &m, &d, &hour, &minute, &second);
    const year_month_day date = year(y) / m / d;
    // The separator is not counted, so 3 is a bare date, 5 adds hour and minute, and 6 the second;
    // 4, an hour alone, is refused. date.ok() turns away days such as 30 February.
    if (found < 3 || found == 4 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

TimeSpan Util::GetLastLoginTimeSpanDiff() {
    // A stored time that cannot be read counts as 1970, which makes the span decades long.
    return GetCurrentDateTime() - GetDateFromTimeStamp(ParseTimeStamp(Player().LastLoginTimeStamp).value_or(0));
}

std::string Util::GetGeneralTimeStamp() {
    return GeneralDateText(GetCurrentDateTime());
}

std::string Util::GetGeneralTimeStampAfterDay() {
    return GeneralDateText(GetCurrentDateTime() + days(1));
}

double Util::GetMontAgoTimeStamp() {
    const DateTime now = GetCurrentDateTime();
    year_month_day date = year_month_day(floor<days>(now)) - months(1);
    // Going back a month keeps the day number, so 31 March 2024 gives 31 February, which becomes
    // 29 February.
    if (!date.ok()) date = date.year() / date.month() / last;
    return std::max(0.0, GetTimeStampFromDateTime(sys_days(date) + (now - StartOfDay(now))));
}

double Util::GetRandomMonthAgoTimeStamp() {
    return GetRandomDouble(GetMontAgoTimeStamp(), GetCurrentTimeStamp());
}

double Util::GetRandomDouble(double minimum, double maximum) {
    constexpr int steps = std::numeric_limits<int>::max();
    return minimum + (maximum - minimum) * Random::Range(0, steps) / steps;
}

std::string Util::MakeRandomString(int length) {
    constexpr std::string_view glyphs = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    while (std::ssize(text) < length) text += Random::Pick(glyphs);
    return text;
}

bool Util::IsVersion(const std::string& text) {
    return ParseVersion(text).has_value();
}

bool Util::CheckVersionHigher(const std::string& targetVersion) {
    // An empty optional is lower than any version, so an unreadable target is never higher. The
    // parts compare as numbers from the left: 1.10.0 is above 1.9.9.
    return ParseVersion(targetVersion) > ParseVersion(LocalDataBase::Version);
}

void Util::SwapPosition(Object& first, Object& second) {
    const Vec3 firstPosition = first.Position();
    first.SetPosition(second.Position());
    second.SetPosition(firstPosition);
}

}  // namespace game
