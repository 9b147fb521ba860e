#pragma once

#include <string>

#include "platform/engine/component.h"

// A development aid for a test scene: on its first frame it logs a sample of the notification
// section of the game-config document ("notifyJson: " and the JSON), to copy into the document.
class GenerateConfigFile : public quill::engine::Component {
    QUILL_COMPONENT(GenerateConfigFile)
public:
    static std::string SampleNotifyJson();

protected:
    void Start() override;
};
