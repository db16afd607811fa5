#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run_game.h"

int main(int argc, char** argv) {
    using namespace snaptongue::app;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseCommandLine(args);
    if (!parsed.ok()) {
        std::cerr << "snaptongue: " << parsed.error << "\nTry 'snaptongue --help'.\n";
        return kExitUsage;
    }
    if (parsed.options.help) {
        std::cout << UsageText();
        return kExitOk;
    }
    return RunGame(parsed.options, std::cout, std::cerr);
}
