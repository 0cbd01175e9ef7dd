// numpy arrays in and out of the binding: 1-D contiguous doubles in (the
// Python side broadcasts and flattens), fresh arrays out, NaN for "no value".
#pragma once

#include <complex>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>

#include "python/src/pybind.h"
#include "ridgecal/ridgecal.h"

namespace ridgecal::python {

namespace py = pybind11;

using Doubles = py::array_t<double, py::array::c_style | py::array::forcecast>;
using Codes = py::array_t<std::int8_t, py::array::c_style>;
using Complexes = py::array_t<std::complex<double>, py::array::c_style>;

inline constexpr double nan = std::numeric_limits<double>::quiet_NaN();

inline double orNaN(const std::optional<double>& value) { return value ? *value : nan; }

// A fresh 1-D array of n elements.
inline Doubles doubles(std::size_t n) { return Doubles(static_cast<py::ssize_t>(n)); }
inline Codes codes(std::size_t n) { return Codes(static_cast<py::ssize_t>(n)); }
inline Complexes complexes(std::size_t n) { return Complexes(static_cast<py::ssize_t>(n)); }

inline const std::complex<double> complexNaN{nan, nan};

// An input array: must be 1-D (the Python side flattens); its size is `n`
// unless n is 0, the size of an optional input left out.
inline const double* input(const Doubles& array, const char* name, std::size_t n) {
    if (array.ndim() != 1 || static_cast<std::size_t>(array.size()) != n) {
        throw py::value_error(std::string(name) + ": expected a flat array of " + std::to_string(n) +
                              " elements");
    }
    return array.data();
}

// The guide as the Python side passes it: (width, height, ridge_gap,
// ridge_width, ridges) in metres, ridges 1 double or 2 single.
using GuideTuple = std::tuple<double, double, double, double, int>;

inline Guide toGuide(const GuideTuple& t) {
    return Guide{std::get<0>(t), std::get<1>(t), std::get<2>(t), std::get<3>(t),
                 static_cast<RidgeType>(std::get<4>(t))};
}

// The walls as the Python side passes them: (resistivity ohm·m, roughness m).
using WallTuple = std::tuple<double, double>;

inline Wall toWall(const WallTuple& t) { return Wall{std::get<0>(t), std::get<1>(t)}; }

// The walls of the two groups: the housing's and the ridges' own.
using WallsTuple = std::tuple<WallTuple, WallTuple>;

inline Walls toWalls(const WallsTuple& t) { return Walls(toWall(std::get<0>(t)), toWall(std::get<1>(t))); }

using Bits = py::array_t<std::uint16_t, py::array::c_style>;
inline Bits bits(std::size_t n) { return Bits(static_cast<py::ssize_t>(n)); }

}  // namespace ridgecal::python
