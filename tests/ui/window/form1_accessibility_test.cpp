// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// What an assistive technology finds of the window: the roles and names of
// the entry, the result lines, the pictures and the menus.
#include "form1_fixture.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace tempconv;
using tempconv::testing::ChooseMenuItem;

// Made through NewForm1AccessibilityTest below; the window and the helpers entry, line and control
// come from Form1Fixture.
class Form1AccessibilityTest : public Form1Fixture {
    Q_OBJECT

private slots:
    // One pass over the window in order: the entry, a result line after 212 is converted with T6,
    // each picture, then the T0 menu and the menu bar.
    void accessibility()
    {
        QAccessibleInterface *entryInterface = QAccessible::queryAccessibleInterface(entry());
        QCOMPARE(entryInterface->role(), QAccessible::EditableText);
        QVERIFY(entryInterface->state().editable);

        typeEntry("212");
        ChooseMenuItem(*m_form, "T6");
        // The line's accessible name is its caption, so a screen reader hears the converted value
        // with its degree sign.
        QAccessibleInterface *lineInterface = QAccessible::queryAccessibleInterface(line(2));
        QCOMPARE(lineInterface->role(), QAccessible::StaticText);
        QCOMPARE(lineInterface->text(QAccessible::Name), "Kevin=373" + Degrees);

        for (const QString &name : PictureNames()) {
            QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(control<QLabel>(name));
            QCOMPARE(picture->role(), QAccessible::Graphic);
            QVERIFY(!picture->text(QAccessible::Name).isEmpty());
            // After T6 every picture but Image6 reports itself invisible, so only the one shown is
            // announced.
            QCOMPARE(picture->state().invisible, name != "Image6");
        }

        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(control<QMenu>("T0"));
        // Six conversion items, and the first item's name ends in a space.
        QCOMPARE(list->childCount(), 6);
        QCOMPARE(list->child(0)->role(), QAccessible::MenuItem);
        QCOMPARE(list->child(0)->text(QAccessible::Name), "Fahrenheit to Celsius ");
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(m_form->menuBar());
        // Two bar entries, the second of them named Clear.
        QCOMPARE(bar->childCount(), 2);
        QCOMPARE(bar->child(1)->text(QAccessible::Name), "Clear");
    }
};

std::unique_ptr<QObject> NewForm1AccessibilityTest()
{
    return std::make_unique<Form1AccessibilityTest>();
}

#include "form1_accessibility_test.moc"
