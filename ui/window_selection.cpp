// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/window_selection.h"

#include "ui/result_label.h"

#include <QLineEdit>

namespace tempconv {

WindowSelection::WindowSelection(QLineEdit &entry, const std::array<ResultLabel *, 2> &lines)
    : QObject(&entry), m_entry(entry), m_lines(lines)
{
    // Only a new selection in the entry clears the lines; a click or a cursor move leaves them.
    connect(&entry, &QLineEdit::selectionChanged, this, &WindowSelection::onEntrySelectionChanged);
    for (ResultLabel *line : lines)
        connect(line, &ResultLabel::selectionMade, this, [this, line] { onLineSelectionMade(line); });
}

QString WindowSelection::textToCopyFromLines() const
{
    for (const ResultLabel *line : m_lines)
        if (line->hasSelectedText())
            return line->textToCopy();
    // With nothing selected, this is the second line's whole caption, with the scale name and
    // degree sign.
    return m_lines.back()->caption();
}

void WindowSelection::onEntrySelectionChanged()
{
    // An emptied selection returns early, so the deselect in onLineSelectionMade keeps the line's
    // new selection.
    if (!m_entry.hasSelectedText())
        return;
    for (ResultLabel *line : m_lines)
        line->clearSelection();
}

void WindowSelection::onLineSelectionMade(ResultLabel *selected)
{
    m_entry.deselect();
    for (ResultLabel *line : m_lines)
        if (line != selected)
            line->clearSelection();
}

} // namespace tempconv
