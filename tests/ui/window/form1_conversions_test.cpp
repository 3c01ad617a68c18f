// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// The commands: each conversion and Clear chosen from the menus, nothing
// else running one, and a result too long for its line.
#include "form1_fixture.h"
#include "ui/window/form_layout.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolTip>

using namespace tempconv;
using tempconv::testing::ChooseMenuItem;

// Made through NewForm1ConversionsTest below; Form1Fixture opens a fresh window for each test, so
// no result or picture carries over from one to the next.
class Form1ConversionsTest : public Form1Fixture {
    Q_OBJECT

private:
    // The tooltip on screen, if one is.
    QWidget *shownToolTip()
    {
        // The tooltip is found among the top-level widgets by the object name Qt gives its tooltip
        // label, and only a visible one counts.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == "qtooltip_label" && window->isVisible())
                return window;
        return nullptr;
    }

private slots:
    void conversionThroughMenu_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<QString>("picture");
        // Captions are listed without Degrees, which the test appends. The first line shows the
        // typed value rounded: 273.15 typed for T3 shows Kelvin=273 and converts to Celsius=0.
        QTest::newRow("T1 boiling") << "212" << "T1" << "Fahrenheit=212" << "Celsius=100" << "Image1";
        QTest::newRow("T2 boiling") << "100" << "T2" << "Celsius=100" << "Fahrenheit=212" << "Image2";
        QTest::newRow("T3 freezing") << "273.15" << "T3" << "Kelvin=273" << "Celsius=0" << "Image3";
        QTest::newRow("T4 body") << "37" << "T4" << "Celsius=37" << "Kelvin=310" << "Image4";
        QTest::newRow("T5 mild") << "283.15" << "T5" << "Kelvin=283" << "Fahrenheit=50" << "Image5";
        QTest::newRow("T6 kevin") << "212" << "T6" << "Fahrenheit=212" << "Kevin=373" << "Image6";
        // An empty entry and words that are not a number both convert as 0. For example, 0 °F
        // gives -17.8 °C, shown as -18, and 0 °C gives 32 °F.
        QTest::newRow("T1 empty") << "" << "T1" << "Fahrenheit=0" << "Celsius=-18" << "Image1";
        QTest::newRow("T1 minus forty") << "-40" << "T1" << "Fahrenheit=-40" << "Celsius=-40" << "Image1";
        QTest::newRow("T2 words") << "warm" << "T2" << "Celsius=0" << "Fahrenheit=32" << "Image2";
    }
    void conversionThroughMenu()
    {
        QFETCH(QString, typed);
        QFETCH(QString, item);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        QFETCH(QString, picture);
        typeEntry(typed);
        ChooseMenuItem(*m_form, item);
        QCOMPARE(line(1)->text(), line1 + Degrees);
        QCOMPARE(line(2)->text(), line2 + Degrees);
        // Exactly one picture is visible, and it is also the one on top at the centre of the
        // picture area.
        QCOMPARE(visiblePictures(), QStringList{picture});
        QCOMPARE(pictureSeen(), picture);
        QCOMPARE(entry()->text(), typed);
    }

    void clearFromMenuBar()
    {
        typeEntry("100");
        ChooseMenuItem(*m_form, "T2");
        ChooseMenuItem(*m_form, "T7");
        QCOMPARE(entry()->text(), "");
        QCOMPARE(line(1)->text(), "");
        QCOMPARE(line(2)->text(), "");
        // T7 empties the entry and both lines, and leaves Image1 as the only picture.
        QCOMPARE(visiblePictures(), QStringList{"Image1"});
        QCOMPARE(pictureSeen(), "Image1");
    }

    // Only the menu items run commands: typing, Enter, and clicks on the
    // lines, the pictures or the menu title change nothing else.
    void nothingElseRunsACommand()
    {
        typeEntry("212");
        QTest::keyClick(entry(), Qt::Key_Return);
        QTest::mouseClick(line(1), Qt::LeftButton);
        QTest::mouseClick(control<QLabel>("Image6"), Qt::LeftButton);
        auto *conversions = control<QMenu>("T0");
        // Clicks the centre of T0's title on the menu bar, which opens the conversions menu
        // without choosing anything from it.
        QTest::mouseClick(m_form->menuBar(), Qt::LeftButton, {},
                          m_form->menuBar()->actionGeometry(conversions->menuAction()).center());
        // The menu opens and closes asynchronously, so each state is waited for before the next
        // step.
        QTRY_VERIFY(conversions->isVisible());
        QTest::keyClick(conversions, Qt::Key_Escape);
        QTRY_VERIFY(!conversions->isVisible());
        QCOMPARE(line(1)->text(), "");
        QCOMPARE(line(2)->text(), "");
        // With no command run, every picture stays visible.
        QCOMPARE(visiblePictures(), PictureNames());
        QCOMPARE(entry()->text(), "212");
    }

    void longLineIsElidedNotCut()
    {
        typeEntry("1e300");
        ChooseMenuItem(*m_form, "T1");
        ResultLabel *first = line(1);
        // The label keeps the size the layout gives it, so a long caption is elided with a
        // trailing ellipsis.
        QCOMPARE(first->size(), layout::Line1Rect.size());
        QVERIFY2(first->text().endsWith(QChar(0x2026)), qPrintable(first->text()));
        QCOMPARE(first->caption(), "Fahrenheit=1" + QString(300, '0') + Degrees);
        // The whole caption, 1 followed by 300 zeros, stays reachable through the tooltip and the
        // accessible name.
        QCOMPARE(first->toolTip(), first->caption());
        QCOMPARE(first->accessibleName(), first->caption());
    }

    // The tooltip of a line too long to show whole holds the whole caption,
    // wrapped within the screen, with the "°" on the line of the number's
    // last digit.
    void longLineTooltipFitsTheScreen()
    {
        typeEntry("1E308");
        ChooseMenuItem(*m_form, "T3");
        ResultLabel *first = line(1);
        QCOMPARE(first->caption(), "Kelvin=1" + QString(308, '0') + Degrees);
        const QPoint middle(first->width() / 2, first->height() / 2);
        // A ToolTip help event at the line's middle asks for the tip as hovering would, without
        // moving the mouse.
        QHelpEvent request(QEvent::ToolTip, middle, first->mapToGlobal(middle));
        QApplication::sendEvent(first, &request);
        QLabel *tip = nullptr;
        // The assignment sits inside the retried condition, so the tip widget is kept once it
        // shows.
        QTRY_VERIFY((tip = qobject_cast<QLabel *>(shownToolTip())));
        const QRect screen = first->screen()->geometry();
        QVERIFY2(tip->width() <= screen.width(), qPrintable(QString::number(tip->width())));
        // Where a window system tells a client where its popups are.
        if (QGuiApplication::platformName() != "wayland")
            QVERIFY(screen.contains(tip->geometry()));
        const QStringList lines = tip->text().split('\n');
        // The caption is far wider than the screen, so a tip of one line would mean it was not
        // wrapped.
        QVERIFY2(lines.size() > 1, qPrintable(tip->text()));
        for (const QString &shown : lines)
            QVERIFY2(QFontMetrics(tip->font()).horizontalAdvance(shown) <= screen.width(), qPrintable(shown));
        // The last line ends with a digit, a no-break space and the degree sign, which keeps the °
        // beside the number's last digit.
        QVERIFY2(lines.last().endsWith(QStringLiteral("0\u00A0\u00B0")), qPrintable(lines.last()));
        QString whole = lines.join(QString());
        whole.replace(QChar(0x00A0), ' ');
        // Wrapping only adds line breaks. Joined again, with the no-break space turned back into a
        // space, the lines give back the caption exactly.
        QCOMPARE(whole, first->caption());
        // Hides the tip so that none stays open into the next test.
        QToolTip::hideText();
    }
};

// Returns a new Form1ConversionsTest, owned by the caller.
std::unique_ptr<QObject> NewForm1ConversionsTest()
{
    return std::make_unique<Form1ConversionsTest>();
}

#include "form1_conversions_test.moc"
