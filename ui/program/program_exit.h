// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

namespace tempconv {

// Returns `status`, the event loop's, for main to return; on Wayland it ends
// the process with it at once instead. Qt 6.4 can deadlock while it tears
// down its connection to a Wayland compositor (one of its event threads stops
// while the other still waits to read), and once the window is closed there
// is nothing left to save. Kept on every Qt: the Qt 6.8 built for the tests
// has no Wayland plugin, so nothing here shows that Qt 6.8 tears down safely.
int ProgramExitStatus(int status);

} // namespace tempconv
