// The region solved for one symmetry class. The vertical centre plane x = a/2
// halves every guide; the double ridge is halved again by y = b/2. What is
// left is the rectangle [0, xSym] x [0, yTop] with the ridge as a rectangular
// notch [xCorner, xSym] x [0, yCorner] in its lower right corner; the notch
// corner (xCorner, yCorner) is the one re-entrant (270 degree) corner.
// Lengths in the unit of the Geometry given (the solver passes it in widths).
#pragma once

#include <vector>

#include "fullwave/mode_solver.h"

namespace ridgecal::fullwave {

struct Domain {
    double xCorner = 0.0;  // ridge flank, a/2 - s/2
    double xSym = 0.0;     // vertical symmetry plane, a/2
    double yCorner = 0.0;  // ridge top: (b - d)/2 double ridge, b - d single ridge, 0 empty guide
    double yTop = 0.0;     // b/2 (double ridge: horizontal symmetry plane) or b (single ridge: flat wall)
    bool quarter = false;  // double ridge: the quarter of the guide, y = yTop a symmetry plane

    bool hasRidge() const { return yCorner > 0.0; }
    // The centre of the gap on x = a/2, at mid-height of the gap: the
    // horizontal symmetry plane of the double ridge; midway between the ridge
    // top and the flat wall of the single ridge.
    double gapCentreY() const { return quarter ? yTop : 0.5 * (yCorner + yTop); }
    // Strictly inside the ridge metal.
    bool inMetal(double x, double y) const { return x > xCorner && y < yCorner; }
};

Domain fundamentalDomain(const Geometry& geometry);

// The parity of Hz about the symmetry planes, which fixes the condition there:
// odd -> Hz = 0 (Dirichlet), even -> natural (Neumann).
struct SymmetryClass {
    bool hzOddX = false;  // odd about x = a/2: the TE10 family (E across the gap even)
    int yParity = 0;      // about y = b/2: +1 even, -1 odd; 0 for the single ridge (no plane)
};

// Every class of the guide: two for the single ridge, four for the double;
// the first is the TE10 family's (Hz odd about x = a/2, even about y = b/2).
std::vector<SymmetryClass> symmetryClasses(const Domain& domain);

// A class with the natural condition on its whole boundary has the constant
// Hz as an eigenfunction with kc = 0, which is no mode and is discarded.
bool hasConstantMode(const SymmetryClass& symmetry);

// Copies of the solved region that make up the whole cross-section (2 or 4).
int copiesInGuide(const Domain& domain);

}  // namespace ridgecal::fullwave
