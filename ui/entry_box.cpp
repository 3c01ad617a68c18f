// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/entry_box.h"

#include <QKeyEvent>

#include <limits>

namespace tempconv {

EntryBox::EntryBox(QWidget *parent) : QLineEdit(parent)
{
    // No length limit of its own: whatever is typed or pasted is read.
    setMaxLength(std::numeric_limits<int>::max());
}

void EntryBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy) && !hasSelectedText()) {
        emit copyWithoutSelectionRequested();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace tempconv
