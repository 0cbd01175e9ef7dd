// The labelling rule: TE10 is the lowest gap mode of its class, a mode of the
// side slots below it (its field varying mainly along the height) takes its
// class's label like any other mode, and with no gap mode TE10 is the lowest
// of its class. Modes as the solver reports them: class and height share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fullwave/classify.h"

namespace ridgecal::fullwave {
namespace {

// A mode of a class: Hz odd about x = a/2 (te10Family), the parity about y = b/2 (0: single ridge).
Mode mode(bool te10Family, int horizontalParity, double heightShare) {
    Mode m;
    m.te10Family = te10Family;
    m.horizontalParity = horizontalParity;
    m.heightShare = heightShare;
    return m;
}

std::vector<ModeType> labels(std::vector<Mode> modes) {
    labelModes(modes);
    std::vector<ModeType> types;
    for (const Mode& m : modes) types.push_back(m.type);
    return types;
}

using Label = ModeType;

struct Case {
    const char* guide;
    std::vector<Mode> modes;  // ascending cutoff
    std::vector<ModeType> expected;
};

TEST(FullWaveClassify, Te10IsTheGapModeOfItsClass) {
    const std::vector<Case> cases = {
        {"WRD-750: the lowest mode is the gap mode",
         {mode(true, 1, 0.077), mode(false, 1, 0.064), mode(false, -1, 0.972), mode(true, -1, 0.964),
          mode(true, 1, 0.012)},
         {Label::te10, Label::te20, Label::te01, Label::te11, Label::te30}},
        {"double ridge 1 x 3 in, gap 1.5, ridge 0.95: a slot mode below the gap mode",
         {mode(false, -1, 0.969), mode(true, 1, 0.872), mode(true, -1, 0.903), mode(false, 1, 0.947),
          mode(false, -1, 0.977), mode(true, 1, 0.081)},
         {Label::te01, Label::higher, Label::te11, Label::higher, Label::higher, Label::te10}},
        {"single ridge, b/a 1.5, s/a 0.89: a slot mode takes its class's label",
         {mode(true, 0, 0.82), mode(false, 0, 0.95), mode(true, 0, 0.15)},
         {Label::te11, Label::te01, Label::te10}},
        {"single ridge at the atlas's corner b/a 1, s/a 0.9, d/b 0.1: a gap mode with a height share of 0.54",
         {mode(true, 0, 0.542), mode(false, 0, 0.82), mode(true, 0, 0.67)},
         {Label::te10, Label::te01, Label::te11}},
        {"no gap mode among the modes solved: TE10 is the lowest of its class",
         {mode(false, -1, 0.97), mode(true, 1, 0.90), mode(true, 1, 0.95)},
         {Label::te01, Label::te10, Label::higher}},
    };
    for (const Case& c : cases) EXPECT_EQ(labels(c.modes), c.expected) << c.guide;
}

TEST(FullWaveClassify, Te10ColumnFollowsTheSameRule) {
    EXPECT_EQ(te10Column({0.077, 0.012}), 0);
    EXPECT_EQ(te10Column({0.872, 0.081}), 1);
    EXPECT_EQ(te10Column({tallShare, 0.1}), 0);  // at the bound: still a gap mode
    EXPECT_EQ(te10Column({0.90, 0.95}), 0);      // none: the lowest
    EXPECT_EQ(te10Column({}), 0);
}

}  // namespace
}  // namespace ridgecal::fullwave
