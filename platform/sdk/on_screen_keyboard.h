#pragma once

#include <string>

namespace quill::sdk {

enum class KeyboardType { Default, AsciiCapable, NumbersAndPunctuation, Url, NumberPad, PhonePad, NamePhonePad, EmailAddress, Social, Search };

struct KeyboardOptions {
    KeyboardType type = KeyboardType::Default;
    bool autocorrection = true;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    std::string placeholder;
};

enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

// The operating system's on-screen keyboard, polled by the game each frame. The player's edits
// and the closing of the keyboard show up in the Deliveries phase of frames after Open.
class OnScreenKeyboard {
public:
    virtual ~OnScreenKeyboard() = default;
    // Shows the keyboard with this text (an open one starts over).
    virtual void Open(std::string text, KeyboardOptions options) = 0;
    // Whether the keyboard is on screen.
    virtual bool active() const = 0;
    virtual KeyboardStatus status() const = 0;
    // The text as the player left it; still readable after the keyboard closed.
    virtual const std::string& text() const = 0;
    // The game's own edit of the text, e.g. cutting it to a length.
    virtual void SetText(std::string text) = 0;
};

}  // namespace quill::sdk
