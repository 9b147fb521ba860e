#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/delegate.h"

namespace quill::anim {

// One clip as this player holds it: its own copy of the events (removing them leaves the shared
// clip alone), its speed and where it stands.
struct ClipState {
    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<ClipEvent> events;
    float speed = 1;
    float time = 0;
    bool playing = false;
    bool passBegins = true;  // events at the current time have not fired yet
    float normalizedTime() const { return length > 0 ? time / length : 0; }
};

// Plays named clips one at a time on scaled time. A clip's events call the named method on the
// object (call by name; a name no component has is logged) and then `onClipEvent`. A clip played
// once stops at its end and goes back to its start.
class ClipPlayer : public engine::Component {
    QUILL_COMPONENT(ClipPlayer)
public:
    std::vector<std::shared_ptr<AnimationClip>> clips;
    std::shared_ptr<AnimationClip> clip;  // the default clip, also counted among `clips`
    bool playAutomatically = true;        // the default clip plays whenever the player is enabled
    engine::Delegate<std::string_view> onClipEvent;

    void Fields(engine::FieldVisitor& v) override;

    bool HasClip(std::string_view name);
    // The clip's state, to read or set its speed and time; nullptr when there is no such clip.
    ClipState* State(std::string_view name);
    void AddClip(std::shared_ptr<AnimationClip> clip);
    void RemoveClipEvents(std::string_view name);

    // Plays the clip and stops the others; a clip already playing goes on without rewinding.
    // False (and a log line) when there is no such clip.
    bool Play(std::string_view name);
    bool Play();  // the default clip
    bool IsPlaying(std::string_view name);
    bool isPlaying();
    void Stop();
    void Stop(std::string_view name);

    // Moves the playing clip on by `dt` seconds; run by the animation system.
    void Step(float dt);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Build();
    ClipState* Find(std::string_view name);
    static void Rewind(ClipState& state);
    void Dispatch(const std::string& function);
    void Fire(size_t state, float from, float to, bool includeFrom);

    std::vector<ClipState> _states;
    bool _built = false;
};

}  // namespace quill::anim
