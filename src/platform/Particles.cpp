/*
 * Emits, moves and draws particles. Births come from the play cycle, as a burst and a steady rate,
 * or directly through Emit. Each animation turn ages and moves the living ones, then adds those
 * due, then removes the expired; Draw works out size, colour and sprite from the age. Stopping
 * ends only the emission, while pausing freezes the whole system and hiding empties it.
 */
#include "platform/Particles.h"

#include "platform/Assets.h"
#include "platform/Time.h"

namespace {

Vec2 Towards(float degrees) { return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)}; }

}  // namespace

void ParticleSystem::Play() {
    // A paused system that was still emitting just goes on. Otherwise the emission starts over,
    // with its burst.
    if (std::exchange(paused_, false) && emitting_) return;
    emitting_ = true;
    elapsed_ = owed_ = 0;
    burst_due_ = true;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        const Vec2 place{settings.area.x * Pick({-0.5f, 0.5f}), settings.area.y * Pick({-0.5f, 0.5f})};
        // In world space the place is fixed at birth, so a node that moves on leaves its particles
        // behind.
        Emit({.position = settings.world_space ? GetNode().ToWorld()(place) : place});
    }
}

void ParticleSystem::Emit(const Birth& birth) {
    if (std::ssize(particles_) >= settings.max_particles) return;
    if (frames_.empty()) {
        for (const std::string& name : settings.sprites) frames_.push_back(Assets::FindSprite(name));
    }
    const Vec2 direction = Towards(Pick(settings.direction));
    particles_.push_back({.position = birth.position,
                          .velocity = direction * Pick(settings.speed),
                          .lifetime = Pick(settings.lifetime),
                          .spin = Pick(settings.spin),
                          .size = birth.size.value_or(settings.size),
                          .color = birth.color.value_or(kWhite)});
}

void ParticleSystem::OnShow() {
    if (settings.play_on_show) Play();
}

void ParticleSystem::OnHide() {
    Stop();
    Clear();
}

// The burst waits for this turn, so that whoever showed the system has placed it by then.
void ParticleSystem::EmitDue(float delta) {
    if (std::exchange(burst_due_, false)) Emit(settings.burst);
    // Fractions carry over: at a rate of 20 and a delta of 0.02, 0.4 is owed each turn, so the
    // third turn emits one and keeps 0.2.
    owed_ += settings.rate * delta;
    const int count = TruncateToInt(owed_);
    owed_ -= static_cast<float>(count);
    Emit(count);
    elapsed_ += delta;
    if (settings.duration > 0 && elapsed_ >= settings.duration) Stop();
}

void ParticleSystem::OnAnimate() {
    if (paused_) return;
    const float delta = Time::Delta();
    // Held at 0, as strong drag in a long frame would otherwise turn the velocity around.
    const float kept_speed = Clamp01(1 - settings.drag * delta);
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity = particle.velocity * kept_speed + settings.gravity * delta;
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
    }
    if (emitting_) EmitDue(delta);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

const SpriteFrame* ParticleSystem::FrameOf(const Particle& particle) const {
    if (frames_.empty()) return nullptr;
    // Four sprites over a lifetime of 2 change at 2 a second, so each shows once. With a set frame
    // rate the modulo starts them over.
    const float rate = settings.frames_per_second > 0 ? settings.frames_per_second : frames_.size() / particle.lifetime;
    return frames_[TruncateToInt(particle.age * rate) % frames_.size()];
}

void ParticleSystem::Draw(Canvas& canvas, const DrawState& state) {
    // `to_screen` starts from the node's local space, so world positions have to go back through
    // the node's inverse first.
    const Affine space = settings.world_space ? state.to_screen * GetNode().ToWorld().Inverse() : state.to_screen;
    DrawState placed = state;
    for (const Particle& particle : particles_) {
        const SpriteFrame* frame = FrameOf(particle);
        // A missing sprite leaves its particle out; only a system without sprites draws squares.
        if (!frame && !frames_.empty()) continue;
        const float share = particle.age / particle.lifetime;
        const Vec2 axis = (particle.angle == 0 ? Vec2{1, 0} : Towards(particle.angle)) *
                          (particle.size * Lerp(1.0f, settings.end_size, share));
        placed.to_screen = space * Affine{axis, {-axis.y, axis.x}, particle.position};
        const Rect source = frame ? frame->rect : Rect{0, 0, 1, 1};
        const Color tint = color * particle.color * Lerp(settings.color, settings.end_color, share);
        DrawPatch(canvas, placed, frame, source, {-source.w / 2, -source.h / 2, source.w, source.h},
                  {tint, settings.blend});
    }
}
