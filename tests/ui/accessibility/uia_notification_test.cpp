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
#include <QImage>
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
// Whether a client listens, as UiaClientsAreListening answers.
bool clientListens = true;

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

BOOL WINAPI AnswerWhetherAClientListens()
{
    return clientListens;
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

// The last `rows` rows of an image, as 32-bit RGB without alpha.
QImage BottomRows(const QImage &image, int rows)
{
    return image.copy(0, image.height() - rows, image.width(), rows).convertToFormat(QImage::Format_RGB32);
}

// The last `rows` rows of `window`'s client area as the screen shows them,
// child windows included.
QImage ScreenRows(HWND window, int rows)
{
    RECT client{};
    GetClientRect(window, &client);
    QImage shown(client.right, rows, QImage::Format_RGB32);
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, shown.width(), rows);
    HGDIOBJ before = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, shown.width(), rows, screen, 0, client.bottom - rows, SRCCOPY);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = shown.width();
    format.bmiHeader.biHeight = -rows; // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    SelectObject(memory, before);
    GetDIBits(memory, bitmap, 0, UINT(rows), shown.bits(), &format, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    // GDI leaves the unused byte 0; Qt's RGB32 wants it 0xff.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < shown.width(); ++x)
            shown.setPixel(x, y, shown.pixel(x, y) | 0xff000000u);
    return shown;
}

} // namespace

class UiaNotificationTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> m_form;
    std::unique_ptr<tempconv::testing::UnexpectedReportGuard> m_guard;
    UiaFunctions m_systemFunctions;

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
        m_systemFunctions = UiaFunctionsInUse();
        UiaFunctionsInUse().raiseNotificationEvent = RecordNotification;
        UiaFunctionsInUse().clientsAreListening = AnswerWhetherAClientListens;
        raiseResult = S_OK;
        clientListens = true;
        m_guard = std::make_unique<tempconv::testing::UnexpectedReportGuard>();
        m_form = std::make_unique<Form1>();
        m_form->show();
        QVERIFY(WaitForWindowActive(*m_form));
        raised.clear();
    }

    void cleanup()
    {
        m_form.reset();
        UiaFunctionsInUse() = m_systemFunctions;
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

    // Outcomes are raised only while a client listens, asked anew each time:
    // a screen reader that starts hears the next outcome, one that stops
    // hears nothing more. A system that cannot say whether one listens is
    // raised to.
    void raisedWhileAClientListens_data()
    {
        QTest::addColumn<QList<bool>>("listening"); // at each of T1, T2, T7
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<bool>("canTell"); // UiaClientsAreListening is there
        const QString t1 = "Fahrenheit=212" + Degrees + ", Celsius=100" + Degrees;
        const QString t2 = "Celsius=212" + Degrees + ", Fahrenheit=414" + Degrees;
        QTest::newRow("none listens") << QList<bool>{false, false, false} << QStringList{} << true;
        QTest::newRow("a reader starts") << QList<bool>{false, true, true} << QStringList{t2, "Cleared"} << true;
        QTest::newRow("a reader stops") << QList<bool>{true, false, false} << QStringList{t1} << true;
        QTest::newRow("stops and starts again") << QList<bool>{true, false, true} << QStringList{t1, "Cleared"} << true;
        QTest::newRow("no way to tell") << QList<bool>{false, false, false} << QStringList{t1, t2, "Cleared"} << false;
    }
    void raisedWhileAClientListens()
    {
        QFETCH(QList<bool>, listening);
        QFETCH(QStringList, heard);
        QFETCH(bool, canTell);
        if (!canTell)
            UiaFunctionsInUse().clientsAreListening = nullptr;
        typeEntry("212");
        const QStringList items{"T1", "T2", "T7"};
        for (qsizetype index = 0; index < items.size(); ++index) {
            clientListens = listening[index];
            ChooseMenuItem(*m_form, items[index]);
        }
        QStringList texts;
        for (const Notification &notification : raised)
            texts << notification.text;
        QCOMPARE(texts, heard);
    }

    // The notifications come from one element of the window's, served by a
    // child window to UI Automation's own client functions, without going
    // through the elements Qt serves. The child window is shown, as screen
    // readers need, one pixel in size, yet neither takes the keyboard nor the
    // pointer, and changes no pixel of the window.
    void elementIsServedByAChildWindowOfOnePixel()
    {
        typeEntry("212");
        ChooseMenuItem(*m_form, "T1");
        QCOMPARE(raised.size(), 1u);
        QVERIFY(source());
        const HWND host = source()->hostWindow();
        const auto parent = reinterpret_cast<HWND>(m_form->winId());
        QCOMPARE(GetParent(host), parent);
        QVERIFY(IsWindowVisible(host));
        RECT place{};
        QVERIFY(GetWindowRect(host, &place));
        QCOMPARE(QSize(place.right - place.left, place.bottom - place.top), QSize(1, 1));
        QCOMPARE(GetWindowLongPtrW(host, GWL_STYLE) & (WS_CHILD | WS_DISABLED | WS_VISIBLE | WS_TABSTOP | WS_POPUP),
                 LONG_PTR(WS_CHILD | WS_DISABLED | WS_VISIBLE));
        QVERIFY(GetWindowLongPtrW(host, GWL_EXSTYLE) & WS_EX_TRANSPARENT);
        QCOMPARE(GetFocus(), reinterpret_cast<HWND>(m_form->winId()));
        QCOMPARE(GetActiveWindow(), parent);
        // The pointer over the pixel reaches the window beneath: the system,
        // finding the window at that point as it does for the pointer, finds
        // the program's window rather than the child window.
        QCOMPARE(WindowFromPoint(POINT{place.left, place.top}), parent);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT *>(&place), 2);

        // Once the child window has painted, the window's bottom rows on the
        // screen (the child window's among them) are what Qt draws there,
        // pixel for pixel.
        QTRY_VERIFY(!GetUpdateRect(host, nullptr, FALSE));
        const int rows = 4;
        QCOMPARE(place.left, 0);
        QCOMPARE(ScreenRows(parent, rows), BottomRows(m_form->grab().toImage(), rows));

        ProviderOptions options{};
        QCOMPARE(raised[0].element->get_ProviderOptions(&options), S_OK);
        QCOMPARE(int(options), ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
        IRawElementProviderSimple *hostElement = nullptr;
        QCOMPARE(raised[0].element->get_HostRawElementProvider(&hostElement), S_OK);
        QVERIFY(hostElement);
        hostElement->Release();
        // Every property is answered, most of them as not the element's.
        for (PROPERTYID property = UIA_RuntimeIdPropertyId; property <= UIA_RuntimeIdPropertyId + 200; ++property) {
            VARIANT value;
            QCOMPARE(raised[0].element->GetPropertyValue(property, &value), S_OK);
            VariantClear(&value);
        }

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
        QVERIFY(IsWindowVisible(source()->hostWindow()));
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
