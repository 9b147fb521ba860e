#include "tests/slot_room/spin/pay_lines_fixture.h"

namespace Quillamor::API::Testing {

void PayLinesTest::SetUp() {
    SpinTest::SetUp();
    if (HasFatalFailure()) return;
    auto* audio = Quillamor::Mgrs::AudioMgr::instance();
    auto* sfx = audio->gameObject()->AddComponent<Quillamor::Mgrs::AudioMgr_SFXHandler>();
    oneShots = world.CreateObject("SFX", audio->gameObject())->AddComponent<quill::audio::AudioSource>();
    auto* loop = world.CreateObject("SFXLoop", audio->gameObject())->AddComponent<quill::audio::AudioSource>();
    loop->loop = true;
    sfx->_audioSource = oneShots;
    sfx->_sfxLoopAudiSourceCH1 = loop;
    sfx->_sfxClipCollection._wildWinClip = wildWin;
    audio->_sfxHandler = sfx;
}

std::vector<int> PayLinesTest::ShownLines() {
    std::vector<int> shown;
    for (size_t i = 0; i < Lines()._paylinePrefabInstances.size(); ++i)
        if (Shown(static_cast<int>(i) + 1)) shown.push_back(static_cast<int>(i) + 1);
    return shown;
}

std::shared_ptr<Reply> PayLinesTest::Result(const Reels& reels, std::vector<WinLine> wins) {
    auto reply = std::make_shared<Reply>();
    for (const auto& names : reels) reply->reel.push_back({names});
    reply->winPayLine = std::move(wins);
    reply->payAmount = "0";
    reply->winEffect = "0";
    reply->success = "true";
    return reply;
}

bool PayLinesTest::Land(std::shared_ptr<Reply> reply) {
    if (!SettleIdle()) return false;
    Handler().Spin();
    results->InitSlotGame(std::move(reply));
    return StepUntil([] { return Show()._isShownWinPayLineAnim; }, 60 * 10);
}

size_t PayLinesTest::WildSounds() const {
    size_t count = 0;
    for (const auto& shot : oneShots->oneShots()) count += shot.clip == wildWin;
    return count;
}

}  // namespace Quillamor::API::Testing
