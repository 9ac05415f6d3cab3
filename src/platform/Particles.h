#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Drawable.h"
#include "platform/Random.h"

struct Range {
    float min = 0, max = 0;
};

// Lengths are local units, or world units with `world_space`.
struct ParticleSettings {
    std::vector<std::string> sprites;  // shown in turn; none gives plain squares
    float frames_per_second = 0;       // 0 spreads the sprites over the lifetime
    float rate = 0;                    // particles a second
    int burst = 0;                     // particles when play starts
    float duration = 0;                // of the emission; 0 for endless
    int max_particles = 200;
    Vec2 area;  // size of the box in which they are born
    Range lifetime{1, 1};
    Range speed;
    Range direction{0, 360};  // degrees, 90 is up
    Range spin;               // degrees a second
    Vec2 gravity;
    float drag = 0;
    float size = 1;      // units per art pixel, or the side of a square
    float end_size = 1;  // as a share of the size
    Color color, end_color;
    Blend blend = Blend::kNormal;
    bool world_space = false;
    bool play_on_show = true;
};

// Runs on game time with a generator of its own, so that looks never change the game's draws.
class ParticleSystem : public Drawable {
public:
    struct Birth {
        Vec2 position;
        std::optional<Color> color;
        std::optional<float> size;
    };
    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 1, angle = 0, spin = 0, size = 1;
        Color color;
    };

    ParticleSettings settings;
    std::optional<int> sorting_order;  // else that of the panel above

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

    void Play();
    void Pause() { paused_ = true; }
    void Stop() { emitting_ = false; }  // those already born live on
    void Clear() { particles_.clear(); }
    void Emit(int count);
    void Emit(const Birth& birth);
    const std::vector<Particle>& Particles() const { return particles_; }

    int Order(int inherited) const override { return sorting_order.value_or(inherited); }
    void Draw(Canvas& canvas, const DrawState& state) override;

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAnimate() override;

private:
    float Pick(Range range) { return random_.Float(range.min, range.max); }
    void EmitDue(float delta);
    const SpriteFrame* FrameOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    std::vector<const SpriteFrame*> frames_;
    RandomGenerator random_{GetObjectId().slot};
    bool emitting_ = false, paused_ = false, burst_due_ = false;
    float elapsed_ = 0, owed_ = 0;
};

// Base of the emitters that give birth to particles on a sprite's pixels.
class SpriteEmitter : public Component {
public:
    Handle<ParticleSystem> particles;  // that of its node, from the wake on
    bool use_color_filter = false;
    Color filter_color;
    Color filter_tolerance{0.05f, 0.05f, 0.05f};
    bool use_pixel_color = false;

    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsAvailableToPlay() const = 0;

protected:
    void OnWake() override { particles = GetNode().Get<ParticleSystem>(); }

    bool is_playing = false;
};
