/*
 * Plays keyframe clips by setting properties of their target nodes and calling timed events. Play
 * chooses a clip and poses its start; OnAnimate then advances the time, poses and fires what is
 * due. run_ changes with each Play and Stop, which shows OnAnimate that a callback has replaced or
 * ended the clip.
 */
#include "platform/Keyframes.h"

#include <algorithm>

#include "platform/Assets.h"
#include "platform/Time.h"

namespace {

using Property = KeyframeClip::Property;

// Needs at least one key, sorted by time. Outside the keys the nearest value holds; kActive steps
// without blending. Linear keys of 10 at 0 and 20 at 2 give 12.5 at 0.5.
float ValueAt(const KeyframeClip::Track& track, float time) {
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &KeyframeClip::Key::time);
    if (next == track.keys.begin()) return next->value;
    const auto& before = *std::prev(next);
    if (next == track.keys.end() || track.property == Property::kActive) return before.value;
    return Lerp(before.value, next->value, Eased(next->ease, (time - before.time) / (next->time - before.time)));
}

void Set(Node& node, Property property, float value) {
    switch (property) {
        case Property::kX: node.position.x = value; break;
        case Property::kY: node.position.y = value; break;
        case Property::kAngle: node.rotation.z = value; break;
        case Property::kScale: node.scale = {value, value, 1}; break;
        case Property::kScaleX: node.scale.x = value; break;
        case Property::kScaleY: node.scale.y = value; break;
        case Property::kOpacity: node.opacity = value; break;
        case Property::kActive: node.SetActive(value != 0); break;
    }
}

void Pose(const KeyframeClip& clip, float time) {
    for (const auto& track : clip.tracks) {
        if (track.target && !track.keys.empty()) Set(*track.target, track.property, ValueAt(track, time));
    }
}

}  // namespace

void KeyframeAnimation::Play(std::string_view name) {
    const auto clip = std::ranges::find(clips, name, &KeyframeClip::name);
    if (clip == clips.end()) return Assets::ReportMissing("keyframe clip", name);
    ++run_;
    // Set before Pose, which may switch nodes off and so stop this very clip.
    playing_ = static_cast<int>(clip - clips.begin());
    time_ = 0;
    next_event_ = 0;
    Pose(*clip, 0);
}

void KeyframeAnimation::Stop() {
    ++run_;
    playing_ = -1;
}

void KeyframeAnimation::OnShow() {
    if (play_on_show && !clips.empty()) Play(clips.front().name);
}

void KeyframeAnimation::OnAnimate() {
    if (!IsPlaying()) return;
    const KeyframeClip& clip = clips[playing_];
    const uint64_t run = run_;
    time_ += Time::Delta();
    Pose(clip, std::min(time_, clip.length));
    while (run == run_ && next_event_ < clip.events.size() && clip.events[next_event_].time <= time_) {
        // The index moves on before the call, so that a Play inside the callback can reset it to
        // 0.
        clip.events[next_event_++].call();
    }
    if (run != run_ || time_ < clip.length) return;
    if (!clip.loop) return Stop();
    // Keeps the overshoot: a clip of length 2 at 2.3 goes on from 0.3, and events up to there fire
    // in the next frame.
    time_ = std::fmod(time_, clip.length);
    next_event_ = 0;
}
