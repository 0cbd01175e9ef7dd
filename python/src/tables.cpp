// The reference tables as plain tuples, SI units.
#include <string>

#include "python/src/arrays.h"
#include "python/src/bindings.h"

namespace ridgecal::python {
namespace {

// A size row is (name, band low, band high, (width, height, ridge gap, ridge width, ridges as
// int)); the inner tuple matches the guide tuple.
py::tuple row(const StandardSize& s) {
    const Guide& g = s.guide;
    return py::make_tuple(std::string(s.name), s.bandLow, s.bandHigh,
                          py::make_tuple(g.width, g.height, g.ridgeGap, g.ridgeWidth,
                                         static_cast<int>(g.ridges)));
}
py::tuple row(const Material& x) { return py::make_tuple(std::string(x.name), x.resistivity); }
py::tuple row(const Finish& x) { return py::make_tuple(std::string(x.name), x.roughness); }

template <typename Row>
py::list rows(std::span<const Row> table) {
    py::list list;
    for (const Row& x : table) list.append(row(x));
    return list;
}

template <typename Row>
py::object rowOrNone(const std::optional<Row>& x) {
    return x ? py::object(row(*x)) : py::object(py::none());
}

}  // namespace

void bindTables(py::module_& m) {
    m.def("sizes", [] { return rows(standardSizes()); });
    m.def("materials", [] { return rows(materials()); });
    m.def("finishes", [] { return rows(finishes()); });
    m.def("find_size", [](const std::string& name) { return rowOrNone(findStandardSize(name)); });
    m.def("find_material", [](const std::string& name) { return rowOrNone(findMaterial(name)); });
    m.def("find_finish", [](const std::string& name) { return rowOrNone(findFinish(name)); });
    m.def("default_wall", [] {
        const Wall w = defaultWall();
        return py::make_tuple(w.resistivity, w.roughness);
    });
    // Returns None when valid; an invalid guide raises InvalidInput, which the translator turns
    // into the Python error naming the field.
    m.def("validate", [](const GuideTuple& guide) { validate(toGuide(guide)); });
    m.def("validate_wall", [](const WallTuple& wall) { validate(toWall(wall)); });
    // The words of closed-form-off bits (ClosedFormOff::figures) for a ridge type.
    m.def("closed_form_off_words", [](unsigned figures, bool singleRidge) {
        // Builds a ClosedFormOff from raw bits and the ridge type, so Python can read the words
        // for bits it received as a number.
        ClosedFormOff off;
        off.figures = figures;
        off.singleRidge = singleRidge;
        return std::string(name(off));
    });
}

}  // namespace ridgecal::python
