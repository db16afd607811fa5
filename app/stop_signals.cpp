/*
 * The handler only stores the signal number, which callers poll.
 */
#include "app/stop_signals.h"

#include <csignal>

namespace snaptongue::app {
namespace {

// A type the standard lets a signal handler write.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int signal) {
    stopSignal = signal;
}

}  // namespace

void CatchStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

int StopSignal() {
    return stopSignal;
}

void SetStopSignal(int signal) {
    stopSignal = signal;
}

}  // namespace snaptongue::app
