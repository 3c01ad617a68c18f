// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/menu_bar/list_space_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace tempconv {

ListSpaceKey::ListSpaceKey(QMenu &list) : QObject(&list), m_list(list)
{
    // Filtering on the list itself sees each key press before the list's own key handling does.
    list.installEventFilter(this);
}

bool ListSpaceKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<const QKeyEvent *>(event);
    // Only a bare Space is taken; with any modifier it reaches the list unchanged.
    if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    if (m_list.activeAction()) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&m_list, &enter);
    }
    // Swallowed even with nothing highlighted, so the list never starts its name search on it.
    return true;
}

} // namespace tempconv
