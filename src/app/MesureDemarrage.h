#pragma once

class QApplication;

// The start-up benchmark's probe. With VALDRIME_BENCH_FIRST_PAINT set to the launcher's
// CLOCK_MONOTONIC time in nanoseconds, the program prints, once the game table window has
// painted its first frame, "first-paint-ms <elapsed since that time> rss-kb <resident memory>"
// and quits. Without the variable nothing is installed.
namespace MesureDemarrage {

void InstallerSiDemande(QApplication& app);

} // namespace MesureDemarrage
