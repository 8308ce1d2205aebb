#pragma once
// ALSA prints its own diagnostics to standard error while SDL probes it for a device (a dozen
// lines on a machine without a sound card); the game reports the outcome itself in one line.
// This gives ALSA a handler that drops them. It does nothing where ALSA is not installed.
// Safe on any thread; ALSA is loaded once and stays loaded, as SDL keeps it.
namespace rt {

void quietAlsa();

}  // namespace rt
