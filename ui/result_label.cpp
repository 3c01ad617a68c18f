// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/result_label.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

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
}

// The geometry is fixed for the whole run, so eliding once per caption is enough.
void ResultLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    const QString shown = fontMetrics().elidedText(caption, Qt::ElideRight, contentsRect().width());
    setText(shown);
    setToolTip(caption);
    setAccessibleName(caption);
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

// The usual Copy and Select All of a selectable label, with Copy working on
// the whole caption behind an elided line. Copy is offered whenever the line
// has a caption: with nothing selected it copies the whole line.
void ResultLabel::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *copy = menu.addAction(QIcon::fromTheme("edit-copy"), tr("&Copy"), this,
                                   [this] { QGuiApplication::clipboard()->setText(textToCopy()); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!m_caption.isEmpty());
    QAction *selectAll = menu.addAction(QIcon::fromTheme("edit-select-all"), tr("Select All"), this,
                                        [this] {
                                            setSelection(0, int(text().size()));
                                            tellOfSelection();
                                        });
    selectAll->setShortcut(QKeySequence::SelectAll);
    selectAll->setEnabled(!m_caption.isEmpty());
    menu.exec(event->globalPos());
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
