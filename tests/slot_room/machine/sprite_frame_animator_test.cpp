#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "slot_room/machine/sprite_frame_animator.h"

namespace {

using Sprite = std::shared_ptr<quill::ui::Sprite>;

class SpriteFrameAnimatorTest : public ::testing::Test {
protected:
    // Frames of 0.04 s: twice the change time, so a picture stays up for two frames.
    static constexpr float kFrame = 0.04f;

    quill::engine::World world;
    std::vector<Sprite> frames;
    std::vector<SlotMachine_Slot*> symbols;
    SpriteFrameAnimator* animator = nullptr;

    void SetUp() override {
        for (int i = 0; i < 3; ++i) frames.push_back(std::make_shared<quill::ui::Sprite>("frame" + std::to_string(i), quill::engine::Vec2{1, 1}));
        for (int i = 0; i < 2; ++i) {
            auto* object = world.CreateObject("Symbol" + std::to_string(i));
            auto* slot = object->AddComponent<SlotMachine_Slot>();
            slot->_spriteImg = object->AddComponent<quill::ui::Image>();
            symbols.push_back(slot);
        }
        animator = world.CreateObject("FrameAnimator")->AddComponent<SpriteFrameAnimator>();
    }

    // The frame every symbol shows after each of `count` frames ("-" for another picture).
    std::string Shown(int count) {
        std::string shown;
        for (int i = 0; i < count; ++i) {
            world.Step(kFrame);
            const Sprite& sprite = symbols[0]->_spriteImg->sprite;
            EXPECT_EQ(symbols[1]->_spriteImg->sprite, sprite);
            char c = '-';
            for (size_t f = 0; f < frames.size(); ++f)
                if (frames[f] == sprite) c = static_cast<char>('0' + f);
            shown += c;
        }
        return shown;
    }
};

// Frame 0 at once, a new picture once the change clock has run out, no hold after the first pass
// and the last frame held for the gap time after every later pass.
TEST_F(SpriteFrameAnimatorTest, PassesWithTheGapHeldFromTheSecondPassOn) {
    animator->SetRequiredUpdateImages(symbols, frames);
    EXPECT_EQ(Shown(27), "001122001122222222220011222");
}

// Let go, the symbols keep the picture they showed and the animator ends with its pass.
TEST_F(SpriteFrameAnimatorTest, StoppingLeavesTheLastPicture) {
    animator->SetRequiredUpdateImages(symbols, frames);
    EXPECT_EQ(Shown(3), "001");
    animator->RemoveRequiredUpdateImages();
    EXPECT_EQ(Shown(6), "111111");
    EXPECT_FALSE(animator->_isReady);
    EXPECT_FALSE(animator->_isForceToStop);
    EXPECT_EQ(animator->_spriteFrameIndex, 0);

    animator->SetRequiredUpdateImages(symbols, frames);
    EXPECT_EQ(Shown(1), "0") << "a new start shows frame 0 at once";
    animator->UpdateImage(7);
    EXPECT_EQ(symbols[0]->_spriteImg->sprite, frames[0]) << "an index outside the frames changes nothing";
}

}  // namespace
