// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

class QApplication;

namespace tempconv {

// The reverse-DNS id shared by the desktop file, the AppStream file and the icon.
inline constexpr char ApplicationId[] = "org.zorvin.TempConversion";

// Names the program, its version, icon and desktop file, before any window
// is made.
void ApplyProgramIdentity(QApplication &application);

} // namespace tempconv
