// Choices are read in any case, on every option that takes one: the output
// is that of the same choices in lower case, byte for byte.
#include <gtest/gtest.h>

#include "tests/cli/cli_run.h"

namespace ridgecal::testing {
namespace {

// A pair of command lines that make the same choices: the first spelled in mixed or upper case,
// the second in lower case.
struct Spelled {
    const char* mixed;
    const char* lower;
};

// The lines cover the unit, format, ridges, cp, material, finish, kind and versus choices across
// the commands. In the map pair the lower line leaves out --frequency, so that pair also requires
// INF, in any case, to give the same output as no --frequency at all.
const Spelled spelled[] = {
    {"cutoff --size wrd-750 --unit MM --format CSV --ridges Single",
     "cutoff --size WRD-750 --unit mm --format csv --ridges single"},
    {"sweep --size WRD-750 --ridges SINGLE --from 8 --to 12 --step 2 --cp Flat --material Copper --finish POLISHED "
     "--format Json",
     "sweep --size WRD-750 --ridges single --from 8 --to 12 --step 2 --cp flat --material copper --finish polished "
     "--format json"},
    {"synth --size WRD-750 --frequency 10 --kind PV --impedance 50 --format Table",
     "synth --size WRD-750 --frequency 10 --kind pv --impedance 50 --format table"},
    {"synth --size WRD-750 --frequency 10 --kind Vi --impedance 50", "synth --size WRD-750 --frequency 10 --kind vi "
                                                                      "--impedance 50"},
    {"sensitivity --size WRD-750 --kind PI --versus Ridge-Width --frequency 10 --ridge-width-from 0.1 "
     "--ridge-width-to 0.2 --ridge-width-step 0.1 --unit In",
     "sensitivity --size WRD-750 --kind pi --versus ridge-width --frequency 10 --ridge-width-from 0.1 "
     "--ridge-width-to 0.2 --ridge-width-step 0.1 --unit in"},
    {"sensitivity --size WRD-750 --versus FREQUENCY --from 8 --to 10 --step 2",
     "sensitivity --size WRD-750 --versus frequency --from 8 --to 10 --step 2"},
    {"sizes --unit mM --format cSv", "sizes --unit mm --format csv"},
    {"map --size WRD-750 --gap-from 0.1 --gap-to 0.2 --gap-step 0.1 --ridge-width-from 0.1 --ridge-width-to 0.1 "
     "--ridge-width-step 0.1 --frequency INF --format JSON",
     "map --size WRD-750 --gap-from 0.1 --gap-to 0.2 --gap-step 0.1 --ridge-width-from 0.1 --ridge-width-to 0.1 "
     "--ridge-width-step 0.1 --format json"},
};

// Each pair runs twice, and the status, standard error and output must match.
TEST(CliChoices, AnyCaseReadsAsLowerCase) {
    for (const Spelled& s : spelled) {
        const CliResult mixed = runCli(words(s.mixed));
        const CliResult lower = runCli(words(s.lower));
        // The lower-case line is the reference: if it fails, ASSERT ends the test there and no
        // later pair is checked.
        ASSERT_EQ(lower.status, 0) << s.lower << ": " << lower.err;
        EXPECT_EQ(mixed.status, 0) << s.mixed << ": " << mixed.err;
        EXPECT_EQ(mixed.err, lower.err) << s.mixed;
        // The outputs are compared whole, and on a mismatch both are printed in full.
        EXPECT_TRUE(mixed.out == lower.out) << s.mixed << "\n" << mixed.out << "\n" << lower.out;
    }
}

}  // namespace
}  // namespace ridgecal::testing
