// snaptongue-save: dump, write and check save files; see tools/save_tool/save_tool_commands.h.
#include <iostream>
#include <string>
#include <vector>

#include "tools/save_tool/save_tool_commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return snaptongue::RunSaveTool(args, std::cout, std::cerr);
}
