#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/framework/callbacks.h"
#include "core/framework/singleton.h"
#include "platform/audio/audio_clip.h"
#include "platform/data/result.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/ui/picture_loader.h"
#include "platform/ui/sprite.h"
#include "server/records/promotion_info_reply.h"
#include "server/state/promotion_timer.h"
#include "server/ties/lobby_ad_banner.h"

namespace Quillamor::Mgrs {

// The lobby promotions: which promotion popup opens next by itself (auto-run) and when a
// dismissed one may come back, the banners of the lobby carousel, and the promotion pictures and
// music, downloaded once from the REST host into caches keyed by their address that live for the
// whole run (the pictures through the world's picture loader).
class PromotionMgr : public Quillamor::Frameworks::Singleton<PromotionMgr> {
    QUILL_COMPONENT(PromotionMgr)
public:
    using PromotionInfo = Quillamor::API::PromotionInfoReply::PromotionInfo;
    using PromotionList = std::vector<std::shared_ptr<PromotionInfo>>;
    using Picture = quill::ui::PictureLoader::Picture;

    std::vector<std::string> popupIdList;  // auto-run candidates, in reply order
    std::map<std::string, quill::engine::Ref<PromotionTimer>> timerDict;  // dismissed, waiting to come back
    std::map<std::string, std::shared_ptr<quill::ui::Sprite>> preloadedImageDict;
    std::map<std::string, std::shared_ptr<quill::audio::AudioClip>> preloadedAudioDict;
    quill::engine::Ref<Quillamor::UIs::LobbyAdBanner> _adBannerHandler;

    // The current promotions by id, in reply order (the records of the reply itself).
    const PromotionList& OrginPromotionInfoDict() const { return _promotions; }
    // The promotion with that id, or null.
    std::shared_ptr<PromotionInfo> Find(const std::string& promotionId) const;

    // A new list: the map and the auto-run candidates are rebuilt; waiting timers and the caches
    // stay. Of two entries with one id the first counts.
    void initPromotion(std::shared_ptr<Quillamor::API::PromotionInfoReply::ResponseData> reply);
    // Opens the first candidate of `popupIdList` that has a popup and no waiting timer, as
    // auto-run; nothing (and no call of `closedCB`) when there is none.
    void autoRunNextPromotion(CB closedCB);
    // Opens the promotion's popup, not as auto-run; false when the id is unknown or the promotion
    // has no popup.
    bool openPromotionPopupByID(const std::string& promotionId, CB closedCB);
    // Requests the Promotion popup for the record; it waits until no other popup shows.
    void creationPromotion(std::shared_ptr<PromotionInfo> record, CB closedCB, bool isAutoRun);
    // The player took the offer: a promotion that always exists counts as ignored; any other
    // leaves the list and the banners, and after an auto-run the next one opens.
    void promotionFinished(std::shared_ptr<PromotionInfo> record, bool isAutoRun);
    // The player closed the popup: after an auto-run the promotion waits its re-activation time
    // (a timer under this manager), and the next one opens.
    void promotionIgnored(std::shared_ptr<PromotionInfo> record, bool isAutoRun);
    // Hands the promotions with a banner, in map order, to the banner carousel.
    void initBanner();
    // Downloads every promotion's popup pictures, music and banner, one after the other; the
    // reports run from `from` to 0.9 x `to`. Then the banners are rebuilt and `onFinished` runs
    // (at once when there are no promotions).
    void preloadAsset(CB onFinished, CBWithFloat progressCB, float from, float to);
    // The cached picture or clip; on a miss its download starts (into the cache, for a later
    // call) and the answer is null.
    std::shared_ptr<quill::ui::Sprite> getSpriteByURL(const std::string& url);
    std::shared_ptr<quill::audio::AudioClip> getAudioByURL(const std::string& url);

    void Fields(quill::engine::FieldVisitor& v) override;

    // The log lines of one kind of file: its address after a load, the reason before it after a
    // failure.
    struct FileKind {
        const char* loadedTag;
        const char* failedTag;
    };

private:
    template <class Asset>
    using Decoder = std::function<quill::data::Result<std::shared_ptr<Asset>>(const std::string& name, std::span<const uint8_t> bytes)>;

    bool IsCandidate(const std::string& promotionId) const;
    void timeup(std::shared_ptr<PromotionInfo> record);
    void RemovePromotion(const std::string& promotionId);
    quill::engine::Routine Preload(CB onFinished, CBWithFloat progressCB, float from, float slice);
    quill::engine::Routine LoadPicture(std::string address);
    quill::engine::Routine LoadAudio(std::string address);
    // Downloads the file at `address` into `cache` unless it is empty or cached; a failure is
    // logged and leaves the cache as it was.
    template <class Asset>
    quill::engine::Routine LoadFile(std::map<std::string, std::shared_ptr<Asset>>& cache, std::string address, Decoder<Asset> decode,
                                    FileKind kind);

    // The file, or why it is skipped, kept under its address and logged.
    template <class Asset>
    void Keep(std::map<std::string, std::shared_ptr<Asset>>& cache, const std::string& address,
              quill::data::Result<std::shared_ptr<Asset>> loaded, FileKind kind);

    PromotionList _promotions;
};

}  // namespace Quillamor::Mgrs
