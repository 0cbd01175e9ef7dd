// Every run of the program, one session each, with the report stored: the
// console from the report header on and the report file against golden text.
// Console-only lines (exception rows, and the heading above a synthesis that
// found no gap) are marked '~'. Each session runs in-process and through the
// real executable.
//
// The numbers were checked against the model, not copied blind: the WRD-750
// guide (a 0.691, b 0.321, s 0.173, d 0.136) shows lc10 1.9077, fc10 6.187,
// fc20 18.445, Z 136.47 / 156.32 / 179.06 ohms, 70.1 kW, 73.9 % (quoted: 1.91,
// 6.19, 18.4, 136, 156, 179, 70.1, 73.9); at 10 GHz wl 1.1803 = 11.802855/10,
// wg 1.5023, 173.71 / 198.98 / 227.92 ohms, 55.04 kW (quoted 1.18, 1.50, 174,
// 199, 228, 55.0) and 0.0875 dB/ft for copper at 32 micro-inches (quoted
// 0.0875); the single ridge cuts off at 5.742 (quoted 5.74) with TE20 at
// 16.170 (16.2). Every other row obeys Z(P,I)·Z(P,V) = Z(V,I)² and Z(f) =
// Z(oo)/sqrt(1 - (fc10/f)²) to the printed digits; each synthesized row
// meets its target within 1 %; the d = b row shows the classical empty guide:
// (pi²/8, pi/2, 2)·(b/a)·eta = 215.91, 274.90, 350.02 ohms, E²ab/(4 eta) =
// 199.7 kW, fc10 = c/2a = 8.540, fc20 = c/a = 17.081. Just above cutoff
// the impedance follows the same dispersion law: 116.55 ohms with fc10 5.986
// gives 460.7 ohms at 6.1872 GHz.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/driver/session.h"

namespace ridgecal::testing {
namespace {

struct RunCase {
    const char* name;
    bool singleRidge;
    std::vector<std::string> typed;  // the dialog of one pass, ending with the storage answer
    const char* body;                // the run's lines between the report header and the closing rule
};

const std::vector<RunCase>& runCases() {
    static const std::vector<RunCase> cases = {
    // Impedance versus ridge widths at infinite frequency; the first row is the quoted WRD-750 guide.
    {"ImpedanceInfinite", false,
     {"1", "1", "1", "1", "", "", "", "0.173", "0.273", "0.1", "1", ""},
     R"txt(
       Width,A = 0.6910"       Impedance Analysis          RES =  1.700
      Height,B = 0.3210"      ====================   Roughness = 32.000micro"
         Gap,D = 0.1360"          (OPTION 1.1)

        Normal                               Results at Infinite Frequency
        -ized  Ridge   Bandwidth Results   ---------------------------------
        Ridge  Width  --------------------   Guide Impedances    Peak  Ridge
        Width    S     LC10   FC10   FC20  Z(P,I) Z(V,I) Z(P,V)  Power Power
         S/A   (In.)   (In.)  (GHz)  (GHz) (Ohms) (Ohms) (Ohms)   (kW)  (%)
      ------------------------------------------------------------------------
       0.2504 0.1730  1.9077  6.187 18.445 136.47 156.32 179.06   70.1  73.9
       0.3951 0.2730  1.9718  5.986 16.839 116.55 131.28 147.88   84.8  85.1)txt"},
    // Impedance versus ridge widths at 6.5 GHz, copper and 32 micro-inches; the narrow ridge is cut off.
    {"ImpedanceAtFrequency", false,
     {"1", "1", "2", "1", "", "", "", "2", "4", "0.073", "0.273", "0.1", "6.5", "1", ""},
     R"txt(
       Width,A = 0.6910"       Impedance Analysis          RES =  1.700
      Height,B = 0.3210"      ====================   Roughness = 32.000micro"
                                  (OPTION 1.2)

                                Ridge Waveguide Data at   6.50 GHz:
                          ----------------------------------------------
            Ridge  Ridge  Guide      Guide Impedances
             Gap   Width  Wave-   ----------------------   Total   Peak
              D      S    length  Z(P,I)  Z(V,I)  Z(P,V)   Loss    Power
            (In.)  (In.)  (In.)   (Ohms)  (Ohms)  (Ohms)  (dB/Ft)  (kW)
           -------------------------------------------------------------
~           0.1360 0.0730 -----Guide in Cutoff (FC10 =   6.6996 GHz)-----
           0.1360 0.1730  5.9223  445.12  509.85  584.00 0.20910   21.48
           0.1360 0.2730  4.6588  299.04  336.83  379.41 0.17478   33.06)txt"},
    // Frequency analysis of a single ridge starting below cutoff; CP points on the wall without ridge.
    {"FrequencyAnalysis", true,
     {"1", "2", "2", "", "", "", "2", "4", "", "1", "5.5", "6.5", "0.5", "1", ""},
     R"txt(
       Width,A = 0.6910"       Frequency Analysis          RES =  1.700
      Height,B = 0.3210"      ====================   Roughness = 32.000 micro"
         Gap,D = 0.1360"           (OPTION 2)          Ridge,S = 0.1730"
          FC10 = 5.742 GHz                                FC20 =16.170 GHz

          Circular polarization points are on broadwall without ridge.

                 Wavelength       Guide Impedances
        Fre-   --------------- -----------------------   Total   Peak  Point
       quency  Free-Sp  Guide   Z(P,I)  Z(V,I)  Z(P,V)   Loss    Power of CP
        (GHz)   (In.)   (In.)   (Ohms)  (Ohms)  (Ohms)  (dB/Ft)  (kW)  (In.)
      ------------------------------------------------------------------------
~            5.5000  2.1460 -----Guide in Cutoff (FC10 =   5.7415 GHz)-----
        6.0000  1.9671  6.7752  416.05  469.22  529.19  0.2200   23.70 0.1429
        6.5000  1.8158  3.8735  257.68  290.62  327.76  0.1360   38.27 0.0783)txt"},
    // Sensitivity of Z(V,I) versus frequency starting below cutoff.
    {"SensitivityVersusFrequency", false,
     {"1", "3", "1", "1", "", "", "", "", "6", "10", "2", "2", "1", ""},
     R"txt(
       Width,A = 0.6910"      Sensitivity Analysis           RES =  1.700
      Height,B = 0.3210"     ======================    Roughness = 32.000micro"
         Gap,D = 0.1360"          (OPTION 3.1)           Ridge,S = 0.1730"

                                                  Sensitivity of Z(V,I) to:
           Frequency       Wavelength           -----------------------------
       ----------------- ---------------           W/G    W/G   Ridge  Ridge
       Analysis   Cutoff Free-Sp  Guide   Z(V,I)  Width  Height  Gap   Width
         (GHz)    (GHz)   (In.)   (In.)   (Ohms)    A      B      D      S
       ----------------------------------------------------------------------
~         6.0000   6.1869  1.9671 ----------Guide in Cutoff-----------
         8.0000   6.1869  1.4754  2.3272  246.58 -1.750 -0.610  1.355 -0.478
        10.0000   6.1869  1.1803  1.5023  198.98 -1.034 -0.190  1.001 -0.396)txt"},
    // Sensitivity of Z(P,V) versus ridge widths at 6.5 GHz with a cut-off width.
    {"SensitivityVersusWidths", false,
     {"1", "3", "2", "1", "", "", "", "0.073", "0.273", "0.1", "6.5", "3", "1", ""},
     R"txt(
       Width,A = 0.6910"      Sensitivity Analysis         RES =  1.700
      Height,B = 0.3210"     ======================  Roughness = 32.000micro"
                                  (OPTION 3.2)

                                                  Sensitivity of
                                    Z(P,V)  Z(P,V) at   6.500 GHz to :
                      Ridge  Ridge    at   -----------------------------
             Cutoff    Gap   Width   6.500   W/G    W/G   Ridge  Ridge
            Frequency   D      S     GHz    Width  Height  Gap   Width
              (GHz)   (In.)  (In.)  (Ohms)    A      B      D      S
           -------------------------------------------------------------
~              6.6996 0.1360 0.0730 -----------Guide in Cutoff-----------
              6.1869 0.1360 0.1730  584.00 -8.337 -4.656  4.766 -1.296
              5.9860 0.1360 0.2730  379.40 -5.462 -2.862  3.425 -0.633)txt"},
    // Sensitivity versus frequency just above cutoff: in cutoff, near cutoff (a perturbed guide is cut off), then sensitivities too steep for their fields.
    {"SensitivityVersusFrequencyNearCutoff", false,
     {"1", "3", "1", "1", "", "", "", "", "6.1868", "6.1876", "0.0004", "", "1", ""},
     R"txt(
       Width,A = 0.6910"      Sensitivity Analysis           RES =  1.700
      Height,B = 0.3210"     ======================    Roughness = 32.000micro"
         Gap,D = 0.1360"          (OPTION 3.1)           Ridge,S = 0.1730"

                                                  Sensitivity of Z(P,I) to:
           Frequency       Wavelength           -----------------------------
       ----------------- ---------------           W/G    W/G   Ridge  Ridge
       Analysis   Cutoff Free-Sp  Guide   Z(P,I)  Width  Height  Gap   Width
         (GHz)    (GHz)   (In.)   (In.)   (Ohms)    A      B      D      S
       ----------------------------------------------------------------------
~         6.1868   6.1869  1.9077 ----------Guide in Cutoff-----------
~         6.1872   6.1869  1.9076 ---------Guide near Cutoff----------
         6.1876   6.1869  1.9075 ******* 9345.28 ****** ****** ****** ******)txt"},
    // Sensitivity versus ridge widths at a frequency just above the cutoff of the first width.
    {"SensitivityVersusWidthsNearCutoff", false,
     {"1", "3", "2", "1", "", "", "", "0.173", "0.273", "0.1", "6.1872", "", "1", ""},
     R"txt(
       Width,A = 0.6910"      Sensitivity Analysis         RES =  1.700
      Height,B = 0.3210"     ======================  Roughness = 32.000micro"
                                  (OPTION 3.2)

                                                  Sensitivity of
                                    Z(P,I)  Z(P,I) at   6.187 GHz to :
                      Ridge  Ridge    at   -----------------------------
             Cutoff    Gap   Width   6.187   W/G    W/G   Ridge  Ridge
            Frequency   D      S     GHz    Width  Height  Gap   Width
              (GHz)   (In.)  (In.)  (Ohms)    A      B      D      S
           -------------------------------------------------------------
~              6.1869 0.1360 0.1730 ----------Guide near Cutoff----------
              5.9860 0.1360 0.2730  460.74 ****** -7.032  7.110 -0.911)txt"},
    // Gap synthesis from a range of Z(P,I) levels.
    {"SynthesisFromLevels", false,
     {"2", "1", "1", "1", "", "", "", "10", "40", "60", "10", "1", "1", ""},
     R"txt(
       Width,A = 0.6910"      Ridge Gap Synthesis          RES =  1.700
      Height,B = 0.3210"     =====================   Roughness = 32.000micro"
                                  (OPTION 1.1)

                      Z(P,I)   Bandwidth     Results at Infinite Frequency
        Ridge  Ridge    at      Results    ---------------------------------
         Gap   Width  10.000 -------------   Guide Impedances    Peak  Ridge
          D      S     GHz    FC10   FC20  Z(P,I) Z(V,I) Z(P,V)  Power Power
        (In.)  (In.)  (Ohms)  (GHz)  (GHz) (Ohms) (Ohms) (Ohms)   (kW)  (%)
      ------------------------------------------------------------------------
       0.0235 0.1730   40.00  3.009 21.583  38.15  39.41  40.72    9.2  94.2
       0.0306 0.1730   50.00  3.365 21.213  47.09  49.06  51.11   12.4  92.7
       0.0381 0.1730   60.00  3.687 20.851  55.78  58.59  61.55   16.0  91.2)txt"},
    // Gap synthesis of 50 ohms Z(V,I) for a range of ridge widths.
    {"SynthesisForWidths", false,
     {"2", "1", "2", "1", "", "", "0.073", "0.273", "0.1", "10", "50", "2", "1", ""},
     R"txt(
       Width,A = 0.6910"      Ridge Gap Synthesis          RES =  1.700
      Height,B = 0.3210"     =====================   Roughness = 32.000micro"
                                  (OPTION 1.2)

                      Z(V,I)   Bandwidth     Results at Infinite Frequency
        Ridge  Ridge    at      Results    ---------------------------------
         Gap   Width  10.000 -------------   Guide Impedances    Peak  Ridge
          D      S     GHz    FC10   FC20  Z(P,I) Z(V,I) Z(P,V)  Power Power
        (In.)  (In.)  (Ohms)  (GHz)  (GHz) (Ohms) (Ohms) (Ohms)   (kW)  (%)
      ------------------------------------------------------------------------
       0.0141 0.0730   50.00  3.060 18.990  45.64  47.60  49.65    2.7  91.3
       0.0292 0.1730   50.00  3.299 21.285  45.38  47.20  49.10   11.8  93.0
       0.0421 0.2730   50.00  3.596 17.800  44.75  46.66  48.65   24.7  94.7)txt"},
    // Gap synthesis of Z(P,V) with frequency analysis: the row at the design frequency shows the desired impedance.
    {"SynthesisWithFrequencyAnalysis", true,
     {"2", "2", "2", "", "", "2", "4", "", "1", "8", "12", "2", "10", "50", "3", "1", ""},
     R"txt(
       Width,A = 0.6910"      Ridge Gap Synthesis          RES =  1.700
      Height,B = 0.3210"     =====================   Roughness = 32.000micro"
         Gap,D = 0.0338"          (OPTION 2)           Ridge,S = 0.1730"
         Z(P,V)=   50.0000 Ohms at  10.000 GHz

          Circular polarization points are on broadwall without ridge.

                 Wavelength       Guide Impedances
        Fre-   --------------- -----------------------   Total   Peak  Point
       quency  Free-Sp  Guide   Z(P,I)  Z(V,I)  Z(P,V)   Loss    Power of CP
        (GHz)   (In.)   (In.)   (Ohms)  (Ohms)  (Ohms)  (dB/Ft)  (kW)  (In.)
      ------------------------------------------------------------------------
        8.0000  1.4754  1.6134   47.86   49.76   51.73  0.2533   15.00 0.0519
       10.0000  1.1803  1.2475   46.26   48.09   50.00  0.2783   15.52 0.0405
       12.0000  0.9836  1.0215   45.45   47.25   49.13  0.3043   15.80 0.0332)txt"},
    // Gap synthesis with sensitivity versus frequency: the row at the design frequency shows the desired impedance.
    {"SynthesisWithSensitivityVersusFrequency", false,
     {"2", "3", "1", "1", "", "", "", "2", "10", "4", "10", "50", "1", "1", ""},
     R"txt(
       Width,A = 0.6910"      Ridge Gap Synthesis          RES =  1.700
      Height,B = 0.3210"     =====================   Roughness = 32.000micro"
         Gap,D = 0.0306"          (OPTION 3.1)         Ridge,S = 0.1730"
         Z(P,I)=   50.0000 Ohms at  10.000 GHz

                                                  Sensitivity of Z(P,I) to:
           Frequency       Wavelength           -----------------------------
       ----------------- ---------------           W/G    W/G   Ridge  Ridge
       Analysis   Cutoff Free-Sp  Guide   Z(P,I)  Width  Height  Gap   Width
         (GHz)    (GHz)   (In.)   (In.)   (Ohms)    A      B      D      S
       ----------------------------------------------------------------------
~         2.0000   3.3649  5.9014 ----------Guide in Cutoff-----------
         6.0000   3.3649  1.9671  2.3760   56.87 -0.512 -0.171  0.975 -0.751
        10.0000   3.3649  1.1803  1.2534   50.00 -0.277 -0.004  0.836 -0.683)txt"},
    // Gap synthesis with sensitivity versus ridge widths: every row shows the desired impedance.
    {"SynthesisWithSensitivityVersusWidths", false,
     {"2", "3", "2", "1", "", "", "0.073", "0.273", "0.1", "10", "50", "1", "1", ""},
     R"txt(
       Width,A = 0.6910"      Ridge Gap Synthesis          RES =  1.700
      Height,B = 0.3210"     =====================   Roughness = 32.000micro"
                                  (OPTION 3.2)

                                                  Sensitivity of
                                    Z(P,I)  Z(P,I) at  10.000 GHz to :
                      Ridge  Ridge    at   -----------------------------
             Cutoff    Gap   Width  10.000   W/G    W/G   Ridge  Ridge
            Frequency   D      S     GHz    Width  Height  Gap   Width
              (GHz)   (In.)  (In.)  (Ohms)    A      B      D      S
           -------------------------------------------------------------
              3.1271 0.0149 0.0730   50.00 -0.256  0.036  0.737 -0.625
              3.3649 0.0306 0.1730   50.00 -0.277 -0.004  0.836 -0.683
              3.6684 0.0440 0.2730   50.00 -0.316 -0.048  0.910 -0.702)txt"},
    // Synthesis from impedance levels: too low for any gap, reachable, above the empty guide.
    {"SynthesisFromLevelsOutOfReach", false,
     {"2", "1", "1", "1", "", "", "", "10", "1e-30", "800", "400", "1", "1", ""},
     R"txt(
       Width,A = 0.6910"      Ridge Gap Synthesis          RES =  1.700
      Height,B = 0.3210"     =====================   Roughness = 32.000micro"
                                  (OPTION 1.1)

                      Z(P,I)   Bandwidth     Results at Infinite Frequency
        Ridge  Ridge    at      Results    ---------------------------------
         Gap   Width  10.000 -------------   Guide Impedances    Peak  Ridge
          D      S     GHz    FC10   FC20  Z(P,I) Z(V,I) Z(P,V)  Power Power
        (In.)  (In.)  (Ohms)  (GHz)  (GHz) (Ohms) (Ohms) (Ohms)   (kW)  (%)
      ------------------------------------------------------------------------
~        ----- 0.1730 ------------Desired Impedance Too Low for D>0--------
       0.3086 0.1730  400.00  8.457 17.176 213.35 270.53 343.03  188.5  48.7
~        ----- 0.1730 ------------Desired Impedance Requires D>B-----------)txt"},
    // Synthesis for ridge widths at a level above the empty guide.
    {"SynthesisForWidthsAboveEmptyGuide", false,
     {"2", "1", "2", "1", "", "", "0.073", "0.273", "0.1", "10", "800", "1", "1", ""},
     R"txt(
       Width,A = 0.6910"      Ridge Gap Synthesis          RES =  1.700
      Height,B = 0.3210"     =====================   Roughness = 32.000micro"
                                  (OPTION 1.2)

                      Z(P,I)   Bandwidth     Results at Infinite Frequency
        Ridge  Ridge    at      Results    ---------------------------------
         Gap   Width  10.000 -------------   Guide Impedances    Peak  Ridge
          D      S     GHz    FC10   FC20  Z(P,I) Z(V,I) Z(P,V)  Power Power
        (In.)  (In.)  (Ohms)  (GHz)  (GHz) (Ohms) (Ohms) (Ohms)   (kW)  (%)
      ------------------------------------------------------------------------
~        ----- 0.0730 ------------Desired Impedance Requires D>B-----------
~        ----- 0.1730 ------------Desired Impedance Requires D>B-----------
~        ----- 0.2730 ------------Desired Impedance Requires D>B-----------)txt"},
    // Synthesis with frequency analysis above the empty guide: the file gets no heading.
    {"SynthesisWithFrequencyAnalysisAboveEmptyGuide", false,
     {"2", "2", "1", "", "", "2", "4", "", "8", "12", "2", "10", "500", "1", "1", ""},
     R"txt(
       Width,A = 0.6910"      Ridge Gap Synthesis          RES =  1.700
      Height,B = 0.3210"     =====================   Roughness = 32.000micro"
         Gap,D =*******"          (OPTION 2)           Ridge,S = 0.1730"
         Z(P,I)=  500.0000 Ohms at  10.000 GHz
~
~                 Wavelength       Guide Impedances
~        Fre-   --------------- -----------------------   Total   Peak  Point
~       quency  Free-Sp  Guide   Z(P,I)  Z(V,I)  Z(P,V)   Loss    Power of CP
~        (GHz)   (In.)   (In.)   (Ohms)  (Ohms)  (Ohms)  (dB/Ft)  (kW)  (In.)
~      ------------------------------------------------------------------------
~          ----------------Desired Impedance requires D>B-----------------)txt"},
    // Synthesis with frequency analysis of a single ridge, too low for any gap.
    {"SynthesisWithFrequencyAnalysisTooLow", true,
     {"2", "2", "2", "", "", "2", "4", "", "2", "8", "12", "2", "10", "1e-30", "1", "1", ""},
     R"txt(
       Width,A = 0.6910"      Ridge Gap Synthesis          RES =  1.700
      Height,B = 0.3210"     =====================   Roughness = 32.000micro"
         Gap,D =*******"          (OPTION 2)           Ridge,S = 0.1730"
         Z(P,I)=    0.0000 Ohms at  10.000 GHz

          Circular polarization points are on broadwall with ridge.
~
~                 Wavelength       Guide Impedances
~        Fre-   --------------- -----------------------   Total   Peak  Point
~       quency  Free-Sp  Guide   Z(P,I)  Z(V,I)  Z(P,V)   Loss    Power of CP
~        (GHz)   (In.)   (In.)   (Ohms)  (Ohms)  (Ohms)  (dB/Ft)  (kW)  (In.)
~      ------------------------------------------------------------------------
~          ----------------Desired Impedance too low for D>0--------------)txt"},
    // Synthesis with sensitivity versus frequency above the empty guide.
    {"SynthesisWithSensitivityVersusFrequencyAboveEmptyGuide", false,
     {"2", "3", "1", "1", "", "", "", "2", "10", "4", "10", "500", "1", "1", ""},
     R"txt(
       Width,A = 0.6910"      Ridge Gap Synthesis          RES =  1.700
      Height,B = 0.3210"     =====================   Roughness = 32.000micro"
         Gap,D =*******"          (OPTION 3.1)         Ridge,S = 0.1730"
         Z(P,I)=  500.0000 Ohms at  10.000 GHz

                                                  Sensitivity of Z(P,I) to:
           Frequency       Wavelength           -----------------------------
       ----------------- ---------------           W/G    W/G   Ridge  Ridge
       Analysis   Cutoff Free-Sp  Guide   Z(P,I)  Width  Height  Gap   Width
         (GHz)    (GHz)   (In.)   (In.)   (Ohms)    A      B      D      S
       ----------------------------------------------------------------------
~       Desired Impedance requires D>B)txt"},
    // Synthesis with sensitivity versus frequency, too low for any gap.
    {"SynthesisWithSensitivityVersusFrequencyTooLow", false,
     {"2", "3", "1", "1", "", "", "", "2", "10", "4", "10", "1e-30", "1", "1", ""},
     R"txt(
       Width,A = 0.6910"      Ridge Gap Synthesis          RES =  1.700
      Height,B = 0.3210"     =====================   Roughness = 32.000micro"
         Gap,D =*******"          (OPTION 3.1)         Ridge,S = 0.1730"
         Z(P,I)=    0.0000 Ohms at  10.000 GHz

                                                  Sensitivity of Z(P,I) to:
           Frequency       Wavelength           -----------------------------
       ----------------- ---------------           W/G    W/G   Ridge  Ridge
       Analysis   Cutoff Free-Sp  Guide   Z(P,I)  Width  Height  Gap   Width
         (GHz)    (GHz)   (In.)   (In.)   (Ohms)    A      B      D      S
       ----------------------------------------------------------------------
~       Desired Impedance too low for D>0)txt"},
    // Synthesis with sensitivity versus ridge widths above the empty guide.
    {"SynthesisWithSensitivityVersusWidthsAboveEmptyGuide", false,
     {"2", "3", "2", "1", "", "", "0.073", "0.273", "0.1", "10", "500", "1", "1", ""},
     R"txt(
       Width,A = 0.6910"      Ridge Gap Synthesis          RES =  1.700
      Height,B = 0.3210"     =====================   Roughness = 32.000micro"
                                  (OPTION 3.2)

                                                  Sensitivity of
                                    Z(P,I)  Z(P,I) at  10.000 GHz to :
                      Ridge  Ridge    at   -----------------------------
             Cutoff    Gap   Width  10.000   W/G    W/G   Ridge  Ridge
            Frequency   D      S     GHz    Width  Height  Gap   Width
              (GHz)   (In.)  (In.)  (Ohms)    A      B      D      S
           -------------------------------------------------------------
~            --------------- 0.0730 ---Desired Impedance requires D>B----
~            --------------- 0.1730 ---Desired Impedance requires D>B----
~            --------------- 0.2730 ---Desired Impedance requires D>B----)txt"},
    // Synthesis with sensitivity versus ridge widths, too low for any gap.
    {"SynthesisWithSensitivityVersusWidthsTooLow", false,
     {"2", "3", "2", "1", "", "", "0.073", "0.273", "0.1", "10", "1e-30", "1", "1", ""},
     R"txt(
       Width,A = 0.6910"      Ridge Gap Synthesis          RES =  1.700
      Height,B = 0.3210"     =====================   Roughness = 32.000micro"
                                  (OPTION 3.2)

                                                  Sensitivity of
                                    Z(P,I)  Z(P,I) at  10.000 GHz to :
                      Ridge  Ridge    at   -----------------------------
             Cutoff    Gap   Width  10.000   W/G    W/G   Ridge  Ridge
            Frequency   D      S     GHz    Width  Height  Gap   Width
              (GHz)   (In.)  (In.)  (Ohms)    A      B      D      S
           -------------------------------------------------------------
~            --------------- 0.0730 ---Desired Impedance too low for D>0-
~            --------------- 0.1730 ---Desired Impedance too low for D>0-
~            --------------- 0.2730 ---Desired Impedance too low for D>0-)txt"},
    // A level within 0.01 % of the empty guide's gives d = b: the row shows the empty guide's own values.
    {"SynthesisAtTheEmptyGuide", false,
     {"2", "1", "1", "1", "", "", "", "10", "50", "415.0431", "365.0431", "1", "1", ""},
     R"txt(
       Width,A = 0.6910"      Ridge Gap Synthesis          RES =  1.700
      Height,B = 0.3210"     =====================   Roughness = 32.000micro"
                                  (OPTION 1.1)

                      Z(P,I)   Bandwidth     Results at Infinite Frequency
        Ridge  Ridge    at      Results    ---------------------------------
         Gap   Width  10.000 -------------   Guide Impedances    Peak  Ridge
          D      S     GHz    FC10   FC20  Z(P,I) Z(V,I) Z(P,V)  Power Power
        (In.)  (In.)  (Ohms)  (GHz)  (GHz) (Ohms) (Ohms) (Ohms)   (kW)  (%)
      ------------------------------------------------------------------------
       0.0306 0.1730   50.00  3.365 21.213  47.09  49.06  51.11   12.4  92.7
       0.3210 0.1730  415.04  8.540 17.081 215.91 274.90 350.02  199.7  47.6)txt"},
    };
    return cases;
}

class Runs : public ::testing::TestWithParam<std::tuple<Mode, RunCase>> {};

TEST_P(Runs, ConsoleAndReportFileHoldTheRunsLines) {
    const auto& [mode, run] = GetParam();
    SessionFolder folder;
    std::vector<std::string> typed = run.typed;
    typed.emplace_back("3");  // exit at the next-operation prompt
    const SessionResult result = folder.run(mode, typed);
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    const PassText expected = passText(run.singleRidge, run.body);
    EXPECT_EQ(reportPart(result.console), expected.console);
    EXPECT_EQ(folder.file("REPORT.TXT"), expected.file);
}

std::string caseName(const ::testing::TestParamInfo<Runs::ParamType>& info) {
    const auto& [mode, run] = info.param;
    return std::string(run.name) + (mode == Mode::inProcess ? "_InProcess" : "_Executable");
}

INSTANTIATE_TEST_SUITE_P(EveryRun, Runs,
                         ::testing::Combine(::testing::Values(Mode::inProcess, Mode::executable),
                                            ::testing::ValuesIn(runCases())),
                         caseName);

}  // namespace
}  // namespace ridgecal::testing
