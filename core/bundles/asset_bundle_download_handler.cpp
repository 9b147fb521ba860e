#include "core/bundles/asset_bundle_download_handler.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>

#include "core/bundles/bundle_cache.h"
#include "core/debug/game_log.h"
#include "core/net/game_http.h"
#include "core/settings/common.h"
#include "platform/engine/console.h"
#include "platform/storage/files.h"

namespace Quillamor::Mgrs {
namespace {

using quill::engine::Routine;

constexpr float kProgressInterval = 0.1f;

// The shortest text that reads back as the same float ("0.5", "1").
std::string FractionText(float fraction) {
    std::array<char, 32> text{};
    auto end = std::to_chars(text.data(), text.data() + text.size(), fraction).ptr;
    return std::string(text.data(), end);
}

}  // namespace

void AssetBundleDownloadHandler::Fields(quill::engine::FieldVisitor& v) {
    v("isSaving", isSaving);
    v("retryDelaySeconds", retryDelaySeconds);
    v("maxRetryDelaySeconds", maxRetryDelaySeconds);
    v("stallTimeoutSeconds", stallTimeoutSeconds);
}

bool AssetBundleDownloadHandler::GetAssetBundle(std::string serverRelativePath, std::filesystem::path localFullPath,
                                                CBWithFloatNBool cb) {
    return GetAssetBundle(std::move(serverRelativePath), std::move(localFullPath), std::move(cb), AssetBundleDownloadLimit{});
}

bool AssetBundleDownloadHandler::GetAssetBundle(std::string serverRelativePath, std::filesystem::path localFullPath,
                                                CBWithFloatNBool cb, AssetBundleDownloadLimit limit) {
    isSaving = false;
    quill::net::Url url = BundleUrl(Common::API_HOST_URL_JSON, serverRelativePath);
    GameLog(DebugMsgCategory::AssetBundle, "serverRelativePath : " + serverRelativePath);
    GameLog(DebugMsgCategory::AssetBundle, "ServerFull Path : " + (url.ok() ? url.text() : Common::API_HOST_URL_JSON + serverRelativePath));
    GameLog(DebugMsgCategory::AssetBundle, "Local Full Path : " + localFullPath.string());
    if (!url.ok() || !IsBundleCachePath(localFullPath)) {
        GameLogError(DebugMsgCategory::AssetBundle, "Bundle download refused: " +
                                                        (url.ok() ? localFullPath.string() + " is not a file of the bundle cache" : url.refusal()));
        return false;
    }
    // Refused (with its own log line) while the handler's object is inactive: the caller then
    // reports the preparation over instead of waiting for a download that never runs.
    return static_cast<bool>(StartRoutine(GetAssetBundleCoroutine(std::move(url), std::move(localFullPath), std::move(cb), std::move(limit))));
}

std::string AssetBundleDownloadHandler::FailureOf(const quill::net::HttpReply& reply) {
    if (!reply.TransportOk()) return reply.transportErrorText;
    // Redirects are not followed, so only a 2xx reply carries the bundle; an error page is no bundle.
    if (reply.status < 200 || reply.status > 299) return "HTTP status " + std::to_string(reply.status);
    return {};
}

float AssetBundleDownloadHandler::NextRetryDelay(float delay, float limit) { return std::min(delay * 2, limit); }

Routine AssetBundleDownloadHandler::GetAssetBundleCoroutine(quill::net::Url serverUrl, std::filesystem::path localStoreUrl,
                                                            CBWithFloatNBool cb, AssetBundleDownloadLimit limit) {
    quill::net::HttpClient& http = GameHttp::Of(world()).client();
    float delay = retryDelaySeconds;
    for (int32_t attempts = 1;; ++attempts) {
        auto download = std::make_shared<AssetBundleDownload>();
        auto request = quill::net::HttpRequest::Get(serverUrl);
        // A large bundle on a slow link may take long: only a transfer that stops moving fails.
        request.totalTimeout = std::chrono::milliseconds(0);
        request.stallTimeout = std::chrono::seconds(stallTimeoutSeconds);
        const auto id = http.Send(
            std::move(request),
            [download](quill::net::HttpReply reply) {
                download->reply = std::move(reply);
                download->transferEnded = true;
            },
            [download](float fraction) { download->progress = fraction; });
        _transfers.insert(id);
        StartRoutine(ShowProgress(download, cb));
        // The routine's frame keeps `download` alive across the wait; g++ 12 mishandles a waited
        // condition that owns a shared pointer, so it reads the state through a plain pointer.
        const AssetBundleDownload* attempt = download.get();
        co_await quill::engine::WaitUntil{[attempt] { return attempt->transferEnded; }};
        _transfers.erase(id);
        isSaving = true;
        download->finished = true;
        std::string failure = FailureOf(download->reply);
        if (failure.empty() && SaveFile(download->reply.body, localStoreUrl)) {
            if (cb) cb(1, true);
            co_return;
        }
        if (failure.empty()) failure = "the bundle could not be saved";
        GameLogError(DebugMsgCategory::AssetBundle, "GetAssetBundle error : " + failure);
        if (limit.maxAttempts > 0 && attempts >= limit.maxAttempts) {
            GameLogError(DebugMsgCategory::AssetBundle,
                         "GetAssetBundle gave up after " + std::to_string(attempts) + " attempts: " + serverUrl.text());
            if (limit.onGiveUp) limit.onGiveUp();
            co_return;
        }
        co_await quill::engine::WaitForSecondsRealtime{delay};
        delay = NextRetryDelay(delay, maxRetryDelaySeconds);
    }
}

Routine AssetBundleDownloadHandler::ShowProgress(std::shared_ptr<AssetBundleDownload> download, CBWithFloatNBool cb) {
    while (!download->finished) {
        quill::engine::Console::Info("Downloaded " + FractionText(download->progress));
        if (cb) cb(download->progress, false);
        co_await quill::engine::WaitForSeconds{kProgressInterval};
    }
    GameLog(DebugMsgCategory::AssetBundle, "DL Done");
}

bool AssetBundleDownloadHandler::SaveFile(const std::string& bytes, const std::filesystem::path& localSavePath) {
    GameLog(DebugMsgCategory::AssetBundle, "Save File");
    auto saved = quill::storage::EnsureFolder(localSavePath.parent_path());
    if (saved) saved = quill::storage::WriteFileAtomic(localSavePath, bytes);
    if (!saved) GameLogError(DebugMsgCategory::AssetBundle, "Bundle not saved: " + saved.error());
    return saved.ok();
}

void AssetBundleDownloadHandler::RemoveFile(const std::filesystem::path& localloadPath) {
    if (!IsBundleCachePath(localloadPath)) {
        GameLogError(DebugMsgCategory::AssetBundle, "Not removed: " + localloadPath.string() + " is not a file of the bundle cache");
        return;
    }
    if (auto removed = quill::storage::RemoveFile(localloadPath); !removed)
        GameLogError(DebugMsgCategory::AssetBundle, "Bundle not removed: " + removed.error());
}

bool AssetBundleDownloadHandler::IsFileExist(const std::filesystem::path& localPath) {
    if (!IsBundleCachePath(localPath)) {
        GameLogError(DebugMsgCategory::AssetBundle, localPath.string() + " is not a file of the bundle cache");
        return false;
    }
    const bool exists = quill::storage::FileExists(localPath);
    GameLog(DebugMsgCategory::AssetBundle, "IsFileExist : " + localPath.string() + ", " + (exists ? "True" : "False"));
    return exists;
}

bool AssetBundleDownloadHandler::MayFetchAgain(std::string_view bundleName) { return _fetchedAgain.emplace(bundleName).second; }

void AssetBundleDownloadHandler::DiscardDamaged(const std::filesystem::path& file) {
    GameLogError(DebugMsgCategory::AssetBundle, "Cached bundle " + file.string() + " could not be loaded; it is removed");
    RemoveFile(file);
}

// Deactivation stops the download routines, so their transfers go too (also on destroy, which
// disables first). Download handlers are meant to stay active; going inactive mid-download is logged.
void AssetBundleDownloadHandler::OnDisable() {
    if (_transfers.empty()) return;
    GameLogError(DebugMsgCategory::AssetBundle, "A bundle download was stopped: its handler went inactive");
    quill::net::HttpClient& http = GameHttp::Of(world()).client();
    for (auto id : _transfers) http.Cancel(id);
    _transfers.clear();
}

}  // namespace Quillamor::Mgrs
