// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/accessibility/uia_notification_source_windows.h"

#include <QWidget>

#include <uiautomationclient.h>

#include <atomic>

namespace tempconv {
namespace {

// An element with nothing of its own to tell but a name, which inspection
// tools show: UI Automation takes its type and place from the window that
// serves it.
class HostedElement final : public IRawElementProviderSimple {
public:
    explicit HostedElement(HWND host) : m_host(host) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void **object) override
    {
        if (!object)
            return E_POINTER;
        if (interfaceId != __uuidof(IUnknown) && interfaceId != __uuidof(IRawElementProviderSimple)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IRawElementProviderSimple *>(this);
        AddRef();
        return S_OK;
    }
    // UI Automation holds the element from its own threads too.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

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
    ~HostedElement() = default;

    const HWND m_host;
    std::atomic<ULONG> m_references = 1;
};

LRESULT CALLBACK HostWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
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
        GetWindowLongPtrW(m_host, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(m_element))
        return m_element;
    release();
    // A child window without WS_VISIBLE: hidden, of no size, and never shown.
    m_host = CreateWindowExW(0, HostWindowClass(), L"", WS_CHILD, 0, 0, 0, 0, parent, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    if (!m_host)
        return nullptr;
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
