// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "form1_fixture.h"

#include "ui/program/program_identity.h"
#include "ui/window/form_layout.h"
#include "contrast.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <map>

using namespace tempconv;
using tempconv::testing::AccessibilityStateOfKeys;
using tempconv::testing::ContrastRatio;
using tempconv::testing::WaitForWindowActive;

void Form1Fixture::openWindow()
{
    m_form = std::make_unique<Form1>();
    m_form->show();
    QVERIFY(WaitForWindowActive(*m_form));
}

QString Form1Fixture::pictureSeen()
{
    QWidget *top = clientArea()->childAt(layout::PictureRect.center());
    return top ? top->objectName() : QString();
}

QStringList Form1Fixture::visiblePictures()
{
    QStringList visible;
    for (const QString &name : PictureNames())
        if (control<QLabel>(name)->isVisibleTo(m_form.get()))
            visible << name;
    return visible;
}

void Form1Fixture::typeEntry(const QString &text)
{
    entry()->clear();
    QTest::keyClicks(entry(), text);
    QTRY_COMPARE(entry()->text(), text);
}

QString Form1Fixture::barItemOfTheKeyboard()
{
    const QAction *current = m_form->menuBar()->activeAction();
    if (!current)
        return {};
    return current->menu() ? current->menu()->objectName() : current->objectName();
}

QString Form1Fixture::highlightedItem()
{
    auto *open = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return open && open->activeAction() ? open->activeAction()->objectName() : QString();
}

QImage Form1Fixture::pixelsOf(QWidget &part)
{
    const QImage window = m_form->screen()->grabWindow(m_form->winId()).toImage();
    return window.isNull() ? part.grab().toImage()
                           : window.copy(QRect(part.mapTo(m_form.get(), QPoint()), part.size()));
}

QStringList Form1Fixture::highlightedBarItems()
{
    const QImage bar = menuBarPixels();
    const int firstItemLeft = m_form->menuBar()->actionGeometry(m_form->menuBar()->actions().constFirst()).left();
    const QColor barColour = bar.pixelColor(firstItemLeft / 2, bar.height() / 2);
    QStringList highlighted;
    for (QAction *item : m_form->menuBar()->actions()) {
        const QRect rect = m_form->menuBar()->actionGeometry(item);
        std::map<QRgb, int> count;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                ++count[bar.pixel(x, y)];
        const QRgb fill =
            std::max_element(count.begin(), count.end(), [](auto a, auto b) { return a.second < b.second; })->first;
        if (ContrastRatio(QColor(fill), barColour) >= 3.0)
            highlighted << (item->menu() ? item->menu()->objectName() : item->objectName());
    }
    return highlighted;
}

void Form1Fixture::initTestCase()
{
    // The suite runs on more than one platform; one that failed to load
    // must not pass silently as another.
    QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
    // Nor a desktop's theme that failed to set its style.
    if (const QString style = qEnvironmentVariable("TEMPCONV_EXPECTED_STYLE"); !style.isEmpty())
        QCOMPARE(QApplication::style()->name(), style);
    ApplyProgramIdentity(*qApp);
    m_desktopFont = QApplication::font();
}

void Form1Fixture::init()
{
    m_guard = std::make_unique<tempconv::testing::UnexpectedReportGuard>();
    openWindow();
    // Where TEMPCONV_ACCESSIBILITY names a state of accessibility, the
    // window meets it before the test goes on: Qt's bridge reaches the
    // accessibility bus, and learns that a screen reader listens, only
    // some time after the start.
    if (const QString state = qEnvironmentVariable("TEMPCONV_ACCESSIBILITY"); !state.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(AccessibilityStateOfKeys(*m_form), state, 60000);
}

void Form1Fixture::cleanup()
{
    // Keys that a screen reader still holds reach the window once it lets
    // them pass, and one more key's arrival shows that all before it have
    // arrived: Qt's bridge would keep forever a key whose window is gone.
    if (m_form && QAccessible::isActive())
        AccessibilityStateOfKeys(*m_form);
    m_form.reset();
    QApplication::setFont(m_desktopFont);
    QVERIFY2(m_guard->unexpectedTitle().isEmpty(), qPrintable("unexpected report " + m_guard->unexpectedTitle()));
    m_guard.reset();
}
