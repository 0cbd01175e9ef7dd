// The design record: the ten named records that every routine of Ridgecal
// shares. One instance lives for the whole run of the program and is passed
// explicitly to whoever needs it. Every real is single precision, every
// integer 32-bit, every text field blank-padded to its fixed length.
// Units: inches, GHz, ohms, kW, dB per foot.
#pragma once

#include <cstdint>
#include <string>

namespace ridgecal {

// Length of the fixed text fields (`dum`, `fn`).
inline constexpr std::size_t textFieldLength = 20;

// Report identity.
struct Blk1 {
    std::string dum;        // not read or written by any routine
    std::string fn;         // report file name, blank-padded to 20
    std::int32_t imon = 0;  // date and time stamp of the run
    std::int32_t iday = 0;
    std::int32_t iyr = 0;
    std::int32_t ihr = 0;
    std::int32_t imin = 0;
    std::int32_t isec = 0;
};

// Dimensions, frequency settings and program choices.
struct Blk2 {
    float a = 0.0f;         // guide width, inches
    float b = 0.0f;         // guide height, inches
    float ddef = 0.0f;      // ridge gap of the design, inches
    float fdef = 0.0f;      // operating frequency, GHz
    float fmin = 0.0f;      // start of the frequency range, GHz
    float fstep = 0.0f;     // step of the frequency range, GHz
    std::int32_t icp = 0;   // CP wall: 0 without ridge, 1 with ridge
    std::int32_t ifunc = 0; // 1 analysis, 2 synthesis
    std::int32_t iop = 0;   // option 1..3
    std::int32_t iop1 = 0;  // sub-option of option 1
};

// Main-loop state, report and material settings.
struct Blk3 {
    std::int32_t iop3 = 0;   // sub-option of option 3
    std::int32_t isel = 0;   // pass selector: 0 first, 1 new option, 2 recycle, -1 defaults failure
    std::int32_t istore = 0; // 1: report also written to file `fn`
    std::int32_t iz = 0;     // impedance kind: 1 Z(P,I), 2 Z(V,I), 3 Z(P,V)
    std::int32_t l = 0;      // number of steps of the swept range
    std::int32_t m = 0;      // 1 double ridge, 2 single ridge
    float res = 0.0f;        // resistivity as the loss model uses it, ohm-inches
    float res1 = 0.0f;       // resistivity as chosen, micro-ohm-cm
    float sdef = 0.0f;       // ridge width of the design, inches
    float ddefdef = 0.0f;    // fallback of the ridge gap prompt, inches
};

// Ranges and roughness.
struct Blk4 {
    float smin = 0.0f;      // start of the ridge width range, inches
    float sstep = 0.0f;     // step of the ridge width range, inches
    float sr = 0.0f;        // RMS roughness as the loss model uses it, inches
    float sr1 = 0.0f;       // roughness as chosen, micro-inches
    float zmin = 0.0f;      // start of the impedance range, ohms
    float zodef = 0.0f;     // impedance level at the operating frequency, ohms
    float zstep = 0.0f;     // step of the impedance range, ohms
    float fdefdef = 0.0f;   // fallback of the operating-frequency prompts, GHz
    float zodefdef = 0.0f;  // fallback of the impedance level prompt, ohms
};

// Fallbacks of dimensions and ridge widths (defaults file only).
struct Blk5 {
    float adef = 0.0f;
    float bdef = 0.0f;
    float res1def = 0.0f;   // not read by any routine
    float sr1def = 0.0f;    // not read by any routine
    float smaxdef = 0.0f;
    float smindef = 0.0f;
    float sstepdef = 0.0f;
    float sdefdef = 0.0f;
};

// Fallbacks of frequency and impedance ranges (defaults file only).
struct Blk6 {
    float fmaxdef = 0.0f;
    float fmindef = 0.0f;
    float fstepdef = 0.0f;
    float zmaxdef = 0.0f;
    float zmindef = 0.0f;
    float zstepdef = 0.0f;
    std::int32_t izdef = 0;
};

// Guide impedances at infinite frequency, ohms. Written only by `wrdzo`.
struct Wrdzo1 {
    float zpioo = 0.0f;     // Z(P,I)
    float zpvoo = 0.0f;     // Z(P,V)
    float zvioo = 0.0f;     // Z(V,I)
};

// Peak power. Written only by `wrdpwr`.
struct Wrdpow {
    float pcpr = 0.0f;      // share of the peak power in the ridge region, percent
    float ptot = 0.0f;      // peak power at infinite frequency, kW
};

// Conductor loss. Written only by `wrdlos`.
struct Wrdlss {
    float ac = 0.0f;        // attenuation, dB per foot
    float qu = 0.0f;        // geometric loss term, per square inch
};

// Relative sensitivities of the selected impedance. Written only by the
// sensitivity routines.
struct Wrdsa {
    float szoa = 0.0f;
    float szob = 0.0f;
    float szod = 0.0f;
    float szos = 0.0f;
};

// The whole shared design record.
struct DesignRecord {
    Blk1 blk1;
    Blk2 blk2;
    Blk3 blk3;
    Blk4 blk4;
    Blk5 blk5;
    Blk6 blk6;
    Wrdzo1 wrdzo1;
    Wrdpow wrdpow;
    Wrdlss wrdlss;
    Wrdsa wrdsa;
};

}  // namespace ridgecal
