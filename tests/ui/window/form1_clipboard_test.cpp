// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// Copying and selecting: Ctrl+C in the entry, selections in the result
// lines, their context menu, and which selection Ctrl+C copies.
#include "form1_fixture.h"
#include "contrast.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace tempconv;
using tempconv::testing::ContrastRatio;
using tempconv::testing::ChooseMenuItem;
using tempconv::testing::PressKeys;

namespace {

// Stands for the second result line's number in tables of copied text.
const QString Line2Number = QStringLiteral("<line 2's number>");

} // namespace

class Form1ClipboardTest : public Form1Fixture {
    Q_OBJECT

private:
    // The columns of a result line that show highlighted, first and last
    // ({-1, -1} if none): those that stand out from the line's background by
    // a contrast of 2:1 at least, just below the text, where the highlight
    // shows whole and no character is drawn. The selection's colour is the
    // system's own, not the program's: Wine's default blue stands out from
    // the lines' light grey by 2.8:1, while a selection drawn in a colour
    // like the background's, unseen, does by 1:1.
    std::pair<int, int> highlightedColumns(ResultLabel &line)
    {
        const QImage pixels = pixelsOf(line);
        const QFontMetrics metrics(line.font());
        const int belowText = std::max((line.height() - metrics.height()) / 2, 0) + metrics.ascent() +
                              metrics.descent() / 2;
        const QColor background = pixels.pixelColor(pixels.width() - 2, belowText);
        std::pair<int, int> columns{-1, -1};
        for (int x = 0; x < pixels.width(); ++x) {
            if (ContrastRatio(pixels.pixelColor(x, belowText), background) < 2.0)
                continue;
            if (columns.first < 0)
                columns.first = x;
            columns.second = x;
        }
        return columns;
    }

    // Drags the mouse across a result line, from one character to another,
    // or on past the end of the line if `end` is its length.
    void dragAcross(ResultLabel &line, int start, int end)
    {
        const QFontMetrics metrics(line.font());
        const int y = line.height() / 2;
        const auto xOf = [&](int position) { return metrics.horizontalAdvance(line.text().left(position)); };
        const int endX = end == line.text().size() ? line.width() - 2 : xOf(end);
        QTest::mousePress(&line, Qt::LeftButton, {}, QPoint(xOf(start), y));
        QTest::mouseMove(&line, QPoint(endX, y));
        QTest::mouseRelease(&line, Qt::LeftButton, {}, QPoint(endX, y));
    }

    // Opens a result line's context menu as a right click in its middle
    // does, waits until it shows and hands it to `choose`. Whatever happens,
    // the menu is closed again before this returns, so that a failed check
    // leaves nothing open behind it.
    void useLineMenu(ResultLabel &line, const std::function<void(QMenu &)> &choose)
    {
        const QPoint middle(line.width() / 2, line.height() / 2);
        QContextMenuEvent request(QContextMenuEvent::Mouse, middle, line.mapToGlobal(middle));
        QApplication::sendEvent(&line, &request);
        QPointer<QMenu> menu;
        const bool shown = QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return menu && menu->parentWidget() == &line && menu->isVisible();
        });
        const auto closeIt = qScopeGuard([&] {
            if (QWidget *open = QApplication::activePopupWidget())
                open->close();
        });
        QVERIFY2(shown, "the line's menu did not show");
        choose(*menu);
    }

private slots:
    // Ctrl+C in the entry copies its selection as always, and with nothing
    // selected the converted value as a number, all its digits, which pasted
    // back into the entry and converted back shows the same value; with no
    // result it leaves the clipboard.
    void copyFromTheEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("item"); // run before copying, if any
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("copied"); // or Line2Number for the second line's number
        QTest::addColumn<QString>("readBack"); // the item that converts the second line's scale, if a number
        const QString untouched = "held before";
        QTest::newRow("nothing selected") << "212" << "T1" << false << "100" << "T2";
        QTest::newRow("below zero") << "100" << "T3" << false << "-173" << "T2";
        QTest::newRow("a selection") << "212" << "T1" << true << "212" << "";
        QTest::newRow("an elided line, all digits") << "1e300" << "T1" << false << Line2Number << "T2";
        QTest::newRow("before any result") << "212" << "" << false << untouched << "";
        QTest::newRow("after Clear") << "212" << "T7" << false << untouched << "";
    }
    void copyFromTheEntry()
    {
        QFETCH(QString, typed);
        QFETCH(QString, item);
        QFETCH(bool, selectAll);
        QFETCH(QString, copied);
        QFETCH(QString, readBack);
        QGuiApplication::clipboard()->setText("held before");
        typeEntry(typed);
        if (!item.isEmpty())
            ChooseMenuItem(*m_form, item);
        if (selectAll) {
            typeEntry(typed);
            QTest::keyClick(entry(), Qt::Key_A, Qt::ControlModifier);
        }
        const QString converted = line(2)->caption();
        QTest::keyClick(entry(), Qt::Key_C, Qt::ControlModifier);
        const QString onTheClipboard = QGuiApplication::clipboard()->text();
        if (copied == Line2Number) {
            QVERIFY2(QRegularExpression("^-?[0-9]{200,}$").match(onTheClipboard).hasMatch(),
                     qPrintable(onTheClipboard));
            QCOMPARE(converted, converted.section('=', 0, 0) + '=' + onTheClipboard + Degrees);
        } else {
            QCOMPARE(onTheClipboard, copied);
        }
        QCOMPARE(QApplication::focusWidget(), entry());
        if (readBack.isEmpty())
            return;
        // Pasted into the entry, the number reads as the value it shows.
        typeEntry("");
        QTest::keyClick(entry(), Qt::Key_V, Qt::ControlModifier);
        ChooseMenuItem(*m_form, readBack);
        QCOMPARE(line(1)->caption(), converted);
    }

    // A result line selected with the mouse copies from its whole caption,
    // also where the line is elided on screen.
    void copyFromAResultLine()
    {
        typeEntry("1e300");
        ChooseMenuItem(*m_form, "T1");
        ResultLabel *first = line(1);
        const QString caption = first->caption();
        const QPoint middle(first->width() / 2, first->height() / 2);
        QTest::mousePress(first, Qt::LeftButton, {}, QPoint(2, middle.y()));
        QTest::mouseMove(first, QPoint(first->width() - 2, middle.y()));
        QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(first->width() - 2, middle.y()));
        QVERIFY(first->hasSelectedText());
        QCOMPARE(first->textToCopy(), caption);
        QCOMPARE(QApplication::focusWidget(), entry());

        first->setSelection(0, 10);
        QCOMPARE(first->textToCopy(), "Fahrenheit");
        first->setSelection(11, int(first->text().size()) - 11);
        QCOMPARE(first->textToCopy(), caption.mid(11));

        // Copy on the line's context menu, with the selection just made.
        QString offered;
        useLineMenu(*first, [&](QMenu &menu) {
            for (QAction *action : menu.actions())
                offered += action->text() + ";";
            menu.actions().constFirst()->trigger();
        });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(offered, "&Copy;Select All;");
        QCOMPARE(QGuiApplication::clipboard()->text(), caption.mid(11));
        QCOMPARE(m_form->focusWidget(), entry());
    }

    // The window deletes its controls in the order it made them, the result
    // lines before the entry. Whatever the entry does in between (its
    // selection or cursor changed, a click into it, Ctrl+C) reaches no line
    // that is gone.
    void linesGoneBeforeTheEntry()
    {
        typeEntry("212");
        ChooseMenuItem(*m_form, "T1");
        line(1)->setSelection(0, 4);
        delete line(1);
        delete line(2);
        QGuiApplication::clipboard()->setText("held before");
        QTest::mouseClick(entry(), Qt::LeftButton);
        entry()->selectAll();
        entry()->setCursorPosition(1);
        QTest::keyClick(entry(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), "held before");
        QCOMPARE(entry()->text(), "212");
    }

    // Ctrl+C copies what shows highlighted: the latest selection in the
    // window, made with the mouse in a result line or in the entry, for a new
    // selection clears the others.
    void copyTheLatestSelection_data()
    {
        QTest::addColumn<QString>("selections"); // in the order made
        QTest::addColumn<QString>("copiedFrom");
        QTest::newRow("line 1") << "Label1" << "Label1";
        QTest::newRow("line 2") << "Label2" << "Label2";
        QTest::newRow("line 1, then line 2") << "Label1 Label2" << "Label2";
        QTest::newRow("line 2, then line 1") << "Label2 Label1" << "Label1";
        QTest::newRow("line 1, then the entry") << "Label1 Text1" << "Text1";
        QTest::newRow("the entry, then line 1") << "Text1 Label1" << "Label1";
    }
    void copyTheLatestSelection()
    {
        QFETCH(QString, selections);
        QFETCH(QString, copiedFrom);
        typeEntry("212");
        ChooseMenuItem(*m_form, "T1");
        for (const QString &name : selections.split(' ')) {
            QWidget *widget = control<QWidget>(name);
            const int y = widget->height() / 2;
            QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(2, y));
            QTest::mouseMove(widget, QPoint(widget->width() / 2, y));
            QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, y));
        }
        QStringList selected;
        if (entry()->hasSelectedText())
            selected << "Text1";
        for (int number = 1; number <= 2; ++number)
            if (line(number)->hasSelectedText())
                selected << line(number)->objectName();
        QCOMPARE(selected, QStringList{copiedFrom});

        QTest::keyClick(entry(), Qt::Key_C, Qt::ControlModifier);
        const QString shown =
            copiedFrom == "Text1" ? entry()->selectedText() : control<QLabel>(copiedFrom)->selectedText();
        QVERIFY(!shown.isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), shown);
        QCOMPARE(QApplication::focusWidget(), entry());
    }

    // A selection in a result line shows, in every style, and covers
    // exactly what Ctrl+C copies, up to the ink of the closing "°" that the
    // italic font draws beyond its place. Once the user clicks into the
    // entry and moves on, the selection gives way and Ctrl+C copies the
    // result again.
    void aLineSelectionShowsWhatIsCopied_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("selected"); // by a drag, or "" for Select All on the line's menu
        QTest::addColumn<QString>("copied");
        // As Windows' style colours a selection without the focus: like the
        // window, unseen.
        QTest::addColumn<bool>("inactiveHighlightUnseen");
        QTest::newRow("dragged across the start") << "212" << 0 << "Fahren" << "Fahren" << false;
        QTest::newRow("dragged over the end") << "451" << 10 << "=451" + Degrees << "=451" + Degrees << false;
        QTest::newRow("Select All") << "212" << 0 << "" << "Fahrenheit=212" + Degrees << false;
        QTest::newRow("dragged, inactive highlight unseen") << "212" << 0 << "Fahren" << "Fahren" << true;
    }
    void aLineSelectionShowsWhatIsCopied()
    {
        QFETCH(QString, typed);
        QFETCH(int, start);
        QFETCH(QString, selected);
        QFETCH(QString, copied);
        QFETCH(bool, inactiveHighlightUnseen);
        struct PaletteKept {
            const QPalette palette = QApplication::palette();
            ~PaletteKept() { QApplication::setPalette(palette); }
        } paletteKept;
        if (inactiveHighlightUnseen) {
            QPalette unseen = QApplication::palette();
            unseen.setColor(QPalette::Inactive, QPalette::Highlight, line(1)->palette().color(QPalette::Window));
            unseen.setColor(QPalette::Inactive, QPalette::HighlightedText, unseen.color(QPalette::WindowText));
            QApplication::setPalette(unseen);
        }
        typeEntry(typed);
        PressKeys(*m_form, "F10 Return");
        ResultLabel *first = line(1);
        QTRY_COMPARE(highlightedColumns(*first), std::make_pair(-1, -1));
        if (selected.isEmpty()) {
            useLineMenu(*first, [](QMenu &menu) { menu.actions().constLast()->trigger(); });
            if (QTest::currentTestFailed())
                return;
        } else {
            dragAcross(*first, start, start + int(selected.size()));
        }
        QTest::keyClick(entry(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);

        // From the left of the first character copied to the right of the
        // last one: to where the next one starts, or at the end of the line
        // to the right of its ink.
        const QFontMetrics metrics(first->font());
        const int end = start + int(copied.size());
        const int left = metrics.horizontalAdvance(first->text().left(start));
        const int right = metrics.horizontalAdvance(first->text().left(end)) -
                          (end == first->text().size() ? metrics.rightBearing(copied.back()) : 0);
        QTRY_VERIFY(highlightedColumns(*first).first >= 0);
        const auto [firstColumn, lastColumn] = highlightedColumns(*first);
        QVERIFY2(firstColumn <= left + 1 && lastColumn >= right - 1,
                 qPrintable(QStringLiteral("columns %1 to %2 highlighted, %3 to %4 copied")
                                .arg(firstColumn)
                                .arg(lastColumn)
                                .arg(left)
                                .arg(right)));

        QTest::mouseClick(entry(), Qt::LeftButton);
        PressKeys(*m_form, "End");
        QTRY_COMPARE(highlightedColumns(*first), std::make_pair(-1, -1));
        QCOMPARE(highlightedColumns(*line(2)), std::make_pair(-1, -1));
        QTest::keyClick(entry(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), line(2)->number());
    }
};

std::unique_ptr<QObject> NewForm1ClipboardTest()
{
    return std::make_unique<Form1ClipboardTest>();
}

#include "form1_clipboard_test.moc"
