/*
 * Pins down the exact results of the random generator and of number conversion and formatting,
 * edge cases included.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "platform/Format.h"
#include "platform/Math.h"
#include "platform/Random.h"

TEST(Random, TheSeededSequenceIsFrozen) {
    RandomGenerator generator(1234567);
    // The top halves of the published first outputs of this mixer for that seed.
    for (const uint64_t output : {6457827717110365317u, 3203168211198807973u, 9817491932198370423u}) {
        // The upper 32 bits are scaled to the range by a multiply and a shift; the first output
        // gives 350079.
        EXPECT_EQ(generator.Int(0, 1000000), static_cast<int>((output >> 32) * 1000000 >> 32));
    }
}

TEST(Random, RangesExcludeTheTopAndSurviveTheExtremes) {
    RandomGenerator generator;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(generator.Int(-2, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
    EXPECT_EQ(generator.Int(4, 4), 4);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(generator.Int(1, 0), 1);
    // This range is wider than an int can count.
    EXPECT_LT(generator.Int(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Numbers, ConvertSafelyAndRoundHalfToEven) {
    // A tie goes to the even neighbour, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(TruncateToInt(NAN), 0);
    // Infinity is held at the largest int.
    EXPECT_EQ(TruncateToInt(INFINITY), INT_MAX);
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* text : {"", "1x", "1.5", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Numbers, AreWrittenPlainly) {
    EXPECT_EQ(Shortest(12.3f), "12.3");
    EXPECT_EQ(Shortest(2.0f), "2");
    EXPECT_EQ(Grouped(-123456), "-123,456");
    EXPECT_EQ(Padded(7, 3), "007");
    EXPECT_EQ(ToUpper("ngày д"), "NGÀY Д");
}
