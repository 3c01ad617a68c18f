// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// The AT-SPI mends for systems without an AT-SPI bus (Windows). There,
// screen readers read the program through UI Automation, which Qt's own
// Windows bridge serves: a widget shown or hidden reaches them as Qt's
// accessibility events. A command's outcome, which that bridge does not pass
// on as a changed description, reaches them as a UI Automation notification
// of the program's own (uia_notification.h). No bridge holds keys for a
// screen reader, so the menu bar hears each Alt once.
#include "ui/accessibility/atspi_events.h"

namespace tempconv {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
void SendAtSpiDescriptionChange(QWidget &, const QString &)
{
}
#endif

void SendAtSpiVisibleChange(QWidget &, bool)
{
}

void HearAltOnceUnderScreenReader(QWidget &)
{
}

} // namespace tempconv
