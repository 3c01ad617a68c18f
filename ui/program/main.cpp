// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/window/form1.h"
#include "ui/program/program_exit.h"
#include "ui/program/program_identity.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    tempconv::ApplyProgramIdentity(application);
    tempconv::Form1 form;
    form.show();
    // On Wayland ProgramExitStatus ends the process itself, so this return is reached only on
    // other platforms.
    return tempconv::ProgramExitStatus(application.exec());
}
