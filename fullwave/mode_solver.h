// Full-wave TE modes of a ridge waveguide cross-section: finite elements for
// the longitudinal magnetic field Hz, the symmetry planes splitting the modes
// into classes, a mesh graded toward the ridge corners, a sparse shift-invert
// eigen-solve, and an error estimate for every figure from successive
// refinement. Double precision, SI units (metres, hertz, ohms).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ridgecal/check_defaults.h"
#include "ridgecal/guide.h"

namespace ridgecal::fullwave {

// Cross-section, metres: the public Guide itself, so that a guide reads the
// same in the API and here. A double ridge has a ridge centred on each broad
// wall; a single ridge one ridge, centred on the lower broad wall. A ridge gap
// equal to the height is the empty rectangular guide.
using Geometry = Guide;

// Type label of a mode, from its symmetry class and the share of its field's
// variation along the height: TE10 (the dominant mode), TE20-type, TE01-type,
// TE11-type, TE30-type, or higher (a field that mixes families).
enum class ModeType { te10, te20, te01, te11, te30, higher };

// A figure with its estimated absolute error (same unit).
struct Estimate {
    double value = 0.0;
    double error = 0.0;
};

struct Mode {
    Estimate cutoff;          // cutoff frequency, Hz
    ModeType type = ModeType::higher;
    bool te10Family = false;  // E across the gap even about the vertical centre plane (Hz odd)
    int horizontalParity = 0; // double ridge: +1 Hz even, -1 Hz odd about y = b/2; single ridge: 0
    double heightShare = 0.0; // share of the integral of |grad Hz|^2 that comes from dHz/dy, 0..1
};

// Impedances of the TE10 mode at infinite frequency, ohms. V: line integral of
// E across the gap on the centre line; P: power through the section; I: the
// longitudinal current on a broad wall, side wall to side wall, ridge faces
// included. Z(P,V) = V^2/2P, Z(V,I) = V/I, Z(P,I) = 2P/I^2.
struct Te10Impedances {
    Estimate powerVoltage;
    Estimate voltageCurrentRidgeWall;   // I on the broad wall that carries the (lower) ridge
    Estimate powerCurrentRidgeWall;
    std::optional<Estimate> voltageCurrentFlatWall;  // single ridge: I on the flat broad wall
    std::optional<Estimate> powerCurrentFlatWall;
};

// Power of the TE10 mode at infinite frequency when the field at the centre
// of the gap (x = a/2, mid-height of the gap) is E, and the share of it under
// the ridge. The peak power is kept free of the guide's size and the field:
// P_peak = peakPowerPerField E^2 a^2, W with E in V/m and a in m.
struct Te10Power {
    Estimate peakPowerPerField;  // P_peak / (E^2 a^2), siemens
    Estimate ridgeShare;         // share of P in |x - a/2| <= s/2 over the whole height, 0..1
};

// Wall integrals of the TE10 field for one group of walls, free of the
// guide's size and the field's scale (wall_integrals.h), a the width:
//   circumferential = oint|Hz|^2 dl / (a int|grad Hz|^2 dA)
//   longitudinal    = a oint|dHz/dt|^2 dl / int|grad Hz|^2 dA
// the line integrals along the group's walls (symmetry planes are no walls),
// the area integral over the cross-section. They do not depend on frequency
// or metal: wall_loss.h gives the attenuation and phase shift from them.
struct WallIntegrals {
    Estimate circumferential;
    Estimate longitudinal;
};

// The TE10 wall integrals per wall group, so that the ridges and the housing
// may be of different metals.
struct Te10Walls {
    WallIntegrals housing;  // broad walls and side walls
    WallIntegrals ridges;   // ridge faces and ridge sides; in the empty guide the broad walls' strips under the ridge width
};

struct Settings {
    int modes = checkDefaults::modes;  // lowest modes reported, all classes together
    // Relative error aimed at on every cutoff and impedance; the power figures
    // and the wall integrals are estimated on the meshes these need (estimates.h).
    double tolerance = checkDefaults::tolerance;
    // The bound on the work: the largest eigenproblem one class may reach. It
    // decides where refinement stops, so the result is the same on any machine.
    std::size_t maxUnknowns = checkDefaults::maxUnknowns;
    // A last guard, wall-clock seconds: passing it is an Error that says so,
    // never a smaller result. Looked at between classes and on every
    // eigen-iteration step; one factorization (bounded by maxUnknowns) runs whole.
    double timeLimit = checkDefaults::timeLimit;
    // Called now and then with the share of the work done (0..1) and a short stage name.
    std::function<void(double done, std::string_view stage)> progress;
};

struct Solution {
    std::vector<Mode> modes;       // ascending cutoff; TE10 is the lowest mode of its class, not
                                   // always modes[0] (a guide taller than wide has TE01 below it)
    Te10Impedances te10;
    Te10Power te10Power;
    Te10Walls te10Walls;
    std::size_t unknowns = 0;      // unknowns of the finest meshes, all classes together
    int refinements = 0;           // meshes solved per class
};

// A guide the solver cannot resolve within its caps (features too small for
// the mesh, time or memory cap reached), or a geometry that is not a ridge guide.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The lowest modes, the TE10 impedances, power figures and wall integrals of the cross-section.
Solution solve(const Geometry& geometry, const Settings& settings = {});

// The field of mode `index` (as ordered by solve) on an nx × ny grid of points
// spanning the whole cross-section, row by row from y = 0: Hz scaled to a
// largest magnitude of 1 and |E_t| scaled likewise; NaN at points inside metal.
struct FieldMap {
    int nx = 0;
    int ny = 0;
    std::vector<double> x;   // nx positions, metres
    std::vector<double> y;   // ny positions, metres
    std::vector<double> hz;  // nx*ny values, index iy*nx + ix
    std::vector<double> e;   // nx*ny values
    Mode mode;
};
FieldMap modeField(const Geometry& geometry, int index, int nx, int ny, const Settings& settings = {});

}  // namespace ridgecal::fullwave
