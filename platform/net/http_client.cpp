/*
 * Runs HTTP requests through curl's multi interface without blocking the frame loop. Send checks a
 * request, sets up a curl handle and files a Transfer under a new id; StepFrame lets curl work,
 * marks finished transfers as done, then walks the ids and runs the progress and reply callbacks.
 * A refused request takes the same delivery path with its reply already filled in. The transfer
 * map in Impl is the shared state, and the delivering and alive flags protect it from callbacks
 * that cancel requests or destroy the client.
 */
#include "platform/net/http_client.h"

#include <algorithm>
#include <map>
#include <vector>

#include <curl/curl.h>

#include "platform/engine/console.h"

namespace quill::net {
namespace {

// Curl keeps raw pointers to this object and to its error buffer and body, so it must not move
// while its handle is in use; the map therefore holds it by unique_ptr.
struct Transfer {
    HttpRequest request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    HttpClient::ReplyCallback onReply;
    HttpClient::ProgressCallback onProgress;
    // Starts below 0 so that a first progress of 0 still counts as a rise and is reported.
    float reportedProgress = -1;
    int64_t sentInFrame = 0;
    bool done = false;
    bool cancelled = false;  // while deliveries run; erased once they are over
    HttpReply reply;

    // The handle goes before the header list it refers to. It must already have left the multi
    // handle; see Detach.
    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

// Returning any other number than the bytes offered would make curl abort the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* transfer) {
    static_cast<Transfer*>(transfer)->reply.body.append(data, size * count);
    return size * count;
}

TransportError Classify(CURLcode code) {
    switch (code) {
        case CURLE_OK: return TransportError::None;
        case CURLE_OPERATION_TIMEDOUT: return TransportError::Timeout;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return TransportError::Connect;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_ISSUER_ERROR: return TransportError::Tls;
        default: return TransportError::Exchange;
    }
}

// The explicit length 3 keeps the NUL in the search set; built from the bare literal, the string
// would end before it.
bool HasLineBreakOrNul(const std::string& text) { return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos; }

// Why the request must not be sent, or empty.
std::string Refusal(const HttpRequest& request) {
    if (!request.url.ok()) return request.url.refusal();
    for (const auto& h : request.headers) {
        // A name with a line break or NUL is shown as "?" so that it cannot split the log line,
        // and the value is never quoted.
        if (h.name.empty() || h.name.find(':') != std::string::npos || HasLineBreakOrNul(h.name) || HasLineBreakOrNul(h.value)) {
            return "header \"" + (HasLineBreakOrNul(h.name) ? std::string("?") : h.name) +
                   "\" not sent: its name or value is malformed";
        }
    }
    return {};
}

curl_slist* HeaderList(const HttpRequest& request) {
    curl_slist* list = nullptr;
    auto add = [&list](const std::string& line) { list = curl_slist_append(list, line.c_str()); };
    // Curl sends "Name;" as a header with an empty value, while "Name:" would remove the header
    // instead.
    for (const auto& h : request.headers) add(h.value.empty() ? h.name + ";" : h.name + ": " + h.value);
    // Without this curl waits for "100 Continue" before larger bodies, and sets a form type on
    // every body it posts.
    add("Expect:");
    add(request.contentType.empty() ? std::string("Content-Type:") : "Content-Type: " + request.contentType);
    return list;
}

long Millis(std::chrono::milliseconds ms) { return static_cast<long>(ms.count()); }

// To curl a total timeout of 0 means none at all, which would let a request hang for ever.
// Curl reads a total of 0 as no limit. That is allowed only beside a stall timeout, which still
// ends a transfer that stops moving; otherwise the least limit is 1 ms.
long TotalTimeoutMillis(std::chrono::milliseconds ms, bool stallGuarded) {
    // With a stall timeout 0 stays 0; without one 0 becomes 1, and 250 stays 250 either way.
    return stallGuarded && ms.count() == 0 ? 0L : std::max(Millis(ms), 1L);
}

void Configure(Transfer& t, const HttpSettings& settings) {
    CURL* h = t.easy;
    const HttpRequest& r = t.request;
    curl_easy_setopt(h, CURLOPT_URL, r.url.text().c_str());
    // CollectFinished gets from a finished handle back to its Transfer through this pointer.
    curl_easy_setopt(h, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, settings.caFile.c_str());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, Millis(r.connectTimeout.value_or(settings.connectTimeout)));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, TotalTimeoutMillis(r.totalTimeout.value_or(settings.totalTimeout), r.stallTimeout.has_value()));
    if (r.stallTimeout) {
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // Zero would switch the stall check off, hence the minimum of one second.
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max<int64_t>(1, r.stallTimeout->count())));
    }
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    t.headers = HeaderList(r);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, t.headers);
    if (r.method == HttpMethod::Get) {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
        return;
    }
    // The explicit size lets a body contain NUL bytes. Curl does not copy the body, so it must
    // stay unchanged in t.request until the transfer ends.
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, r.body.data());
    // This replaces only the verb; the body still goes out the way a POST body does.
    if (r.method == HttpMethod::Put) curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, "PUT");
}

// On failure the status stays 0, but body bytes that arrived before the error remain in the reply.
void Finish(Transfer& t, CURLcode code) {
    t.done = true;
    t.reply.transportError = Classify(code);
    if (code != CURLE_OK) {
        t.reply.transportErrorText = t.errorText[0] != '\0' ? t.errorText : curl_easy_strerror(code);
        return;
    }
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.reply.status);
}

float Progress(CURL* easy) {
    curl_off_t received = 0;
    curl_off_t total = -1;
    curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // Curl gives -1 for an unknown size. With a known one, 300 of 1200 bytes is 0.25.
    if (total <= 0) return 0;
    return received >= total ? 1.0f : static_cast<float>(received) / static_cast<float>(total);
}

bool GlobalInit() {
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ok;
}

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers;  // in send order
    HttpRequestId nextId = 1;
    bool delivering = false;  // callbacks are running: Cancel only marks
    size_t cancelledWhileDelivering = 0;
    // Cleared when the client is destroyed, which a callback may do (a logout tearing the network
    // down); the delivery loop checks it after every callback.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    // The pending transfer of that id, or null.
    Transfer* Find(HttpRequestId id) {
        // A cancelled entry counts as gone even while it is still in the map, so cancelling twice
        // returns false.
        auto it = transfers.find(id);
        return it == transfers.end() || it->second->cancelled ? nullptr : it->second.get();
    }

    void EraseCancelled() {
        std::erase_if(transfers, [](const auto& entry) { return entry.second->cancelled; });
        cancelledWhileDelivering = 0;
    }

    void Detach(Transfer& t) {
        if (t.easy != nullptr) curl_multi_remove_handle(multi, t.easy);
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // The message belongs to curl and is invalid once its handle is removed, so the result
            // is read before Detach.
            Finish(*t, msg->data.result);
            Detach(*t);
        }
    }

    void ReportProgress(Transfer& t) {
        if (!t.onProgress) return;
        // Success reports 1 even if the size was never known. A failure repeats the last value,
        // which the next check drops.
        float fraction = t.done ? (t.reply.TransportOk() ? 1.0f : t.reportedProgress) : Progress(t.easy);
        if (fraction <= t.reportedProgress) return;
        t.reportedProgress = fraction;
        // Held here while it runs: it may destroy the client, and the transfer with it.
        ProgressCallback onProgress = std::move(t.onProgress);
        const std::shared_ptr<bool> clientAlive = alive;
        onProgress(fraction);
        // If the callback cancelled its own request, t is still valid here, because Cancel only
        // marks entries during delivery.
        if (*clientAlive) t.onProgress = std::move(onProgress);
    }
};

HttpClient::HttpClient(const engine::FrameClock& clock, HttpSettings settings)
    : _clock(clock), _settings(std::move(settings)), _impl(std::make_unique<Impl>()) {
    if (GlobalInit()) _impl->multi = curl_multi_init();
    if (_impl->multi == nullptr) engine::Console::Error("HTTP client could not start: every request will fail");
}

HttpClient::~HttpClient() {
    *_impl->alive = false;
    // Curl wants each easy handle removed from the multi handle before it is cleaned up, and the
    // multi handle cleaned up last.
    for (auto& [id, t] : _impl->transfers) _impl->Detach(*t);
    _impl->transfers.clear();
    curl_multi_cleanup(_impl->multi);
}

HttpRequestId HttpClient::Send(HttpRequest request, ReplyCallback onReply, ProgressCallback onProgress) {
    auto t = std::make_unique<Transfer>();
    // The request moves to its final place before Configure runs, since curl will point into its
    // body.
    t->request = std::move(request);
    t->onReply = std::move(onReply);
    t->onProgress = std::move(onProgress);
    t->sentInFrame = _clock.frameCount;
    std::string refusal = Refusal(t->request);
    if (refusal.empty() && _impl->multi == nullptr) refusal = "HTTP client not started";
    if (refusal.empty()) {
        t->easy = curl_easy_init();
        if (t->easy == nullptr) refusal = "no transfer handle";
    }
    if (refusal.empty()) {
        Configure(*t, _settings);
        // Nothing is transferred yet; the work starts with the curl_multi_perform call in
        // StepFrame.
        curl_multi_add_handle(_impl->multi, t->easy);
    } else {
        engine::Console::Error("HTTP request refused: " + refusal);
        t->done = true;
        t->reply.transportError = TransportError::Refused;
        t->reply.transportErrorText = refusal;
    }
    HttpRequestId id = _impl->nextId++;
    _impl->transfers.emplace(id, std::move(t));
    return id;
}

bool HttpClient::Cancel(HttpRequestId id) {
    Transfer* t = _impl->Find(id);
    if (t == nullptr) return false;
    _impl->Detach(*t);
    if (_impl->delivering) {
        // Its own callback may be the one running.
        t->cancelled = true;
        ++_impl->cancelledWhileDelivering;
    } else {
        _impl->transfers.erase(id);
    }
    return true;
}

// Finished requests whose reply is not yet delivered still count. One whose reply callback is
// running does not, as StepFrame has taken it out.
size_t HttpClient::Pending() const { return _impl->transfers.size() - _impl->cancelledWhileDelivering; }

void HttpClient::StepFrame(const engine::FrameClock& clock) {
    Impl& impl = *_impl;
    if (impl.multi != nullptr) {
        int running = 0;
        curl_multi_perform(impl.multi, &running);
        impl.CollectFinished();
    }
    // Walking a copy of the ids keeps the loop valid when callbacks change the map; requests sent
    // by callbacks wait for a later step.
    std::vector<HttpRequestId> ids;
    for (const auto& [id, t] : impl.transfers) ids.push_back(id);
    const std::shared_ptr<bool> alive = impl.alive;
    impl.delivering = true;
    // Callbacks may send or cancel requests, so each id is looked up again before use.
    for (HttpRequestId id : ids) {
        Transfer* t = impl.Find(id);
        // A request sent in frame 7 is skipped while the clock shows 7 and can be delivered from
        // frame 8 on.
        if (t == nullptr || t->sentInFrame >= clock.frameCount) continue;
        impl.ReportProgress(*t);
        // The client and impl are gone at this point, so not even the delivering flag may be
        // touched.
        if (!*alive) return;
        t = impl.Find(id);
        if (t == nullptr || !t->done) continue;
        // Taking the entry out first keeps the transfer and its running callback alive in this
        // local, even if the callback destroys the client.
        auto finished = impl.transfers.extract(id);
        if (finished.mapped()->onReply) finished.mapped()->onReply(std::move(finished.mapped()->reply));
        if (!*alive) return;
    }
    impl.delivering = false;
    impl.EraseCancelled();
}

void HttpClient::WaitForActivity(std::chrono::milliseconds limit) {
    if (_impl->multi == nullptr) return;
    // A finished or refused transfer only waits for StepFrame, and curl would not wake up for it.
    for (const auto& [id, t] : _impl->transfers) {
        if (t->done) return;
    }
    curl_multi_poll(_impl->multi, nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

}  // namespace quill::net
