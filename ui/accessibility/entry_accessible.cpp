// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/accessibility/entry_accessible.h"

#include "ui/window/entry_box.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace tempconv {

// Installed factories are asked before Qt's own.
void EntryAccessible::install()
{
    QAccessible::installFactory(&EntryAccessible::create);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {
// Where the entry's description is held.
constexpr char DescriptionProperty[] = "tempconvAccessibleDescription";
} // namespace

// Kept as a dynamic property on the widget, where text(QAccessible::Description) reads it back.
void EntryAccessible::setDescription(QWidget &entry, const QString &description)
{
    entry.setProperty(DescriptionProperty, description);
}
#endif

// Asked before Qt's own factory, first with the entry's own class: Qt's
// interface for a line edit is then never made for the entry.
QAccessibleInterface *EntryAccessible::create(const QString &className, QObject *object)
{
    // Any other class gets nullptr, leaving it to the other factories.
    if (className != QLatin1String(EntryBox::staticMetaObject.className()))
        return nullptr;
    return new EntryAccessible(static_cast<QLineEdit *>(object));
}

EntryAccessible::EntryAccessible(QLineEdit *lineEdit) : QAccessibleWidget(lineEdit, QAccessible::EditableText)
{
    // By signature: Qt 6.4 takes no QMetaMethod here.
    addControllingSignal(QStringLiteral("textChanged(QString)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

// object() is the line edit given to the constructor, so the cast returns that same pointer.
QLineEdit *EntryAccessible::lineEdit() const { return static_cast<QLineEdit *>(object()); }

// One run covering the whole text with no attributes, whatever the offset. For "212" the run is 0
// to 3.
QString EntryAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

// The rest answers as Qt's interface for a line edit does.

QString EntryAccessible::text(QAccessible::Text t) const
{
    // An empty entry falls through to QAccessibleWidget::text.
    if (t == QAccessible::Value && !lineEdit()->text().isEmpty())
        return lineEdit()->text();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // A stored description is used only when non-empty; otherwise the base answers.
    if (const QString description = lineEdit()->property(DescriptionProperty).toString();
        t == QAccessible::Description && !description.isEmpty())
        return description;
#endif
    return QAccessibleWidget::text(t);
}

void EntryAccessible::setText(QAccessible::Text t, const QString &text)
{
    // Goes through the line edit, so its own signals, textChanged included, fire as for any
    // setText.
    if (t == QAccessible::Value)
        lineEdit()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State EntryAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    // Follows the line edit, while editable and selectableText are always set.
    state.readOnly = lineEdit()->isReadOnly();
    state.selectableText = true;
    return state;
}

// Hands out this object itself for the two text interfaces it implements.
void *EntryAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

// A line edit holds at most one selection, so only index 0 has one. With "12" selected in "212",
// start is 1 and end is 1 + 2 = 3. Other indices give 0 to 0.
void EntryAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0)
        return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = *startOffset + int(lineEdit()->selectedText().size());
}

int EntryAccessible::selectionCount() const { return lineEdit()->hasSelectedText() ? 1 : 0; }
// Replaces the single selection rather than adding a second.
void EntryAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void EntryAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        lineEdit()->deselect();
}

// Offsets become start and length: (1, 3) selects two characters.
void EntryAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int EntryAccessible::cursorPosition() const { return lineEdit()->cursorPosition(); }
void EntryAccessible::setCursorPosition(int position) { lineEdit()->setCursorPosition(position); }

// mid clamps offsets past the end: text(1, 3) on "212" gives "12", and text(1, 9) gives the same.
QString EntryAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return lineEdit()->text().mid(startOffset, endOffset - startOffset);
}

// An offset of -2 stands for the cursor's.
QString EntryAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                          int *endOffset) const
{
    // The base implementation finds the boundaries from text() and characterCount().
    return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset, boundaryType,
                                                      startOffset, endOffset);
}

QString EntryAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset, boundaryType,
                                                     startOffset, endOffset);
}

QString EntryAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                      int *endOffset) const
{
    return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset, boundaryType, startOffset,
                                                  endOffset);
}

// Counted in UTF-16 units, the same units as every offset here.
int EntryAccessible::characterCount() const { return int(lineEdit()->text().size()); }

// Where Qt's own puts a character: as far from the entry's left edge as the
// text before it is wide, below the top text margin, on the screen.
QRect EntryAccessible::characterRect(int offset) const
{
    const QString character = text(offset, offset + 1);
    // An offset at or past the end, such as 3 in "212", has no character and so an empty
    // rectangle.
    if (character.isEmpty())
        return {};
    const QFontMetrics metrics(lineEdit()->font());
    const QPoint topLeft(metrics.horizontalAdvance(text(0, offset)), lineEdit()->textMargins().top());
    // The character's own advance wide and one full font line high.
    return {lineEdit()->mapToGlobal(topLeft), QSize(metrics.horizontalAdvance(character), metrics.height())};
}

int EntryAccessible::offsetAtPoint(const QPoint &point) const
{
    // The point is mapped into the line edit first, since cursorPositionAt takes widget
    // coordinates.
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void EntryAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The line edit scrolls to keep its cursor visible: the end comes into view first, then the
    // start, where the cursor stays.
    lineEdit()->setCursorPosition(endIndex);
    lineEdit()->setCursorPosition(startIndex);
}

void EntryAccessible::deleteText(int startOffset, int endOffset)
{
    // The edited string replaces the whole text: deleteText(0, 1) on "212" leaves "12".
    lineEdit()->setText(lineEdit()->text().remove(startOffset, endOffset - startOffset));
}

void EntryAccessible::insertText(int offset, const QString &text)
{
    // For example, insertText(1, "0") on "212" gives "2012".
    lineEdit()->setText(lineEdit()->text().insert(offset, text));
}

void EntryAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    lineEdit()->setText(lineEdit()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace tempconv
