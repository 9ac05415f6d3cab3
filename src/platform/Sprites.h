#pragma once

#include <string>
#include <string_view>

#include "platform/Assets.h"
#include "platform/Drawable.h"

// A picture in the world, with its pivot on the node.
class Sprite : public Drawable {
public:
    const SpriteFrame* frame = nullptr;
    int sorting_order = 0;
    bool flip_x = false, flip_y = false;
    bool grey = false;
    Blend blend = Blend::kNormal;
    float units_per_pixel = kWorldUnitsPerPixel;  // 1 under a node that is laid out in design pixels

    void SetSprite(std::string_view name);
    Rect Bounds() const;  // of the unflipped frame, in local units

    int Order(int) const override { return sorting_order; }
    void Draw(Canvas& canvas, const DrawState& state) override;
};

// Plays clips on the Sprite of its node, on game time. A new clip, a stop or hiding cancels pending events.
class SpriteAnimator : public Component {
public:
    const SpriteLibrary* library = nullptr;
    std::string default_clip;  // played when no clip was chosen yet
    bool play_on_show = false;

    // Events fire on skipped frames too, and a handler may start another clip.
    Callback<void(SpriteAnimator&, const SpriteClip&, int frame)> on_event;
    Callback<void(SpriteAnimator&, const SpriteClip&)> on_completed;

    void Play(std::string_view clip);  // does not restart the running clip
    void PlayFromFrame(std::string_view clip, int frame);
    void PlayFromFrame(int frame);  // of the current clip
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view clip) const { return playing_ && clip_->name == clip; }
    const SpriteClip* CurrentClip() const { return clip_; }
    int CurrentFrame() const;
    Sprite& GetSprite();  // added to the node when it has none

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAnimate() override;

private:
    const SpriteClip* Lookup(std::string_view clip) const;
    void Start(const SpriteClip* clip, int frame);
    void EnterFrame();

    Handle<Sprite> sprite_;
    const SpriteClip* clip_ = nullptr;
    bool playing_ = false;
    int position_ = 0;  // frames since the clip's first, counting on through its loops
    float remainder_ = 0;
    uint64_t run_ = 0;  // changes with every start and stop
    uint64_t started_in_frame_ = 0;
};
