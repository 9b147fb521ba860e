#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillamor::Mgrs {

// The one rule of every countdown to a server-given moment. The device clock need not agree
// with the server's, so a countdown is anchored once, when the reply arrives: L0 = the local
// clock then, D = the server's end - the server's now (both from the reply). Every frame after,
// remaining = (L0 + D) - the local clock now; it runs while that is above 0. Both readings come
// from one clock, so the device's zone does not matter and setting its clock shifts the countdown
// by as much. All values are milliseconds; sums saturate at the ends of the 64-bit range.
struct CountdownAnchor {
    int64_t _curDT = 0;        // the local clock at the reply
    int64_t _serverDT = 0;     // the server's now, from the reply
    int64_t _serverEndDT = 0;  // the server's end moment
    // Both server texts parsed. A date that does not parse tells nothing of how long is left, so
    // such a countdown has ended (an unreadable server "now" would otherwise give it millions of
    // hours).
    bool _datesRead = false;

    // The anchor of one reply; a text that does not parse is logged, naming `what`.
    static CountdownAnchor At(int64_t localNow, std::string_view serverNow, std::string_view serverEnd,
                              std::string_view what);
    // D, or 0 when the dates did not parse.
    int64_t Span() const { return _datesRead ? ServerEndMinusNow() : 0; }
    int64_t Remaining(int64_t localNow) const;

private:
    int64_t ServerEndMinusNow() const;
};

// D of two server texts, or nothing when either does not parse. Quiet, for per-frame readers.
std::optional<int64_t> ServerSpan(std::string_view serverNow, std::string_view serverEnd);
// (localAtReply + span) - localNow.
int64_t RemainingAfter(int64_t localAtReply, int64_t span, int64_t localNow);
// localAtReply + span.
int64_t MomentAfter(int64_t localAtReply, int64_t span);

// The countdown text: whole hours in total (not limited to 24), minutes and seconds, each at
// least two digits, joined by `separator` ("27:04:05", "100:00:00"); nothing left reads
// "00:00:00".
std::string CountdownText(int64_t remainingMs, std::string_view separator = ":");
// [whole days, hours within the day, minutes, seconds] of what is left.
std::vector<int32_t> CountdownNumbers(int64_t remainingMs);
// The default text of a date: "yyyy/MM/dd HH:mm:ss" in universal time.
std::string DefaultDateText(int64_t date);

}  // namespace Quillamor::Mgrs
