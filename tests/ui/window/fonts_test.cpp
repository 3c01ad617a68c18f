// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// The real window on a machine whose fonts are DejaVu only: the test command
// runs this in an X server with a fontconfig that lists nothing else.
#include "ui/window/form1.h"
#include "ui/window/form_layout.h"
#include "ui/window/result_label.h"
#include "window_driver.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace tempconv;
using tempconv::testing::ChooseMenuItem;

class FontsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> m_form;

    ResultLabel *line(int number) { return m_form->findChild<ResultLabel *>(QStringLiteral("Label%1").arg(number)); }

private slots:
    // Neither the text font nor its stand-in is installed: what the window
    // shows below comes from the font built into it.
    void initTestCase()
    {
        const QStringList installed = QFontDatabase::families();
        QVERIFY2(installed.contains("DejaVu Serif"), qPrintable(installed.join(", ")));
        QVERIFY(!installed.contains(layout::TextFontFamily));
        QVERIFY(!installed.contains(layout::TextFontStandIn));
    }

    void init()
    {
        m_form = std::make_unique<Form1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void cleanup() { m_form.reset(); }

    void textFontIsTheStandInsBoldItalic()
    {
        const QFontInfo font(line(1)->font());
        QCOMPARE(font.family(), layout::TextFontStandIn);
        QCOMPARE(font.styleName(), "Bold Italic");
        QCOMPARE(font.pixelSize(), layout::TextFontPixelSize);
    }

    // A number of up to six characters shows in full in both lines; the
    // widest digits and a minus sign in the longest captions.
    void resultLinesShowInFull_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::newRow("T1 -99999") << "-99999" << "T1" << "Fahrenheit=-99999 °" << "Celsius=-55573 °";
        QTest::newRow("T1 999999") << "999999" << "T1" << "Fahrenheit=999999 °" << "Celsius=555537 °";
        QTest::newRow("T2 boiling") << "100" << "T2" << "Celsius=100 °" << "Fahrenheit=212 °";
        QTest::newRow("T3 999999") << "999999" << "T3" << "Kelvin=999999 °" << "Celsius=999726 °";
        QTest::newRow("T4 -99999") << "-99999" << "T4" << "Celsius=-99999 °" << "Kelvin=-99726 °";
        QTest::newRow("T5 555537") << "555537" << "T5" << "Kelvin=555537 °" << "Fahrenheit=999507 °";
        QTest::newRow("T6 999999") << "999999" << "T6" << "Fahrenheit=999999 °" << "Kevin=555810 °";
    }
    void resultLinesShowInFull()
    {
        QFETCH(QString, typed);
        QFETCH(QString, item);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        auto *entry = m_form->findChild<QLineEdit *>("Text1");
        QTest::keyClicks(entry, typed);
        ChooseMenuItem(*m_form, item);
        QCOMPARE(line(1)->caption(), line1);
        QCOMPARE(line(2)->caption(), line2);
        // The label's text is what it shows: the caption, or the caption
        // elided to fit.
        QCOMPARE(line(1)->text(), line1);
        QCOMPARE(line(2)->text(), line2);
    }
};

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
