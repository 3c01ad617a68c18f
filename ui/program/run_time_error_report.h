// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QString>

#include <exception>

class QMessageBox;
class QWidget;

namespace tempconv {

// What the report says of an error that left a command, e.g.
// "Arithmetic fault: overflow".
QString DescribeRunTimeError(std::exception_ptr error);

// What the error means to a person and what to do about it, in plain words;
// empty where only the technical description can say anything useful.
QString ExplainRunTimeError(std::exception_ptr error);

// Tells the user, in a message box titled with the program's name, that a
// run-time error occurred, what it means and which one it was. The box holds
// the keyboard and the mouse of the whole program (application-modal), as a
// box run in a loop of its own would, but it is only shown: this returns at
// once, the box deletes itself when dismissed, and its finished() signal says
// when. The pointer returned becomes null once the box is gone. A command
// that a screen reader, switch access or voice control chose over the
// accessibility bus is answered when its handler returns, and a loop inside
// the handler would hold that answer until the box is dismissed, so that the
// caller blocks or gives up.
QPointer<QMessageBox> OpenRunTimeErrorReport(QWidget *parent, std::exception_ptr error);

} // namespace tempconv
