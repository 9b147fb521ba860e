/*
 * Keeps a ClipState for each distinct clip name and moves the playing one along, firing the clip
 * events its time passes over. The states are built once, on first need, from `clips` and then the
 * default clip; later additions go through AddClip. Play marks one state as playing and rewinds
 * the others, and Step, called by the animation system that Awake registers with, does the rest.
 * Event handlers run in the middle of a step and may call back into the player, so Step and Fire
 * address states by index.
 */
#include "platform/anim/clip_player.h"

#include <algorithm>
#include <utility>

#include "platform/anim/animation_system.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace quill::anim {

void ClipPlayer::Fields(engine::FieldVisitor& v) {
    v("clips", clips);
    v("clip", clip);
    v("playAutomatically", playAutomatically);
}

void ClipPlayer::Awake() { Animation(world()).Add(this); }

void ClipPlayer::OnEnable() {
    if (playAutomatically && clip) Play(clip->name());
}

void ClipPlayer::Build() {
    if (_built) return;
    _built = true;
    std::vector<std::shared_ptr<AnimationClip>> all = clips;
    if (clip) all.push_back(clip);
    // The first clip of a name wins, so a default clip that is also listed in `clips` gets one
    // state, not two.
    for (const auto& c : all)
        if (c && Find(c->name()) == nullptr) _states.push_back({c->name(), c->length, c->wrapMode, c->events});
}

ClipState* ClipPlayer::Find(std::string_view name) {
    for (ClipState& s : _states)
        if (s.name == name) return &s;
    return nullptr;
}

// The pointer leads into a vector that AddClip may reallocate, so it should not be kept across an
// AddClip.
ClipState* ClipPlayer::State(std::string_view name) {
    Build();
    return Find(name);
}

bool ClipPlayer::HasClip(std::string_view name) { return State(name) != nullptr; }

void ClipPlayer::AddClip(std::shared_ptr<AnimationClip> added) {
    // Building first lets the name test below see the clips that were already assigned.
    Build();
    if (!added || Find(added->name()) != nullptr) return;
    clips.push_back(added);
    _states.push_back({added->name(), added->length, added->wrapMode, added->events});
}

void ClipPlayer::RemoveClipEvents(std::string_view name) {
    if (ClipState* s = State(name)) s->events.clear();
}

bool ClipPlayer::Play(std::string_view name) {
    ClipState* chosen = State(name);
    if (chosen == nullptr) {
        engine::Console::Warning("ClipPlayer of '" + gameObject()->name() + "': no clip '" + std::string(name) + "'");
        return false;
    }
    // Only playing clips are rewound, so a time set through State on an idle clip is where it
    // starts when played.
    for (ClipState& s : _states)
        if (&s != chosen && s.playing) Rewind(s);
    chosen->playing = true;
    return true;
}

bool ClipPlayer::Play() {
    if (!clip) {
        engine::Console::Warning("ClipPlayer of '" + gameObject()->name() + "' has no default clip");
        return false;
    }
    return Play(clip->name());
}

bool ClipPlayer::IsPlaying(std::string_view name) {
    ClipState* s = State(name);
    return s != nullptr && s->playing;
}

bool ClipPlayer::isPlaying() {
    Build();
    return std::any_of(_states.begin(), _states.end(), [](const ClipState& s) { return s.playing; });
}

void ClipPlayer::Stop() {
    for (ClipState& s : _states) Rewind(s);
}

void ClipPlayer::Stop(std::string_view name) {
    if (ClipState* s = State(name)) Rewind(*s);
}

void ClipPlayer::Rewind(ClipState& state) {
    state.playing = false;
    state.time = 0;
    state.passBegins = true;
}

void ClipPlayer::Dispatch(const std::string& function) {
    if (!gameObject()->SendMessage(function))
        engine::Console::Warning("Clip event '" + function + "' on '" + gameObject()->name() + "' has no receiver");
    onClipEvent(function);
}

// Events in (from, to], or [from, to] when the pass has just begun. Handlers may stop the clip or
// remove its events, so every step re-reads the state.
void ClipPlayer::Fire(size_t state, float from, float to, bool includeFrom) {
    for (size_t i = 0; i < _states[state].events.size() && _states[state].playing; ++i) {
        const ClipEvent& e = _states[state].events[i];
        // Leaving out `from` keeps an event on a step boundary from firing twice: at 0.4 it fires
        // in the step 0.2 to 0.4, not in 0.4 to 0.6. The name is copied because a handler may
        // clear the list that `e` refers to.
        if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to) Dispatch(std::string(e.function));
    }
}

void ClipPlayer::Step(float dt) {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (!_states[i].playing) continue;
        float from = _states[i].time;
        float to = from + dt * _states[i].speed;
        float length = _states[i].length;
        if (_states[i].wrapMode == WrapMode::Loop && length > 0) {
            // Each pass that ends in this step fires its remaining events, then the next begins.
            while (to >= length && _states[i].playing) {
                Fire(i, from, length, std::exchange(_states[i].passBegins, true));
                to -= length;
                from = 0;
            }
        }
        to = std::min(to, length);
        Fire(i, from, to, std::exchange(_states[i].passBegins, false));
        // A handler stopped the clip and Rewind has reset its time, which must not be overwritten
        // with `to`.
        if (!_states[i].playing) return;
        bool ended = _states[i].wrapMode == WrapMode::Once && to >= length;
        _states[i].time = ended ? 0 : to;
        _states[i].playing = !ended;
        _states[i].passBegins = ended;
        return;  // one clip plays at a time
    }
}

}  // namespace quill::anim
