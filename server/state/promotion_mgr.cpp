#include "server/state/promotion_mgr.h"

#include <algorithm>
#include <optional>
#include <span>

#include "core/debug/game_log.h"
#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"
#include "platform/audio/wav_clip.h"
#include "platform/data/text.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "core/net/game_http.h"
#include "platform/ui/picture_loader.h"
#include "server/state/data_ui_popup_promotion.h"
#include "server/state/parsed_or_zero.h"
#include "server/state/promotion_file_download.h"

namespace Quillamor::Mgrs {

namespace {

using Quillamor::Data::UIPopups::DataUIPopupPromotion;
using ClosedCallback = quill::engine::Callback<std::shared_ptr<PromotionMgr::PromotionInfo>, bool>;

// Downloaded pictures are drawn from their lower-left corner.
constexpr quill::engine::Vec2 kPicturePivot{0, 0};
constexpr float kPreloadShare = 0.9f;
constexpr PromotionMgr::FileKind kPictureFile{"[Pre-loaded Asset] Sprite: ", "[URL Image] "};
constexpr PromotionMgr::FileKind kMusicFile{"[Pre-loaded Asset] Audio: ", "[URL Audio] "};
constexpr const char* kPreloadLogRule = "  ---------------------------------------------------------";

bool IsTrue(std::string_view flag) { return quill::data::EqualsIgnoreCase(flag, "true"); }
bool IsFalse(std::string_view flag) { return quill::data::EqualsIgnoreCase(flag, "false"); }

std::span<const uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

void Report(CBWithFloat& progressCB, float progress) {
    if (progressCB) progressCB(progress);
}

}  // namespace

std::shared_ptr<PromotionMgr::PromotionInfo> PromotionMgr::Find(const std::string& promotionId) const {
    auto it = std::find_if(_promotions.begin(), _promotions.end(), [&](const auto& p) { return p->promotionId == promotionId; });
    return it != _promotions.end() ? *it : nullptr;
}

void PromotionMgr::initPromotion(std::shared_ptr<Quillamor::API::PromotionInfoReply::ResponseData> reply) {
    _promotions.clear();
    popupIdList.clear();
    if (reply == nullptr) return;
    for (PromotionInfo& promotion : reply->promotion) {
        if (Find(promotion.promotionId) != nullptr) {
            GameLogWarning(DebugMsgCategory::GameInfo, "Promotion id " + promotion.promotionId + " is listed twice; the first entry counts");
            continue;
        }
        // The entries share the reply's lifetime, so popups and banners see the same records.
        _promotions.emplace_back(reply, &promotion);
        if (IsTrue(promotion.havePopUp) && IsFalse(promotion.ignoreAutorun)) popupIdList.push_back(promotion.promotionId);
    }
}

bool PromotionMgr::IsCandidate(const std::string& promotionId) const {
    std::shared_ptr<PromotionInfo> promotion = Find(promotionId);
    return promotion != nullptr && IsTrue(promotion->havePopUp) && !timerDict.contains(promotionId);
}

void PromotionMgr::autoRunNextPromotion(CB closedCB) {
    auto next = std::find_if(popupIdList.begin(), popupIdList.end(), [this](const std::string& id) { return IsCandidate(id); });
    if (next != popupIdList.end()) creationPromotion(Find(*next), std::move(closedCB), true);
}

bool PromotionMgr::openPromotionPopupByID(const std::string& promotionId, CB closedCB) {
    std::shared_ptr<PromotionInfo> promotion = Find(promotionId);
    if (promotion == nullptr || !IsTrue(promotion->havePopUp)) return false;
    creationPromotion(std::move(promotion), std::move(closedCB), false);
    return true;
}

void PromotionMgr::creationPromotion(std::shared_ptr<PromotionInfo> record, CB closedCB, bool isAutoRun) {
    if (record == nullptr) return;
    UIMgr* ui = UIMgr::instance();
    UIMgr_UIPopupHandler* popups = ui != nullptr ? ui->_uiPopupHandler.Get() : nullptr;
    if (popups == nullptr) {
        quill::engine::Console::Error("PromotionMgr: no popup handler to open promotion " + record->promotionId);
        return;
    }
    auto data = std::make_shared<DataUIPopupPromotion>();
    data->info = std::move(record);
    data->isAutoRun = isAutoRun;
    data->OnPromotionFinished = ClosedCallback::Method(this, &PromotionMgr::promotionFinished);
    data->OnPromotionIgnored = ClosedCallback::Method(this, &PromotionMgr::promotionIgnored);
    popups->CreateUIPopup(PopUpUIType::Promotion, std::move(closedCB), std::move(data), 0, false, false);
}

void PromotionMgr::promotionFinished(std::shared_ptr<PromotionInfo> record, bool isAutoRun) {
    if (record == nullptr) return;
    if (!IsFalse(record->alwaysExist)) {
        promotionIgnored(std::move(record), isAutoRun);
        return;
    }
    RemovePromotion(record->promotionId);
    initBanner();
    if (isAutoRun) autoRunNextPromotion({});
}

void PromotionMgr::RemovePromotion(const std::string& promotionId) {
    std::erase_if(_promotions, [&](const auto& p) { return p->promotionId == promotionId; });
    std::erase(popupIdList, promotionId);
}

void PromotionMgr::promotionIgnored(std::shared_ptr<PromotionInfo> record, bool isAutoRun) {
    if (record == nullptr || !isAutoRun) return;
    const float recallTime = ParsedOrZero<float>(record->reActiveTimeSec);
    const std::string promotionId = record->promotionId;
    PromotionTimer* timer =
        PromotionTimer::createTimer(std::move(record), recallTime, quill::engine::Callback<std::shared_ptr<PromotionMgr::PromotionInfo>>::Method(this, &PromotionMgr::timeup));
    timer->gameObject()->SetParent(gameObject());
    timerDict[promotionId] = timer;
    autoRunNextPromotion({});
}

void PromotionMgr::timeup(std::shared_ptr<PromotionInfo> record) {
    if (record != nullptr) timerDict.erase(record->promotionId);
}

void PromotionMgr::initBanner() {
    if (!_adBannerHandler) return;
    Quillamor::UIs::LobbyAdBanner::Promotions banners;
    std::copy_if(_promotions.begin(), _promotions.end(), std::back_inserter(banners), [](const auto& p) { return IsTrue(p->haveBanner); });
    _adBannerHandler->Init(banners);
}

void PromotionMgr::preloadAsset(CB onFinished, CBWithFloat progressCB, float from, float to) {
    if (_promotions.empty()) {
        initBanner();
        if (onFinished) onFinished();
        return;
    }
    const float slice = (to * kPreloadShare - from) / static_cast<float>(_promotions.size());
    StartRoutine(Preload(std::move(onFinished), std::move(progressCB), from, slice));
}

quill::engine::Routine PromotionMgr::Preload(CB onFinished, CBWithFloat progressCB, float from, float slice) {
    float current = from;
    const PromotionList promotions = _promotions;  // a new list arriving meanwhile does not cut the walk
    for (const std::shared_ptr<PromotionInfo>& promotion : promotions) {
        GameLog(DebugMsgCategory::GameInfo,
                "[Pre-load Promotion] Check promotion: [" + promotion->promotionId + "] " + promotion->promotionName + kPreloadLogRule);
        co_await LoadPicture(promotion->urlFiles.popUpBgImg);
        Report(progressCB, current + 0.5f * slice);
        co_await LoadPicture(promotion->urlFiles.popUpBtnImg);
        Report(progressCB, current + 0.6f * slice);
        co_await LoadAudio(promotion->urlFiles.bgMusic);
        Report(progressCB, current + 0.8f * slice);
        co_await LoadPicture(promotion->urlFiles.bannerImg);
        Report(progressCB, current + slice);
        current += slice;
    }
    initBanner();
    if (onFinished) onFinished();
}

std::shared_ptr<quill::ui::Sprite> PromotionMgr::getSpriteByURL(const std::string& url) {
    if (auto it = preloadedImageDict.find(url); it != preloadedImageDict.end()) return it->second;
    StartRoutine(LoadPicture(url));
    return nullptr;
}

std::shared_ptr<quill::audio::AudioClip> PromotionMgr::getAudioByURL(const std::string& url) {
    if (auto it = preloadedAudioDict.find(url); it != preloadedAudioDict.end()) return it->second;
    StartRoutine(LoadAudio(url));
    return nullptr;
}

template <class Asset>
quill::engine::Routine PromotionMgr::LoadFile(std::map<std::string, std::shared_ptr<Asset>>& cache, std::string address,
                                              Decoder<Asset> decode, FileKind kind) {
    if (address.empty() || cache.contains(address)) co_return;
    std::shared_ptr<PromotionFileDownload> download = PromotionFileDownload::Start(world(), address);
    // The frame keeps `download` alive across the wait; g++ 12 mishandles a waited condition that
    // owns a shared pointer, so the condition reads it through a plain pointer.
    const PromotionFileDownload* pending = download.get();
    co_await quill::engine::WaitUntil{[pending] { return pending->done; }};
    // A file that arrives but does not decode is skipped like one that never arrived.
    Keep(cache, address, download->bytes ? decode(address, AsBytes(*download->bytes))
                                         : quill::data::Result<std::shared_ptr<Asset>>::Fail(download->bytes.error()),
         kind);
}

template <class Asset>
void PromotionMgr::Keep(std::map<std::string, std::shared_ptr<Asset>>& cache, const std::string& address,
                        quill::data::Result<std::shared_ptr<Asset>> loaded, FileKind kind) {
    if (!loaded) {
        GameLogError(DebugMsgCategory::GameSystem, std::string(kind.failedTag) + loaded.error() + "\n URL" + address);
        return;
    }
    GameLog(DebugMsgCategory::GameInfo, std::string(kind.loadedTag) + address);
    cache[address] = std::move(*loaded);
}

quill::engine::Routine PromotionMgr::LoadPicture(std::string address) {
    if (address.empty() || preloadedImageDict.contains(address)) co_return;
    auto outcome = std::make_shared<std::optional<Picture>>();
    quill::net::Url url = Quillamor::API::PromotionInfoReply::PromotionFilesContainer::FileUrl(address);
    if (!url.ok()) {
        *outcome = Picture::Fail(url.refusal());
    } else {
        quill::ui::PictureLoader::Of(world()).Load(GameHttp::Of(world()).client(), url.text(),
                                                   [outcome](const Picture& picture) { *outcome = picture; });
    }
    const std::optional<Picture>* pending = outcome.get();
    co_await quill::engine::WaitUntil{[pending] { return pending->has_value(); }};
    const Picture& picture = **outcome;
    using Loaded = quill::data::Result<std::shared_ptr<quill::ui::Sprite>>;
    Keep(preloadedImageDict, address,
         picture ? Loaded::Ok(std::make_shared<quill::ui::Sprite>(address, *picture, kPicturePivot)) : Loaded::Fail(picture.error()), kPictureFile);
}

quill::engine::Routine PromotionMgr::LoadAudio(std::string address) {
    auto decode = [](const std::string& name, std::span<const uint8_t> bytes) { return quill::audio::DecodeWavClip(name, bytes); };
    return LoadFile<quill::audio::AudioClip>(preloadedAudioDict, std::move(address), decode, kMusicFile);
}

void PromotionMgr::Fields(quill::engine::FieldVisitor& v) { v("_adBannerHandler", _adBannerHandler); }

}  // namespace Quillamor::Mgrs
