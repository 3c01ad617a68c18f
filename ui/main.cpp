// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/form1.h"
#include "ui/program_identity.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    tempconv::ApplyProgramIdentity(application);
    tempconv::Form1 form;
    form.show();
    const int status = application.exec();
    // Qt 6.4 can deadlock while it tears down its connection to a Wayland
    // compositor: one of its event threads stops while the other still waits
    // to read. Once the window is closed there is nothing left to save, so
    // the program ends there without that teardown.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
