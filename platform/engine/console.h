#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quill::engine {

enum class ConsoleLevel { Info, Warning, Error };

struct ConsoleLine {
    ConsoleLevel level;
    std::string text;
};

// The engine console: every log line of the game ends here. Lines go to stderr unless a
// capture is active (tests) or the sink was silenced. Safe to call from any thread.
class Console {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(ConsoleLevel level, std::string_view text);

    // Whether lines also go to stderr (on by default).
    static void SetEcho(bool echo);
};

// Collects every console line written while it lives; nests (the innermost sees all lines).
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<ConsoleLine> Lines() const;
    std::string Text() const;  // every line, newline-terminated
    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear();

private:
    friend class Console;
    void Append(ConsoleLevel level, std::string_view text);
    std::vector<ConsoleLine> _lines;
    ConsoleCapture* _outer;
};

}  // namespace quill::engine
