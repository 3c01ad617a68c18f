// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/accessibility/uia_notification_source_windows.h"

#include "ui/accessibility/uia_element_windows.h"

#include <QImage>
#include <QWidget>
#include <QtMath>

#include <uiautomationclient.h>

namespace tempconv {
namespace {

// An element with nothing of its own to tell but a name, which inspection
// tools show: UI Automation takes its type and place from the window that
// serves it.
class HostedElement final : public UiaElement {
public:
    explicit HostedElement(HWND host) : m_host(host) {}

    // Served in the window's thread, which Qt has made a single-threaded COM
    // apartment; UI Automation then calls the element in that thread only.
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions *options) override
    {
        if (!options)
            return E_POINTER;
        *options = ProviderOptions(ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown **pattern) override
    {
        if (!pattern)
            return E_POINTER;
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT *value) override
    {
        if (!value)
            return E_POINTER;
        VariantInit(value);
        if (property == UIA_NamePropertyId) {
            value->vt = VT_BSTR;
            value->bstrVal = SysAllocString(L"Command outcomes");
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple **host) override
    {
        if (!host)
            return E_POINTER;
        *host = nullptr;
        const UiaHostProviderFromHwndFunction hostProviderFromHwnd = UiaFunctionsInUse().hostProviderFromHwnd;
        return hostProviderFromHwnd ? hostProviderFromHwnd(m_host, host) : E_NOTIMPL;
    }

private:
    const HWND m_host;
};

// The host window's place: the bottom-left pixel of its parent's client area,
// where the program's window shows its own background colour at every font
// size (the window's controls keep a margin from its left edge).
POINT HostPlace(HWND parent)
{
    RECT client{};
    GetClientRect(parent, &client);
    return {client.left, client.bottom - 1};
}

// The host window paints its one pixel as the program's window draws that
// pixel beneath it, so that the window looks the same with it and without.
void PaintAsTheParentShows(HWND host, HDC dc)
{
    const HWND parent = GetParent(host);
    QWidget *window = QWidget::find(reinterpret_cast<WId>(parent));
    if (!window)
        return;
    POINT place{};
    MapWindowPoints(host, parent, &place, 1);
    const qreal scale = window->devicePixelRatioF();
    const QPoint logical(qFloor(place.x / scale), qFloor(place.y / scale));
    QImage pixel(QSize(qCeil(scale), qCeil(scale)), QImage::Format_RGB32);
    pixel.setDevicePixelRatio(scale);
    window->render(&pixel, QPoint(), QRegion(QRect(logical, QSize(1, 1))));
    const QColor colour = pixel.pixelColor(0, 0);
    SetPixel(dc, 0, 0, RGB(colour.red(), colour.green(), colour.blue()));
}

LRESULT CALLBACK HostWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        if (HDC dc = BeginPaint(window, &paint)) {
            PaintAsTheParentShows(window, dc);
            EndPaint(window, &paint);
        }
        return 0;
    }
    case WM_ERASEBKGND:
        return 1; // painted whole in WM_PAINT
    case WM_NCHITTEST:
        return HTTRANSPARENT; // the pointer goes to the window beneath
    default:
        break;
    }
    const UiaReturnRawElementProviderFunction returnRawElementProvider = UiaFunctionsInUse().returnRawElementProvider;
    if (returnRawElementProvider) {
        // The object id arrives in the low 32 bits, sign-extended or not.
        if (message == WM_GETOBJECT && LONG(lParam) == UiaRootObjectId) {
            auto *element = reinterpret_cast<IRawElementProviderSimple *>(GetWindowLongPtrW(window, GWLP_USERDATA));
            if (element)
                return returnRawElementProvider(window, wParam, lParam, element);
        }
        // UI Automation lets go of what it holds for the window.
        if (message == WM_DESTROY)
            returnRawElementProvider(window, 0, 0, nullptr);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

const wchar_t *HostWindowClass()
{
    static const wchar_t *const name = [] {
        const wchar_t *className = L"ZorvinTempConversionNotificationSource";
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = HostWindowProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = className;
        RegisterClassExW(&windowClass);
        return className;
    }();
    return name;
}

} // namespace

UiaNotificationSource::UiaNotificationSource(QWidget &window) : QObject(&window), m_window(window)
{
}

UiaNotificationSource::~UiaNotificationSource()
{
    release();
}

IRawElementProviderSimple *UiaNotificationSource::element()
{
    const auto parent = reinterpret_cast<HWND>(m_window.winId());
    if (m_element && GetParent(m_host) == parent &&
        GetWindowLongPtrW(m_host, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(m_element)) {
        // The window's height follows its menu bar's font.
        const POINT place = HostPlace(parent);
        SetWindowPos(m_host, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return m_element;
    }
    release();
    // Screen readers drop a notification whose element has no window of its
    // own, and UI Automation drops one from a window of no size: a shown
    // child window of one pixel, which neither takes the keyboard (disabled)
    // nor the pointer (transparent to it, and at the edge of the window),
    // shown without being activated.
    const POINT place = HostPlace(parent);
    m_host = CreateWindowExW(WS_EX_TRANSPARENT, HostWindowClass(), L"", WS_CHILD | WS_DISABLED, place.x, place.y, 1, 1, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!m_host)
        return nullptr;
    ShowWindow(m_host, SW_SHOWNA);
    m_element = new HostedElement(m_host);
    SetWindowLongPtrW(m_host, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_element));
    return m_element;
}

// The child window went with its parent if Qt replaced that; it is destroyed
// here only if it is still the one that serves the element.
void UiaNotificationSource::release()
{
    if (!m_element)
        return;
    if (GetWindowLongPtrW(m_host, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(m_element))
        DestroyWindow(m_host);
    // Screen readers that still hold the element (Windows 8 on) are told that
    // it is gone.
    if (const UiaDisconnectProviderFunction disconnectProvider = UiaFunctionsInUse().disconnectProvider)
        disconnectProvider(m_element);
    m_element->Release();
    m_element = nullptr;
    m_host = nullptr;
}

} // namespace tempconv
