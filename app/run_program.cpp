/*
 * Turns the arguments into an exit code: a bad command line or a help request returns before any
 * signal handler is set or game started.
 */
#include "app/run_program.h"

#include <exception>

#include "app/command_line.h"
#include "app/run_game.h"
#include "app/stop_signals.h"

namespace snaptongue::app {

int RunProgram(std::span<const std::string> args, std::ostream& out, std::ostream& err,
               const ErrorBox& errorBox) {
    const ParseResult parsed = ParseCommandLine(args);
    if (!parsed.ok()) {
        err << "snaptongue: " << parsed.error << "\nTry 'snaptongue --help'.\n";
        return kExitUsage;
    }
    if (parsed.options.help) {
        out << UsageText();
        return kExitOk;
    }
    CatchStopSignals();
    // Filled inside the handlers, since the text what() points to may die with its exception.
    std::string failure;
    try {
        return RunGame(parsed.options, out, err);
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "an unknown error";
    }
    err << "snaptongue: stopped by an error: " << failure << "\n";
    // An empty std::function would throw when called, here outside the try.
    if (!parsed.options.headless && errorBox)
        errorBox("Snaptongue stopped", "The game stopped because of an error:\n\n" + failure);
    return kExitFailure;
}

}  // namespace snaptongue::app
