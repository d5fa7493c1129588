#pragma once

class QApplication;

// The start-up benchmarks' probes. With VALDRIME_BENCH_FIRST_PAINT set to the launcher's
// CLOCK_MONOTONIC time in nanoseconds, the program prints, once the game table window has
// painted its first frame, "first-paint-ms <elapsed since that time> rss-kb <resident memory>"
// and quits. With VALDRIME_BENCH_FIRST_DEAL set, it then starts a game on the first tile, as a
// click would, and once the dealt table has been painted prints "first-deal-rss-kb <resident
// memory>" and quits. Without either variable nothing is installed.
namespace MesureDemarrage {

void InstallerSiDemande(QApplication& app);

} // namespace MesureDemarrage
