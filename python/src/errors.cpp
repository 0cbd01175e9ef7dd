/*
 * Turns the library's InvalidInput into a raised ridgecal._errors.InvalidInput through pybind11's
 * translator chain. A bare InvalidInput carries index None; one wrapped as ElementError by an
 * array loop carries its flat index. The field is renamed to snake_case on the way.
 */
#include "python/src/errors.h"

#include <cctype>
#include <exception>

namespace py = pybind11;

namespace ridgecal::python {
namespace {

// ridgecal._errors.InvalidInput(field, value, unit, reason, index), raised.
void raise(const InvalidInput& e, py::object index) {
    const py::object cls = py::module_::import("ridgecal._errors").attr("InvalidInput");
    const py::object instance = cls(pythonName(e.field()), e.value(), e.unit(), e.reason(), index);
    // Setting the instance as the pending Python error and returning normally is how the
    // translator marks the exception as handled.
    PyErr_SetObject(cls.ptr(), instance.ptr());
}

}  // namespace

// Each capital becomes an underscore plus its lower case, so "minRidgeWidth" gives
// "min_ridge_width" and a leading capital gives a leading underscore ("Width" gives "_width").
std::string pythonName(const std::string& field) {
    std::string name;
    for (const char c : field) {
        if (std::isupper(static_cast<unsigned char>(c))) {
            name += '_';
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            name += c;
        }
    }
    return name;
}

void bindErrors(py::module_&) {
    py::register_exception_translator([](std::exception_ptr p) {
        try {
            // Exceptions of other types escape this translator, and pybind11 passes them on to its
            // other translators.
            if (p) std::rethrow_exception(p);
        } catch (const ElementError& e) {
            raise(e.error, py::int_(e.index));
        } catch (const InvalidInput& e) {
            raise(e, py::none());
        }
    });
}

}  // namespace ridgecal::python
