// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/window/form1.h"

#include "ui/accessibility/atspi_events.h"
#include "ui/accessibility/entry_accessible.h"
#include "ui/window/entry_box.h"
#include "ui/window/form_layout.h"
#include "ui/menu_bar/list_space_key.h"
#include "ui/menu_bar/menu_bar_keys.h"
#include "ui/menu_bar/menu_bar_style.h"
#include "ui/menu_bar/menu_list_style.h"
#include "ui/window/picture_label.h"
#include "ui/accessibility/result_announcement.h"
#include "ui/window/result_label.h"
#include "ui/program/run_time_error_report.h"
#include "ui/window/text_font.h"
#include "ui/window/window_selection.h"

#include <QApplication>
#include <QClipboard>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>

#include <algorithm>

namespace tempconv {
namespace {

// The client area paints the window colour itself, so that the controls on it
// keep their standard palette instead of inheriting the dark one.
class ClientArea : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), layout::WindowBackground); }
};

struct PictureSlot {
    const char *resource;
    const char *description; // what a screen reader says of it
};

constexpr std::array<PictureSlot, PictureSlotCount> Pictures{{
    {":/pictures/slot1.jpg", "A thermometer"},
    {":/pictures/slot2.jpg", "A sunny summer day"},
    {":/pictures/slot3.jpg", "A snowy winter landscape"},
    {":/pictures/slot4.jpg", "A thunderstorm with rain"},
    {":/pictures/slot5.jpg", "A misty autumn morning"},
    {":/pictures/slot6.jpg", "A sunset over a lake"},
}};

} // namespace

Form1::Form1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName("Form1");
    setWindowTitle(layout::WindowCaption);
    // A fixed-size window: no maximize button, but the close command stays.
    // On Windows the frame offers no resizing either (a thin frame without
    // WS_THICKFRAME), as the size is fixed; elsewhere the hint is ignored.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto *clientArea = new ClientArea(this);
    clientArea->setFixedSize(layout::ClientArea);
    setCentralWidget(clientArea);
    buildControls(clientArea);
    buildMenus();
    // Fixed in size, but by the window itself rather than by its layout,
    // which would keep it as narrow as the client area.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    fitTheMenuBar();
    m_entry->setFocus();
}

bool Form1::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::LayoutRequest)
        fitTheMenuBar();
    return handled;
}

// At a large desktop font the two bar items no longer fit beside each other
// in the client area's width; Qt's bar would then move "Clear" into its "»"
// button, where the keyboard reaches it unseen, and from about 24 points on
// "Temp. Conversion" alone is wider than the client area. So the window
// widens just as much as the bar needs for both items in one row, and not at
// all at usual sizes. A second row of the bar, as other desktops' bars wrap,
// would keep neither item whole once one alone is wider than the window, and
// Qt's bar has one row only. The client area keeps its size and layout at
// the window's left, as on a form made wider, with the window colour beside
// it.
void Form1::fitTheMenuBar()
{
    const int width = std::max(layout::ClientArea.width(), menuBar()->sizeHint().width());
    setFixedSize(width, menuBar()->heightForWidth(width) + layout::ClientArea.height());
}

// The window colour also beside the client area, where the window is wider,
// so that the form reads as one.
void Form1::paintEvent(QPaintEvent *)
{
    const int barHeight = menuBar()->height();
    QPainter(this).fillRect(0, barHeight, width(), height() - barHeight, layout::WindowBackground);
}

// Created from the back to the front, so that sibling order is the stacking
// order: Label1, Label2, Image1 ... Image6, Text1 in front.
void Form1::buildControls(QWidget *clientArea)
{
    const QFont textFont = TextFont();
    const std::array<QRect, LineCount> lineRects{layout::Line1Rect, layout::Line2Rect};
    for (int line = 1; line <= LineCount; ++line) {
        auto *label = new ResultLabel(clientArea);
        label->setObjectName(QStringLiteral("Label%1").arg(line));
        label->setFont(textFont);
        label->setGeometry(lineRects[line - 1]);
        m_lines[line - 1] = label;
    }
    for (int slot = 1; slot <= PictureSlotCount; ++slot) {
        auto *picture = new PictureLabel(Pictures[slot - 1].resource, clientArea);
        picture->setObjectName(QStringLiteral("Image%1").arg(slot));
        picture->setGeometry(layout::PictureRect);
        picture->setAccessibleName(Pictures[slot - 1].description);
        m_pictures[slot - 1] = picture;
    }
    EntryAccessible::install();
    m_entry = new EntryBox(clientArea);
    m_entry->setObjectName("Text1");
    m_entry->setFont(textFont);
    m_entry->setGeometry(layout::EntryRect);
    m_entry->setAccessibleName("Temperature");
    m_announcement = new ResultAnnouncement(*m_entry, m_pictures);
    m_selection = new WindowSelection(*m_entry, m_lines);
    connect(m_entry, &EntryBox::copyWithoutSelectionRequested, this, &Form1::onCopyWithoutSelection);
}

void Form1::buildMenus()
{
    auto *barStyle = new MenuBarStyle(QApplication::style()->name());
    barStyle->setParent(menuBar());
    menuBar()->setStyle(barStyle);
    m_conversions = menuBar()->addMenu("Temp. Conversion");
    m_conversions->setObjectName("T0");
    auto *listStyle = new MenuListStyle(QApplication::style()->name());
    listStyle->setParent(m_conversions);
    m_conversions->setStyle(listStyle);
    for (const ConversionRow &row : ConversionTable) {
        QAction *action = m_conversions->addAction(QString::fromStdU16String(std::u16string(row.caption)));
        action->setObjectName(QString::fromLatin1(row.menuItem.data(), qsizetype(row.menuItem.size())));
        connect(action, &QAction::triggered, this, [this, &row] { onConversionTriggered(row); });
    }
    new ListSpaceKey(*m_conversions);
    QAction *clear = menuBar()->addAction("Clear");
    clear->setObjectName("T7");
    connect(clear, &QAction::triggered, this, &Form1::onClearTriggered);
    new MenuBarKeys(*this);
    HearAltOnceUnderScreenReader(*this);
}

void Form1::onConversionTriggered(const ConversionRow &row)
{
    runCommand([this, &row] {
        m_commands.RunConversion(row);
        m_announcement->announceResults(m_lines[0]->caption(), m_lines[1]->caption());
    });
}

void Form1::onClearTriggered()
{
    runCommand([this] {
        m_commands.RunClear();
        m_announcement->announceCleared();
    });
}

// Before the first result there is nothing to copy, and the clipboard keeps
// what it holds.
void Form1::onCopyWithoutSelection()
{
    const QString text = m_selection->textToCopyFromLines();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void Form1::runCommand(const std::function<void()> &command)
{
    try {
        command();
    } catch (...) {
        m_announcement->withdraw();
        reportRunTimeError(std::current_exception());
    }
}

void Form1::reportRunTimeError(std::exception_ptr error)
{
    setMenuItemsEnabled(false);
    const QPointer<QMessageBox> report = OpenRunTimeErrorReport(this, error);
    connect(report, &QMessageBox::finished, this, [this] { setMenuItemsEnabled(true); });
}

void Form1::setMenuItemsEnabled(bool enabled)
{
    for (QAction *item : menuBar()->actions() + m_conversions->actions())
        item->setEnabled(enabled);
}

std::u16string Form1::GetEntryText()
{
    return m_entry->text().toStdU16String();
}

void Form1::SetEntryText(std::u16string_view text)
{
    m_entry->setText(QString::fromUtf16(text.data(), qsizetype(text.size())));
}

void Form1::SetLineCaption(int line, std::u16string_view text)
{
    m_lines.at(std::size_t(line - 1))->setCaption(QString::fromUtf16(text.data(), qsizetype(text.size())));
}

void Form1::SetPictureVisible(int slot, bool visible)
{
    m_pictures.at(std::size_t(slot - 1))->setVisible(visible);
}

} // namespace tempconv
