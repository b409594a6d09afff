// The parental gate's settings and its question: on unless turned off, a seed that is a whole
// number that fits, and numbers written as words a grown-up reads at a glance.
#include <gtest/gtest.h>

#include "app/ParentalGate.h"
#include "app/Settings.h"

namespace {

TEST(GateSettings, OnUnlessTurnedOffAndOnlyWholeSeedsThatFit) {
  EXPECT_TRUE(Settings{}.parentalGate);
  EXPECT_EQ(Settings{}.gateSeed, 0u);
  struct Case {
    const char* assignment;
    bool accepted;
    bool gate;
    std::uint32_t seed;
  };
  for (const Case& c : {Case{"parentalGate=0", true, false, 0}, Case{"parentalGate=1", true, true, 0},
                        Case{"parentalGate=no", false, true, 0}, Case{"gateSeed=42", true, true, 42},
                        Case{"gateSeed=4294967295", true, true, 4294967295u}, Case{"gateSeed=4294967296", false, true, 0},
                        Case{"gateSeed=-1", false, true, 0}, Case{"gateSeed=+3", false, true, 0},
                        Case{"gateSeed= 3", false, true, 0}, Case{"gateSeed=3x", false, true, 0},
                        Case{"gateSeed=", false, true, 0}}) {
    Settings s;
    EXPECT_EQ(s.set(c.assignment), c.accepted) << c.assignment;
    EXPECT_EQ(s.parentalGate, c.gate) << c.assignment;
    EXPECT_EQ(s.gateSeed, c.seed) << c.assignment;
  }
}

TEST(GateQuestion, WritesTheNumbersAsWords) {
  EXPECT_EQ(ParentalGate::question({7, 2, 5}), "Tap seven, two, five");
  EXPECT_EQ(ParentalGate::question({0, 0, 9}), "Tap zero, zero, nine");
}

}  // namespace
