// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

#include <functional>

namespace tempconv {

// The entry: a standard single-line entry box that also
// - tells when Copy is asked for while nothing in it is selected, where a
//   plain entry would do nothing, so that the window can copy its result
//   instead;
// - opens its context menu on Shift+F10, the desktops' key for it, as on the
//   Menu key;
// - keeps large edits out of the undo history. Qt's entry keeps 16 bytes of
//   history for every character inserted or removed and never gives that
//   memory back while the entry lives, so that a megabyte pasted and deleted
//   again and again would hold 32 MB more each time. An edit of more than
//   LargestUndoableEdit characters (a paste, a cut, a drop, a selection
//   deleted or typed over) is made as a new text instead, which empties the history:
//   such an edit cannot be undone, and no memory stays behind it.
class EntryBox : public QLineEdit {
    Q_OBJECT

public:
    static constexpr qsizetype LargestUndoableEdit = 4096;

    explicit EntryBox(QWidget *parent = nullptr);

signals:
    void copyWithoutSelectionRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void openContextMenuFromKeyboard(Qt::KeyboardModifiers modifiers);
    // The key's edit, if it is a large one: done, and true returned.
    bool takeLargeEdit(const QKeyEvent &event);
    // Replaces the selection, or inserts at the cursor with nothing selected,
    // where that edit is too large to undo; returns false, having done
    // nothing, where Qt's own edit is to be made.
    bool replaceSelectionIfLarge(const QString &replacement);
    bool cutIfLarge();
    // Makes an item of Qt's context menu run `edit` instead of Qt's own.
    void rewire(QAction &item, const std::function<void()> &edit);
};

} // namespace tempconv
