// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/menu_bar/menu_bar_keys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace tempconv {
namespace {

bool IsF10Press(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // Held down, F10 would open and close the list over and over.
    return key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier && !key->isAutoRepeat();
}

// Alt's press as announced to the window, with no other key held.
bool IsLoneAltAnnounced(const QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->key() == Qt::Key_Alt && (key->modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier)) == 0;
}

} // namespace

// F10 is taken as a key that reaches the window, not as a shortcut: a
// shortcut is matched as soon as the key is typed, ahead of the keys before
// it that the accessibility bridge may still hold for a screen reader, and
// would open the list before the last digits typed reach the entry.
MenuBarKeys::MenuBarKeys(QMainWindow &window) : QObject(&window), m_window(window), m_bar(*window.menuBar())
{
    window.installEventFilter(this);
    for (QAction *item : m_bar.actions())
        if (item->menu())
            item->menu()->installEventFilter(this);
    m_bar.installEventFilter(this);
}

bool MenuBarKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_bar) {
        // The bar keeps its item highlighted when the keyboard leaves it from
        // an item that a list's Left or Right reached: no highlight may stay
        // behind where the keyboard no longer is. The window's passing
        // activation to a list and back is no leaving.
        if (event->type() == QEvent::FocusOut && !QApplication::activePopupWidget() &&
            static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason)
            putBarAtRest();
        return QObject::eventFilter(watched, event);
    }
    // A lone Alt press is announced to the window before it switches the
    // bar's keyboard mode on its release. The bar starts that mode on the
    // item it already has, which may be one the pointer merely rests on:
    // that highlight goes first, so that the keyboard starts on the first
    // item wherever the pointer is.
    if (watched == &m_window && IsLoneAltAnnounced(event) && !m_bar.hasFocus() &&
        !QApplication::activePopupWidget() && m_bar.activeAction())
        putBarAtRest();
    if (!IsF10Press(event))
        return QObject::eventFilter(watched, event);
    if (watched == &m_window) {
        onF10Pressed();
    } else {
        // Alt in an open list closes it and leaves the bar.
        QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
        QApplication::sendEvent(watched, &alt);
    }
    return true;
}

void MenuBarKeys::onF10Pressed()
{
    // With the keyboard on the bar and no list open, Alt leaves the bar.
    const bool onTheBar = m_bar.hasFocus();
    if (!onTheBar && m_bar.activeAction())
        putBarAtRest();
    pressLoneAlt();
    if (onTheBar)
        return;
    if (m_bar.hasFocus()) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(&m_bar, &down);
        return;
    }
    // A style without keyboard navigation of the bar: at least the list opens.
    QAction *first = m_bar.actions().constFirst();
    m_bar.setActiveAction(first);
    if (QMenu *list = first->menu(); list && !list->actions().isEmpty())
        list->setActiveAction(list->actions().constFirst());
}

// Escape, given to the bar itself, is the one way Qt offers to bring it all
// the way back to rest: no item, no keyboard mode, and no following of the
// pointer from item to item as while a list is open. QMenuBar's
// setActiveAction(nullptr) takes the item away but leaves the bar following
// the pointer, so that the list would then drop open on mere hovering.
void MenuBarKeys::putBarAtRest()
{
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&m_bar, &escape);
}

// The bar watches its window for Alt: the press announces itself as a
// possible shortcut first, and its release alone, with no key and no click
// in between, switches the bar's keyboard mode.
void MenuBarKeys::pressLoneAlt()
{
    // As from the keyboard: the state before the press, which Qt reports as
    // Alt held for the Alt key itself.
    QKeyEvent announced(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(&m_window, &announced);
    QKeyEvent released(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(&m_window, &released);
}

} // namespace tempconv
