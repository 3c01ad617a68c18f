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
    tell(line1 + QStringLiteral(", ") + line2);
}

void ResultAnnouncement::announceCleared()
{
    tell(QStringLiteral("Cleared"));
}

void ResultAnnouncement::withdraw()
{
    tellOfChangedPictures();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (m_description.isEmpty())
        return;
    m_description.clear();
    EntryAccessible::setDescription(m_entry, m_description);
    QAccessibleEvent withdrawn(&m_entry, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&withdrawn);
#endif
}

// A menu closes, gives the focus back and then runs the chosen command, all
// while one input event is handled; the marks last until that is done.
bool ResultAnnouncement::eventFilter(QObject *watched, QEvent *event)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QEvent::FocusIn && watched == &m_entry) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
            markForThisInput(m_focusBackFromMenu);
    }
#endif
    if (event->type() == QEvent::Hide && qobject_cast<QMenu *>(watched) && QApplication::focusWidget() == &m_entry)
        markForThisInput(m_listClosedOverEntry);
    return QObject::eventFilter(watched, event);
}

void ResultAnnouncement::markForThisInput(bool &mark)
{
    mark = true;
    QTimer::singleShot(0, this, [&mark] { mark = false; });
}

// How the outcome reaches a screen reader depends on Qt. The program cannot
// tell which screen reader listens, so each Qt takes the path that is right
// for the screen reader that the distributions shipping that Qt ship.
//
// Qt 6.8 (Debian 13, with Orca 48) has an announcement event of its own
// (QAccessibleAnnouncementEvent, AT-SPI's object:announcement), which Orca
// speaks from the event's own text, every time, also when an outcome repeats.
// The description is no good there: Orca 48 keeps what it last read of an
// object's description for up to two seconds and speaks that when the focus
// comes back from a menu (after Clear: the results before it, not "Cleared"),
// and it says nothing of a changed description equal to the last one it was
// told. So on Qt 6.8 the entry has no description; where the focus comes back
// to it, the screen reader reads the entry, then hears the announcement.
// Debian 13 ships Qt 6.8 with Orca 48; an Orca too old to speak announcements,
// paired with Qt 6.8 elsewhere, would hear no outcome.
//
// Qt 6.4 (Debian 12, with Orca 43) has no announcement event, and Orca 43
// ignores AT-SPI's: there the outcome is the entry's description, which Orca
// reads with the entry when the focus comes back from a menu and speaks when
// it changes. Qt 6.4's bridge sends a change of description with the
// object's path where the text belongs, which Orca cannot speak, so the new
// text goes out beside it (SendAtSpiDescriptionChange).
void ResultAnnouncement::tell(const QString &outcome)
{
    tellOfChangedPictures();
    const bool listClosedOverEntry = m_listClosedOverEntry && !QApplication::activePopupWidget();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The entry first, then the outcome that belongs to it.
    if (listClosedOverEntry)
        tellFocusIsBack();
    QAccessibleAnnouncementEvent announcement(&m_entry, outcome);
    QAccessible::updateAccessibility(&announcement);
#else
    // The same outcome again, e.g. a conversion repeated on the same entry,
    // is told as a change too: the user hears it once more.
    m_description = outcome;
    EntryAccessible::setDescription(m_entry, outcome);
    QAccessibleEvent changed(&m_entry, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    if (listClosedOverEntry)
        tellFocusIsBack();
    // Where the focus comes back to the entry, the screen reader reads the
    // new description with it; the text heard as a change too would say it
    // twice.
    if (!listClosedOverEntry && !m_focusBackFromMenu)
        SendAtSpiDescriptionChange(m_entry, outcome);
#endif
    RaiseUiaNotification(m_entry, outcome);
}

// The keyboard focus never left the entry while a list was open, but the
// screen reader followed the list's items.
void ResultAnnouncement::tellFocusIsBack()
{
    QAccessibleEvent focusBack(&m_entry, QAccessible::Focus);
    QAccessible::updateAccessibility(&focusBack);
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
