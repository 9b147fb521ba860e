/*
 * Writes the visible UI as text. One walk over the canvases collects a block of entries for each
 * root canvas, with a line of text and a depth for each object. The blocks are then sorted into
 * drawing order, stripped of entries that lead to nothing visible, and printed. World-space lines
 * follow from a separate search, as they belong to no block.
 */
#include "platform/ui/screen_dump.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/line_renderer.h"
#include "platform/ui/text.h"

namespace quill::ui {
namespace {

// One output line. Entries stay in walk order, parents before children, because Prune recovers the
// tree from the depths alone.
struct Entry {
    int depth;
    bool shows;
    std::string line;
};

// One root canvas with its objects; `key` is the root's and places the whole block.
struct Block {
    DrawKey key;
    std::vector<Entry> entries;
};

std::string Number(float v) {
    std::ostringstream out;
    // Three significant digits, not three decimals: 0.12345 prints as 0.123 and 1234 as 1.23e+03.
    out.precision(3);
    out << v;
    return out.str();
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else {
            // Escaping quotes and backslashes keeps a typed backslash followed by n distinct from
            // a real newline.
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
    }
    return out + "\"";
}

void Add(std::string& line, const std::string& part) { line += "  " + part; }

// What one object shows, after its name; empty when nothing.
std::string Parts(const engine::GameObject& object, bool rootCanvas) {
    std::string parts;
    // A root canvas is left out because its heading line already gives its order.
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas != nullptr && !rootCanvas && canvas->overrideSorting)
        Add(parts, "canvas order=" + std::to_string(canvas->sortingOrder));
    for (const auto* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        Add(parts, "group a=" + Number(group->alpha()) + (group->interactable ? "" : " not interactable") +
                       (group->blocksRaycasts ? "" : " lets taps through"));
    }
    for (const auto* raycaster : object.GetComponents<GraphicRaycaster>())
        if (!raycaster->enabled()) Add(parts, "raycaster off");
    for (const auto& component : object.components()) {
        const engine::Component* c = component.get();
        if (const auto* image = dynamic_cast<const Image*>(c); image != nullptr && image->enabled()) {
            Add(parts, "image='" + (image->sprite ? image->sprite->name() : std::string()) + "' a=" + Number(image->alpha()) +
                           (image->type == ImageType::Filled ? " fill=" + Number(image->fillAmount()) : ""));
        } else if (const auto* text = dynamic_cast<const Text*>(c); text != nullptr && text->enabled()) {
            Add(parts, "text=" + Quoted(text->text));
        } else if (const auto* button = dynamic_cast<const Button*>(c)) {
            // There is no enabled test here, unlike for images and text, so that a disabled button
            // is still listed with its state.
            Add(parts, "button(" + std::string(Describe(WhyBlocked(*button))) + ")");
        }
    }
    return parts;
}

// Keeps the entries that show something and every entry above them (the root line always).
void Prune(std::vector<Entry>& entries) {
    std::vector<bool> keep(entries.size());
    int want = 0;  // going back, the next entry with a smaller depth than this is above a kept one
    // Goes backwards so that children are decided before their parent. For depths 0, 1, 2, 1 where
    // just the first and third show, the last is dropped, the third is kept and sets `want` to 2,
    // and the second is kept since 1 < 2.
    for (size_t i = entries.size(); i-- > 0;) {
        keep[i] = entries[i].shows || entries[i].depth < want;
        // Lowering `want` to this depth stops silent siblings from being kept, as the test above
        // needs a strictly smaller depth.
        if (keep[i]) want = entries[i].depth;
    }
    std::vector<Entry> kept;
    for (size_t i = 0; i < entries.size(); ++i)
        if (keep[i]) kept.push_back(std::move(entries[i]));
    entries = std::move(kept);
}

void DumpLines(engine::World& world, std::ostringstream& out) {
    for (const engine::GameObject* root : world.Roots())
        for (const auto* line : root->GetComponentsInChildren<LineRenderer>()) {
            if (!line->enabled()) continue;
            // Sampled at the first point, with the tint included: start alpha 0.5 and tint alpha
            // 0.5 print as a=0.25.
            Color c = line->ColorAt(0);
            out << "line " << line->gameObject()->name() << " points=" << line->positionCount() << " a=" << Number(c.a) << "\n";
        }
}

}  // namespace

std::string ScreenDump(engine::World& world) {
    std::vector<Block> blocks;
    WalkCanvases(world, [&](const WalkNode& node) {
        bool root = node.parent == nullptr;
        std::string parts = Parts(node.object, root);
        if (root) {
            // Used below without a null test: a node with no parent must carry a canvas.
            auto* canvas = node.object.GetComponent<Canvas>();
            blocks.push_back({node.key, {}});
            blocks.back().entries.push_back({0, true, "canvas " + node.object.name() + " order=" + std::to_string(canvas->sortingOrder) + parts});
        } else {
            // Appends to the newest block, so the walk must visit a root before its descendants
            // and finish one canvas before starting the next.
            blocks.back().entries.push_back({node.depth, !parts.empty(), std::string(static_cast<size_t>(node.depth) * 2, ' ') + node.object.name() + parts});
        }
        return true;
    });
    // The stable sort leaves canvases with equal keys in walk order, which keeps the output
    // repeatable.
    std::stable_sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) { return a.key < b.key; });
    std::ostringstream out;
    for (Block& block : blocks) {
        Prune(block.entries);
        for (const Entry& e : block.entries) out << e.line << "\n";
    }
    DumpLines(world, out);
    return out.str();
}

}  // namespace quill::ui
