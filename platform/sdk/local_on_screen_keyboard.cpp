/*
 * Keeps what the game polls in three fields: whether the keyboard is open, its status and its
 * text. Open and SetText change them at once, while player actions pass through WhileOpen into the
 * delivery queue and change them in a later frame. A scripted entry taken by Open uses the same
 * queued path.
 */
#include "platform/sdk/local_on_screen_keyboard.h"

namespace quill::sdk {

LocalOnScreenKeyboard::LocalOnScreenKeyboard(DeliveryQueue& deliveries) : StandIn(deliveries, "Keyboard") {}

void LocalOnScreenKeyboard::Open(std::string text, KeyboardOptions options) {
    // A secure field's text is a secret even in the record.
    Record("Open", {{"text", options.secure ? std::string() : text},
                    {"type", static_cast<int>(options.type)},
                    {"autocorrection", options.autocorrection},
                    {"multiline", options.multiline},
                    {"secure", options.secure},
                    {"alert", options.alert},
                    {"placeholder", options.placeholder}});
    _active = true;
    _status = KeyboardStatus::Visible;
    _text = std::move(text);
    auto entry = _entries.Next();
    if (!entry) return;
    switch (entry->kind) {
        case AnswerKind::Succeed:
            PlayerReplacesText(entry->data);
            // The text arrives one frame after Open and the close one frame after that, so a game
            // polling each frame sees the new text while the status is still Visible.
            WhileOpen([this] { Close(KeyboardStatus::Done); }, 2);
            break;
        case AnswerKind::Cancel: PlayerCancels(); break;
        case AnswerKind::Fail: WhileOpen([this] { Close(KeyboardStatus::LostFocus); }); break;
    }
}

void LocalOnScreenKeyboard::SetText(std::string text) { _text = std::move(text); }

void LocalOnScreenKeyboard::WhileOpen(std::function<void()> action, int frames) {
    Deliver(
        [this, action = std::move(action)] {
            // Tested when the action runs, not when it is queued, so an action whose turn comes
            // after a close changes nothing.
            if (_active) action();
        },
        frames);
}

void LocalOnScreenKeyboard::Close(KeyboardStatus status) {
    _active = false;
    _status = status;
}

void LocalOnScreenKeyboard::PlayerTypes(std::string characters) {
    WhileOpen([this, characters = std::move(characters)] { _text += characters; });
}

void LocalOnScreenKeyboard::PlayerReplacesText(std::string text) {
    WhileOpen([this, text = std::move(text)] { _text = text; });
}

void LocalOnScreenKeyboard::PlayerPressesDone() { WhileOpen([this] { Close(KeyboardStatus::Done); }); }
void LocalOnScreenKeyboard::PlayerCancels() { WhileOpen([this] { Close(KeyboardStatus::Canceled); }); }

}  // namespace quill::sdk
