// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// The run-time error report: what it says, and that while it is open
// neither keys, clicks nor an assistive technology's actions reach the
// window.
#include "form1_fixture.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

using namespace tempconv;
using tempconv::testing::ChooseMenuItem;
using tempconv::testing::DismissReportDuring;
using tempconv::testing::PressKeys;

class Form1ReportTest : public Form1Fixture {
    Q_OBJECT

private:
    // What an assistive technology finds of the menus: the bar's two items,
    // then the list's six.
    QList<QAccessibleInterface *> menuItemInterfaces()
    {
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(m_form->menuBar());
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(control<QMenu>("T0"));
        QList<QAccessibleInterface *> items;
        for (QAccessibleInterface *menu : {bar, list})
            for (int index = 0; index < menu->childCount(); ++index)
                items << menu->child(index);
        return items;
    }

private slots:
    // An overflow is reported, changes neither line nor picture, and the
    // window goes on working. What the report asks for holds on both sides
    // of zero: a number out of range, or one whose converted value is.
    void overflowIsReportedAndWindowKeepsWorking_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("item");
        QTest::newRow("converted value too high") << "1E308" << "T2";
        QTest::newRow("converted value too low") << "-1E308" << "T2";
        QTest::newRow("number too high") << "1E309" << "T1";
        QTest::newRow("number too low") << "-1E309" << "T1";
    }
    void overflowIsReportedAndWindowKeepsWorking()
    {
        QFETCH(QString, typed);
        QFETCH(QString, item);
        typeEntry("100");
        ChooseMenuItem(*m_form, "T2");
        typeEntry(typed);
        const auto report = DismissReportDuring([&] { ChooseMenuItem(*m_form, item); });
        QVERIFY(report.shown);
        QCOMPARE(report.title, "Zorvin's Temp Conversion for Orvelle");
        QVERIFY2(report.text.contains("run-time error"), qPrintable(report.text));
        QVERIFY2(report.informativeText.contains("Arithmetic fault: overflow."), qPrintable(report.informativeText));
        QVERIFY2(report.informativeText.startsWith(
                     "The number is too far from zero to convert. Enter a temperature closer to zero."),
                 qPrintable(report.informativeText));
        QCOMPARE(line(1)->text(), "Celsius=100" + Degrees);
        QCOMPARE(line(2)->text(), "Fahrenheit=212" + Degrees);
        QCOMPARE(visiblePictures(), QStringList{"Image2"});

        typeEntry("-40");
        ChooseMenuItem(*m_form, "T1");
        QCOMPARE(line(2)->text(), "Celsius=-40" + Degrees);
        QCOMPARE(visiblePictures(), QStringList{"Image1"});
    }

    // While the report is open, keys and clicks meant for the window do not
    // reach it: a held-down key can neither open a menu nor stack a second
    // report, and a click on Clear clears nothing.
    void reportHoldsTheKeys()
    {
        typeEntry("1E308");
        qsizetype reportsOpen = 0;
        QString highlightedMeanwhile;
        QMenuBar *bar = m_form->menuBar();
        const QPoint clear = bar->actionGeometry(control<QAction>("T7")).center();
        const auto report = DismissReportDuring([&] { PressKeys(*m_form, "F10 Down Return"); },
                                                [&] {
                                                    for (int repeat = 0; repeat < 3; ++repeat) {
                                                        QTest::keyClick(m_form->windowHandle(), Qt::Key_F10);
                                                        QTest::keyClick(m_form->windowHandle(), Qt::Key_Return);
                                                    }
                                                    QTest::mouseClick(bar, Qt::LeftButton, {}, clear);
                                                    highlightedMeanwhile = highlightedItem();
                                                    reportsOpen = m_form->findChildren<QMessageBox *>().size();
                                                });
        QVERIFY(report.shown);
        QCOMPARE(reportsOpen, 1);
        QCOMPARE(highlightedMeanwhile, QString());
        QCOMPARE(line(2)->text(), "");
        QCOMPARE(entry()->text(), "1E308");
        QCOMPARE(m_form->focusWidget(), entry());
    }

    // While the report is open, no menu item takes an action from an
    // assistive technology either (switch access, voice control): nothing
    // runs, no list opens and no second report stacks up. Afterwards the
    // items work again.
    void reportHoldsTheMenuActions()
    {
        typeEntry("100");
        ChooseMenuItem(*m_form, "T2");
        typeEntry("1E308");
        QList<QAction *> items = m_form->menuBar()->actions() + control<QMenu>("T0")->actions();
        qsizetype reportsOpen = 0;
        const auto report = DismissReportDuring([&] { ChooseMenuItem(*m_form, "T2"); },
                                                [&] {
                                                    for (QAccessibleInterface *item : menuItemInterfaces()) {
                                                        QAccessibleActionInterface *actions = item->actionInterface();
                                                        for (const QString &action : actions->actionNames())
                                                            actions->doAction(action);
                                                    }
                                                    reportsOpen = m_form->findChildren<QMessageBox *>().size();
                                                });
        QVERIFY(report.shown);
        QCOMPARE(reportsOpen, 1);
        QVERIFY(!control<QMenu>("T0")->isVisible());
        QCOMPARE(entry()->text(), "1E308");
        QCOMPARE(line(2)->text(), "Fahrenheit=212" + Degrees);
        QCOMPARE(visiblePictures(), QStringList{"Image2"});

        for (QAction *item : items)
            QVERIFY(item->isEnabled());
        QAccessibleInterface *clear = menuItemInterfaces().at(1);
        QCOMPARE(clear->text(QAccessible::Name), "Clear");
        clear->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(entry()->text(), "");
        QCOMPARE(visiblePictures(), QStringList{"Image1"});
    }
};

std::unique_ptr<QObject> NewForm1ReportTest()
{
    return std::make_unique<Form1ReportTest>();
}

#include "form1_report_test.moc"
