#pragma once

#include <cstdint>

// The sequence and the mapping to ranges are frozen: stored seeds depend on them.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 1) : state_(seed) {}

    int Int(int bottom, int top);          // excludes the top; an empty range gives its bottom
    float Float(float bottom, float top);  // includes both ends

private:
    uint32_t Next();

    uint64_t state_;
};

// The game's shared generator.
class Random {
public:
    static void Seed(uint64_t seed);
    static int Int(int bottom, int top);
    static float Float(float bottom, float top);

    // A copy of one of the choices, of which there must be some.
    static auto OneOf(const auto& choices) { return choices[Int(0, static_cast<int>(choices.size()))]; }
};
