// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include "core/form_surface.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class QWidget;

namespace tempconv {

// Tells a screen reader what a command did, without a control of its own,
// as something said of the entry, the one control that holds the keyboard
// focus. On Qt 6.8 the outcome is announced; on Qt 6.4, which cannot announce,
// it becomes the entry's accessible description, which a screen reader reads
// with the entry when the focus comes back to it from a menu and when the user
// asks where the focus is, and speaks at once when it changes while the focus
// stays (result_announcement.cpp tells why each Qt takes its path). The result
// lines themselves are labels, whose changes screen readers do not speak.
//
// A list opened by F10 or by the mouse leaves the keyboard focus in the entry
// while the screen reader follows its items; when a command is chosen from
// it, the screen reader is told that the focus is back in the entry, where it
// would otherwise go on placing it on an item that is gone.
//
// On Windows, whose screen readers hear no change of a description, each
// outcome is also raised as a UI Automation notification
// (uia_notification.h); a withdrawn one raises nothing.
//
// Each picture slot that a command showed or hid says that its visibility
// changed, so that a screen reader's review of the window reads the picture
// just shown: Qt itself sends only the change of the "showing" state, which
// leaves a screen reader that saw the slot hidden believing it invisible.
// The commands hide every slot before showing one; a slot hidden and shown
// again within one command has not changed, and nothing is said of it.
class ResultAnnouncement : public QObject {
    Q_OBJECT

public:
    // Lives as long as the entry, whose child it becomes. The pictures are
    // taken to be known to screen readers as they are now.
    ResultAnnouncement(QWidget &entry, const std::array<QWidget *, PictureSlotCount> &pictures);

    // After a complete conversion: both lines, e.g. "Fahrenheit=212 °, Celsius=100 °",
    // spoken again when a conversion gives the same lines once more.
    void announceResults(const QString &line1, const QString &line2);
    // After Clear: "Cleared".
    void announceCleared();
    // Before an error is reported: the report says what happened, and the
    // results of an earlier entry must not come back with the focus as if
    // they were new (on Qt 6.4, where they are the entry's description).
    void withdraw();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Each outcome, e.g. "Cleared", heard once.
    void tell(const QString &outcome);
    void tellFocusIsBack();
    // The slots hidden first, the one shown last.
    void tellOfChangedPictures();

    // Sets `mark` until the input event being handled has been handled.
    void markForThisInput(bool &mark);

    QWidget &m_entry;
    // Deleted before the entry, with the window.
    std::array<QPointer<QWidget>, PictureSlotCount> m_pictures;
    // As screen readers were last told.
    std::array<bool, PictureSlotCount> m_picturesShown{};
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // What the entry's description says now.
    QString m_description;
    // Set while a menu choice that has just handed the focus back to the
    // entry runs its command: the screen reader then reads the new
    // description with the entry, and hearing it a second time as a change
    // would cut that reading short.
    bool m_focusBackFromMenu = false;
#endif
    // Set while a choice from a list that was opened by F10 or the mouse runs
    // its command: the keyboard focus never left the entry, but the screen
    // reader followed the list's items and is told that the focus is back.
    bool m_listClosedOverEntry = false;
};

} // namespace tempconv
