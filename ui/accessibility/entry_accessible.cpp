// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/accessibility/entry_accessible.h"

namespace tempconv {

void EntryAccessible::install()
{
    QAccessible::installFactory(&EntryAccessible::create);
}

// Asked first, before Qt's own factory. To build on Qt's interface, it asks
// Qt for it and declines to answer that inner question itself.
QAccessibleInterface *EntryAccessible::create(const QString &className, QObject *object)
{
    static bool askingQt = false;
    if (askingQt || className != QLatin1String("QLineEdit"))
        return nullptr;
    askingQt = true;
    QAccessibleInterface *standard = QAccessible::queryAccessibleInterface(object);
    askingQt = false;
    if (!standard || !standard->textInterface() || !standard->editableTextInterface())
        return nullptr;
    return new EntryAccessible(*standard);
}

EntryAccessible::EntryAccessible(QAccessibleInterface &standard)
    : m_standard(standard), m_text(*standard.textInterface()), m_editable(*standard.editableTextInterface())
{
}

QString EntryAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    const QString found = m_text.attributes(offset, startOffset, endOffset);
    if (*startOffset == *endOffset) {
        *startOffset = 0;
        *endOffset = m_text.characterCount();
    }
    return found;
}

void *EntryAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return m_standard.interface_cast(type);
}

// Everything else is Qt's.

bool EntryAccessible::isValid() const { return m_standard.isValid(); }
QObject *EntryAccessible::object() const { return m_standard.object(); }
QWindow *EntryAccessible::window() const { return m_standard.window(); }
QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
EntryAccessible::relations(QAccessible::Relation match) const
{
    return m_standard.relations(match);
}
QAccessibleInterface *EntryAccessible::focusChild() const { return m_standard.focusChild(); }
QAccessibleInterface *EntryAccessible::childAt(int x, int y) const { return m_standard.childAt(x, y); }
QAccessibleInterface *EntryAccessible::parent() const { return m_standard.parent(); }
QAccessibleInterface *EntryAccessible::child(int index) const { return m_standard.child(index); }
int EntryAccessible::childCount() const { return m_standard.childCount(); }
int EntryAccessible::indexOfChild(const QAccessibleInterface *child) const { return m_standard.indexOfChild(child); }
QString EntryAccessible::text(QAccessible::Text t) const { return m_standard.text(t); }
void EntryAccessible::setText(QAccessible::Text t, const QString &text) { m_standard.setText(t, text); }
QRect EntryAccessible::rect() const { return m_standard.rect(); }
QAccessible::Role EntryAccessible::role() const { return m_standard.role(); }
QAccessible::State EntryAccessible::state() const { return m_standard.state(); }
QColor EntryAccessible::foregroundColor() const { return m_standard.foregroundColor(); }
QColor EntryAccessible::backgroundColor() const { return m_standard.backgroundColor(); }

void EntryAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    m_text.selection(selectionIndex, startOffset, endOffset);
}
int EntryAccessible::selectionCount() const { return m_text.selectionCount(); }
void EntryAccessible::addSelection(int startOffset, int endOffset) { m_text.addSelection(startOffset, endOffset); }
void EntryAccessible::removeSelection(int selectionIndex) { m_text.removeSelection(selectionIndex); }
void EntryAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    m_text.setSelection(selectionIndex, startOffset, endOffset);
}
int EntryAccessible::cursorPosition() const { return m_text.cursorPosition(); }
void EntryAccessible::setCursorPosition(int position) { m_text.setCursorPosition(position); }
QString EntryAccessible::text(int startOffset, int endOffset) const { return m_text.text(startOffset, endOffset); }
QString EntryAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                          int *endOffset) const
{
    return m_text.textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}
QString EntryAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
    return m_text.textAfterOffset(offset, boundaryType, startOffset, endOffset);
}
QString EntryAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                      int *endOffset) const
{
    return m_text.textAtOffset(offset, boundaryType, startOffset, endOffset);
}
int EntryAccessible::characterCount() const { return m_text.characterCount(); }
QRect EntryAccessible::characterRect(int offset) const { return m_text.characterRect(offset); }
int EntryAccessible::offsetAtPoint(const QPoint &point) const { return m_text.offsetAtPoint(point); }
void EntryAccessible::scrollToSubstring(int startIndex, int endIndex) { m_text.scrollToSubstring(startIndex, endIndex); }

void EntryAccessible::deleteText(int startOffset, int endOffset) { m_editable.deleteText(startOffset, endOffset); }
void EntryAccessible::insertText(int offset, const QString &text) { m_editable.insertText(offset, text); }
void EntryAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    m_editable.replaceText(startOffset, endOffset, text);
}

} // namespace tempconv
