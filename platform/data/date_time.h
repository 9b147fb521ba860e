#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quill::data {

// Dates are milliseconds since 1970-01-01 00:00:00 UTC.
// 0001-01-01 00:00:00, the earliest representable date: what a date that does not parse becomes.
inline constexpr int64_t kEarliestDate = -62135596800000;

// The server's date texts:
//   yyyy-MM-dd, yyyy/MM/dd (month and day may have one digit), optionally followed by
//   "T" or blanks and H:mm[:ss[.fraction]] (hour one or two digits, up to 9 fraction digits, kept
//   to the millisecond), optionally followed by "Z" or an offset "+hh", "+hhmm", "+hh:mm".
// Blanks around the text are skipped. A text without a zone is read as UTC: countdowns only take
// differences of the server's texts, which are right whatever the device's zone. Fields out of
// range (month 13, 31 April, hour 24, a second of 60) make the text fail.
std::optional<int64_t> ParseDate(std::string_view text);

// ParseDate, or kEarliestDate when the text does not parse.
int64_t ParseServerDate(std::string_view text);

// The device clock now.
int64_t CurrentDate();

// The device clock now as the device's local time reads it: the same moment shifted by the zone's
// offset, so that two readings differ by the device's wall-clock change between them.
int64_t CurrentLocalDate();

enum class DateZone { Utc, Local };

// Writes a date with a pattern of yyyy, MM, dd, HH, mm, ss and fff (milliseconds); every other
// character is copied. For example "yyyy/MM/dd HH:mm:ss" or "yyyy-MM-ddTHH:mm:ss.fff".
std::string FormatDate(int64_t date, std::string_view pattern, DateZone zone);

}  // namespace quill::data
