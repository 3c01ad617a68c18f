// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class QLineEdit;

namespace tempconv {

class ResultLabel;

// One selection in the window at a time, as on the screen: a new selection in
// the entry or in a result line clears the others, so that what shows
// highlighted is what Copy takes. Working in the entry (a click into it, its
// cursor moved, its text edited) also clears a selection in a result line:
// the user has moved on from it, and Ctrl+C then copies the result again.
class WindowSelection : public QObject {
    Q_OBJECT

public:
    // Lives as long as the entry, whose child it becomes. The lines may go
    // before the entry does (the window deletes its controls in the order it
    // made them, the lines first); the entry's signals then reach only the
    // lines still there.
    WindowSelection(QLineEdit &entry, const std::array<ResultLabel *, 2> &lines);

    // What Ctrl+C in the entry copies when nothing in the entry is selected:
    // the selection in a result line, or else the converted value, the second
    // line's number, as a number that pastes as one and reads back the same
    // (empty before any result).
    QString textToCopyFromLines() const;

protected:
    // A click into the entry.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onEntrySelectionChanged();
    void clearLineSelections();
    void onLineSelectionMade(ResultLabel *line);

    QLineEdit &m_entry;
    std::array<QPointer<ResultLabel>, 2> m_lines;
};

} // namespace tempconv
