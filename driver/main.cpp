// Ridgecal: impedance analysis and dimensional synthesis of double- and
// single-ridge waveguides, as an interactive console program.
#include <filesystem>
#include <iostream>

#include "driver/program.h"
#include "input/environment.h"

int main() {
    const ridgecal::Environment env{std::filesystem::current_path(), ridgecal::localNow};
    return ridgecal::runProgram(std::cin, std::cout, std::cerr, env);
}
