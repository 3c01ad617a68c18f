// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// A stand-in for Windows' uiautomationcore.dll, put into a Wine prefix's
// system folder in place of Wine's own (which lacks the notification), so
// that the real program hands its notifications to a client the test can
// read. Each notification is written as one line to the file that
// TEMPCONV_UIA_RECORD names: its text, kind, processing and activity, as
// Windows' own function takes them, and of the window that serves its element
// (found as a client finds it: through the element's host provider and its
// native window handle) the handle and its parent's title.
// A client listens unless the file TEMPCONV_UIA_NOT_LISTENING names exists.
// Qt's own bridge loads the same DLL and finds the functions it needs here
// too, answered as nothing done.
#include "ui/accessibility/uia_element_windows.h"

#include <windows.h>

#include <oleauto.h>
#include <uiautomationclient.h>
#include <uiautomationcore.h>

#include <cstdio>
#include <string>

namespace {

// The element UI Automation makes for a window: it tells the window's handle.
class WindowElement final : public tempconv::UiaElement {
public:
    explicit WindowElement(HWND window) : m_window(window) {}

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions *options) override
    {
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown **pattern) override
    {
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT *value) override
    {
        VariantInit(value);
        if (property == UIA_NativeWindowHandlePropertyId) {
            value->vt = VT_I4;
            value->lVal = LONG(reinterpret_cast<LONG_PTR>(m_window));
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple **host) override
    {
        *host = nullptr;
        return S_OK;
    }

private:
    const HWND m_window;
};

std::wstring Setting(const wchar_t *name)
{
    wchar_t value[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(value, length) : std::wstring();
}

bool MarkerExists(const wchar_t *setting)
{
    const std::wstring path = Setting(setting);
    return !path.empty() && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string Utf8(const wchar_t *text, int length)
{
    if (length <= 0)
        return {};
    std::string bytes(size_t(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), int(bytes.size()), nullptr, nullptr);
    return bytes;
}

std::string Utf8(BSTR text)
{
    return text ? Utf8(text, int(SysStringLen(text))) : std::string();
}

// The window a client finds behind an element: the native window handle of
// its host provider, null if it has none.
HWND WindowOf(IRawElementProviderSimple *element)
{
    IRawElementProviderSimple *host = nullptr;
    if (!element || FAILED(element->get_HostRawElementProvider(&host)) || !host)
        return nullptr;
    VARIANT handle;
    VariantInit(&handle);
    const HRESULT result = host->GetPropertyValue(UIA_NativeWindowHandlePropertyId, &handle);
    host->Release();
    return SUCCEEDED(result) && handle.vt == VT_I4 ? reinterpret_cast<HWND>(LONG_PTR(handle.lVal)) : nullptr;
}

void Record(const std::string &line)
{
    const std::wstring path = Setting(L"TEMPCONV_UIA_RECORD");
    if (path.empty())
        return;
    if (FILE *file = _wfopen(path.c_str(), L"ab")) {
        std::fwrite(line.data(), 1, line.size(), file);
        std::fclose(file);
    }
}

} // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return !MarkerExists(L"TEMPCONV_UIA_NOT_LISTENING");
}

// One tab-separated line: "notification", text, kind, processing, activity,
// window handle, its parent's title.
__declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple *element, int kind,
                                                               int processing, BSTR text, BSTR activity)
{
    const HWND window = WindowOf(element);
    const HWND parent = window ? GetParent(window) : nullptr;
    wchar_t title[256] = {};
    const int titleLength = parent ? GetWindowTextW(parent, title, 256) : 0;
    Record("notification\t" + Utf8(text) + "\t" + std::to_string(kind) + "\t" + std::to_string(processing) + "\t" +
           Utf8(activity) + "\t" + std::to_string(reinterpret_cast<UINT_PTR>(window)) + "\t" +
           Utf8(title, titleLength) + "\n");
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple **provider)
{
    if (!provider)
        return E_INVALIDARG;
    *provider = IsWindow(window) ? new WindowElement(window) : nullptr;
    return *provider ? S_OK : E_INVALIDARG;
}

__declspec(dllexport) LRESULT WINAPI UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple *)
{
    return 0;
}

__declspec(dllexport) HRESULT WINAPI UiaDisconnectProvider(IRawElementProviderSimple *)
{
    return S_OK;
}

// Qt's bridge raises its own events through these.
__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple *, EVENTID)
{
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple *, PROPERTYID,
                                                                            VARIANT, VARIANT)
{
    return S_OK;
}

} // extern "C"
