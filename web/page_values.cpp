/*
 * Turns the library's SI figures, vectors and field messages into JavaScript values for the page.
 * inUnit scales a figure and narrows it to float. tableText and plotted then give it as
 * fixed-decimal text or as a double, with null or NaN where there is no figure. The array helpers
 * copy vectors into typed arrays, and messagesOf and refused build the message objects every
 * result carries.
 */
#include "web/page_values.h"

#include <cmath>
#include <limits>
#include <string>

namespace ridgecal::web {

using emscripten::val;

std::optional<float> inUnit(const std::optional<double>& si, double siPerUnit) {
    if (!si) return std::nullopt;
    // The value is narrowed to float before the finiteness test, so a quotient beyond float's
    // range, such as 1e39, becomes infinite and comes back empty.
    const auto value = static_cast<float>(*si / siPerUnit);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

val tableText(const std::optional<float>& value, int decimals) {
    if (!value) return val::null();
    return val(fixedText(*value, decimals));
}

double plotted(const std::optional<float>& value) {
    return value ? static_cast<double>(*value) : std::numeric_limits<double>::quiet_NaN();
}

val float64Array(const std::vector<double>& values) {
    // The view reads wasm memory in place; slice copies it into a new JavaScript array that stays
    // valid after the vector is gone.
    return val::global("Float64Array").new_(emscripten::typed_memory_view(values.size(), values.data())).call<val>("slice");
}

val float32Array(const std::vector<float>& values) {
    return val::global("Float32Array").new_(emscripten::typed_memory_view(values.size(), values.data())).call<val>("slice");
}

val messagesOf(const FieldMessages& messages) {
    val object = val::object();
    for (const auto& [field, message] : messages) object.set(field, message);
    return object;
}

val refused(const FieldMessages& messages) {
    val result = val::object();
    result.set("messages", messagesOf(messages));
    return result;
}

val unitNamesOf(const SweepUnits& u) {
    val object = val::object();
    object.set("length", std::string(u.length));
    object.set("loss", std::string(u.loss));
    object.set("frequency", std::string(unitNames::gigahertz));
    object.set("impedance", std::string(unitNames::ohm));
    object.set("power", std::string(unitNames::kilowatt));
    return object;
}

}  // namespace ridgecal::web
