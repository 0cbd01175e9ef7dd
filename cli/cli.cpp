// Placeholder until the subcommands land.
#include "cli/cli.h"

#include <ostream>

namespace ridgecal::cli {

int run(int, const char* const[], std::ostream&, std::ostream& err, bool) {
    err << "ridgecal: no subcommands yet\n";
    return 2;
}

}  // namespace ridgecal::cli
