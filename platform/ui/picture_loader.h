#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/result.h"
#include "platform/engine/delegate.h"
#include "platform/engine/frame_system.h"
#include "platform/image/image_decoder.h"
#include "platform/net/http_client.h"
#include "platform/ui/texture.h"

namespace quill::engine {
class World;
}

namespace quill::ui {

// Pictures fetched from web addresses: the download, the PNG or JPEG decoding and the texture.
// One per world (`PictureLoader::Of(world)`), stepped in the Deliveries phase. Every result, a
// cached one included, reaches its callback in a frame later than the request, never inside Load.
// Textures are kept by address within a byte budget (the least recently asked for go first); a
// request for an address already on its way joins that download; failures are not kept, so the
// next request tries again. Only https addresses are fetched.
class PictureLoader final : public engine::FrameSystem {
public:
    using Picture = data::Result<std::shared_ptr<const Texture>>;
    using OnLoaded = engine::Callback<const Picture&>;

    static constexpr size_t kDefaultByteBudget = 64u << 20;

    explicit PictureLoader(engine::World& world);
    ~PictureLoader() override;
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    static PictureLoader& Of(engine::World& world);

    // Fetches the picture at `address` through `http` (or takes it from the cache) and hands the
    // texture, or the reason there is none, to `onLoaded`.
    void Load(net::HttpClient& http, const std::string& address, OnLoaded onLoaded);

    // Why `address` is not fetched, or empty when it is.
    static std::string AddressProblem(std::string_view address);

    void UseDecoder(std::shared_ptr<const image::ImageDecoder> decoder) { _decoder = std::move(decoder); }
    void SetByteBudget(size_t bytes);
    size_t CachedBytes() const { return _cachedBytes; }
    bool IsCached(const std::string& address) const { return _cache.contains(address); }
    size_t InFlight() const { return _state->inFlight.size(); }

    void StepFrame(const engine::FrameClock& clock) override;

private:
    struct Due {
        OnLoaded onLoaded;
        Picture picture;
        int64_t frame;  // handed over in a later frame than this one
    };
    struct Cached {
        std::shared_ptr<const Texture> texture;
        std::list<std::string>::iterator use;
    };
    // Reached by the reply callbacks through a weak pointer, so a reply arriving after the loader
    // has gone does nothing.
    struct State {
        std::map<std::string, std::vector<OnLoaded>> inFlight;
    };

    void Deliver(OnLoaded onLoaded, Picture picture);
    void Finish(const std::string& address, net::HttpReply reply);
    Picture Decode(const std::string& address, const net::HttpReply& reply) const;
    void Keep(const std::string& address, const std::shared_ptr<const Texture>& texture);
    void Trim();
    static size_t BytesOf(const Texture& texture) { return texture.argb().size() * sizeof(uint32_t); }

    engine::World& _world;
    std::shared_ptr<const image::ImageDecoder> _decoder;
    std::shared_ptr<State> _state = std::make_shared<State>();
    std::vector<Due> _due;
    std::map<std::string, Cached> _cache;
    std::list<std::string> _uses;  // most recently asked for first
    size_t _cachedBytes = 0;
    size_t _byteBudget = kDefaultByteBudget;
};

}  // namespace quill::ui
