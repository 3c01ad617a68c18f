// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/window/window_selection.h"

#include "ui/window/result_label.h"

#include <QEvent>
#include <QLineEdit>

namespace tempconv {

WindowSelection::WindowSelection(QLineEdit &entry, const std::array<ResultLabel *, 2> &lines)
    : QObject(&entry), m_entry(entry), m_lines{lines[0], lines[1]}
{
    connect(&entry, &QLineEdit::selectionChanged, this, &WindowSelection::onEntrySelectionChanged);
    // Any move of the entry's cursor, whether by typing, arrow keys or a click, clears the lines'
    // selections.
    connect(&entry, &QLineEdit::cursorPositionChanged, this, &WindowSelection::clearLineSelections);
    entry.installEventFilter(this);
    for (ResultLabel *line : lines)
        connect(line, &ResultLabel::selectionMade, this, [this, line] { onLineSelectionMade(line); });
}

QString WindowSelection::textToCopyFromLines() const
{
    // The first line found with a selection wins; onLineSelectionMade keeps at most one line
    // selected.
    for (const ResultLabel *line : m_lines)
        if (line && line->hasSelectedText())
            return line->textToCopy();
    // With no line selected, this is the second line's bare number, or empty if that line is gone.
    return m_lines.back() ? m_lines.back()->number() : QString();
}

bool WindowSelection::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        clearLineSelections();
    // The base filter returns false, so the press still reaches the entry.
    return QObject::eventFilter(watched, event);
}

void WindowSelection::onEntrySelectionChanged()
{
    // An entry whose selection has just emptied leaves the lines alone.
    if (m_entry.hasSelectedText())
        clearLineSelections();
}

void WindowSelection::clearLineSelections()
{
    for (ResultLabel *line : m_lines)
        if (line)
            line->clearSelection();
}

void WindowSelection::onLineSelectionMade(ResultLabel *selected)
{
    // The emptied entry selection is ignored by onEntrySelectionChanged, so the line just selected
    // keeps its own selection.
    m_entry.deselect();
    for (ResultLabel *line : m_lines)
        if (line && line != selected)
            line->clearSelection();
}

} // namespace tempconv
