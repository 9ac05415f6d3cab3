#pragma once

#include <array>
#include <vector>

// The runs of bag positions in the basic mode, and the timing of assault waves.
class DB_Pattern {
public:
    // A code below 100 is a distance in slots from where the fighter will stand; 101 to 107 are the slots themselves.
    static inline const std::vector<int> PATTERN_NEWBIE_5 = {102, 104, 102, 106};
    static inline const std::vector<int> PATTERN_1_LRLR = {-1, 1, -1, 1};
    static inline const std::vector<int> PATTERN_1_LRLRLR = {-1, 1, -1, 1, -1, 1};
    static inline const std::vector<int> PATTERN_2_LLRR = {-1, -1, 1, 1};
    static inline const std::vector<int> PATTERN_3_MLMRMLMR = {-2, 2, -2, 2};
    static inline const std::vector<int> PATTERN_3_MLMRMLMRMLMR = {-2, 2, -2, 2, -2, 2};
    static inline const std::vector<int> PATTERN_3_MLLMRR = {-2, -1, 2, 1};
    static inline const std::vector<int> PATTERN_3_MLLMRRMLLMRR = {-2, -1, 2, 1, -2, -1, 2, 1};
    static inline const std::vector<int> PATTERN_4_MLMLMLML = {-2, -2, -2, -2};
    static inline const std::vector<int> PATTERN_4_LMLMLMLML = {-1, -2, -2, -2, -2};
    static inline const std::vector<int> PATTERN_4_MLLMLLMLL = {-2, -1, -2, -1, -2, -1};
    static inline const std::vector<int> PATTERN_4_LMLLMLLMLL = {-1, -2, -1, -2, -1, -2, -1};

    struct AssaultSandbagData {
        float fDelayGen = 0.0f;  // Seconds after the bag before.
        int iSideData = 0;       // 1 from the left, 2 from the right, 3 from both.
    };
    using Wave = std::vector<AssaultSandbagData>;

    static void Init();
    static Wave GetAssultModePattern(int hit_count);

    // For composing waves by hand.
    static void GenPattern(Wave& pattern, float speed_rate, float gen_delay, int side);
    static void AddPatternToTotal(Wave& pattern);

    static constexpr std::array fArrayBitTime = {0.1f,  0.13f, 0.15f, 0.18f, 0.19f, 0.23f, 0.25f,
                                                 0.29f, 0.37f, 0.38f, 0.44f, 0.48f, 1.0f,  1.125f};
    static constexpr int iLenBitTime = fArrayBitTime.size();
    static inline float fGlobalSpeedRate = 1.0f;  // Shortens every delay as the assault levels up.

    static inline std::vector<Wave> MODE_ASSAULT_PATTERN_TOTAL;
    static inline int MODE_ASSAULT_PATTERN_MAX = 1;
    static inline int MODE_ASSAULT_PATTERN_TOTAL_LEN = 0;
};
