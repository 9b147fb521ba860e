#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/callbacks.h"
#include "platform/engine/component.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/routine.h"
#include "platform/net/http_client.h"

namespace Quillamor::Mgrs {

// The state of one download attempt, shared by its transfer, its progress routine and the
// download routine, so downloads side by side each report their own progress.
struct AssetBundleDownload {
    float progress = 0;          // 0..1 as the transfer reports it
    bool transferEnded = false;  // the reply (or the failure) has arrived
    bool finished = false;       // the attempt is over: ends its progress routine
    quill::net::HttpReply reply;
};

// How many attempts a caller that can offer a retry of its own lets a download make: after
// `maxAttempts` failed attempts (0: no bound) the download stops and `onGiveUp` runs.
struct AssetBundleDownloadLimit {
    int32_t maxAttempts = 0;
    CB onGiveUp;
};

// The download and file side of a bundle handler: fetches a bundle from the JSON host into the
// cache, reports progress every 0.1 s, and retries until it has it. Retries wait, from
// `retryDelaySeconds` doubling up to `maxRetryDelaySeconds`; a transfer that receives nothing for
// `stallTimeoutSeconds` fails. Only a 2xx reply is a bundle; anything else is a failed attempt.
// Files are written whole or not at all, and only directly in the cache folder.
class AssetBundleDownloadHandler : public quill::engine::Component {
public:
    bool isSaving = false;  // the last attempt is over (saved or failed)
    float retryDelaySeconds = 1;
    float maxRetryDelaySeconds = 30;
    int32_t stallTimeoutSeconds = 30;

    // Fetches `serverRelativePath` from the JSON host into `localFullPath`, then calls cb(1, true);
    // while it runs, cb(progress, false). False (logged, nothing started) when the path would
    // leave the JSON host or the local path is not a cache file.
    bool GetAssetBundle(std::string serverRelativePath, std::filesystem::path localFullPath, CBWithFloatNBool cb);
    // The same within `limit`: once it has given up, `limit.onGiveUp` runs and cb is not called again.
    virtual bool GetAssetBundle(std::string serverRelativePath, std::filesystem::path localFullPath, CBWithFloatNBool cb,
                                AssetBundleDownloadLimit limit);
    // True when the file was written; a failure is logged and leaves any older file as it was.
    virtual bool SaveFile(const std::string& bytes, const std::filesystem::path& localSavePath);
    virtual void RemoveFile(const std::filesystem::path& localloadPath);
    virtual bool IsFileExist(const std::filesystem::path& localPath);

    // A cached bundle that failed to load is fetched again at most once per run: true the first
    // time it is asked for a name.
    bool MayFetchAgain(std::string_view bundleName);

    // The wait after a failed attempt that waited `delay`: doubled, at most `limit`.
    static float NextRetryDelay(float delay, float limit);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    virtual quill::engine::Routine GetAssetBundleCoroutine(quill::net::Url serverUrl, std::filesystem::path localStoreUrl,
                                                           CBWithFloatNBool cb, AssetBundleDownloadLimit limit);
    virtual quill::engine::Routine ShowProgress(std::shared_ptr<AssetBundleDownload> download, CBWithFloatNBool cb);
    // Logs that a cached bundle could not be loaded and deletes it, so it counts as absent.
    void DiscardDamaged(const std::filesystem::path& file);
    void OnDisable() override;

private:
    // Why the attempt failed, or empty when its body is the bundle.
    static std::string FailureOf(const quill::net::HttpReply& reply);

    std::set<quill::net::HttpRequestId> _transfers;
    std::set<std::string, std::less<>> _fetchedAgain;
};

}  // namespace Quillamor::Mgrs
