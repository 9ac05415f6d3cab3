/*
 * Turns date texts into moments and back, and checks that a text which names no real moment gives
 * no value.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime::Parse("0001-01-01 00:00:00"), DateTime());
    // Space and line breaks around the text are ignored.
    EXPECT_EQ(DateTime::Parse(" 1970-01-01 00:01:00\n").value().SecondsSince(DateTime::UnixEpoch()), 60);
    for (const char* text :
         {"0001-01-01 00:00:00", "1969-12-31 23:59:59", "2028-02-29 07:08:09", "9999-12-31 23:59:59"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    }
}

TEST(DateTime, RejectsWhatIsNoMoment) {
    // 2030 is not a leap year, so its 29 February is refused, while that of 2028 is accepted
    // above.
    for (const char* text : {"", "SERVER_CONNECT_FAIL", "0000-00-00 00:00:00", "2030-02-29 00:00:00",
                             "2030-01-01 24:00:00", "2030-01-01 12:60:00", "2030-01-01 12:00", "2030-01-01 12:00:-1"}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
}
