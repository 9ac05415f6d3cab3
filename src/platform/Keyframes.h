#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Scene.h"

struct KeyframeClip {
    enum class Property { kX, kY, kAngle, kScale, kScaleX, kScaleY, kOpacity, kActive };
    struct Key {
        float time = 0, value = 0;
        Ease ease = Ease::kLinear;  // of the way from the key before
    };
    struct Track {
        Handle<Node> target;
        Property property = Property::kX;
        std::vector<Key> keys;
    };
    struct Event {
        float time = 0;
        Action call;
    };

    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;  // in the order of their times
};

// Moves nodes along keyframes, on game time. Hiding it stops the clip.
class KeyframeAnimation : public Component {
public:
    std::vector<KeyframeClip> clips;
    bool play_on_show = false;  // the first clip

    void Play(std::string_view clip);  // from its start
    void Stop();
    bool IsPlaying() const { return playing_ >= 0; }

protected:
    void OnShow() override;
    void OnHide() override { Stop(); }
    void OnAnimate() override;

private:
    int playing_ = -1;
    float time_ = 0;
    size_t next_event_ = 0;
    uint64_t run_ = 0;
};
