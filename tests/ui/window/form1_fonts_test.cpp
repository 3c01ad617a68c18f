// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// The text font of the entry and the result lines, and the window under
// large desktop fonts (also run alone through the desktop's theme plugin,
// large_fonts_through_qt6ct).
#include "form1_fixture.h"
#include "ui/window/form_layout.h"
#include "drawn_text.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>

using namespace tempconv;
using tempconv::testing::DrawnText;
using tempconv::testing::PressKeys;
using tempconv::testing::TextDrawnBy;

class Form1FontsTest : public Form1Fixture {
    Q_OBJECT

private:
    // The entry and the result lines show the text font, whatever font the
    // desktop sets for the rest.
    void checkTextFont()
    {
        for (QWidget *widget : {static_cast<QWidget *>(entry()), static_cast<QWidget *>(line(1)),
                                static_cast<QWidget *>(line(2))}) {
            const QFontInfo font(widget->font());
            QVERIFY2(font.family() == "Calisto MT" || font.family() == "Linux Libertine O", qPrintable(font.family()));
            QVERIFY(font.bold());
            QVERIFY(font.italic());
            QCOMPARE(font.pixelSize(), 27);
            QVERIFY(QFontMetrics(widget->font()).inFont(QChar(0x00B0)));
        }
    }

    // The bar items, "T0" for the title of the list and "T7" for Clear, that
    // show on the bar, rather than behind its "»" button.
    QStringList barItemsInView()
    {
        QMenuBar *bar = m_form->menuBar();
        QStringList inView;
        for (QAction *item : bar->actions())
            if (!bar->actionGeometry(item).isEmpty() && bar->rect().contains(bar->actionGeometry(item)))
                inView << (item->menu() ? item->menu()->objectName() : item->objectName());
        return inView;
    }

    // What was painted wholly inside `rect`: the runs of text that start and
    // end there, joined, with blanks at either end left off.
    static QString textPaintedWithin(const QList<DrawnText> &painted, const QRect &rect)
    {
        QString text;
        for (const DrawnText &run : painted) {
            const qreal end = run.baselineStart.x() + QFontMetricsF(run.font).horizontalAdvance(run.text);
            if (rect.contains(run.baselineStart.toPoint()) && end <= rect.x() + rect.width())
                text += run.text;
        }
        return text.trimmed();
    }

private slots:
    void textFont() { checkTextFont(); }

    // Large desktop fonts, as low-vision users set them, before the window
    // opens or while it is open: the menus follow the desktop's font, while
    // the entry and the result lines keep the text font. Both bar items stay
    // whole on the bar, the highlight shows where the keyboard is, every list
    // item shows its caption whole, and the client area keeps its size.
    void largeDesktopFonts_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("openedAt"); // the desktop's font size as the window opened
        for (int points : {9, 12, 14, 18, 22, 28})
            QTest::addRow("%d pt", points) << points << points;
        QTest::addRow("28 pt while open") << 28 << 9;
        QTest::addRow("9 pt while open, after 28") << 9 << 28;
    }
    void largeDesktopFonts()
    {
        QFETCH(int, points);
        QFETCH(int, openedAt);
        const auto setDesktopFont = [this](int size) {
            QFont font = m_desktopFont;
            font.setPointSize(size);
            QApplication::setFont(font);
        };
        m_form.reset();
        setDesktopFont(openedAt);
        openWindow();
        if (QTest::currentTestFailed())
            return;
        setDesktopFont(points);
        // The application passes its new font on to its widgets through
        // their event queues.
        QMenuBar *bar = m_form->menuBar();
        QTRY_COMPARE(bar->font().pointSize(), points);
        QTRY_COMPARE(control<QMenu>("T0")->font().pointSize(), points);
        checkTextFont();
        if (QTest::currentTestFailed())
            return;

        // The window widens only as much as the bar needs, if at all.
        QTRY_COMPARE(m_form->width(), std::max(layout::ClientArea.width(), bar->sizeHint().width()));
        QCOMPARE(barItemsInView(), QStringList({"T0", "T7"}));
        const QList<DrawnText> onTheBar = TextDrawnBy(*bar);
        for (QAction *item : bar->actions())
            QCOMPARE(textPaintedWithin(onTheBar, bar->actionGeometry(item)), item->text());
        QCOMPARE(clientArea()->size(), layout::ClientArea);
        QCOMPARE(clientArea()->y(), bar->height());
        QVERIFY(m_form->rect().contains(clientArea()->geometry()));
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
        // Beside the client area the window shows its colour too.
        if (m_form->width() > layout::ClientArea.width())
            QCOMPARE(m_form->grab().toImage().pixelColor(m_form->width() - 2, bar->height() + 2),
                     layout::WindowBackground);

        // Alt and F10 put the keyboard on the first item, Right on Clear;
        // what is highlighted is what Return runs. (Windows draws the
        // highlight in its own theme's colours, which are not judged.)
        const auto keyboardShows = [&](const QString &keys, const QString &barItem) {
            PressKeys(*m_form, keys);
            QCOMPARE(barItemOfTheKeyboard(), barItem);
            if (QGuiApplication::platformName() != "windows")
                QTRY_COMPARE(highlightedBarItems(), barItem.isEmpty() ? QStringList() : QStringList{barItem});
        };
        typeEntry("212");
        keyboardShows("Alt", "T0");
        keyboardShows("Alt", "");
        keyboardShows("F10", "T0");
        if (QTest::currentTestFailed())
            return;
        auto *list = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(list);
        const QList<DrawnText> inTheList = TextDrawnBy(*list);
        for (QAction *item : list->actions())
            QCOMPARE(textPaintedWithin(inTheList, list->actionGeometry(item)), item->text().trimmed());
        keyboardShows("Right", "T7");
        if (QTest::currentTestFailed())
            return;
        PressKeys(*m_form, "Return");
        QCOMPARE(entry()->text(), "");
    }
};

std::unique_ptr<QObject> NewForm1FontsTest()
{
    return std::make_unique<Form1FontsTest>();
}

#include "form1_fonts_test.moc"
