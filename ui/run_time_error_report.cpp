// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/run_time_error_report.h"

#include "core/arithmetic_fault.h"
#include "core/form_surface.h"
#include "ui/form_layout.h"

#include <QMessageBox>

namespace tempconv {

QString DescribeRunTimeError(std::exception_ptr error)
{
    try {
        // Rethrowing lets the catch clauses sort the error by type, and the first match wins, so
        // the two named kinds come before std::exception.
        std::rethrow_exception(error);
    } catch (const ArithmeticFault &fault) {
        return QStringLiteral("Arithmetic fault: %1").arg(QString::fromUtf8(fault.what()));
    } catch (const SurfaceFailure &failure) {
        return QStringLiteral("A control failed: %1").arg(QString::fromUtf8(failure.what()));
    } catch (const std::exception &other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        // Anything not derived from std::exception carries no text, so a fixed phrase stands in.
        return QStringLiteral("An unknown error");
    }
}

void ReportRunTimeError(QWidget *parent, std::exception_ptr error)
{
    // The fixed main message stays the same for every error; which error it was goes into the
    // informative text.
    QMessageBox box(QMessageBox::Critical, layout::WindowCaption, QStringLiteral("A run-time error occurred."),
                    QMessageBox::Ok, parent);
    box.setObjectName("RunTimeErrorReport");
    // A period closes the description, e.g. "Arithmetic fault: overflow."
    box.setInformativeText(DescribeRunTimeError(error) + '.');
    box.exec();
}

} // namespace tempconv
