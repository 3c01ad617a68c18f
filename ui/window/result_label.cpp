// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/window/result_label.h"

#include "core/result_line.h"
#include "ui/window/tooltip_text.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace tempconv {

ResultLabel::ResultLabel(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A standard label background under the text, whatever colour the window has.
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Selecting by mouse would give the label click focus; the entry is the
    // only control that takes the focus, so that typing always goes there.
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    showSelectionInActiveColours();
}

// Qt draws the selection of a control without the focus in the palette's
// inactive colours, and the lines never have the focus. Some styles make the
// inactive highlight the window's own colour (Windows' does): a selection
// would then be there, and copied, yet unseen. The lines draw it in the
// active colours, which every style makes stand out, also after a change of
// palette or style.
void ResultLabel::showSelectionInActiveColours()
{
    QPalette colours = palette();
    bool changed = false;
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        const QBrush active = colours.brush(QPalette::Active, role);
        if (colours.brush(QPalette::Inactive, role) != active) {
            colours.setBrush(QPalette::Inactive, role, active);
            changed = true;
        }
    }
    if (changed)
        setPalette(colours);
}

// Qt shows a tooltip of plain text on one line, and only when that is wider
// than the screen wraps it at its blanks: the caption of a long number would
// run off the screen with its "°" on a line of its own. The tooltip shows the
// caption wrapped to half the screen's width, a comfortable reading width.
bool ResultLabel::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip || toolTip().isEmpty())
        return QLabel::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QScreen *shownOn = QGuiApplication::screenAt(help->globalPos());
    const int width = (shownOn ? shownOn : screen())->availableGeometry().width() / 2;
    QToolTip::showText(help->globalPos(), WrappedToolTipText(toolTip(), QFontMetrics(QToolTip::font()), width), this,
                       QRect(), toolTipDuration());
    return true;
}

void ResultLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        showSelectionInActiveColours();
}

void ResultLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    highlightInkPastTheEnd();
}

// Qt's highlight ends where the last selected character's advance ends. In
// the lines' italic font the closing "°" is drawn mostly beyond its advance,
// so that a selection of "=451 °" would show "=451" highlighted and the "°"
// outside, while Copy takes the "°" too. Where the selection reaches the end
// of the line, the highlight is carried on over the last character's ink.
void ResultLabel::highlightInkPastTheEnd()
{
    const QString shown = text();
    if (!hasSelectedText() || selectionStart() + selectedText().size() != shown.size())
        return;
    const QFontMetricsF metrics(font());
    const qreal overhang = -metrics.rightBearing(shown.back());
    // The label lays its text out in a document of its own, which holds the
    // one line of the caption.
    const auto *document = findChild<QTextDocument *>();
    if (overhang <= 0 || !document || !document->firstBlock().layout() ||
        document->firstBlock().layout()->lineCount() != 1)
        return;
    const QTextBlock block = document->firstBlock();
    const QTextLine line = block.layout()->lineAt(0);
    // Where the label places the document: at the left of its contents,
    // centred in their height.
    const QRectF contents = contentsRect();
    const qreal documentTop =
        contents.top() + std::max((contents.height() - document->documentLayout()->documentSize().height()) / 2, 0.0);
    const QPointF documentAt(contents.left(), documentTop);
    const QPointF lineAt = documentAt + block.layout()->position();
    const QRectF ink(lineAt.x() + line.cursorToX(int(shown.size())), lineAt.y() + line.y(), std::ceil(overhang) + 2,
                     line.height());

    QPainter painter(this);
    painter.setClipRect(ink);
    painter.fillRect(ink, palette().brush(QPalette::Inactive, QPalette::Highlight));
    painter.setPen(palette().color(QPalette::Inactive, QPalette::HighlightedText));
    block.layout()->draw(&painter, documentAt);
}

// The geometry is fixed for the whole run, so eliding once per caption is enough.
void ResultLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    const QString shown = fontMetrics().elidedText(caption, Qt::ElideRight, contentsRect().width());
    setText(shown);
    setToolTip(caption);
    setAccessibleName(caption);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt gives a label its tooltip as its accessible description but tells
    // no change of a tooltip. Orca 48 keeps the description it has read and
    // reviews a label without a name by it: after Clear, its review of the
    // window would read the emptied line as the caption before. Qt 6.4's
    // bridge would send the change with the object's path in place of the
    // text, and Orca 43 reviews the lines rightly without it.
    QAccessibleEvent describedAnew(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&describedAnew);
#endif
}

QString ResultLabel::textToCopy() const
{
    if (!hasSelectedText())
        return m_caption;
    // An elided line shows a prefix of the caption and then "…".
    const qsizetype shownPrefix = text() == m_caption ? m_caption.size() : text().size() - 1;
    const qsizetype start = selectionStart();
    const qsizetype end = start + selectedText().size();
    return end > shownPrefix ? m_caption.mid(start) : m_caption.mid(start, end - start);
}

QString ResultLabel::number() const
{
    const QString afterNumber = QString::fromUtf16(ResultFormat.substr(1).data(), qsizetype(ResultFormat.size() - 1));
    const qsizetype start = m_caption.indexOf('=') + 1;
    if (start == 0 || !m_caption.endsWith(afterNumber))
        return {};
    return m_caption.mid(start, m_caption.size() - afterNumber.size() - start);
}

// The usual Copy and Select All of a selectable label, with Copy working on
// the whole caption behind an elided line. Copy is offered whenever the line
// has a caption: with nothing selected it copies the whole line. The menu is
// shown and the event handled at once, as the entry's own menu is, with no
// loop of its own inside the handler under which the line or its window
// could go away; the menu deletes itself once closed.
void ResultLabel::contextMenuEvent(QContextMenuEvent *event)
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copy = menu->addAction(QIcon::fromTheme("edit-copy"), tr("&Copy"), this,
                                    [this] { QGuiApplication::clipboard()->setText(textToCopy()); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!m_caption.isEmpty());
    QAction *selectAll = menu->addAction(QIcon::fromTheme("edit-select-all"), tr("Select All"), this,
                                         [this] {
                                             setSelection(0, int(text().size()));
                                             tellOfSelection();
                                         });
    selectAll->setShortcut(QKeySequence::SelectAll);
    selectAll->setEnabled(!m_caption.isEmpty());
    menu->popup(event->globalPos());
}

// A drag tells of its selection as it grows, so that the window's other
// selections give way at once.
void ResultLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    tellOfSelection();
}

void ResultLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    tellOfSelection();
}

void ResultLabel::tellOfSelection()
{
    if (hasSelectedText())
        emit selectionMade();
}

} // namespace tempconv
