// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// What screen readers on Windows are handed after each command: the real
// window, driven through its menus, with a recorder in the place of UI
// Automation's UiaRaiseNotificationEvent, which Wine 8 lacks. Under Wine the
// system's own UI Automation is asked too: for the element the program
// serves, and for the function the program finds missing.
#include "ui/window/form1.h"
#include "ui/accessibility/uia_functions_windows.h"
#include "ui/accessibility/uia_notification_source_windows.h"
#include "window_driver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <uiautomationclient.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace tempconv;
using tempconv::testing::ChooseMenuItem;
using tempconv::testing::DismissReportDuring;
using tempconv::testing::WaitForWindowActive;

namespace {

const QString Degrees = QStringLiteral(" \u00B0");

struct Notification {
    IRawElementProviderSimple *element;
    int kind;
    int processing;
    QString text;
    QString activity;
};

std::vector<Notification> raised;
// What the recorder answers, as the system's function would.
HRESULT raiseResult = S_OK;

QString FromSystemString(BSTR string)
{
    return QString::fromWCharArray(string, qsizetype(SysStringLen(string)));
}

HRESULT WINAPI RecordNotification(IRawElementProviderSimple *element, int kind, int processing, BSTR text,
                                  BSTR activity)
{
    raised.push_back({element, kind, processing, FromSystemString(text), FromSystemString(activity)});
    return raiseResult;
}

bool RunningUnderWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// A function of the system's UI Automation client API, which the program
// itself never calls. A node handle (HUIANODE) passes as a pointer.
template <typename Function> Function UiaClientFunction(const char *name)
{
    return ResolveFunction<Function>(GetModuleHandleW(L"uiautomationcore.dll"), name);
}

struct ClientReading {
    std::atomic<bool> done = false;
    HRESULT result = E_FAIL;
    QString name;
};

// Reads the name of the element that `window` serves as a UI Automation
// client in a thread of its own does, as screen readers do from a process of
// their own: the client's request reaches the window in its own thread,
// which answers it while the caller's event loop runs. The client ends with
// the process should the window never answer.
std::shared_ptr<ClientReading> ReadServedNameInClientThread(HWND window)
{
    auto reading = std::make_shared<ClientReading>();
    std::thread([window, reading] {
        const auto nodeFromHandle = UiaClientFunction<HRESULT(WINAPI *)(HWND, void **)>("UiaNodeFromHandle");
        const auto getPropertyValue =
            UiaClientFunction<HRESULT(WINAPI *)(void *, PROPERTYID, VARIANT *)>("UiaGetPropertyValue");
        const auto nodeRelease = UiaClientFunction<BOOL(WINAPI *)(void *)>("UiaNodeRelease");
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        void *node = nullptr;
        reading->result = nodeFromHandle(window, &node);
        if (SUCCEEDED(reading->result)) {
            VARIANT name;
            VariantInit(&name);
            reading->result = getPropertyValue(node, UIA_NamePropertyId, &name);
            if (name.vt == VT_BSTR)
                reading->name = FromSystemString(name.bstrVal);
            VariantClear(&name);
            nodeRelease(node);
        }
        CoUninitialize();
        reading->done = true;
    }).detach();
    return reading;
}

} // namespace

class UiaNotificationTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> m_form;
    std::unique_ptr<tempconv::testing::UnexpectedReportGuard> m_guard;
    UiaRaiseNotificationEventFunction m_systemFunction = nullptr;

    void typeEntry(const QString &text)
    {
        auto *entry = m_form->findChild<QLineEdit *>("Text1");
        entry->clear();
        QTest::keyClicks(entry, text);
    }
    UiaNotificationSource *source() { return m_form->findChild<UiaNotificationSource *>(); }
    void verifyRaised(const Notification &notification, const QString &text)
    {
        QCOMPARE(notification.text, text);
        QCOMPARE(notification.kind, 2);       // NotificationKind_ActionCompleted
        QCOMPARE(notification.processing, 1); // NotificationProcessing_ImportantMostRecent
        QVERIFY(notification.element);
        QVERIFY(!notification.activity.isEmpty());
    }

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM")); }

    void init()
    {
        m_systemFunction = UiaFunctionsInUse().raiseNotificationEvent;
        UiaFunctionsInUse().raiseNotificationEvent = RecordNotification;
        raiseResult = S_OK;
        m_guard = std::make_unique<tempconv::testing::UnexpectedReportGuard>();
        m_form = std::make_unique<Form1>();
        m_form->show();
        QVERIFY(WaitForWindowActive(*m_form));
        raised.clear();
    }

    void cleanup()
    {
        m_form.reset();
        UiaFunctionsInUse().raiseNotificationEvent = m_systemFunction;
        QVERIFY2(m_guard->unexpectedTitle().isEmpty(), qPrintable("unexpected report " + m_guard->unexpectedTitle()));
        m_guard.reset();
    }

    // Each command hands over its outcome as the completion of an action,
    // to be spoken at once, each time it runs: a conversion repeated on the
    // same entry is heard again.
    void eachCommandHandsOverItsOutcome_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::newRow("T1 boiling") << "212" << "T1" << "Fahrenheit=212" + Degrees + ", Celsius=100" + Degrees;
        QTest::newRow("T2 boiling") << "100" << "T2" << "Celsius=100" + Degrees + ", Fahrenheit=212" + Degrees;
        QTest::newRow("T3 freezing") << "273.15" << "T3" << "Kelvin=273" + Degrees + ", Celsius=0" + Degrees;
        QTest::newRow("T4 body") << "37" << "T4" << "Celsius=37" + Degrees + ", Kelvin=310" + Degrees;
        QTest::newRow("T5 mild") << "283.15" << "T5" << "Kelvin=283" + Degrees + ", Fahrenheit=50" + Degrees;
        QTest::newRow("T6 kevin") << "212" << "T6" << "Fahrenheit=212" + Degrees + ", Kevin=373" + Degrees;
        QTest::newRow("T7 clear") << "212" << "T7" << "Cleared";
    }
    void eachCommandHandsOverItsOutcome()
    {
        QFETCH(QString, typed);
        QFETCH(QString, item);
        QFETCH(QString, text);
        typeEntry(typed);
        ChooseMenuItem(*m_form, item);
        ChooseMenuItem(*m_form, item);
        QCOMPARE(raised.size(), 2u);
        verifyRaised(raised[0], text);
        if (QTest::currentTestFailed())
            return;
        verifyRaised(raised[1], text);
        QCOMPARE(raised[1].activity, raised[0].activity);
    }

    // The report says what happened: nothing is raised before it opens or
    // while it is open, and the next command is heard as before.
    void errorReportRaisesNothing()
    {
        typeEntry("100");
        ChooseMenuItem(*m_form, "T2");
        typeEntry("1E308");
        raised.clear();
        std::size_t raisedWhileOpen = 0;
        const auto report =
            DismissReportDuring([&] { ChooseMenuItem(*m_form, "T2"); }, [&] { raisedWhileOpen = raised.size(); });
        QVERIFY(report.shown);
        QCOMPARE(raisedWhileOpen, 0u);
        QCOMPARE(raised.size(), 0u);
        ChooseMenuItem(*m_form, "T7");
        QCOMPARE(raised.size(), 1u);
        verifyRaised(raised[0], "Cleared");
    }

    // A notification that fails (no screen reader listens, or one has just
    // quit) changes nothing: the window goes on, and the next one is raised.
    void failedNotificationLosesNothing()
    {
        raiseResult = E_FAIL;
        typeEntry("212");
        ChooseMenuItem(*m_form, "T1");
        ChooseMenuItem(*m_form, "T7");
        QCOMPARE(raised.size(), 2u);
        verifyRaised(raised[0], "Fahrenheit=212" + Degrees + ", Celsius=100" + Degrees);
        verifyRaised(raised[1], "Cleared");
        QCOMPARE(raised[1].element, raised[0].element);
    }

    // The notifications come from one element of the window's, served by a
    // hidden child window to UI Automation's own client functions, without
    // going through the elements Qt serves.
    void elementIsServedByAHiddenChildWindow()
    {
        typeEntry("212");
        ChooseMenuItem(*m_form, "T1");
        QCOMPARE(raised.size(), 1u);
        QVERIFY(source());
        const HWND host = source()->hostWindow();
        QCOMPARE(GetParent(host), reinterpret_cast<HWND>(m_form->winId()));
        QVERIFY(!IsWindowVisible(host));

        ProviderOptions options{};
        QCOMPARE(raised[0].element->get_ProviderOptions(&options), S_OK);
        QCOMPARE(int(options), ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
        IRawElementProviderSimple *hostElement = nullptr;
        QCOMPARE(raised[0].element->get_HostRawElementProvider(&hostElement), S_OK);
        QVERIFY(hostElement);
        hostElement->Release();

        const std::shared_ptr<ClientReading> reading = ReadServedNameInClientThread(host);
        QTRY_VERIFY_WITH_TIMEOUT(reading->done, 60000);
        QCOMPARE(reading->result, S_OK);
        QCOMPARE(reading->name, "Command outcomes");
    }

    // Qt may replace the window's native window, and the hidden child
    // window goes with it: the next outcome comes from an element served in
    // the new one.
    void replacedNativeWindowServesANewElement()
    {
        ChooseMenuItem(*m_form, "T7");
        QVERIFY(source());
        const HWND firstHost = source()->hostWindow();
        m_form->hide();
        m_form->windowHandle()->destroy();
        QVERIFY(!IsWindow(firstHost));
        m_form->show();
        QVERIFY(WaitForWindowActive(*m_form));
        ChooseMenuItem(*m_form, "T7");
        QCOMPARE(raised.size(), 2u);
        verifyRaised(raised[1], "Cleared");
        QCOMPARE(GetParent(source()->hostWindow()), reinterpret_cast<HWND>(m_form->winId()));
        QVERIFY(IsWindow(source()->hostWindow()));
    }

    // Where UI Automation lacks the function (Wine 8), the program finds it
    // missing in the system's DLL, raises nothing and makes no element, and
    // every command works.
    void missingFunctionUnderWineLosesNothing()
    {
        if (!RunningUnderWine())
            QSKIP("Windows 10 1709 and later have the function");
        const UiaFunctions system = ResolveUiaFunctions();
        QVERIFY(system.returnRawElementProvider); // the DLL was found
        QVERIFY(!system.raiseNotificationEvent);
        UiaFunctionsInUse().raiseNotificationEvent = system.raiseNotificationEvent;
        typeEntry("212");
        for (const char *item : {"T1", "T2", "T3", "T4", "T5", "T6", "T7"})
            ChooseMenuItem(*m_form, item);
        QCOMPARE(m_form->findChild<QLineEdit *>("Text1")->text(), "");
        typeEntry("100");
        ChooseMenuItem(*m_form, "T2");
        QCOMPARE(m_form->findChild<QLabel *>("Label2")->text(), "Fahrenheit=212" + Degrees);
        QVERIFY(!source());
    }
};

QTEST_MAIN(UiaNotificationTest)
#include "uia_notification_test.moc"
