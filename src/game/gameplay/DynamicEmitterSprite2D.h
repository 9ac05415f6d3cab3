#pragma once

#include <array>
#include <map>
#include <vector>

#include "platform/Particles.h"
#include "platform/Random.h"
#include "platform/Sprites.h"

// An aura: particles are born on the opaque pixels of a sprite as it looks right now.
class DynamicEmitterSprite2D : public SpriteEmitter {
public:
    Handle<Sprite> spriteRenderer_sprite2d;
    bool PlayOnAwake = true;
    bool CacheSprites = true;
    float EmissionRate = 1000;           // a second
    float ParticlesToEmitThisFrame = 0;  // the fraction that is owed

    void Play() override;
    void Pause() override;
    void Stop() override { is_playing = false; }
    bool IsPlaying() const override { return is_playing; }
    bool IsAvailableToPlay() const override { return true; }

    void Emit(int emitCount);
    void EmitAll(bool /*hideSprite*/) {}
    void RestoreSprite() { spriteRenderer_sprite2d->SetEnabled(true); }
    void ClearCachedSprites() { spritesSoFar.clear(); }

    void OnWake() override;
    void OnFrame() override;

private:
    // The pixels of a frame on which a particle may be born. An aura keeps tens of thousands.
    struct Candidates {
        std::vector<std::array<uint8_t, 4>> colorCache;  // as on the sheet, in a quarter of the room of a Color
        std::vector<int> indexCache;                     // their places in the frame, row by row from the bottom
    };

    const Candidates& CandidatesOf(const SpriteFrame& frame);
    bool Accepts(Color pixel) const;
    Vec2 PointOnSprite(const SpriteFrame& frame, int pixel) const;

    std::map<const SpriteFrame*, Candidates> spritesSoFar;
    RandomGenerator random;  // its own, so that wearing an aura never changes a play
};
