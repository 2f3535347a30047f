#pragma once
// SIGTERM and SIGINT for a run without a window (--screenshot). SDL turns these signals into a
// quit event, which nothing reads while a screenshot renders, so the process would ignore them.
// Here they ask the run to stop: it checks between frames and script lines, leaves cleanly (its
// temporary data folder removed, no half-written picture), and exits with 128 + the signal. A run
// still busy a second later (inside a long script command) is ended at once.

namespace app {

/// Installs the handlers; call before SDL is initialised, which then keeps them.
void installStopSignals();

/// The signal that asked the run to stop, or 0.
int stopSignal();

}  // namespace app
