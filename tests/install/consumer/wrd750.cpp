/*
 * A consumer built against the installed library: takes the WRD-750 guide in metres, analyzes its
 * cross-section, then prints the TE10 cutoff, power-voltage impedance and copper loss at 10 GHz.
 */
#include <ridgecal/ridgecal.h>
#include <cstdio>

int main() {
    ridgecal::Guide guide = ridgecal::findStandardSize("WRD-750")->guide;  // metres
    ridgecal::CrossSection section = ridgecal::analyze(guide);
    ridgecal::Wall copper{ridgecal::findMaterial("copper")->resistivity, 0.0};
    ridgecal::FrequencyPoint p = ridgecal::atFrequency(section, copper, 10e9);
    std::printf("TE10 %.3f GHz, Z(P,V) %.1f ohm, loss %.4f dB/m at 10 GHz\n",
                *section.te10.frequency / 1e9, p.impedance->powerVoltage, *p.loss);
}
