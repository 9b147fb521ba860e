#include "platform/data/date_time.h"

#include <chrono>

#include <ctime>

#include "platform/data/text.h"

namespace quill::data {
namespace {

constexpr int64_t kMsPerDay = 86400000;

struct CivilTime {
    int64_t year = 0;
    int month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as months 10 and 11 of the year before. For 1970-01-01, y becomes
    // 1969, era 4, yoe 369, doy 306 and doe 135080, and the result is 0.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so 399 is taken off first to round negative years down.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilTime CivilFromMillis(int64_t ms) {
    int64_t days = ms / kMsPerDay;
    int64_t rest = ms % kMsPerDay;
    // Moves a date before 1970 to the previous day: -1 ms gives day -1 and 86399999 ms, which is
    // 23:59:59.999.
    if (rest < 0) rest += kMsPerDay, --days;
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365. The last term keeps the final day of an era,
    // 146096, in year 399 instead of 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    CivilTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = yoe + era * 400 + (t.month <= 2 ? 1 : 0);
    t.hour = static_cast<int>(rest / 3600000);
    t.minute = static_cast<int>(rest / 60000 % 60);
    t.second = static_cast<int>(rest / 1000 % 60);
    t.millisecond = static_cast<int>(rest % 1000);
    return t;
}

int DaysInMonth(int64_t year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Reads the text front to back; every Take* consumes only on success.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _text.empty(); }
    bool Peek(char c) const { return !_text.empty() && _text.front() == c; }

    bool Take(char c) {
        if (!Peek(c)) return false;
        _text.remove_prefix(1);
        return true;
    }

    // `min` to `max` digits as a number.
    bool TakeNumber(size_t min, size_t max, int& value) {
        size_t n = 0;
        int number = 0;
        while (n < max && n < _text.size() && IsDigit(_text[n])) number = number * 10 + (_text[n++] - '0');
        if (n < min) return false;
        value = number;
        _text.remove_prefix(n);
        return true;
    }

    // Fraction digits after the point, as milliseconds (further digits are dropped).
    bool TakeFraction(int& millisecond) {
        size_t n = 0;
        millisecond = 0;
        while (n < 9 && n < _text.size() && IsDigit(_text[n])) {
            if (n < 3) millisecond = millisecond * 10 + (_text[n] - '0');
            ++n;
        }
        if (n == 0) return false;
        // Scales short fractions up, so ".5" gives 500, while ".1239" gives 123. A tenth digit is
        // left unread and makes ParseDate fail.
        for (size_t i = n; i < 3; ++i) millisecond *= 10;
        _text.remove_prefix(n);
        return true;
    }

    size_t SkipBlanks() {
        size_t n = 0;
        while (n < _text.size() && IsBlank(_text[n])) ++n;
        _text.remove_prefix(n);
        return n;
    }

private:
    std::string_view _text;
};

bool ScanDay(DateScanner& s, CivilTime& t) {
    int year = 0;
    if (!s.TakeNumber(4, 4, year)) return false;
    t.year = year;
    // The first separator decides the second, so 2024-05/01 fails.
    const char separator = s.Peek('/') ? '/' : '-';
    return s.Take(separator) && s.TakeNumber(1, 2, t.month) && s.Take(separator) && s.TakeNumber(1, 2, t.day);
}

bool ScanTime(DateScanner& s, CivilTime& t) {
    if (!s.TakeNumber(1, 2, t.hour) || !s.Take(':') || !s.TakeNumber(2, 2, t.minute)) return false;
    if (!s.Take(':')) return true;
    if (!s.TakeNumber(2, 2, t.second)) return false;
    return !s.Take('.') || s.TakeFraction(t.millisecond);
}

// "Z" or an offset; the offset is east of UTC, in minutes.
bool ScanZone(DateScanner& s, int& offsetMinutes) {
    offsetMinutes = 0;
    if (s.Take('Z')) return true;
    // The sign must be peeked at before Take consumes it. Text without a sign succeeds with offset
    // 0, and anything left over fails ParseDate's end check.
    const bool east = s.Peek('+');
    if (!s.Take('+') && !s.Take('-')) return true;
    int hours = 0;
    int minutes = 0;
    if (!s.TakeNumber(2, 2, hours)) return false;
    const bool colon = s.Take(':');
    // Minutes may be missing only without a colon: "+09" passes and "+09:" does not. A failed
    // TakeNumber leaves minutes at 0.
    if (!s.TakeNumber(2, 2, minutes) && colon) return false;
    if (hours > 14 || minutes > 59) return false;
    offsetMinutes = (east ? 1 : -1) * (hours * 60 + minutes);
    return true;
}

bool Valid(const CivilTime& t) {
    // The month range must be tested before DaysInMonth uses the month as an array index.
    return t.year >= 1 && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= DaysInMonth(t.year, t.month) &&
           t.hour <= 23 && t.minute <= 59 && t.second <= 59;
}

// Pads but does not cut: a year of 10000 keeps its five digits under "yyyy".
void AppendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

int64_t LocalOffsetMillis(int64_t date) {
    // Whole seconds, rounded toward the past without stepping outside the range at its ends.
    const std::time_t seconds = static_cast<std::time_t>(date / 1000 - (date % 1000 < 0 ? 1 : 0));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

}  // namespace

std::optional<int64_t> ParseDate(std::string_view text) {
    DateScanner s(TrimBlanks(text));
    CivilTime t;
    if (!ScanDay(s, t)) return std::nullopt;
    int offsetMinutes = 0;
    if (!s.AtEnd()) {
        if (!s.Take('T') && s.SkipBlanks() == 0) return std::nullopt;
        if (!ScanTime(s, t)) return std::nullopt;
        s.SkipBlanks();
        if (!ScanZone(s, offsetMinutes)) return std::nullopt;
    }
    if (!s.AtEnd() || !Valid(t)) return std::nullopt;
    // The offset is subtracted because clocks east of UTC run ahead: 09:00+09:00 is 00:00 UTC.
    return DaysFromCivil(t.year, t.month, t.day) * kMsPerDay + t.hour * 3600000LL + t.minute * 60000LL + t.second * 1000LL +
           t.millisecond - offsetMinutes * 60000LL;
}

int64_t ParseServerDate(std::string_view text) { return ParseDate(text).value_or(kEarliestDate); }

std::string FormatDate(int64_t date, std::string_view pattern, DateZone zone) {
    // A date so near the ends of the range that the zone's offset would take it outside is
    // written as it is in UTC.
    int64_t shown = date;
    if (zone == DateZone::Local && __builtin_add_overflow(date, LocalOffsetMillis(date), &shown)) shown = date;
    const CivilTime t = CivilFromMillis(shown);
    struct Field {
        std::string_view token;
        int64_t value;
    };
    const Field fields[] = {{"yyyy", t.year}, {"MM", t.month}, {"dd", t.day}, {"HH", t.hour},
                            {"mm", t.minute}, {"ss", t.second}, {"fff", t.millisecond}};
    std::string out;
    while (!pattern.empty()) {
        bool matched = false;
        for (const Field& f : fields) {
            if (pattern.starts_with(f.token)) {
                AppendPadded(out, f.value, static_cast<int>(f.token.size()));
                pattern.remove_prefix(f.token.size());
                matched = true;
                break;
            }
        }
        if (!matched) {
            out += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return out;
}

int64_t CurrentDate() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t CurrentLocalDate() {
    const int64_t now = CurrentDate();
    return now + LocalOffsetMillis(now);
}

}  // namespace quill::data
