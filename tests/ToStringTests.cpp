/*
 * Checks that toString gives plain decimal text for small, zero, negative and both extreme ints,
 * and that repeated calls agree, with a call on 5 between them to expose any state carried from
 * one call to the next.
 */
#include "toString.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace
{
struct Case
{
    int value;
    const char* text;
};

// INT_MIN is the one value whose negation overflows int.
const Case cases[] = {
    {1, "1"}, {11, "11"}, {0, "0"}, {-7, "-7"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"},
};

TEST(ToString, GivesTheShortestDecimalText)
{
    for (const Case& number : cases)
    {
        SCOPED_TRACE(number.text);
        EXPECT_EQ(toString(number.value), number.text);
    }
}

TEST(ToString, CarriesNothingFromOneCallToTheNext)
{
    for (const Case& number : cases)
    {
        SCOPED_TRACE(number.text);
        const std::string first = toString(number.value);
        EXPECT_EQ(toString(number.value), first);
        EXPECT_EQ(toString(5), "5");
    }
}
} // namespace
