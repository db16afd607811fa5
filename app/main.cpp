/*
 * Hands the arguments, without the program name, to RunProgram with the standard streams and a
 * callback that shows errors in a box, and returns its result as exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/run_program.h"
#include "engine/backends/error_box.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return snaptongue::app::RunProgram(args, std::cout, std::cerr,
                                       [](const std::string& title, const std::string& message) {
                                           engine::ShowErrorBox(title, message);
                                       });
}
