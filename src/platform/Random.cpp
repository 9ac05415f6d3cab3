/*
 * Maps steps of a 64-bit counter to ranges. The static calls share one generator, so a draw by one
 * caller shifts what later callers get.
 */
#include "platform/Random.h"

#include <algorithm>

namespace {

RandomGenerator shared;

}  // namespace

// A counter, scrambled so that neighbouring seeds give unrelated sequences.
uint32_t RandomGenerator::Next() {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

int RandomGenerator::Int(int bottom, int top) {
    // An empty range draws nothing, so the sequence stays where it was.
    if (top <= bottom) return bottom;
    // With a span of 3, a draw of 0x80000000 gives 3 * 2^31 >> 32 = 1.
    const auto span = static_cast<uint64_t>(int64_t{top} - bottom);
    return static_cast<int>(bottom + static_cast<int64_t>(span * Next() >> 32));
}

float RandomGenerator::Float(float bottom, float top) {
    // Keeps 24 bits, whose maximum equals the divisor, so the share can be exactly 1.
    const double share = (Next() >> 8) / double{0xffffff};
    return static_cast<float>(bottom + (double{top} - bottom) * share);
}

void Random::Seed(uint64_t seed) { shared = RandomGenerator(seed); }
int Random::Int(int bottom, int top) { return shared.Int(bottom, top); }
float Random::Float(float bottom, float top) { return shared.Float(bottom, top); }
