// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// The menus, what the keyboard does with them and with the entry, and the
// bar's highlight where the keyboard is. tests/ui/accessibility runs the
// keyboard table alone again in each state of accessibility.
#include "form1_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

using namespace tempconv;
using tempconv::testing::ChooseMenuItem;
using tempconv::testing::MovePointer;
using tempconv::testing::PressKeys;

class Form1KeysTest : public Form1Fixture {
    Q_OBJECT

private slots:
    void menus()
    {
        const QList<QAction *> bar = m_form->menuBar()->actions();
        QCOMPARE(bar.size(), 2);
        auto *conversions = control<QMenu>("T0");
        QCOMPARE(bar[0], conversions->menuAction());
        QCOMPARE(bar[0]->text(), "Temp. Conversion");
        QCOMPARE(bar[1]->objectName(), "T7");
        QCOMPARE(bar[1]->text(), "Clear");
        QVERIFY(!bar[1]->menu());

        const QStringList captions{"Fahrenheit to Celsius ", "Celsius to Fahrenheit", "Kelvin to Celsius",
                                   "Celsius to Kelvin ", "Kelvin to Fahrenheit", "Fahrenheit to Kelvin"};
        const QList<QAction *> items = conversions->actions();
        QCOMPARE(items.size(), 6);
        for (int index = 0; index < 6; ++index) {
            QAction *item = items[index];
            QCOMPARE(item->objectName(), QStringLiteral("T%1").arg(index + 1));
            QCOMPARE(item->text(), captions[index]);
            QVERIFY(!item->isSeparator() && item->isEnabled() && item->isVisible() && !item->isCheckable());
            QVERIFY(item->shortcut().isEmpty());
        }
        for (QAction *item : bar)
            QVERIFY(item->shortcut().isEmpty() && !item->text().contains('&'));
    }

    // What a person without a mouse can do. Every row starts from a fresh
    // window with the entry typed and the focus in it, after a conversion
    // chosen with the mouse where a row names one. F10 and Alt put the bar in
    // one and the same keyboard mode: F10 is Alt and Down, and every key
    // after it does what it does after them.
    void keyboard_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("before"); // a menu item chosen with the mouse first, if any
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("barItem"); // the bar item the keyboard is on, if any
        QTest::addColumn<QString>("listItem"); // highlighted in the list left open, if any
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("entryAfter");
        const QString none;
        // The window after "Celsius to Fahrenheit" of 212, after Clear, as at
        // start, and after "Fahrenheit to Celsius " of 212.
        const QStringList converted{"Celsius=212", "Fahrenheit=414", "Image2", "212"};
        const QStringList cleared{none, none, "Image1", none};
        const QStringList untouched{none, none, "Image6", "212"};
        const QStringList firstConversion{"Fahrenheit=212", "Celsius=100", "Image1", "212"};
        // Lines 1 and 2, the picture seen and the entry, afterwards.
        const auto add = [](const char *name, const QString &typed, const QString &before, const QString &keys,
                            const QString &barItem, const QString &listItem, const QStringList &window) {
            QTest::newRow(name) << typed << before << keys << barItem << listItem << window[0] << window[1]
                                << window[2] << window[3];
        };

        add("F10 opens the list at its first item", "212", none, "F10", "T0", "T1", untouched);
        add("Alt Down opens the list at its first item", "212", none, "Alt Down", "T0", "T1", untouched);
        add("F10 Return runs the first conversion", "212", none, "F10 Return", none, none, firstConversion);
        add("F10 Enter runs the first conversion", "212", none, "F10 Enter", none, none, firstConversion);
        add("F10 Down Return runs the second",
            "100", none, "F10 Down Return", none, none, {"Celsius=100", "Fahrenheit=212", "Image2", "100"});
        add("F10 Down x5 Return runs the sixth",
            "212", none, "F10 Down Down Down Down Down Return", none, none,
            {"Fahrenheit=212", "Kevin=373", "Image6", "212"});
        add("F10 Up wraps to the sixth", "212", none, "F10 Up", "T0", "T6", untouched);
        // Space in the list is Return, as in the lists of the desktops.
        add("F10 Space runs the first conversion", "212", none, "F10 Space", none, none, firstConversion);
        add("F10 Down Space runs the second",
            "100", none, "F10 Down Space", none, none, {"Celsius=100", "Fahrenheit=212", "Image2", "100"});
        add("F10 Up Space runs the sixth",
            "212", none, "F10 Up Space", none, none, {"Fahrenheit=212", "Kevin=373", "Image6", "212"});
        add("Alt Right Return runs Clear", "212", "T2", "Alt Right Return", none, none, cleared);
        add("F10 Right highlights Clear", "212", "T2", "F10 Right", "T7", none, converted);
        add("F10 Right Return runs Clear", "212", "T2", "F10 Right Return", none, none, cleared);
        add("F10 Right Left opens the list again", "212", "T2", "F10 Right Left", "T0", "T1", converted);
        add("F10 Escape steps back to the bar", "212", "T2", "F10 Escape", "T0", none, converted);
        add("F10 Right Escape leaves the bar", "212", "T2", "F10 Right Escape", none, none, converted);
        add("F10 Escape Escape leaves the bar", "212", "T2", "F10 Escape Escape", none, none, converted);
        add("after F10 Return, Alt Right Return runs Clear",
            "212", none, "F10 Return Alt Right Return", none, none, cleared);
        add("after F10 Escape Escape, Alt Right Return runs Clear",
            "212", "T2", "F10 Escape Escape Alt Right Return", none, none, cleared);
        add("after F10 Escape, Alt leaves the bar as after Alt Down Escape",
            "212", "T2", "F10 Escape Alt Right Return", none, none, converted);
        add("Alt Down Escape Alt leaves the bar",
            "212", "T2", "Alt Down Escape Alt Right Return", none, none, converted);
        add("F10 twice leaves the bar", "212", "T2", "F10 F10", none, none, converted);
        add("F10 Right F10 leaves the bar", "212", "T2", "F10 Right F10", none, none, converted);
        add("Alt Down Right Alt leaves the bar", "212", "T2", "Alt Down Right Alt", none, none, converted);
        add("F10 Alt leaves the bar", "212", "T2", "F10 Alt", none, none, converted);
        add("Alt F10 leaves the bar", "212", "T2", "Alt F10", none, none, converted);
        add("Alt Alt leaves the bar", "212", "T2", "Alt Alt", none, none, converted);
        add("F10 twice, then F10 Return runs the first conversion",
            "212", "T2", "F10 F10 F10 Return", none, none, firstConversion);
        add("Tab keeps the focus in the entry", "212", none, "Tab Backtab", none, none, untouched);
        // The menu items carry no shortcut keys, and the entry runs no command.
        add("Ctrl+1 and Escape run nothing", "212", none, "Ctrl+1 Escape", none, none, untouched);
        add("Return in the entry runs nothing", "212", none, "Return Enter", none, none, untouched);
    }
    void keyboard()
    {
        QFETCH(QString, typed);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, barItem);
        QFETCH(QString, listItem);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        QFETCH(QString, picture);
        QFETCH(QString, entryAfter);
        typeEntry(typed);
        if (!before.isEmpty())
            ChooseMenuItem(*m_form, before);
        PressKeys(*m_form, keys);
        QCOMPARE(barItemOfTheKeyboard(), barItem);
        QCOMPARE(highlightedItem(), listItem);
        QCOMPARE(line(1)->text(), line1.isEmpty() ? line1 : line1 + Degrees);
        QCOMPARE(line(2)->text(), line2.isEmpty() ? line2 : line2 + Degrees);
        QCOMPARE(pictureSeen(), picture);
        QCOMPARE(entry()->text(), entryAfter);
        // The keyboard is where the highlight is: on the bar, in the list, or
        // else back in the entry. On Wayland the focus comes back from a
        // closed list a moment later, once the window system has passed the
        // activation on.
        if (listItem.isEmpty())
            QTRY_COMPARE(QApplication::focusWidget(), barItem.isEmpty() ? static_cast<QWidget *>(entry())
                                                                        : m_form->menuBar());
    }

    // Shift+F10, the desktops' key for a context menu, opens the entry's own
    // menu where the Menu key opens it, at the text cursor, and leaves the
    // menu bar alone; Escape gives the keyboard back to the entry.
    void shiftF10OpensTheEntrysMenu()
    {
        typeEntry("212");
        PressKeys(*m_form, "Shift+F10");
        QPointer<QMenu> menu;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QCOMPARE(menu->parentWidget(), entry());
        QStringList items;
        for (const QAction *action : menu->actions())
            items << action->text().section('\t', 0, 0);
        QVERIFY2(items.contains(QLineEdit::tr("&Paste")) && items.contains(QLineEdit::tr("Select All")),
                 qPrintable(items.join(';')));
        // Where a window system tells a client where its popups are.
        if (QGuiApplication::platformName() != "wayland")
            QCOMPARE(menu->pos(),
                     entry()->mapToGlobal(entry()->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()));
        QCOMPARE(barItemOfTheKeyboard(), QString());
        PressKeys(*m_form, "Escape");
        QTRY_VERIFY(!menu || !menu->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), entry());
        QCOMPARE(entry()->text(), "212");
        QCOMPARE(line(1)->text(), "");
    }

    // The bar item that the keyboard is on, or the mouse over, is visibly
    // highlighted: it stands out from the bar by a contrast of 3:1 at least,
    // and no other item does.
    void menuBarShowsWhereTheKeyboardIs_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("hovered"); // the bar item under the mouse, if any
        QTest::addColumn<QString>("highlighted");
        QTest::newRow("at start") << "" << "" << "";
        QTest::newRow("Alt") << "Alt" << "" << "T0";
        QTest::newRow("Alt Right") << "Alt Right" << "" << "T7";
        QTest::newRow("Alt Down") << "Alt Down" << "" << "T0";
        QTest::newRow("F10") << "F10" << "" << "T0";
        QTest::newRow("F10 Escape") << "F10 Escape" << "" << "T0";
        QTest::newRow("F10 Right") << "F10 Right" << "" << "T7";
        QTest::newRow("F10 Right F10") << "F10 Right F10" << "" << "";
        QTest::newRow("F10 Escape Escape") << "F10 Escape Escape" << "" << "";
        QTest::newRow("mouse over Clear") << "" << "T7" << "T7";
        QTest::newRow("mouse over Temp. Conversion") << "" << "T0" << "T0";
    }
    void menuBarShowsWhereTheKeyboardIs()
    {
        QFETCH(QString, keys);
        QFETCH(QString, hovered);
        QFETCH(QString, highlighted);
        if (QGuiApplication::platformName() == "windows")
            QSKIP("Windows draws the bar's highlight in its own theme's colours, which this check does not judge");
        PressKeys(*m_form, keys);
        if (!hovered.isEmpty()) {
            QMenuBar *bar = m_form->menuBar();
            QAction *item = hovered == "T7" ? control<QAction>("T7") : control<QMenu>("T0")->menuAction();
            MovePointer(*m_form, bar->mapTo(m_form.get(), bar->actionGeometry(item).center()));
        }
        const QStringList expected = highlighted.isEmpty() ? QStringList() : QStringList{highlighted};
        QTRY_COMPARE(highlightedBarItems(), expected);
    }
};

std::unique_ptr<QObject> NewForm1KeysTest()
{
    return std::make_unique<Form1KeysTest>();
}

#include "form1_keys_test.moc"
