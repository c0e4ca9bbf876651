/*
 * Checks that fw::InStr finds "B" in "abc" at position 2, ignoring case.
 */
#include <gtest/gtest.h>
#include "test_support.h"
TEST(Smoke, Builds) { EXPECT_EQ(fw::InStr(U"abc", U"B"), 2); }
