#include "server/state/countdown_anchor.h"

#include <algorithm>
#include <limits>

#include "core/debug/game_log.h"
#include "platform/data/date_time.h"

namespace Quillamor::Mgrs {
namespace {

constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr int64_t kMsPerHour = 60 * kMsPerMinute;
constexpr int64_t kMsPerDay = 24 * kMsPerHour;

constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kMost : kLeast;
    return sum;
}

int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? kMost : kLeast;
    return difference;
}

std::optional<int64_t> ReadDate(std::string_view text, std::string_view role, std::string_view what) {
    auto date = quill::data::ParseDate(text);
    if (!date)
        GameLogWarning(DebugMsgCategory::GameInfo, std::string(what) + ": the server's " + std::string(role) + " \"" +
                                                       std::string(text) + "\" is not a date; the countdown has ended");
    return date;
}

std::string TwoDigits(int64_t value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

int32_t ClampedInt(int64_t value) {
    return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

}  // namespace

CountdownAnchor CountdownAnchor::At(int64_t localNow, std::string_view serverNow, std::string_view serverEnd,
                                    std::string_view what) {
    const auto now = ReadDate(serverNow, "time now", what);
    const auto end = ReadDate(serverEnd, "end", what);
    return {localNow, now.value_or(quill::data::kEarliestDate), end.value_or(quill::data::kEarliestDate),
            now.has_value() && end.has_value()};
}

int64_t CountdownAnchor::ServerEndMinusNow() const { return SaturatingSub(_serverEndDT, _serverDT); }

int64_t CountdownAnchor::Remaining(int64_t localNow) const {
    return _datesRead ? RemainingAfter(_curDT, ServerEndMinusNow(), localNow) : 0;
}

std::optional<int64_t> ServerSpan(std::string_view serverNow, std::string_view serverEnd) {
    const auto now = quill::data::ParseDate(serverNow);
    const auto end = quill::data::ParseDate(serverEnd);
    if (!now || !end) return std::nullopt;
    return SaturatingSub(*end, *now);
}

int64_t RemainingAfter(int64_t localAtReply, int64_t span, int64_t localNow) {
    return SaturatingSub(MomentAfter(localAtReply, span), localNow);
}

int64_t MomentAfter(int64_t localAtReply, int64_t span) { return SaturatingAdd(localAtReply, span); }

std::string CountdownText(int64_t remainingMs, std::string_view separator) {
    const int64_t left = std::max<int64_t>(remainingMs, 0);
    const std::string between(separator);
    return TwoDigits(left / kMsPerHour) + between + TwoDigits(left % kMsPerHour / kMsPerMinute) + between +
           TwoDigits(left % kMsPerMinute / kMsPerSecond);
}

std::vector<int32_t> CountdownNumbers(int64_t remainingMs) {
    const int64_t left = std::max<int64_t>(remainingMs, 0);
    return {ClampedInt(left / kMsPerDay), static_cast<int32_t>(left % kMsPerDay / kMsPerHour),
            static_cast<int32_t>(left % kMsPerHour / kMsPerMinute), static_cast<int32_t>(left % kMsPerMinute / kMsPerSecond)};
}

std::string DefaultDateText(int64_t date) {
    return quill::data::FormatDate(date, "yyyy/MM/dd HH:mm:ss", quill::data::DateZone::Utc);
}

}  // namespace Quillamor::Mgrs
