// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/accessibility/result_announcement.h"

#include "ui/accessibility/atspi_events.h"
#include "ui/accessibility/uia_notification.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace tempconv {

ResultAnnouncement::ResultAnnouncement(QWidget &entry, const std::array<QWidget *, PictureSlotCount> &pictures)
    : QObject(&entry), m_entry(entry)
{
    for (std::size_t slot = 0; slot < pictures.size(); ++slot) {
        m_pictures[slot] = pictures[slot];
        m_picturesShown[slot] = !pictures[slot]->isHidden();
    }
    qApp->installEventFilter(this);
}

void ResultAnnouncement::announceResults(const QString &line1, const QString &line2)
{
    describe(line1 + QStringLiteral(", ") + line2);
}

void ResultAnnouncement::announceCleared()
{
    describe(QStringLiteral("Cleared"));
}

void ResultAnnouncement::withdraw()
{
    tellOfChangedPictures();
    m_entry.setAccessibleDescription(QString());
}

// A menu closes, gives the focus back and then runs the chosen command, all
// while one input event is handled; the marks last until that is done.
bool ResultAnnouncement::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched == &m_entry) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
            markForThisInput(m_focusBackFromMenu);
    } else if (event->type() == QEvent::Hide && qobject_cast<QMenu *>(watched) &&
               QApplication::focusWidget() == &m_entry) {
        markForThisInput(m_listClosedOverEntry);
    }
    return QObject::eventFilter(watched, event);
}

void ResultAnnouncement::markForThisInput(bool &mark)
{
    mark = true;
    QTimer::singleShot(0, this, [&mark] { mark = false; });
}

void ResultAnnouncement::describe(const QString &text)
{
    tellOfChangedPictures();
    if (m_entry.accessibleDescription() != text) {
        m_entry.setAccessibleDescription(text);
    } else {
        // The same outcome again, e.g. a conversion repeated on the same
        // entry: the description stays, and the user hears it once more.
        QAccessibleEvent repeated(&m_entry, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&repeated);
    }
    if (m_listClosedOverEntry && !QApplication::activePopupWidget()) {
        QAccessibleEvent focusBack(&m_entry, QAccessible::Focus);
        QAccessible::updateAccessibility(&focusBack);
    } else if (!m_focusBackFromMenu) {
        SendAtSpiDescriptionChange(m_entry, text);
    }
    RaiseUiaNotification(m_entry, text);
}

void ResultAnnouncement::tellOfChangedPictures()
{
    for (const bool shown : {false, true}) {
        for (std::size_t slot = 0; slot < m_pictures.size(); ++slot) {
            QWidget *picture = m_pictures[slot];
            if (!picture || picture->isHidden() == shown || m_picturesShown[slot] == shown)
                continue;
            m_picturesShown[slot] = shown;
            QAccessible::State changed;
            changed.invisible = true;
            QAccessibleStateChangeEvent change(picture, changed);
            QAccessible::updateAccessibility(&change);
            SendAtSpiVisibleChange(*picture, shown);
        }
    }
}

} // namespace tempconv
