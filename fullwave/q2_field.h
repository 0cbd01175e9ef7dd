// The finite-element field of one mode between its nodes: Hz and its gradient
// at a point from the Q2 interpolant, and the integral of |grad Hz|^2 over a
// band of x. Lengths in the solver's unit, the guide's width.
#pragma once

#include <functional>
#include <optional>

#include "fullwave/class_solve.h"

namespace ridgecal::fullwave {

struct FieldPoint {
    double hz = 0.0;
    double dHzdx = 0.0;
    double dHzdy = 0.0;
};

// The field of mode `column` at (x, y) in the solved region; empty inside the
// ridge metal. On an element edge the first air element holding the point
// gives it (the tangential derivative is the same on both sides).
std::optional<FieldPoint> fieldAt(const ClassSolution& solution, int column, double x, double y);

// Integral of |grad Hz|^2 dA over the air of the solved region with
// xFrom <= x <= xTo, exact for the Q2 field: Gauss quadrature of three points
// per axis on each element's part of the band (the integrand is a polynomial
// of degree 4 per axis there).
double gradientEnergy(const ClassSolution& solution, int column, double xFrom, double xTo);

// A rectangle [xFrom, xTo] x [yFrom, yTo] of the solved region.
struct Box {
    double xFrom = 0.0;
    double xTo = 0.0;
    double yFrom = 0.0;
    double yTo = 0.0;
};

// Integral of weight(x, y) dHz/dx dA over the air of the box: Gauss
// quadrature of six points per axis on each element's part of it, exact for
// a polynomial weight of degree 8 per axis.
double weightedSlopeIntegral(const ClassSolution& solution, int column, const Box& box,
                             const std::function<double(double, double)>& weight);

}  // namespace ridgecal::fullwave
