// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/program/program_exit.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace tempconv {

int ProgramExitStatus(int status)
{
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

} // namespace tempconv
