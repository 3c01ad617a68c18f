// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/accessibility/uia_notification.h"

#include "ui/accessibility/uia_functions_windows.h"
#include "ui/accessibility/uia_notification_source_windows.h"

#include <QString>
#include <QWidget>

namespace tempconv {
namespace {

// A string as UI Automation takes it, freed when it has been handed over.
class SystemString {
public:
    explicit SystemString(const QString &text)
        : m_string(SysAllocStringLen(reinterpret_cast<const OLECHAR *>(text.utf16()), UINT(text.size())))
    {
    }
    ~SystemString() { SysFreeString(m_string); }
    SystemString(const SystemString &) = delete;
    SystemString &operator=(const SystemString &) = delete;

    operator BSTR() const { return m_string; }

private:
    BSTR m_string;
};

// Every outcome belongs to one activity, so that of several outcomes not yet
// spoken a screen reader speaks the newest only.
const QString Activity = QStringLiteral("CommandOutcome");

} // namespace

void RaiseUiaNotification(QWidget &widget, const QString &text)
{
    const UiaFunctions &functions = UiaFunctionsInUse();
    const UiaRaiseNotificationEventFunction raiseNotificationEvent = functions.raiseNotificationEvent;
    if (!raiseNotificationEvent)
        return;
    // As Qt's own bridge does, nothing is raised while no client listens;
    // asked anew for each outcome, so that a screen reader started later
    // hears the next one. A system without the question (none that has the
    // notification) is raised to regardless: the raise itself is harmless.
    if (functions.clientsAreListening && !functions.clientsAreListening())
        return;
    QWidget &window = *widget.window();
    auto *source = window.findChild<UiaNotificationSource *>(QString(), Qt::FindDirectChildrenOnly);
    if (!source)
        source = new UiaNotificationSource(window);
    IRawElementProviderSimple *element = source->element();
    if (!element)
        return;
    // A failure (no screen reader listening, one that has just quit) leaves
    // nothing to do: the outcome is on the screen, and the next one is
    // raised anew.
    raiseNotificationEvent(element, UiaNotificationKindActionCompleted, UiaNotificationProcessingImportantMostRecent,
                           SystemString(text), SystemString(Activity));
}

} // namespace tempconv
