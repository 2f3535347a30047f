/*
 * Records the first SIGTERM or SIGINT for the run to poll and starts a one-second alarm; the alarm
 * or a second signal ends the process at once.
 */
#include "app/desktop/stop_signals.h"

#include <signal.h>
#include <unistd.h>

namespace app {

namespace {

volatile sig_atomic_t received = 0;

constexpr unsigned kGraceSeconds = 1;

void onAlarm(int) {
    // _exit may be called inside a signal handler, unlike exit.
    _exit(128 + received);
}

void onStop(int signal) {
    if (received != 0) _exit(128 + signal);  // asked twice: no more waiting
    received = signal;
    alarm(kGraceSeconds);
}

void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

void installStopSignals() {
    handle(SIGALRM, onAlarm);
    handle(SIGTERM, onStop);
    handle(SIGINT, onStop);
}

int stopSignal() {
    return received;
}

}  // namespace app
