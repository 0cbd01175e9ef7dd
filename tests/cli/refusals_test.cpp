// Bad input: exactly one line on standard error naming the option and the
// value, in the user's unit, exit status 2, and nothing on standard output:
// the library is asked about the guide before the first byte is written.
#include <gtest/gtest.h>

#include "tests/cli/cli_run.h"

namespace ridgecal::testing {
namespace {

// One row of the refusal table: a command line and the single line it must produce on standard
// error. Arguments that hold control characters are not in this table; the escaping test below
// gives its arguments as explicit vectors instead.
struct Refusal {
    // The command line without the program name, as one string that words() turns into the
    // argument list.
    const char* args;
    // The test appends one "\n" and compares the whole of standard error, so a second line, a
    // trailing space or a different line end fails the row.
    const char* message;  // the whole line, without its line end
};

// Each entry becomes one instance of CliRefused through ValuesIn, so the order of rows matters
// only to instance numbering. Several messages carry derived numbers. In the map case, 2,801 gaps
// is (0.3 - 0.02)/0.0001 = 2,800 steps plus one, and 2,801 x 5,000 = 14,005,000 cells. In the
// --gap-step 0.14 case the rows are 0.02, 0.16, 0.30, 0.44; 0.58 would pass --to 0.5, so 0.44 is
// the row named. In the --step 0.000001 case, 10/0.000001 = 10,000,000 steps give 10,000,001 rows,
// one over the limit.
const Refusal refusals[] = {
    // The parser's own refusals, in the same words as the others.
    {"bogus", "ridgecal: unknown subcommand bogus"},
    {"--bogus", "ridgecal: unknown option --bogus"},
    {"sweep --size WRD-750 --bogus 3", "ridgecal sweep: unknown option --bogus"},
    {"synth --size WRD-750 --frequency 10 --impedance 50 --gap 0.1", "ridgecal synth: unknown option --gap"},
    {"sweep --size WRD-750 stray", "ridgecal sweep: unexpected argument stray"},
    {"sweep --size WRD-750 --from", "ridgecal sweep: --from: missing value"},
    {"sweep --size WRD-750 --from 1 --from 2", "ridgecal sweep: --from: given more than once"},
    // Values that are not numbers, names that are not known.
    {"sweep --size WRD-750 --from 7,5 --to 18 --step 0.5", "ridgecal sweep: --from 7,5: not a number"},
    {"cutoff --size WRD-750 --width 1e39", "ridgecal cutoff: --width 1e39: outside the range of single precision"},
    {"cutoff --size WRD-750 --width nan", "ridgecal cutoff: --width nan: outside the range of single precision"},
    {"cutoff --size WRD-999",
     "ridgecal cutoff: --size WRD-999: unknown; one of WRD-250, WRD-350, WRD-475, WRD-500, WRD-650, WRD-750, "
     "WRD-110, WRD-180"},
    {"cutoff --size WRD-750 --ridges triple", "ridgecal cutoff: --ridges triple: must be double or single"},
    {"cutoff --size WRD-750 --unit cm", "ridgecal cutoff: --unit cm: must be in or mm"},
    {"cutoff --size WRD-750 --format xml", "ridgecal cutoff: --format xml: must be table, csv or json"},
    {"sweep --size WRD-750 --from 7.5 --to 18 --step 0.5 --material gold",
     "ridgecal sweep: --material gold: unknown; one of silver-plated, copper, gold-plated, aluminum, brass, steel"},
    {"sweep --size WRD-750 --from 7.5 --to 18 --step 0.5 --material copper --resistivity 2",
     "ridgecal sweep: --resistivity 2: give --material or --resistivity, not both"},
    {"synth --size WRD-750 --frequency 10 --impedance 50 --kind zz", "ridgecal synth: --kind zz: must be pi, vi or pv"},
    {"sweep --size WRD-750 --from 7.5 --to 18 --step 0.5 --cp both", "ridgecal sweep: --cp both: must be ridged or flat"},
    // A guide the library refuses, told in the user's unit and option names.
    {"cutoff --size WRD-750 --gap 0.5", "ridgecal cutoff: --gap 0.5: must not exceed the height (0.321 in)"},
    {"cutoff --size WRD-750 --gap 9 --unit mm", "ridgecal cutoff: --gap 9: must not exceed the height (8.1534 mm)"},
    {"cutoff --size WRD-750 --height 0.1",
     "ridgecal cutoff: --gap 0.136 (from WRD-750): must not exceed the height (0.1 in)"},
    {"cutoff --size WRD-750 --ridge-width 0.691",
     "ridgecal cutoff: --ridge-width 0.691: must be narrower than the width (0.691 in)"},
    {"cutoff --size WRD-750 --width -1", "ridgecal cutoff: --width -1: must be positive and finite"},
    // Every size times 1e12: beyond the largest guide the model computes impedances for.
    {"cutoff --width 6.91e11 --height 3.21e11 --gap 1.36e11 --ridge-width 1.73e11",
     "ridgecal cutoff: --width 6.91e11: must not exceed the largest size the model computes power and impedances "
     "for (39370.08 in)"},
    {"sweep --width 0.691 --height 3.21e11 --gap 1.36e11 --ridge-width 0.173 --from 8 --to 9 --step 1 --unit mm",
     "ridgecal sweep: --height 3.21e11: must not exceed the largest size the model computes power and impedances "
     "for (1e+06 mm)"},
    // A refused guide whose lengths also look like millimetres: the refusal alone, one line.
    {"sweep --width 50 --ridge-width 50 --height 1 --gap 0.5",
     "ridgecal sweep: --ridge-width 50: must be narrower than the width (50 in)"},
    // Shapes the full-wave solver cannot resolve within its cap: refused before
    // anything is solved, naming the option and the value as typed.
    {"cutoff --size WRD-750 --gap 1e-7 --model full-wave",
     "ridgecal cutoff: --gap 1e-7: ridge gap 3.11526e-07 of the height is too small for the mesh at the cap of "
     "400000 unknowns"},
    {"check --size WRD-750 --gap 1e-7",
     "ridgecal check: --gap 1e-7: ridge gap 3.11526e-07 of the height is too small for the mesh at the cap of "
     "400000 unknowns"},
    {"sensitivity --unit mm --width 17.5514 --height 1755.14 --ridge-width 17.53385 --gap 0.00175514 "
     "--model full-wave --from 16.585 --to 39.525 --points 37",
     "ridgecal sensitivity: --ridge-width 17.53385: side gap 8.92525e-07 of the width (a - s) is too small for "
     "the mesh at the cap of 400000 unknowns (with the ridge width up by 0.1 % for the sensitivity)"},
    {"synth --size WRD-750 --ridge-width 0.6909999 --ridges single --impedance 50 --model full-wave",
     "ridgecal synth: --ridge-width 0.6909999: side gap 8.62585e-08 of the width (a - s) is too small for the "
     "mesh at the cap of 400000 unknowns"},
    // A breakdown field whose peak power could not be represented.
    {"sweep --size WRD-750 --from 10 --to 12 --points 3 --breakdown-field 1e20",
     "ridgecal sweep: --breakdown-field 1e20: must not exceed the largest field a peak power can be represented "
     "for (1e+07 kV/cm)"},
    {"synth --size WRD-750 --frequency 10 --impedance 50 --breakdown-field 2e7",
     "ridgecal synth: --breakdown-field 2e7: must not exceed the largest field a peak power can be represented "
     "for (1e+07 kV/cm)"},
    {"cutoff --width 0.691 --height 0.321 --gap 0.1",
     "ridgecal cutoff: --ridge-width: missing; give --size, or --width, --height, --gap, --ridge-width (in)"},
    {"sweep --size WRD-750 --from 7.5 --to 18 --step 0.5 --cp flat",
     "ridgecal sweep: --cp flat: a double-ridge guide has no flat broad wall"},
    {"sweep --size WRD-750 --from 7.5 --to 18 --step 0.5 --resistivity -1",
     "ridgecal sweep: --resistivity -1: must be zero or positive, and finite"},
    {"sweep --size WRD-750 --from 7.5 --to 18 --step 0.5 --breakdown-field 0",
     "ridgecal sweep: --breakdown-field 0: must be positive and finite"},
    {"synth --size WRD-750 --frequency 10 --impedance -5", "ridgecal synth: --impedance -5: must be positive and finite"},
    {"synth --size WRD-750 --frequency 0 --impedance 50", "ridgecal synth: --frequency 0: must be positive and finite"},
    {"check --size WRD-750 --tolerance 1", "ridgecal check: --tolerance 1: must be from 1e-07 to 0.1"},
    // Ranges: missing parts, reversed, empty, beyond the row limit.
    {"sweep --size WRD-750 --from 7.5 --to 18",
     "ridgecal sweep: --step: missing; a range needs --from, --to and --step or --points"},
    {"sweep --size WRD-750 --from 7.5 --to 18 --step 0.5 --points 3",
     "ridgecal sweep: --points 3: give --step or --points, not both"},
    {"sweep --size WRD-750 --from 18 --to 7.5 --step 0.5", "ridgecal sweep: --to 7.5: must not be below --from 18"},
    {"sweep --size WRD-750 --from 7.5 --to 18 --step 0", "ridgecal sweep: --step 0: must be positive"},
    {"sweep --size WRD-750 --from 0 --to 18 --step 0.5", "ridgecal sweep: --from 0: must be positive and finite"},
    {"sweep --size WRD-750 --from 7.5 --to 18 --points 1",
     "ridgecal sweep: --points 1: a range from 7.5 to 18 needs at least 2 points"},
    {"sweep --size WRD-750 --from 7.5 --to 18 --points 10000001",
     "ridgecal sweep: --points 10000001: must be a whole number from 1 to 10,000,000"},
    {"sweep --size WRD-750 --from 8 --to 18 --step 0.000001",
     "ridgecal sweep: --step 0.000001: gives 10,000,001 rows, more than the limit of 10,000,000"},
    {"sweep --size WRD-750 --from 8 --to 18 --step 1e-30",
     "ridgecal sweep: --step 1e-30: gives far too many rows, more than the limit of 10,000,000"},
    {"sweep --size WRD-750 --from 7.5 --to 18 --step 0.5 --jobs 0",
     "ridgecal sweep: --jobs 0: must be a whole number from 1 to 64"},
    {"map --size WRD-750 --gap-from 0.02 --gap-to 0.3 --gap-step 0.0001 --ridge-width-from 0.05 "
     "--ridge-width-to 0.35 --ridge-width-points 5000",
     "ridgecal map: --ridge-width-points 5000: the map would have 14,005,000 cells (2,801 gaps x 5,000 ridge "
     "widths), more than the limit of 10,000,000"},
    {"map --size WRD-750 --gap-from 0.02 --gap-to 0.4 --gap-points 3 --ridge-width-from 0.1 --ridge-width-to 0.2 "
     "--ridge-width-step 0.1",
     "ridgecal map: --gap-to 0.4: must not exceed the height (0.321 in)"},
    // Rows stop at the last step below --to: that row is the one refused.
    {"map --size WRD-750 --gap-from 0.02 --gap-to 0.5 --gap-step 0.14 --ridge-width-from 0.1 --ridge-width-to 0.2 "
     "--ridge-width-step 0.1",
     "ridgecal map: --gap-to 0.5 (last row 0.44): must not exceed the height (0.321 in)"},
    {"map --size WRD-750 --gap-from 0.1 --gap-to 0.2 --gap-step 0.1 --ridge-width-from 0 --ridge-width-to 0.2 "
     "--ridge-width-step 0.1",
     "ridgecal map: --ridge-width-from 0: must be positive and finite"},
    {"map --size WRD-750 --gap-from 0.1 --gap-to 0.2 --gap-step 0.1 --ridge-width-from 0.1 --ridge-width-to 0.2 "
     "--ridge-width-step 0.1 --material copper",
     "ridgecal map: --frequency: missing; the wall gives the loss, which needs a frequency"},
    {"synth --size WRD-750 --frequency 10",
     "ridgecal synth: --impedance: missing; give --impedance Z, or --impedance-from, --impedance-to and "
     "--impedance-step or --impedance-points (ohms)"},
    {"synth --size WRD-750 --frequency 10 --impedance-from 30 --impedance-to 60 --impedance-step 5 --impedance 50",
     "ridgecal synth: --impedance 50: give --impedance or an --impedance-from/--impedance-to range, not both"},
    {"sensitivity --size WRD-750 --versus gap --from 8 --to 9 --step 1",
     "ridgecal sensitivity: --versus gap: must be frequency or ridge-width"},
    {"sensitivity --size WRD-750 --versus ridge-width --frequency 10 --ridge-width-from 0.1 --ridge-width-to 0.7 "
     "--ridge-width-step 0.3",
     "ridgecal sensitivity: --ridge-width-to 0.7: must be narrower than the width (0.691 in)"},
    {"sensitivity --size WRD-750 --frequency 10 --from 8 --to 9 --step 1",
     "ridgecal sensitivity: --frequency 10: not used with --versus frequency; give --from, --to and --step or "
     "--points"},
    {"check --size WRD-750 --modes 21", "ridgecal check: --modes 21: must be a whole number from 2 to 20"},
    // A value missing before the next option: the option says so, not the
    // value left over after it.
    {"sweep --from --to 18 --step 1", "ridgecal sweep: --from: missing value (--to is an option)"},
    {"cutoff --gap --ridge-width 0.1", "ridgecal cutoff: --gap: missing value (--ridge-width is an option)"},
    {"sweep --size WRD-750 --from 8 --to 9 --step --format csv",
     "ridgecal sweep: --step: missing value (--format is an option)"},
    {"cutoff --size -h", "ridgecal cutoff: --size: missing value (-h is an option)"},
    {"sweep --size WRD-750 --from 8 --to 9 --step 1 --cp", "ridgecal sweep: --cp: missing value"},
    {"sweep --size WRD-750 --from 8 --to 9 --step 1 --cp ridged --cp flat",
     "ridgecal sweep: --cp: given more than once"},
    // A choice is a name: the number CLI11 would map a name to is not one.
    {"cutoff --size WRD-750 --format 0", "ridgecal cutoff: --format 0: must be table, csv or json"},
    {"cutoff --size WRD-750 --ridges 2", "ridgecal cutoff: --ridges 2: must be double or single"},
    {"sensitivity --size WRD-750 --versus Gap --from 8 --to 9 --step 1",
     "ridgecal sensitivity: --versus Gap: must be frequency or ridge-width"},
    // Options that exclude or need one another.
    {"sweep --size WRD-750 --from 7.5 --to 18 --step 0.5 --finish polished --roughness 3",
     "ridgecal sweep: --roughness 3: give --finish or --roughness, not both"},
    {"map --size WRD-750 --gap-from 0.1 --gap-to 0.2 --gap-points 2 --gap-step 0.1 --ridge-width-from 0.1 "
     "--ridge-width-to 0.2 --ridge-width-step 0.1",
     "ridgecal map: --gap-points 2: give --gap-step or --gap-points, not both"},
    {"synth --size WRD-750 --impedance 50 --impedance-points 3",
     "ridgecal synth: --impedance 50: give --impedance or an --impedance-from/--impedance-to range, not both"},
    {"map --size WRD-750 --gap-from 0.1 --gap-to 0.2 --gap-step 0.1 --ridge-width-from 0.1 --ridge-width-to 0.2 "
     "--ridge-width-step 0.1 --roughness 30",
     "ridgecal map: --frequency: missing; the wall gives the loss, which needs a frequency"},
    {"map --size WRD-750 --gap-from 0.1 --gap-to 0.2 --gap-step 0.1 --ridge-width-from 0.1 --ridge-width-to 0.2 "
     "--ridge-width-step 0.1 --material copper --frequency inf",
     "ridgecal map: --frequency inf: the wall gives the loss, which needs a finite frequency"},
    // Hertz typed as gigahertz: refused above the bound, with the likely intent.
    {"sweep --size WRD-750 --from 8e9 --to 18e9 --step 1e9",
     "ridgecal sweep: --from 8e9: frequencies are in GHz; 8e9 GHz is above the bound of 1,000,000 GHz (did you "
     "mean 8 GHz?)"},
    {"sweep --size WRD-750 --from 8 --to 13000000000 --points 3",
     "ridgecal sweep: --to 13000000000: frequencies are in GHz; 13000000000 GHz is above the bound of 1,000,000 "
     "GHz (did you mean 13 GHz?)"},
    {"synth --size WRD-750 --frequency 1.2e10 --impedance 50",
     "ridgecal synth: --frequency 1.2e10: frequencies are in GHz; 1.2e10 GHz is above the bound of 1,000,000 GHz "
     "(did you mean 12 GHz?)"},
    {"map --size WRD-750 --gap-from 0.1 --gap-to 0.2 --gap-step 0.1 --ridge-width-from 0.1 --ridge-width-to 0.2 "
     "--ridge-width-step 0.1 --frequency 5e8",
     "ridgecal map: --frequency 5e8: frequencies are in GHz; 5e8 GHz is above the bound of 1,000,000 GHz (did you "
     "mean 0.5 GHz?)"},
    {"sensitivity --size WRD-750 --versus ridge-width --frequency 1e10 --ridge-width-from 0.1 --ridge-width-to 0.2 "
     "--ridge-width-step 0.1",
     "ridgecal sensitivity: --frequency 1e10: frequencies are in GHz; 1e10 GHz is above the bound of 1,000,000 GHz "
     "(did you mean 10 GHz?)"},
    {"sensitivity --size WRD-750 --from 6e9 --to 1e10 --step 1e9",
     "ridgecal sensitivity: --from 6e9: frequencies are in GHz; 6e9 GHz is above the bound of 1,000,000 GHz (did "
     "you mean 6 GHz?)"},
    // Infinite frequency is a word where it is allowed, and no number anywhere.
    {"sweep --size WRD-750 --from 8 --to inf --step 1",
     "ridgecal sweep: --to inf: outside the range of single precision"},
    {"synth --size WRD-750 --frequency -inf --impedance 50",
     "ridgecal synth: --frequency -inf: outside the range of single precision"},
};

// Carries no state or setup; it exists so that TEST_P can read a Refusal through GetParam.
class CliRefused : public ::testing::TestWithParam<Refusal> {};

// Runs one table row through the whole program and checks status, standard output and standard
// error together, since a refusal must be right on all three at once.
TEST_P(CliRefused, OneLineOnStandardErrorAndNothingOnStandardOutput) {
    const Refusal& refusal = GetParam();
    // The command line is split by words(), so a value here cannot contain a space.
    const CliResult result = runCli(words(refusal.args));
    // Status 2 marks bad input. It is kept apart from status 1, which the streaming test expects
    // when the output cannot be written.
    EXPECT_EQ(result.status, 2) << refusal.args;
    // Standard output must be empty, not merely free of rows. A header or table head written
    // before the check would fail here.
    EXPECT_EQ(result.out, "") << refusal.args;
    // An exact match, so the unit conversion in the message is checked to the digit. For example,
    // WRD-750's height of 0.321 in shows as 8.1534 mm (0.321 x 25.4). The size bound reads
    // 39370.08 in in inches and 1e+06 mm in millimetres, the same length (1e6 / 25.4).
    EXPECT_EQ(result.err, std::string(refusal.message) + "\n") << refusal.args;
}

// No name generator is given, so the instances are named Table/CliRefused.<test>/<index> by their
// place in the table. The streaming tests, by contrast, name theirs from the param.
INSTANTIATE_TEST_SUITE_P(Table, CliRefused, ::testing::ValuesIn(refusals));

// A value with control characters in it is echoed with them escaped, so the
// refusal stays one line and shows what was given.
TEST(CliRefused, ControlCharactersInAnEchoedValueAreEscaped) {
    // One escaping case. The arguments are a vector, so newlines, tabs, carriage returns and
    // escape bytes reach the program unsplit. The message spells each escape as the backslash text
    // it must print.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Newline, carriage return and tab are echoed as \n, \r and \t. Other control bytes, here ESC
    // (0x1B) and DEL (0x7F), become \x with two uppercase hex digits. The cases cover values, the
    // --size name, the subcommand, an option name and a stray argument, so every echoed word is
    // escaped, not only option values.
    const Case cases[] = {
        {{"cutoff", "--size", "WRD-750", "--unit", "1\n2"}, "ridgecal cutoff: --unit 1\\n2: must be in or mm"},
        {{"cutoff", "--size", "WRD-750", "--format", "\x1b[31mred"},
         "ridgecal cutoff: --format \\x1B[31mred: must be table, csv or json"},
        {{"cutoff", "--size", "WRD-750", "--width", "1\r"}, "ridgecal cutoff: --width 1\\r: not a number"},
        {{"cutoff", "--size", "WRD\t750", "--ridges", "double"},
         "ridgecal cutoff: --size WRD\\t750: unknown; one of WRD-250, WRD-350, WRD-475, WRD-500, WRD-650, "
         "WRD-750, WRD-110, WRD-180"},
        {{"sweep", "--size", "WRD-750", "--from", "7.5", "--to", "18", "--step", "0.5\n"},
         "ridgecal sweep: --step 0.5\\n: not a number"},
        {{"synth", "--size", "WRD-750", "--frequency", "10", "--impedance", "50", "--kind", "p\x7fi"},
         "ridgecal synth: --kind p\\x7Fi: must be pi, vi or pv"},
        {{"bogus\nx"}, "ridgecal: unknown subcommand bogus\\nx"},
        {{"sweep", "--size", "WRD-750", "--bo\ngus"}, "ridgecal sweep: unknown option --bo\\ngus"},
        {{"cutoff", "--size", "WRD-750", "stray\t1"}, "ridgecal cutoff: unexpected argument stray\\t1"},
    };
    // A plain loop rather than a parameterised suite, so each expectation streams the expected
    // message to say which case failed.
    for (const Case& c : cases) {
        // The vector is passed straight to runCli, without words(), to keep the control characters
        // intact.
        const CliResult result = runCli(c.args);
        EXPECT_EQ(result.status, 2) << c.message;
        EXPECT_EQ(result.out, "") << c.message;
        // The whole of standard error is compared. An unescaped newline would make a second line
        // and fail here.
        EXPECT_EQ(result.err, c.message + "\n");
    }
}

// A magnitude that looks mistyped but may be meant runs, with one warning
// line on standard error stating the bound.
struct Warned {
    // The command line, split by words() as in the refusal table.
    const char* args;
    // An empty warning means standard error must be entirely empty for that run.
    const char* warning;  // the whole line, without its line end; "" for none
};

// The 5 in bound applies only when lengths default to inches. Giving --unit in or --unit mm
// removes the warning, and a width of exactly 5 is not above the bound, so it stays silent. The
// synth row shows that an explicit --width still warns when --size is also given.
const Warned warned[] = {
    {"cutoff --width 17.55 --height 8.15 --gap 3.45 --ridge-width 4.39 --format csv",
     "ridgecal cutoff: warning: --width 17.55: lengths are in inches; 17.55 in is above 5 in (use --unit mm for "
     "millimetres)"},
    {"sweep --width 4 --height 5.5 --gap 1 --ridge-width 1 --from 2 --to 3 --step 1 --format csv",
     "ridgecal sweep: warning: --height 5.5: lengths are in inches; 5.5 in is above 5 in (use --unit mm for "
     "millimetres)"},
    {"synth --size WRD-750 --width 42.037 --impedance 50 --format csv",
     "ridgecal synth: warning: --width 42.037: lengths are in inches; 42.037 in is above 5 in (use --unit mm for "
     "millimetres)"},
    // In millimetres, or in inches said so, or within the bound: no warning.
    {"cutoff --width 17.55 --height 8.15 --gap 3.45 --ridge-width 4.39 --unit mm --format csv", ""},
    {"cutoff --width 17.55 --height 8.15 --gap 3.45 --ridge-width 4.39 --unit in --format csv", ""},
    {"cutoff --width 5 --height 2 --gap 1 --ridge-width 1 --format csv", ""},
};

// Each run must exit 0 and write something to standard output. This shows that the warning does
// not stop the computation, unlike the refusals above.
TEST(CliWarned, OneLineOnStandardErrorAndTheRunGoesOn) {
    for (const Warned& w : warned) {
        const CliResult result = runCli(words(w.args));
        EXPECT_EQ(result.status, 0) << w.args << ": " << result.err;
        EXPECT_NE(result.out, "") << w.args;
        // An empty warning string selects an empty expected standard error. Otherwise the warning
        // line plus one "\n" must be all that standard error holds.
        EXPECT_EQ(result.err, *w.warning == '\0' ? std::string() : std::string(w.warning) + "\n") << w.args;
    }
}

// A lone "--" leaves no subcommand. That is bad input, with status 2 and a pointer to --help on
// standard error, not output on standard output.
TEST(CliRefused, NoSubcommandIsBadInput) {
    // An initializer list is given directly, so "--" is the only argument after the program name.
    const CliResult result = runCli({"--"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "ridgecal: give a subcommand; see ridgecal --help\n");
}

}  // namespace
}  // namespace ridgecal::testing
