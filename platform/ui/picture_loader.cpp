#include "platform/ui/picture_loader.h"

#include <algorithm>
#include <span>

#include "platform/data/text.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/ui/picture_sprite.h"

namespace quill::ui {

namespace {

constexpr std::string_view kScheme = "https://";

std::span<const uint8_t> AsBytes(const std::string& text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }

PictureLoader::Picture Failed(const std::string& address, const std::string& reason) {
    engine::Console::Warning("[Picture] " + reason + ": " + address);
    return PictureLoader::Picture::Fail(reason);
}

}  // namespace

PictureLoader::PictureLoader(engine::World& world)
    : _world(world), _decoder(std::make_shared<const image::PngJpegDecoder>()) {
    _world.AddSystem(engine::FramePhase::Deliveries, this);
}

PictureLoader::~PictureLoader() { _world.RemoveSystem(this); }

PictureLoader& PictureLoader::Of(engine::World& world) { return world.Service<PictureLoader>(); }

std::string PictureLoader::AddressProblem(std::string_view address) {
    if (address.empty()) return "no address";
    if (address.size() <= kScheme.size() || !data::EqualsIgnoreCase(address.substr(0, kScheme.size()), kScheme))
        return "only https addresses are fetched";
    const bool unsafe = std::any_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f || c == '\\';
    });
    if (unsafe) return "the address holds blanks, control characters or a backslash";
    const std::string_view rest = address.substr(kScheme.size());
    if (rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return "the address names no host";
    return {};
}

void PictureLoader::Load(net::HttpClient& http, const std::string& address, OnLoaded onLoaded) {
    if (std::string problem = AddressProblem(address); !problem.empty()) return Deliver(std::move(onLoaded), Failed(address, problem));
    if (auto hit = _cache.find(address); hit != _cache.end()) {
        _uses.splice(_uses.begin(), _uses, hit->second.use);
        return Deliver(std::move(onLoaded), Picture::Ok(hit->second.texture));
    }
    auto [waiting, first] = _state->inFlight.try_emplace(address);
    waiting->second.push_back(std::move(onLoaded));
    if (!first) return;
    std::weak_ptr<State> state = _state;
    http.Send(net::HttpRequest::Get(net::Url(address)), [this, state, address](net::HttpReply reply) {
        if (!state.expired()) Finish(address, std::move(reply));
    });
}

void PictureLoader::Deliver(OnLoaded onLoaded, Picture picture) {
    _due.push_back({std::move(onLoaded), std::move(picture), _world.clock().frameCount});
}

void PictureLoader::Finish(const std::string& address, net::HttpReply reply) {
    auto waiting = _state->inFlight.extract(address);
    if (waiting.empty()) return;
    Picture picture = Decode(address, reply);
    if (picture) Keep(address, *picture);
    // Replies arrive in a frame after the request, so the waiters are answered now.
    for (OnLoaded& onLoaded : waiting.mapped()) onLoaded(picture);
}

PictureLoader::Picture PictureLoader::Decode(const std::string& address, const net::HttpReply& reply) const {
    if (!reply.TransportOk()) return Failed(address, reply.transportErrorText);
    if (reply.status < 200 || reply.status > 299) return Failed(address, "HTTP status " + std::to_string(reply.status));
    data::Result<image::DecodedImage> decoded = _decoder->Decode(AsBytes(reply.body));
    if (!decoded) return Failed(address, decoded.error());
    return Picture::Ok(TextureFromImage(address, *decoded));
}

void PictureLoader::Keep(const std::string& address, const std::shared_ptr<const Texture>& texture) {
    if (BytesOf(*texture) > _byteBudget) return;
    _uses.push_front(address);
    _cache[address] = {texture, _uses.begin()};
    _cachedBytes += BytesOf(*texture);
    Trim();
}

void PictureLoader::SetByteBudget(size_t bytes) {
    _byteBudget = bytes;
    Trim();
}

void PictureLoader::Trim() {
    while (_cachedBytes > _byteBudget && !_uses.empty()) {
        auto oldest = _cache.find(_uses.back());
        _cachedBytes -= BytesOf(*oldest->second.texture);
        _cache.erase(oldest);
        _uses.pop_back();
    }
}

void PictureLoader::StepFrame(const engine::FrameClock& clock) {
    if (_due.empty()) return;
    std::vector<Due> now;
    auto later = std::stable_partition(_due.begin(), _due.end(), [&](const Due& due) { return due.frame < clock.frameCount; });
    std::move(_due.begin(), later, std::back_inserter(now));
    _due.erase(_due.begin(), later);
    // A callback may ask for more pictures; those wait for the next frame.
    for (Due& due : now) due.onLoaded(due.picture);
}

}  // namespace quill::ui
