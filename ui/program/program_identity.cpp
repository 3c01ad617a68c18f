// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/program/program_identity.h"

#include "ui/window/form_layout.h"

#include <QApplication>
#include <QIcon>

namespace tempconv {

void ApplyProgramIdentity(QApplication &application)
{
    QApplication::setApplicationName(layout::WindowCaption);
    QApplication::setApplicationVersion(TEMPCONV_DISPLAY_VERSION);
    QApplication::setOrganizationName("Zorvin");
    // The desktop file name lets the desktop match the running window to its installed entry and
    // icon.
    QGuiApplication::setDesktopFileName(ApplicationId);
    // The icon comes from the Qt resource system, as the leading colon selects.
    application.setWindowIcon(QIcon(":/icon/icon-32.png"));
}

} // namespace tempconv
