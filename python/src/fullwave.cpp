// The full-wave check and a mode's field, as dicts of plain values and arrays.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "python/src/arrays.h"
#include "python/src/bindings.h"
#include "python/src/section.h"

namespace ridgecal::python {
namespace {

// A mode's figures are given as they stand; its type goes out as its label string, not as a code.
py::dict modeDict(const FullwaveMode& m) {
    py::dict d;
    d["cutoff"] = m.cutoff;
    d["cutoff_error"] = m.cutoffError;
    d["type"] = std::string(label(m.type));
    d["te10_family"] = m.te10Family;
    d["horizontal_parity"] = m.horizontalParity;
    d["height_share"] = m.heightShare;
    return d;
}

// Absent values become None in these dicts, where the array results use NaN instead.
py::object orNone(const std::optional<double>& value) {
    return value ? py::object(py::float_(*value)) : py::object(py::none());
}

// closed_form, difference_percent and threshold_percent may be None; fullwave and fullwave_error
// are always numbers.
py::dict comparisonDict(const Comparison& c) {
    py::dict d;
    d["status"] = std::string(name(c.status));
    d["closed_form"] = orNone(c.closedForm);
    d["fullwave"] = c.fullwave;
    d["fullwave_error"] = c.fullwaveError;
    d["difference_percent"] = orNone(c.difference);
    d["threshold_percent"] = orNone(c.threshold);
    d["exceeds"] = c.exceeds;
    d["against"] = std::string(c.against);
    return d;
}


py::dict bandDict(const ModeBand& b) {
    py::dict d;
    d["status"] = std::string(name(b.status));
    d["low"] = orNone(b.low);
    d["high"] = orNone(b.high);
    d["second"] = std::string(label(b.second));
    // tied_with is None when the second mode has no tie.
    d["tied_with"] = b.tiedWith ? py::object(py::str(std::string(label(*b.tiedWith)))) : py::object(py::none());
    return d;
}

// Adds a key for each ComparedFigure; a figure the check did not compare gets None, not a missing
// key.
py::dict checkDict(const Check& c) {
    py::list modes;
    for (const FullwaveMode& m : c.modes) modes.append(modeDict(m));
    py::list warnings;
    for (const std::string& w : c.warnings) warnings.append(w);
    py::dict d;
    d["modes"] = modes;
    // Every compared figure by its key; None where it does not apply (a double
    // ridge's flat-wall figures).
    for (unsigned f = 0; f < comparedFigureCount; ++f) {
        // The cast assumes ComparedFigure's values run contiguously from 0 to comparedFigureCount
        // - 1.
        const auto figure = static_cast<ComparedFigure>(f);
        const Comparison* comparison = c.comparison(figure);
        d[py::str(std::string(key(figure)))] = comparison ? py::object(comparisonDict(*comparison)) : py::object(py::none());
    }
    d["atlas"] = atlasDict(c.atlas);
    d["loss_frequency"] = c.lossFrequency;
    d["wall_phase_shift"] = orNone(c.wallPhaseShift);
    d["model_band"] = bandDict(c.modelBand);
    d["real_band"] = bandDict(c.realBand);
    d["warnings"] = warnings;
    return d;
}

// progress: None, or a callable(done 0..1, stage str), called with the GIL held.
// frequency: NaN for the default (the real band's geometric centre).
py::dict runCheck(const GuideTuple& guide, int modes, double tolerance, double cutoffThreshold,
                  double te20Threshold, double impedanceThreshold, double lossThreshold, double frequency,
                  const WallsTuple& walls, std::int64_t maxUnknowns, double timeLimit, const py::object& progress) {
    CheckOptions options;
    options.lossThreshold = lossThreshold;
    // NaN leaves options.frequency unset, so the check picks its own default.
    if (!std::isnan(frequency)) options.frequency = frequency;
    options.walls = toWalls(walls);
    options.modes = modes;
    options.tolerance = tolerance;
    options.cutoffThreshold = cutoffThreshold;
    options.te20Threshold = te20Threshold;
    options.impedanceThreshold = impedanceThreshold;
    // A negative count such as -5 becomes 0 and does not wrap round as size_t would; 0 is then
    // refused by the check under its field name.
    options.maxUnknowns = maxUnknowns < 0 ? 0 : static_cast<std::size_t>(maxUnknowns);  // 0 is refused by name
    options.timeLimit = timeLimit;
    if (!progress.is_none()) {
        // The callable is captured by reference; this holds because check() returns before
        // runCheck does. The GIL is reacquired for each call, since the check runs with it
        // released.
        options.progress = [&progress](double done, std::string_view stage) {
            py::gil_scoped_acquire held;
            progress(done, std::string(stage));
        };
    }
    Check result;
    {
        // The guide's conversion and the whole check run without the GIL; only the progress
        // callback takes it back.
        py::gil_scoped_release released;
        result = check(toGuide(guide), options);
    }
    py::dict d = checkDict(result);
    // The closed-form section is added after checkDict, in the same scalar layout that the
    // analysis uses.
    d["closed_form"] = sectionDict(result.closedForm);
    return d;
}

py::dict field(const GuideTuple& guide, int mode, int nx, int ny) {
    ModeField f;
    {
        py::gil_scoped_release released;
        // modeField decides the actual grid, so the sizes below come from f.x and f.y and not from
        // nx and ny.
        f = modeField(toGuide(guide), mode, nx, ny);
    }
    // Reshapes a flat field into rows of y and columns of x: 3 x-points and 2 y-points need 6
    // values, giving a 2 × 3 array. The copy assumes x varies fastest in the flat data.
    const auto grid = [&](const std::vector<double>& values) {
        if (values.size() != f.x.size() * f.y.size()) {
            throw std::runtime_error("mode field: the solver's grid does not have nx × ny values");
        }
        Doubles a({static_cast<py::ssize_t>(f.y.size()), static_cast<py::ssize_t>(f.x.size())});
        std::copy(values.begin(), values.end(), a.mutable_data());
        return a;
    };
    py::dict d;
    d["mode"] = modeDict(f.mode);
    // Without a base object, this numpy constructor copies the coordinates, so the array outlives
    // f.
    d["x"] = Doubles(static_cast<py::ssize_t>(f.x.size()), f.x.data());
    d["y"] = Doubles(static_cast<py::ssize_t>(f.y.size()), f.y.data());
    d["hz"] = grid(f.hz);
    d["e"] = grid(f.e);
    return d;
}

}  // namespace

void bindFullwave(py::module_& m) {
    m.def("check", &runCheck);
    m.def("mode_field", &field);
}

}  // namespace ridgecal::python
