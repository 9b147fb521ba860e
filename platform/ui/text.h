#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text_anchor.h"

namespace quill::ui {

// Colours of a label's four corners, blended over each glyph.
struct VertexGradient {
    Color topLeft, topRight, bottomLeft, bottomRight;
    void Fields(engine::FieldVisitor& v) {
        v("topLeft", topLeft);
        v("topRight", topRight);
        v("bottomLeft", bottomLeft);
        v("bottomRight", bottomRight);
    }
};

// A copy of the glyphs drawn behind them in another colour, moved by `distance` each way.
struct TextOutline {
    bool enabled = false;
    Color color{0, 0, 0, 0.5f};
    Vec2 distance{1, -1};
    void Fields(engine::FieldVisitor& v) {
        v("enabled", enabled);
        v("color", color);
        v("distance", distance);
    }
};

// A text label. With `richText` the text's markup tags are read as styling when drawn; the text
// is kept, and dumped, as it was given. Labels that show text from other players or the server
// turn it off, so their markup shows as typed. With `bestFit` the drawn size shrinks, down to
// `bestFitMinSize`, until the text fits its rect.
class Text : public Graphic {
    QUILL_COMPONENT(Text)
public:
    std::string text;
    int32_t fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    TextOutline outline;
    bool enableVertexGradient = false;
    VertexGradient colorGradient;
    bool bestFit = false;
    int32_t bestFitMinSize = 10;

    void Fields(engine::FieldVisitor& v) override {
        GraphicFields(v);
        v("text", text);
        v("fontSize", fontSize);
        v("alignment", alignment);
        v("richText", richText);
        v("outline", outline);
        v("enableVertexGradient", enableVertexGradient);
        v("colorGradient", colorGradient);
        v("bestFit", bestFit);
        v("bestFitMinSize", bestFitMinSize);
    }
};

}  // namespace quill::ui
