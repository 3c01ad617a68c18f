// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/accessibility/result_announcement.h"

#include "ui/accessibility/atspi_events.h"
#include "ui/accessibility/entry_accessible.h"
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
    if (m_description.isEmpty())
        return;
    m_description.clear();
    EntryAccessible::setDescription(m_entry, m_description);
    QAccessibleEvent withdrawn(&m_entry, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&withdrawn);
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

// Qt's bridge to AT-SPI sends a change of description with its new text from
// Qt 6.8 on; Qt 6.4's sends the object's path where the text belongs, which
// Orca cannot speak, and the new text goes out beside it
// (SendAtSpiDescriptionChange). Qt 6.8 also has an announcement event of its
// own (QAccessibleAnnouncementEvent, AT-SPI's object:announcement), but Orca
// 43, Debian 12's, ignores it: on every Qt the outcome stays the entry's
// description, which Orca speaks when it changes and reads with the entry.
void ResultAnnouncement::describe(const QString &text)
{
    tellOfChangedPictures();
    // The same outcome again, e.g. a conversion repeated on the same entry,
    // is told as a change too: the user hears it once more.
    m_description = text;
    EntryAccessible::setDescription(m_entry, text);
    const bool listClosedOverEntry = m_listClosedOverEntry && !QApplication::activePopupWidget();
    // Where the focus comes back to the entry, the screen reader reads the
    // new description with it; a change heard as well would say it twice.
    // Qt 6.4's bridge makes nothing of the change that a screen reader speaks.
    const bool heardWithTheFocus = listClosedOverEntry || m_focusBackFromMenu;
    if (QT_VERSION < QT_VERSION_CHECK(6, 8, 0) || !heardWithTheFocus) {
        QAccessibleEvent changed(&m_entry, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    if (listClosedOverEntry) {
        QAccessibleEvent focusBack(&m_entry, QAccessible::Focus);
        QAccessible::updateAccessibility(&focusBack);
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (!heardWithTheFocus)
        SendAtSpiDescriptionChange(m_entry, text);
#endif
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
