// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>

class QWidget;

namespace tempconv {

// What the report says of an error that left a command, e.g.
// "Arithmetic fault: overflow".
QString DescribeRunTimeError(std::exception_ptr error);

// What the error means to a person and what to do about it, in plain words;
// empty where only the technical description can say anything useful.
QString ExplainRunTimeError(std::exception_ptr error);

// Tells the user, in a modal message box titled with the program's name, that
// a run-time error occurred, what it means and which one it was. Returns when
// the box is dismissed.
void ReportRunTimeError(QWidget *parent, std::exception_ptr error);

} // namespace tempconv
