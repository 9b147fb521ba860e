/*
 * Sends log lines to stderr or to the captures now alive. Captures form a linked list from
 * g_capture outwards through _outer, and a line is appended to each one on its way out. One mutex
 * guards the list, the echo flag and the captured lines, so readers work on copies taken under it.
 */
#include "platform/engine/console.h"

#include <cstdio>
#include <mutex>

namespace quill::engine {
namespace {

// A function-local static is built on first use, so logging also works while other static objects
// are still being constructed.
std::mutex& ConsoleMutex() {
    static std::mutex mutex;
    return mutex;
}
ConsoleCapture* g_capture = nullptr;
bool g_echo = true;

const char* LevelTag(ConsoleLevel level) {
    switch (level) {
        case ConsoleLevel::Info: return "I";
        case ConsoleLevel::Warning: return "W";
        case ConsoleLevel::Error: return "E";
    }
    return "?";
}

}  // namespace

void Console::Info(std::string_view text) { Write(ConsoleLevel::Info, text); }
void Console::Warning(std::string_view text) { Write(ConsoleLevel::Warning, text); }
void Console::Error(std::string_view text) { Write(ConsoleLevel::Error, text); }

void Console::Write(ConsoleLevel level, std::string_view text) {
    std::lock_guard lock(ConsoleMutex());
    for (ConsoleCapture* c = g_capture; c != nullptr; c = c->_outer) c->Append(level, text);
    // A live capture keeps lines off stderr even when echo is on.
    if (g_echo && g_capture == nullptr) {
        std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), static_cast<int>(text.size()), text.data());
    }
}

void Console::SetEcho(bool echo) {
    std::lock_guard lock(ConsoleMutex());
    g_echo = echo;
}

ConsoleCapture::ConsoleCapture() {
    std::lock_guard lock(ConsoleMutex());
    _outer = g_capture;
    g_capture = this;
}

ConsoleCapture::~ConsoleCapture() {
    std::lock_guard lock(ConsoleMutex());
    // Captures are scoped, so the one ending is the innermost.
    g_capture = _outer;
}

// Takes no lock because Write already holds the mutex, which isn't recursive.
void ConsoleCapture::Append(ConsoleLevel level, std::string_view text) {
    _lines.push_back({level, std::string(text)});
}

std::vector<ConsoleLine> ConsoleCapture::Lines() const {
    std::lock_guard lock(ConsoleMutex());
    return _lines;
}

// Must not lock here: Lines takes the same mutex, and a second lock on one thread would deadlock.
std::string ConsoleCapture::Text() const {
    std::string all;
    for (const auto& line : Lines()) all += line.text + "\n";
    return all;
}

bool ConsoleCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts matching lines, not occurrences: a line "aa aa" adds 1 for "aa".
size_t ConsoleCapture::Count(std::string_view fragment) const {
    size_t n = 0;
    for (const auto& line : Lines()) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

void ConsoleCapture::Clear() {
    std::lock_guard lock(ConsoleMutex());
    _lines.clear();
}

}  // namespace quill::engine
