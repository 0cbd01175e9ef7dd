// The size table and the two material menus.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "input/keyboard.h"
#include "input/material_menus.h"
#include "input/reference_tables.h"
#include "tests/input/input_fixture.h"

namespace ridgecal {
namespace {

using testing::resistivityMenuText;
using testing::roughnessMenuText;

// showSizeTable reads nothing, so an empty input stream is enough; its output must match the
// fixture text character for character.
TEST(SizeTable, ShowsEveryStandardSize) {
    std::istringstream in;
    std::ostringstream out;
    Keyboard keyboard(in, out);
    showSizeTable(keyboard);
    EXPECT_EQ(out.str(), testing::sizeTableText());
}


// typed is the whole line given to the menu; chosen is the value expected in res1 or sr1.
struct MenuCase {
    const char* typed;
    float chosen;
};

// The row comes from the rounded selection: 6.4 gives row 6, 6.5 rounds to 7 and 0.5 rounds to 1.
// Any selection outside 1 to 6, including a blank line and negatives, gives aluminum, 4.0.
TEST(ResistivityMenu, SelectsARowOrAluminum) {
    const MenuCase cases[] = {{"", 4.0f},  {"1", 1.6f},   {"2", 1.7f}, {"3", 2.44f}, {"4", 4.0f},
                              {"5", 7.0f}, {"6", 11.8f},  {"7", 4.0f}, {"0", 4.0f},  {"-2", 4.0f},
                              {"6.4", 11.8f}, {"6.5", 4.0f}, {"0.5", 1.6f}};
    for (const MenuCase& c : cases) {
        std::istringstream in(std::string(c.typed) + "\n");
        std::ostringstream out;
        Keyboard keyboard(in, out);
        Blk3 blk3;
        resistivityMenu(blk3, keyboard);
        EXPECT_EQ(out.str(), resistivityMenuText()) << c.typed;
        EXPECT_EQ(blk3.res1, c.chosen) << c.typed;
        // micro-ohm-cm times 1e-6, then divided by 2.54 cm per inch
        EXPECT_EQ(blk3.res, c.chosen * 1e-6f / 2.54f) << c.typed;
    }
}

// 4.0 micro-ohm-cm is 4.0e-6 ohm-cm, and dividing by 2.54 gives about 1.5748e-6 ohm-inches.
TEST(ResistivityMenu, BlankGivesAluminumInOhmInches) {
    std::istringstream in("\n");
    std::ostringstream out;
    Keyboard keyboard(in, out);
    Blk3 blk3;
    resistivityMenu(blk3, keyboard);
    EXPECT_NEAR(blk3.res, 1.5748e-6f, 0.0001e-6f);
}

// Any selection outside 1 to 5 gives 1 micro-inch; sr is sr1 scaled by 1e-6 into inches.
TEST(RoughnessMenu, SelectsARowOrOneMicroInch) {
    const MenuCase cases[] = {{"", 1.0f},  {"1", 250.0f}, {"2", 125.0f}, {"3", 63.0f},
                              {"4", 32.0f}, {"5", 1.0f},  {"6", 1.0f},   {"-1", 1.0f}};
    for (const MenuCase& c : cases) {
        std::istringstream in(std::string(c.typed) + "\n");
        std::ostringstream out;
        Keyboard keyboard(in, out);
        Blk4 blk4;
        roughnessMenu(blk4, keyboard);
        EXPECT_EQ(out.str(), roughnessMenuText()) << c.typed;
        EXPECT_EQ(blk4.sr1, c.chosen) << c.typed;
        EXPECT_EQ(blk4.sr, c.chosen * 1e-6f) << c.typed;
    }
}

// Each menu takes one line: the first 1 selects silver, the second selects 250 micro-inches,
// stored as 0.00025 inches.
TEST(MaterialStep, AsksResistivityThenRoughness) {
    std::istringstream in("1\n1\n");
    std::ostringstream out;
    Keyboard keyboard(in, out);
    DesignRecord rec;
    materialStep(rec, keyboard);
    EXPECT_EQ(out.str(), resistivityMenuText() + roughnessMenuText());
    EXPECT_EQ(rec.blk3.res1, 1.6f);
    EXPECT_EQ(rec.blk4.sr1, 250.0f);
    EXPECT_EQ(rec.blk4.sr, 0.00025f);
}

}  // namespace
}  // namespace ridgecal
