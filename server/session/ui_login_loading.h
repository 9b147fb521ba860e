#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "server/session/ui_progress_bar.h"

namespace Quillamor::UIs {

// The login screen's loading panel: the bar with its images, the effect, the bottom background
// that slides up and the percentage.
class UILoginLoading : public quill::engine::Component {
    QUILL_COMPONENT(UILoginLoading)
public:
    quill::engine::Ref<UI_ProgressBar> progressBar;
    quill::engine::ObjectRef fx_obj;
    quill::engine::Ref<quill::ui::Image> buttomBG;
    quill::engine::Ref<quill::ui::Text> text;

    // Hidden: empty bar, its images and the text transparent, the background below the panel.
    void reset();
    // Shows the panel from its reset state.
    void entry();
    // The progress callback of the login loading queue: the bar and its percentage.
    void setProgress(float progress);
    void exit();

    // A share as the panel writes it: whole percent, a blank and the percent sign ("55 %").
    static std::string PercentText(float progress);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void FadeBarImages(float alpha, float duration);
    void SetBarImagesAlpha(float alpha);
    void ShowEffect(bool shown);
    float HiddenBackgroundY();
};

}  // namespace Quillamor::UIs
