// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace tempconv {

// What screen readers see of the entry: what Qt's own interface for a line
// edit tells, except for its text attributes. For every offset Qt answers with
// an empty run, from the offset to the same offset; a screen reader that
// splits the text into runs (Orca, to choose a voice per language) then ends
// the last run one character early and reads "212" as "21". The entry has no
// attributes, so here they come as one run over the whole text.
//
// Qt's interface for a line edit is not public, and the only way to reach it,
// asking Qt for the entry's interface, would put it in Qt's cache beside this
// one, two interfaces for one object; so this one answers everything itself,
// from the line edit's public functions, as Qt's does.
class EntryAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    // Makes the program's entry answer through this interface.
    static void install();

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // The entry's description, which tells what the last command did on Qt
    // 6.4 (result_announcement.h). Held apart from the widget's own
    // description, whose setter always tells Qt's accessibility bridge of the
    // change: here the caller tells of the change itself, only where it is to
    // be heard.
    static void setDescription(QWidget &entry, const QString &description);
#endif

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    explicit EntryAccessible(QLineEdit *lineEdit);
    static QAccessibleInterface *create(const QString &className, QObject *object);

    QLineEdit *lineEdit() const;
};

} // namespace tempconv
