// Analysis: one cross-section at infinite frequency, a frequency sweep of it,
// and a grid of cross-sections over ridge gap, ridge width and frequency.
#include <cstddef>

#include "python/src/arrays.h"
#include "python/src/bindings.h"
#include "python/src/parallel.h"
#include "python/src/section.h"
#include "python/src/statuses.h"

namespace ridgecal::python {
namespace {

// Elements per thread at least: an operating point costs well under a
// microsecond, a cross-section (two cutoff searches) tens of microseconds.
constexpr std::size_t pointGrain = 16384;
constexpr std::size_t sectionGrain = 64;

// The columns of an operating point, one element per frequency.
struct PointColumns {
    // Builds every column as a fresh numpy array of n elements while the GIL is held, then takes
    // their raw data pointers into out. Members are initialised in declaration order, and out is
    // declared after all the arrays, so every pointer is read from an array that already exists.
    // Moving out above them would capture pointers from arrays not yet built.
    explicit PointColumns(std::size_t n)
        : freeSpaceWavelength(doubles(n)), guideWavelength(doubles(n)), zpi(doubles(n)),
          zvi(doubles(n)), zpv(doubles(n)), peakPower(doubles(n)), loss(doubles(n)),
          cpPosition(doubles(n)), wallPhaseShift(doubles(n)), band(codes(n)), cpStatus(codes(n)),
          validity(codes(n)), closedFormOff(bits(n)), gamma(complexes(n)), z0pi(complexes(n)), z0vi(complexes(n)),
          z0pv(complexes(n)),
          out{freeSpaceWavelength.mutable_data(), guideWavelength.mutable_data(),
              zpi.mutable_data(),  zvi.mutable_data(), zpv.mutable_data(),
              peakPower.mutable_data(), loss.mutable_data(), cpPosition.mutable_data(), wallPhaseShift.mutable_data(),
              band.mutable_data(), cpStatus.mutable_data(), validity.mutable_data(), closedFormOff.mutable_data(),
              gamma.mutable_data(), z0pi.mutable_data(), z0vi.mutable_data(), z0pv.mutable_data()} {}

    Doubles freeSpaceWavelength, guideWavelength, zpi, zvi, zpv, peakPower, loss, cpPosition, wallPhaseShift;
    Codes band, cpStatus, validity;
    // One uint16 per element, filled by store from closedFormOff.figures.
    Bits closedFormOff;
    Complexes gamma, z0pi, z0vi, z0pv;

    // Raw pointers, written by the loop without the GIL.
    struct Out {
        double *freeSpaceWavelength, *guideWavelength, *zpi, *zvi, *zpv, *peakPower, *loss, *cpPosition,
            *wallPhaseShift;
        std::int8_t *band, *cpStatus, *validity;
        std::uint16_t* closedFormOff;
        std::complex<double> *gamma, *z0pi, *z0vi, *z0pv;
    } out;

    // Writes element i of every column through the raw pointers. Distinct i never touch the same
    // memory, so parallel calls need no lock. It can be const because it writes through pointers,
    // not through the arrays themselves.
    void store(std::size_t i, const FrequencyPoint& p) const {
        out.freeSpaceWavelength[i] = p.freeSpaceWavelength;
        out.guideWavelength[i] = orNaN(p.guideWavelength);
        // An empty impedance leaves all three real impedances NaN together, the same way z0 does
        // for the three complex ones below.
        out.zpi[i] = p.impedance ? p.impedance->powerCurrent : nan;
        out.zvi[i] = p.impedance ? p.impedance->voltageCurrent : nan;
        out.zpv[i] = p.impedance ? p.impedance->powerVoltage : nan;
        out.peakPower[i] = orNaN(p.peakPower);
        out.loss[i] = orNaN(p.loss);
        out.cpPosition[i] = orNaN(p.cp.position);
        out.wallPhaseShift[i] = orNaN(p.wallPhaseShift);
        // Narrowed to 16 bits to fit the Bits column.
        out.closedFormOff[i] = static_cast<std::uint16_t>(p.closedFormOff.figures);
        out.band[i] = code(p.band);
        out.cpStatus[i] = code(p.cp.status);
        out.validity[i] = code(p.validity);
        out.gamma[i] = p.gamma ? *p.gamma : complexNaN;
        out.z0pi[i] = p.z0 ? p.z0->powerCurrent : complexNaN;
        out.z0vi[i] = p.z0 ? p.z0->voltageCurrent : complexNaN;
        out.z0pv[i] = p.z0 ? p.z0->powerVoltage : complexNaN;
    }

    // Hands the arrays to the dict under the GIL, under the Python-side names. Call it only after
    // the parallel loop has finished writing.
    void into(py::dict& d) const {
        d["free_space_wavelength"] = freeSpaceWavelength;
        d["guide_wavelength"] = guideWavelength;
        d["z_pi"] = zpi;
        d["z_vi"] = zvi;
        d["z_pv"] = zpv;
        d["peak_power_w"] = peakPower;
        d["loss_db_per_m"] = loss;
        d["cp_position"] = cpPosition;
        d["band"] = band;
        d["cp_status"] = cpStatus;
        d["validity"] = validity;
        d["wall_phase_shift"] = wallPhaseShift;
        d["closed_form_off"] = closedFormOff;
        // The line on both sides of the cutoff: gamma 1/m, impedances ohm
        // (imaginary below cutoff); NaN+NaN*j where there is none.
        d["gamma"] = gamma;
        d["z0_pi"] = z0pi;
        d["z0_vi"] = z0vi;
        d["z0_pv"] = z0pv;
    }
};

// cp: 0 none, 1 ridged wall, 2 flat wall.
CpWall cpWall(int cp) {
    switch (cp) {
        case 1: return CpWall::ridged;
        case 2: return CpWall::flat;
        default: return CpWall::none;
    }
}

// Analyzes the cross-section once, then evaluates it at every frequency in parallel, so the two
// cutoff searches are not repeated per frequency.
py::dict frequencyResponse(const GuideTuple& guideArgs, double breakdownField,
                           const WallsTuple& wallArgs, const Doubles& frequency, int cp, bool fullWave) {
    const Guide guide = toGuide(guideArgs);
    // The GIL is released only inside the lambda. It is held again before toWalls, input and the
    // array allocations, which may build Python objects or raise value_error.
    const CrossSection section = [&] {
        py::gil_scoped_release released;
        return analyze(guide, breakdownField, modelOf(fullWave));
    }();
    const Walls wall = toWalls(wallArgs);
    validate(wall);
    // n is taken from the frequency array itself, so input can only reject it for not being 1-D.
    // For a 2-D array, size() counts all elements, which equals n, and ndim() fails the check.
    const std::size_t n = static_cast<std::size_t>(frequency.size());
    const double* f = input(frequency, "frequency", n);
    const CpWall where = cpWall(cp);
    // Allocated under the GIL, since numpy arrays cannot be created once it is released.
    PointColumns columns(n);
    {
        py::gil_scoped_release released;
        // Each index runs the three-argument call plus cp, and writes only row i of the columns.
        parallelFor(n, pointGrain, [&](std::size_t i) {
            columns.store(i, atFrequency(section, wall, f[i], where));
        });
    }
    py::dict d;
    d["section"] = sectionDict(section);
    columns.into(d);
    return d;
}

// Cross-sections of the guide with ridge gap and ridge width from the arrays
// (all of one size n); at frequency[i] when `frequency` is not empty.
py::dict designGrid(const GuideTuple& guideArgs, double breakdownField, const WallsTuple& wallArgs,
                    const Doubles& ridgeGap, const Doubles& ridgeWidth,
                    const std::optional<Doubles>& frequency, bool fullWave) {
    const Guide base = toGuide(guideArgs);
    const Walls wall = toWalls(wallArgs);
    validate(wall);
    // n comes from ridge_gap, and the other inputs must match it. For example, 5 gaps with 4
    // widths raise "ridge_width: expected a flat array of 5 elements".
    const std::size_t n = static_cast<std::size_t>(ridgeGap.size());
    const double* gap = input(ridgeGap, "ridge_gap", n);
    const double* width = input(ridgeWidth, "ridge_width", n);
    // With frequency left out, f stays null and every cell takes the infinite-frequency branch
    // below.
    const double* f = frequency ? input(*frequency, "frequency", n) : nullptr;

    Doubles te10 = doubles(n), te20 = doubles(n), second = doubles(n);
    Codes te10Status = codes(n), te20Status = codes(n), sectionValidity = codes(n), secondMode = codes(n);
    // Here the columns hold one element per grid cell, not per frequency.
    PointColumns columns(n);
    std::int8_t* sectionValidityOut = sectionValidity.mutable_data();
    // A grid is never solved cell by cell: outside the atlas a cell says so.
    const FullWaveOptions atlasOnly{false, {}};
    double* te10Out = te10.mutable_data();
    double* te20Out = te20.mutable_data();
    double* secondOut = second.mutable_data();
    std::int8_t* secondModeOut = secondMode.mutable_data();
    std::int8_t* te10StatusOut = te10Status.mutable_data();
    std::int8_t* te20StatusOut = te20Status.mutable_data();
    {
        py::gil_scoped_release released;
        parallelFor(n, sectionGrain, [&](std::size_t i) {
            // Each cell copies base, so no thread writes a Guide that another thread reads.
            Guide g = base;
            g.ridgeGap = gap[i];
            g.ridgeWidth = width[i];
            const CrossSection x = analyze(g, breakdownField, modelOf(fullWave), atlasOnly);
            sectionValidityOut[i] = code(validity(x));
            te10Out[i] = orNaN(x.te10.frequency);
            te20Out[i] = orNaN(x.te20.frequency);
            secondOut[i] = orNaN(x.second.frequency);
            secondModeOut[i] = code(x.secondMode);
            te10StatusOut[i] = code(x.te10.status);
            te20StatusOut[i] = code(x.te20.status);
            // With a frequency, the cell's point comes from atFrequency at that cell's own
            // frequency, with no cp argument.
            if (f) {
                columns.store(i, atFrequency(x, wall, f[i]));
                return;
            }
            // At infinite frequency: the cross-section's own figures.
            FrequencyPoint p;
            // The band is propagating only when a TE10 cutoff was found, otherwise unknown. The
            // optional fields left empty become NaN in store.
            p.band = x.te10.frequency ? Band::propagating : Band::unknown;
            p.impedance = x.impedance;
            p.peakPower = x.peakPower;
            p.validity = validity(x);
            columns.store(i, p);
        });
    }
    py::dict d;
    d["te10_cutoff"] = te10;
    d["te20_cutoff"] = te20;
    d["te10_status"] = te10Status;
    d["te20_status"] = te20Status;
    d["second_cutoff"] = second;
    d["second_mode"] = secondMode;
    d["section_validity"] = sectionValidity;
    columns.into(d);
    return d;
}

}  // namespace

// Registers the three analysis functions. cross_section, like the other two, runs analyze without
// the GIL and builds its dict after taking it back.
void bindAnalysis(py::module_& m) {
    m.def("cross_section", [](const GuideTuple& guideArgs, double breakdownField, bool fullWave) {
        const Guide guide = toGuide(guideArgs);
        const CrossSection x = [&] {
            py::gil_scoped_release released;
            return analyze(guide, breakdownField, modelOf(fullWave));
        }();
        return sectionDict(x);
    });
    m.def("frequency_response", &frequencyResponse);
    m.def("design_grid", &designGrid);
}

}  // namespace ridgecal::python
