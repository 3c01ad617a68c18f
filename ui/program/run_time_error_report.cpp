// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/program/run_time_error_report.h"

#include "core/arithmetic_fault.h"
#include "core/form_surface.h"
#include "ui/window/form_layout.h"

#include <QMessageBox>

namespace tempconv {

QString DescribeRunTimeError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ArithmeticFault &fault) {
        return QStringLiteral("Arithmetic fault: %1").arg(QString::fromUtf8(fault.what()));
    } catch (const SurfaceFailure &failure) {
        return QStringLiteral("A control failed: %1").arg(QString::fromUtf8(failure.what()));
    } catch (const std::exception &other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return QStringLiteral("An unknown error");
    }
}

// An overflow is in practice always an entry beyond any temperature that can
// be converted: either the number itself is out of range or its converted
// value is, on either side of zero, so the sentence speaks of distance from
// zero rather than of size. Division by zero and invalid operations cannot
// come from an entry the reader accepts, so they get a general sentence.
QString ExplainRunTimeError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ArithmeticFault &fault) {
        if (fault.Conditions().overflow)
            return QStringLiteral("The number is too far from zero to convert. Enter a temperature closer to zero.");
        return QStringLiteral("The temperature could not be converted. Enter a different temperature.");
    } catch (...) {
        return {};
    }
}

QPointer<QMessageBox> OpenRunTimeErrorReport(QWidget *parent, std::exception_ptr error)
{
    auto *box = new QMessageBox(QMessageBox::Critical, layout::WindowCaption,
                                QStringLiteral("A run-time error occurred."), QMessageBox::Ok, parent);
    box->setObjectName("RunTimeErrorReport");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    const QString explanation = ExplainRunTimeError(error);
    const QString condition = DescribeRunTimeError(error) + '.';
    box->setInformativeText(explanation.isEmpty() ? condition : explanation + "\n\n" + condition);
    box->show();
    return box;
}

} // namespace tempconv
