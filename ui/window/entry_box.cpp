// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/window/entry_box.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include <functional>
#include <limits>

namespace tempconv {
namespace {

// The items of an editable entry's context menu as Qt 6.4 builds them, up to
// Select All; where the desktop writes right to left, a separator and a
// submenu of control characters follow.
enum QtItem : qsizetype {
    UndoItem,
    RedoItem,
    EditSeparator,
    CutItem,
    CopyItem,
    PasteItem,
    DeleteItem,
    SelectionSeparator,
    SelectAllItem,
};

bool InQtOrderOfAnEditableEntry(const QList<QAction *> &items)
{
    if (items.size() <= SelectAllItem)
        return false;
    for (qsizetype index = UndoItem; index <= SelectAllItem; ++index) {
        const bool separator = index == EditSeparator || index == SelectionSeparator;
        if (items[index]->isSeparator() != separator || items[index]->menu())
            return false;
    }
    return true;
}

} // namespace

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
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        openContextMenuFromKeyboard(event->modifiers());
        event->accept();
        return;
    }
    if (!isReadOnly() && takeLargeEdit(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Where the Menu key opens it: at the text cursor.
void EntryBox::openContextMenuFromKeyboard(Qt::KeyboardModifiers modifiers)
{
    const QPoint at = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, mapToGlobal(at), modifiers);
    QCoreApplication::sendEvent(this, &request);
}

// The keys of the entry that insert or remove more than a character or two:
// Paste and Cut, and any deleting or typing over a selection.
bool EntryBox::takeLargeEdit(const QKeyEvent &event)
{
    if (event.matches(QKeySequence::Paste))
        return replaceSelectionIfLarge(QGuiApplication::clipboard()->text());
    if (event.matches(QKeySequence::Cut))
        return cutIfLarge();
    if (!hasSelectedText())
        return false;
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete)
        return replaceSelectionIfLarge({});
    const QString typed = event.text();
    const bool types = !typed.isEmpty() && typed.front().isPrint() && !(event.modifiers() & Qt::ControlModifier);
    return types && replaceSelectionIfLarge(typed);
}

bool EntryBox::replaceSelectionIfLarge(const QString &replacement)
{
    const qsizetype removed = selectedText().size();
    if (removed + replacement.size() <= LargestUndoableEdit)
        return false;
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    // A new string of its own size: one edited in place would keep the
    // capacity of the text it replaced.
    const QString before = text();
    setText(before.left(start) + replacement + before.mid(start + removed));
    setCursorPosition(start + int(replacement.size()));
    return true;
}

bool EntryBox::cutIfLarge()
{
    if (selectedText().size() <= LargestUndoableEdit)
        return false;
    QGuiApplication::clipboard()->setText(selectedText());
    return replaceSelectionIfLarge({});
}

// Qt's own menu, with its Cut, Paste and Delete made as the keys make them.
// Qt 6.4 names none of its items, and their labels are in the user's
// language; it builds the menu of an editable entry in a fixed order, which
// is how the three are found here. A menu in any other order (as a read-only
// entry's, or another Qt's) stays as Qt makes it. Each of the three is
// unwired from all it was wired to: Qt's own edit (a slot of the entry, or
// for Delete one of the entry's private text control) and the menu's
// notice of a chosen item, QMenu::triggered(), which nothing here hears.
void EntryBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QList<QAction *> items = menu->actions();
    if (InQtOrderOfAnEditableEntry(items)) {
        rewire(*items[CutItem], [this] {
            if (!cutIfLarge())
                cut();
        });
        rewire(*items[PasteItem], [this] {
            if (!replaceSelectionIfLarge(QGuiApplication::clipboard()->text()))
                paste();
        });
        rewire(*items[DeleteItem], [this] {
            if (!replaceSelectionIfLarge({}))
                del();
        });
    }
    menu->popup(event->globalPos());
}

void EntryBox::rewire(QAction &item, const std::function<void()> &edit)
{
    disconnect(&item, &QAction::triggered, nullptr, nullptr);
    connect(&item, &QAction::triggered, this, edit);
}

// Text dragged in from elsewhere goes in where it is dropped. A drag within
// the entry moves its own text, which adds nothing to it, and is Qt's.
void EntryBox::dropEvent(QDropEvent *event)
{
    const QString dropped = event->mimeData()->text();
    if (event->source() != this && !isReadOnly() && dropped.size() > LargestUndoableEdit) {
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        replaceSelectionIfLarge(dropped);
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}

// A middle click pastes the text selected anywhere on the desktop, where the
// window system has such a selection (X11), at the cursor.
void EntryBox::mouseReleaseEvent(QMouseEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && !isReadOnly() && clipboard->supportsSelection()) {
        const QString selected = clipboard->text(QClipboard::Selection);
        if (selected.size() > LargestUndoableEdit) {
            deselect();
            replaceSelectionIfLarge(selected);
            event->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace tempconv
