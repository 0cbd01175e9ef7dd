// Ridgecal: impedance analysis and dimensional synthesis of double- and
// single-ridge waveguides. Without arguments, the interactive console
// program; with arguments, the command line's subcommands.
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "cli/cli.h"
#include "driver/program.h"
#include "input/environment.h"

int main(int argc, char* argv[]) {
    if (argc > 1) {
        const auto progress = isatty(STDERR_FILENO) == 1 ? ridgecal::cli::ProgressStyle::terminalLine
                                                          : ridgecal::cli::ProgressStyle::logLines;
        return ridgecal::cli::run(argc, argv, std::cout, std::cerr, progress);
    }
    const ridgecal::Environment env{std::filesystem::current_path(), ridgecal::localNow};
    return ridgecal::runProgram(std::cin, std::cout, std::cerr, env);
}
