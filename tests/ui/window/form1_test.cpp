// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/window/form1.h"
#include "ui/window/form_layout.h"
#include "ui/program/program_exit.h"
#include "ui/program/program_identity.h"
#include "ui/window/result_label.h"
#include "contrast.h"
#include "drawn_text.h"
#include "window_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>

using namespace tempconv;
using tempconv::testing::AccessibilityStateOfKeys;
using tempconv::testing::ChooseMenuItem;
using tempconv::testing::ContrastRatio;
using tempconv::testing::DismissReportDuring;
using tempconv::testing::DrawnText;
using tempconv::testing::MovePointer;
using tempconv::testing::PressKeys;
using tempconv::testing::TextDrawnBy;
using tempconv::testing::WaitForWindowActive;

namespace {

const QString Degrees = QStringLiteral(" \u00B0");
// Stands for the second result line's number in tables of copied text.
const QString Line2Number = QStringLiteral("<line 2's number>");

QStringList PictureNames()
{
    return {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"};
}

} // namespace

class Form1Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> m_form;
    std::unique_ptr<tempconv::testing::UnexpectedReportGuard> m_guard;
    QFont m_desktopFont; // the application's font as the desktop set it

    void openWindow()
    {
        m_form = std::make_unique<Form1>();
        m_form->show();
        QVERIFY(WaitForWindowActive(*m_form));
    }

    template <typename T> T *control(const QString &name)
    {
        auto *found = m_form->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QLineEdit *entry() { return control<QLineEdit>("Text1"); }
    ResultLabel *line(int number) { return control<ResultLabel>(QStringLiteral("Label%1").arg(number)); }
    QWidget *clientArea() { return m_form->centralWidget(); }

    // The picture a user sees in the square: the frontmost visible slot.
    QString pictureSeen()
    {
        QWidget *top = clientArea()->childAt(layout::PictureRect.center());
        return top ? top->objectName() : QString();
    }
    QStringList visiblePictures()
    {
        QStringList visible;
        for (const QString &name : PictureNames())
            if (control<QLabel>(name)->isVisibleTo(m_form.get()))
                visible << name;
        return visible;
    }
    // The typed keys may be held for a screen reader and come a moment later.
    void typeEntry(const QString &text)
    {
        entry()->clear();
        QTest::keyClicks(entry(), text);
        QTRY_COMPARE(entry()->text(), text);
    }

    // The item of the menu bar that the keyboard or the mouse is on, if any:
    // "T0" for the title of the list, "T7" for Clear.
    QString barItemOfTheKeyboard()
    {
        const QAction *current = m_form->menuBar()->activeAction();
        if (!current)
            return {};
        return current->menu() ? current->menu()->objectName() : current->objectName();
    }

    // The item highlighted in the open drop-down list, empty if none is open.
    QString highlightedItem()
    {
        auto *open = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return open && open->activeAction() ? open->activeAction()->objectName() : QString();
    }

    // The tooltip on screen, if one is.
    QWidget *shownToolTip()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == "qtooltip_label" && window->isVisible())
                return window;
        return nullptr;
    }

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

    // A part of the window as it reaches the screen; where no client may
    // read the screen (Wayland), as the part paints itself.
    QImage pixelsOf(QWidget &part)
    {
        const QImage window = m_form->screen()->grabWindow(m_form->winId()).toImage();
        return window.isNull() ? part.grab().toImage()
                               : window.copy(QRect(part.mapTo(m_form.get(), QPoint()), part.size()));
    }
    QImage menuBarPixels() { return pixelsOf(*m_form->menuBar()); }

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

    // The bar items that stand out from the bar by a contrast of at least
    // 3:1, each by the colour that fills most of it. The bar's own colour is
    // taken in its margin before the first item: the window may be just as
    // wide as the items, with no margin after the last.
    QStringList highlightedBarItems()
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

private slots:
    void initTestCase()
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

    void init()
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

    void cleanup()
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

    // A missing JPEG or ICO image plugin shows up here as a null image.
    void resourcesLoad_data()
    {
        QTest::addColumn<QString>("path");
        for (int slot = 1; slot <= 6; ++slot)
            QTest::addRow("slot%d", slot) << QStringLiteral(":/pictures/slot%1.jpg").arg(slot);
        QTest::addRow("icon png") << ":/icon/icon-32.png";
        QTest::addRow("icon ico") << ":/icon/icon.ico";
    }
    void resourcesLoad()
    {
        QFETCH(QString, path);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        if (path.contains("icon"))
            QCOMPARE(image.size(), QSize(32, 32));
    }

    void windowFrame()
    {
        QCOMPARE(m_form->objectName(), "Form1");
        QCOMPARE(m_form->windowTitle(), "Zorvin's Temp Conversion for Orvelle");
        QVERIFY(!m_form->windowIcon().isNull());
        QCOMPARE(clientArea()->size(), layout::ClientArea);
        QCOMPARE(clientArea()->y(), m_form->menuBar()->height());
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
        QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(m_form->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(QApplication::applicationVersion(), "1.00");
        QCOMPARE(QGuiApplication::desktopFileName(), "org.zorvin.TempConversion");
    }

    void controlGeometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("Text1") << "Text1" << QRect(64, 16, 145, 40);
        QTest::newRow("Label1") << "Label1" << QRect(16, 96, 267, 32);
        QTest::newRow("Label2") << "Label2" << QRect(16, 144, 267, 32);
        for (const QString &name : PictureNames())
            QTest::newRow(qPrintable(name)) << name << QRect(48, 184, 200, 200);
    }
    void controlGeometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QWidget *widget = control<QWidget>(name);
        QCOMPARE(widget->parentWidget(), clientArea());
        QCOMPARE(widget->geometry(), rect);
    }

    void stackingOrderBackToFront()
    {
        QStringList order;
        for (QWidget *child : clientArea()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            order << child->objectName();
        QCOMPARE(order, QStringList({"Label1", "Label2", "Image1", "Image2", "Image3", "Image4", "Image5", "Image6",
                                     "Text1"}));
    }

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

    void initialState()
    {
        QCOMPARE(entry()->text(), "");
        QCOMPARE(line(1)->text(), "");
        QCOMPARE(line(2)->text(), "");
        QCOMPARE(visiblePictures(), PictureNames());
        QCOMPARE(pictureSeen(), "Image6");
        QCOMPARE(QApplication::focusWidget(), entry());
        for (QWidget *child : clientArea()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QCOMPARE(child->focusPolicy() == Qt::NoFocus, child != entry());
        QCOMPARE(entry()->maxLength(), std::numeric_limits<int>::max());
    }

    void textFont() { checkTextFont(); }

    // The window colour fills the client area, while each result line keeps
    // the standard background of a label.
    void colours()
    {
        const QImage client = clientArea()->grab().toImage();
        QCOMPARE(client.pixelColor(2, 2), layout::WindowBackground);
        QCOMPARE(client.pixelColor(layout::Line1Rect.right() - 1, layout::Line1Rect.center().y()),
                 line(1)->palette().color(QPalette::Window));
        QVERIFY(line(1)->palette().color(QPalette::Window) != layout::WindowBackground);
    }

    void conversionThroughMenu_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<QString>("picture");
        QTest::newRow("T1 boiling") << "212" << "T1" << "Fahrenheit=212" << "Celsius=100" << "Image1";
        QTest::newRow("T2 boiling") << "100" << "T2" << "Celsius=100" << "Fahrenheit=212" << "Image2";
        QTest::newRow("T3 freezing") << "273.15" << "T3" << "Kelvin=273" << "Celsius=0" << "Image3";
        QTest::newRow("T4 body") << "37" << "T4" << "Celsius=37" << "Kelvin=310" << "Image4";
        QTest::newRow("T5 mild") << "283.15" << "T5" << "Kelvin=283" << "Fahrenheit=50" << "Image5";
        QTest::newRow("T6 kevin") << "212" << "T6" << "Fahrenheit=212" << "Kevin=373" << "Image6";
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
        QTest::mouseClick(m_form->menuBar(), Qt::LeftButton, {},
                          m_form->menuBar()->actionGeometry(conversions->menuAction()).center());
        QTRY_VERIFY(conversions->isVisible());
        QTest::keyClick(conversions, Qt::Key_Escape);
        QTRY_VERIFY(!conversions->isVisible());
        QCOMPARE(line(1)->text(), "");
        QCOMPARE(line(2)->text(), "");
        QCOMPARE(visiblePictures(), PictureNames());
        QCOMPARE(entry()->text(), "212");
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

    void longLineIsElidedNotCut()
    {
        typeEntry("1e300");
        ChooseMenuItem(*m_form, "T1");
        ResultLabel *first = line(1);
        QCOMPARE(first->size(), layout::Line1Rect.size());
        QVERIFY2(first->text().endsWith(QChar(0x2026)), qPrintable(first->text()));
        QCOMPARE(first->caption(), "Fahrenheit=1" + QString(300, '0') + Degrees);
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
        QHelpEvent request(QEvent::ToolTip, middle, first->mapToGlobal(middle));
        QApplication::sendEvent(first, &request);
        QLabel *tip = nullptr;
        QTRY_VERIFY((tip = qobject_cast<QLabel *>(shownToolTip())));
        const QRect screen = first->screen()->geometry();
        QVERIFY2(tip->width() <= screen.width(), qPrintable(QString::number(tip->width())));
        // Where a window system tells a client where its popups are.
        if (QGuiApplication::platformName() != "wayland")
            QVERIFY(screen.contains(tip->geometry()));
        const QStringList lines = tip->text().split('\n');
        QVERIFY2(lines.size() > 1, qPrintable(tip->text()));
        for (const QString &shown : lines)
            QVERIFY2(QFontMetrics(tip->font()).horizontalAdvance(shown) <= screen.width(), qPrintable(shown));
        QVERIFY2(lines.last().endsWith(QStringLiteral("0\u00A0\u00B0")), qPrintable(lines.last()));
        QString whole = lines.join(QString());
        whole.replace(QChar(0x00A0), ' ');
        QCOMPARE(whole, first->caption());
        QToolTip::hideText();
    }

    void accessibility()
    {
        QAccessibleInterface *entryInterface = QAccessible::queryAccessibleInterface(entry());
        QCOMPARE(entryInterface->role(), QAccessible::EditableText);
        QVERIFY(entryInterface->state().editable);

        typeEntry("212");
        ChooseMenuItem(*m_form, "T6");
        QAccessibleInterface *lineInterface = QAccessible::queryAccessibleInterface(line(2));
        QCOMPARE(lineInterface->role(), QAccessible::StaticText);
        QCOMPARE(lineInterface->text(QAccessible::Name), "Kevin=373" + Degrees);

        for (const QString &name : PictureNames()) {
            QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(control<QLabel>(name));
            QCOMPARE(picture->role(), QAccessible::Graphic);
            QVERIFY(!picture->text(QAccessible::Name).isEmpty());
            QCOMPARE(picture->state().invisible, name != "Image6");
        }

        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(control<QMenu>("T0"));
        QCOMPARE(list->childCount(), 6);
        QCOMPARE(list->child(0)->role(), QAccessible::MenuItem);
        QCOMPARE(list->child(0)->text(QAccessible::Name), "Fahrenheit to Celsius ");
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(m_form->menuBar());
        QCOMPARE(bar->childCount(), 2);
        QCOMPARE(bar->child(1)->text(QAccessible::Name), "Clear");
    }
};

// QTEST_MAIN, but for the end of the process on Wayland.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    Form1Test test;
    return ProgramExitStatus(QTest::qExec(&test, argc, argv));
}

#include "form1_test.moc"
