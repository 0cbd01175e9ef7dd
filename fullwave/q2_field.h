// The finite-element field of one mode between its nodes: Hz and its gradient
// at a point from the Q2 interpolant, the integral of |grad Hz|^2 over a band
// of x, the integral of Hz^2 along a wall and the Gauss points of the whole
// region. Lengths in the solver's unit, the guide's width.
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

// A straight wall of the solved region on a node line: y = at for x in
// [from, to] (alongX), or x = at for y in [from, to]; from and to on vertex lines.
struct WallLine {
    bool alongX = true;
    double at = 0.0;
    double from = 0.0;
    double to = 0.0;
};

// Integral of Hz^2 dl along a wall, exact for the Q2 field: its trace is
// quadratic on each element edge, and Gauss quadrature of three points per
// edge integrates degree 5.
double hzSquaredAlongWall(const ClassSolution& solution, int column, const WallLine& wall);

// Calls visit(x, y, weight, field) at the Gauss points of three per axis of
// every air element of the solved region, weight being the point's share of
// the area (length^2): the sum of weight f(x, y, field) over the visits is
// the integral of f, exact where f is a polynomial of degree 5 or less per
// axis on each element.
void visitGaussPoints(const ClassSolution& solution, int column,
                      const std::function<void(double x, double y, double weight, const FieldPoint& field)>& visit);

}  // namespace ridgecal::fullwave
