#pragma once
// The whole program behind main(): the command line, then the game, with one handler for any
// error nothing else caught: a clear message and exit code 1, and in a window a message box
// too, never an abort.

#include <functional>
#include <ostream>
#include <span>
#include <string>

namespace snaptongue::app {

// Shows the message of an error that ends a windowed run (engine::ShowErrorBox in main).
using ErrorBox = std::function<void(const std::string& title, const std::string& message)>;

// `args` without the program name.
int RunProgram(std::span<const std::string> args, std::ostream& out, std::ostream& err,
               const ErrorBox& errorBox);

}  // namespace snaptongue::app
