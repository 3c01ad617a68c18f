// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// The UI Automation notification for systems without UI Automation (Linux),
// whose screen readers hear each outcome as the entry's new description
// through AT-SPI (atspi_events.h).
#include "ui/accessibility/uia_notification.h"

namespace tempconv {

void RaiseUiaNotification(QWidget &, const QString &)
{
}

} // namespace tempconv
