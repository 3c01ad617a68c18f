// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// The real window where Qt has no image-format plugins, so no JPEG reader:
// the pictures cannot be decoded, the window works on, and each picture that
// fails is named once with the reader's reason.
#include "ui/window/form1.h"
#include "ui/window/form_layout.h"
#include "ui/window/result_label.h"
#include "window_driver.h"

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QSet>
#include <QTest>

using namespace tempconv;
using tempconv::testing::ChooseMenuItem;

namespace {

// Every report of a picture that cannot be shown, in order.
QStringList reports;

void RecordReport(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith("Cannot show the picture"))
        reports << message;
}

QString ReportOf(int slot)
{
    return QStringLiteral("Cannot show the picture :/pictures/slot%1.jpg: Unsupported image format").arg(slot);
}

} // namespace

class PicturesWithoutReaderTest : public QObject {
    Q_OBJECT

private slots:
    // Which of the hidden pictures behind the front one get painted, and so
    // reported, depends on how often the window system asks for the square to
    // be repainted; each one is reported once at most, whatever it asks.
    void eachFailingPictureIsReportedOnceAndTheWindowWorks()
    {
        const QtMessageHandler previous = qInstallMessageHandler(RecordReport);
        Form1 form;
        const auto picture = [&form](int slot) {
            return form.findChild<QLabel *>(QStringLiteral("Image%1").arg(slot));
        };
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(reports.contains(ReportOf(6)));
        QVERIFY(picture(6)->pixmap().isNull());
        QVERIFY(!picture(6)->testAttribute(Qt::WA_OpaquePaintEvent));

        QTest::keyClicks(form.findChild<QLineEdit *>("Text1"), "212");
        ChooseMenuItem(form, "T1");
        QCOMPARE(form.findChild<ResultLabel *>("Label2")->text(), "Celsius=100 \u00B0");
        QTRY_VERIFY(reports.contains(ReportOf(1)));
        QVERIFY(picture(1)->pixmap().isNull());
        QVERIFY(picture(1)->isVisible());

        // Shown again, and painted many times: no further report.
        ChooseMenuItem(form, "T6");
        ChooseMenuItem(form, "T1");
        picture(1)->repaint();
        // The window colour shows where the picture would be.
        const QImage client = form.centralWidget()->grab().toImage();
        QCOMPARE(client.pixelColor(layout::PictureRect.center()), layout::WindowBackground);
        qInstallMessageHandler(previous);
        QCOMPARE(reports.size(), QSet<QString>(reports.begin(), reports.end()).size());
    }
};

// No image-format plugin is found; the platform plugin still is, through its
// own search path.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM_PLUGIN_PATH", QLibraryInfo::path(QLibraryInfo::PluginsPath).toLocal8Bit() + "/platforms");
    QCoreApplication::setLibraryPaths({});
    QApplication application(argc, argv);
    PicturesWithoutReaderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "pictures_without_reader_test.moc"
