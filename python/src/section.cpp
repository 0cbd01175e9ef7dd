/*
 * Flattens one CrossSection into a dict of Python scalars for the analysis and for the full-wave
 * check. Absent figures become NaN, statuses and the validity become their integer codes from
 * statuses.h, and the mode label and the closed-form-off words become strings.
 */
#include "python/src/section.h"

#include <string>

#include "python/src/arrays.h"
#include "python/src/statuses.h"

namespace ridgecal::python {

py::dict sectionDict(const CrossSection& x) {
    py::dict d;
    d["te10_cutoff"] = orNaN(x.te10.frequency);
    d["te10_wavelength"] = orNaN(x.te10.wavelength);
    d["te10_status"] = code(x.te10.status);
    d["te20_cutoff"] = orNaN(x.te20.frequency);
    d["te20_wavelength"] = orNaN(x.te20.wavelength);
    d["te20_status"] = code(x.te20.status);
    d["step_susceptance"] = orNaN(x.stepSusceptance);
    // All three impedances come from one optional, so they are either all numbers or all NaN.
    d["z_pi"] = x.impedance ? x.impedance->powerCurrent : nan;
    d["z_vi"] = x.impedance ? x.impedance->voltageCurrent : nan;
    d["z_pv"] = x.impedance ? x.impedance->powerVoltage : nan;
    d["peak_power_w"] = orNaN(x.peakPower);
    d["ridge_power_share"] = orNaN(x.ridgePowerShare);
    d["breakdown_field"] = x.breakdownField;
    d["second_mode"] = std::string(label(x.secondMode));
    d["second_cutoff"] = orNaN(x.second.frequency);
    d["second_wavelength"] = orNaN(x.second.wavelength);
    d["second_status"] = code(x.second.status);
    d["fullwave_source"] = code(x.fullWaveSource);
    // The validity is derived from the section here and is not a stored field.
    d["validity"] = code(validity(x));
    d["closed_form_off"] = std::string(name(x.closedFormOff));
    return d;
}

}  // namespace ridgecal::python
