/*
 * Turns elapsed time into whole births and places each one on a randomly drawn pixel of the frame
 * the sprite shows at that moment. OnFrame calls Emit, which takes the accepted pixels from
 * CandidatesOf, draws one for each particle and lets PointOnSprite turn its index into a position.
 * The lists are kept by frame address in spritesSoFar, so with CacheSprites on a changed colour
 * filter reaches a known frame only after ClearCachedSprites.
 */
#include "game/gameplay/DynamicEmitterSprite2D.h"

#include <cmath>

#include "game/frame/GControl.h"

void DynamicEmitterSprite2D::OnWake() {
    SpriteEmitter::OnWake();
    is_playing = PlayOnAwake;
    // A reference, so the line below raises the particle system's own limit to one second's worth
    // of births; a higher limit stays.
    int& most = particles->settings.max_particles;
    most = std::max(most, TruncateToInt(std::ceil(EmissionRate)));
}

void DynamicEmitterSprite2D::Play() {
    if (!is_playing) particles->Play();
    is_playing = true;
}

void DynamicEmitterSprite2D::Pause() {
    if (is_playing) particles->Pause();
    is_playing = false;
}

void DynamicEmitterSprite2D::OnFrame() {
    if (!is_playing) return;
    // At 1000 a second, a frame of 0.0165 s owes 16.5 births: 16 happen now and 0.5 waits for the
    // next frame.
    ParticlesToEmitThisFrame += EmissionRate * GControl::deltaTime();
    const int due = TruncateToInt(ParticlesToEmitThisFrame);
    if (due >= 1) Emit(due);
    // Deducted even when Emit finds no pixel to use, so no backlog bursts out later.
    ParticlesToEmitThisFrame -= due;
}

void DynamicEmitterSprite2D::Emit(int emitCount) {
    const SpriteFrame* frame = spriteRenderer_sprite2d ? spriteRenderer_sprite2d->frame : nullptr;
    if (!frame) return;
    const auto& [colorCache, indexCache] = CandidatesOf(*frame);
    if (indexCache.empty()) return;

    // Particles in world space do not follow the node, so its transform has to go into the birth
    // position; otherwise the identity keeps the point local.
    const Affine placement = particles->settings.world_space ? spriteRenderer_sprite2d->GetNode().ToWorld() : Affine{};
    for (int i = 0; i < emitCount; ++i) {
        // The two lists run in parallel, so one draw picks both the place and its colour.
        const int drawn = random.Int(0, std::ssize(indexCache) - 1);
        ParticleSystem::Birth birth;
        birth.position = placement(PointOnSprite(*frame, indexCache[drawn]));
        if (use_pixel_color) {
            const auto& [r, g, b, a] = colorCache[drawn];
            birth.color = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        }
        particles->Emit(birth);
    }
}

const DynamicEmitterSprite2D::Candidates& DynamicEmitterSprite2D::CandidatesOf(const SpriteFrame& frame) {
    const auto [known, is_new] = spritesSoFar.try_emplace(&frame);
    if (!is_new && CacheSprites) return known->second;

    // Empties the lists of a known frame too, which matters when CacheSprites is off and the frame
    // is read again.
    Candidates& candidates = known->second = {};
    const std::vector<Color> pixels = frame.ReadPixels();
    for (int i = 0; i < std::ssize(pixels); ++i) {
        if (!Accepts(pixels[i])) continue;
        const auto byte = [](float channel) { return static_cast<uint8_t>(std::lround(channel * 255)); };
        candidates.colorCache.push_back({byte(pixels[i].r), byte(pixels[i].g), byte(pixels[i].b), byte(pixels[i].a)});
        candidates.indexCache.push_back(i);
    }
    candidates.colorCache.shrink_to_fit();
    candidates.indexCache.shrink_to_fit();
    return candidates;
}

bool DynamicEmitterSprite2D::Accepts(Color pixel) const {
    if (pixel.a <= 0) return false;
    return !use_color_filter || (std::abs(filter_color.r - pixel.r) <= filter_tolerance.r &&
                                 std::abs(filter_color.g - pixel.g) <= filter_tolerance.g &&
                                 std::abs(filter_color.b - pixel.b) <= filter_tolerance.b);
}

Vec2 DynamicEmitterSprite2D::PointOnSprite(const SpriteFrame& frame, int pixel) const {
    const Sprite& sprite = *spriteRenderer_sprite2d;
    const float column = std::fmod(static_cast<float>(pixel), frame.rect.w);
    const float row = pixel / frame.rect.w;
    // Rows count up from the bottom but pivot.y counts down from the top. With a height of 64 and
    // pivot.y at 48 the pivot lies 16 above the bottom, so row 20 comes out at 4. Flips then
    // mirror around the pivot.
    const Vec2 from_pivot{column + 0.5f - frame.pivot.x, row - (frame.rect.h - frame.pivot.y)};
    return Vec2{sprite.flip_x ? -from_pivot.x : from_pivot.x, sprite.flip_y ? -from_pivot.y : from_pivot.y} *
           sprite.units_per_pixel;
}
