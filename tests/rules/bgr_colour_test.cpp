/*
 * Runs a table of packed colour numbers through rules::rgbFromBgr and compares the three channels
 * one by one, printing the number whose channel is wrong.
 */
#include "rules/bgr_colour.h"

#include <gtest/gtest.h>

namespace {

struct BgrCase {
    qint64 written;
    rules::Rgb colour;
};

TEST(BgrColour, redIsTheLowestByteAndTheTopByteIsIgnored)
{
    // 0x00603010 splits from its low end: 0x10 red, 0x30 green, 0x60 blue.
    const BgrCase cases[] = {
        {0x000000, {0, 0, 0}},   {0x0000FF, {255, 0, 0}},          {0x00FF00, {0, 255, 0}},
        {0xFF0000, {0, 0, 255}}, {0x00603010, {0x10, 0x30, 0x60}}, {0x7F603010, {0x10, 0x30, 0x60}},
        {-1, {255, 255, 255}}, // $FFFFFFFF read as a signed number
        {-16777216, {0, 0, 0}}, // $FF000000
    };
    for (const BgrCase& c : cases) {
        const rules::Rgb colour = rules::rgbFromBgr(c.written);
        EXPECT_EQ(colour.red, c.colour.red) << c.written;
        EXPECT_EQ(colour.green, c.colour.green) << c.written;
        EXPECT_EQ(colour.blue, c.colour.blue) << c.written;
    }
}

} // namespace
