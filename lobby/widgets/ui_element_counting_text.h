#pragma once

#include <string>

#include "platform/anim/animator.h"
#include "platform/data/decimal.h"
#include "platform/engine/handles.h"
#include "platform/ui/text.h"
#include "server/ties/counting_number_text.h"

// A decimal amount that counts smoothly from the value it showed last to each new value it is
// given (coins, wins, jackpots, badges). It works only while counting; an unchanged target costs
// nothing, so observers may hand it the same text every frame.
class UIElement_CountingText : public Quillamor::Mgrs::CountingNumberText {
    QUILL_COMPONENT(UIElement_CountingText)
public:
    struct Setting {
        bool _isAnimated = true;
        std::string _stringFormat = "N0";
        float _countingTime = 1;
        bool _isIgnoredAnimationDuringDecrease = true;
        void Fields(quill::engine::FieldVisitor& v) {
            v("_isAnimated", _isAnimated);
            v("_stringFormat", _stringFormat);
            v("_countingTime", _countingTime);
            v("_isIgnoredAnimationDuringDecrease", _isIgnoredAnimationDuringDecrease);
        }
    };

    static constexpr const char* ANIM_COUNTING = "Counting";

    Setting _setting;
    quill::engine::Ref<quill::anim::Animator> _animator;
    quill::engine::Ref<quill::ui::Text> _countingTxt;

    void SetCountingText(const std::string& str, bool isMoneyRoundFormat, const std::string& customStringFormat) override;
    void SetText(const std::string& str) override;
    void ForceReset() override;
    const std::string& GetText() const { return _curText; }
    const quill::data::Decimal& GetCurTextD() const { return _curTextD; }
    bool IsCounting() const { return _isInitized; }

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Update() override;
    void OnDisable() override { ForceReset(); }

private:
    void UpdateCasheRecord(const std::string& str);
    std::string Written(const quill::data::Decimal& value) const;
    void Show(const std::string& text);

    quill::data::Decimal _lastTextD;
    quill::data::Decimal _curTextD;
    quill::data::Decimal _tmpTextD;
    std::string _curText;
    float _tmpChangeTime = 1;
    bool _isMoneyRoundFormat = false;
    std::string _customStringFormat;
    bool _isInitized = false;
};
