/*
 * Switches a badge and its container on for a positive count and off otherwise, setting the text
 * only once shown.
 */
#include "server/state/count_badge.h"

namespace Quillamor::Mgrs {

void ShowCountBadge(CountingNumberText* badge, quill::engine::GameObject* container, int count, const std::string& text) {
    const bool shown = count > 0;
    if (container != nullptr) container->SetActive(shown);
    if (badge == nullptr) return;
    badge->gameObject()->SetActive(shown);
    if (shown) badge->SetCountingText(text, false, "");
}

}  // namespace Quillamor::Mgrs
