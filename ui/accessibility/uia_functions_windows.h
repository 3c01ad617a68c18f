// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// The functions of UI Automation, the accessibility interface of Windows,
// that the program calls to tell screen readers what a command did. They are
// looked up at run time in the system's uiautomationcore.dll: the newest of
// them came with Windows 10 version 1709, and neither older systems nor Wine
// 8 have it; MinGW-w64 has no import library for the DLL either. Where one is
// missing, what needs it is left undone and the program goes on.
#pragma once

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

namespace tempconv {

// What the program uses of UI Automation's API beyond the interfaces, as
// Windows numbers it. MinGW-w64 10's headers lack the notification API of
// Windows 10 version 1709, and their declarations of the rest
// (uiautomationcoreapi.h) do not compile as C++: one parameter is named
// `new`.

// The object id with which UI Automation asks a window for its element.
constexpr LONG UiaRootObjectId = -25;

// UiaRaiseNotificationEvent's enumerations NotificationKind and
// NotificationProcessing pass as ints; the program uses one value of each.
// The notification tells how a command ended:
constexpr int UiaNotificationKindActionCompleted = 2;
// It is never dropped, and of several of one activity only the newest is
// spoken:
constexpr int UiaNotificationProcessingImportantMostRecent = 1;

using UiaRaiseNotificationEventFunction = HRESULT(WINAPI *)(IRawElementProviderSimple *provider, int notificationKind,
                                                            int notificationProcessing, BSTR displayString,
                                                            BSTR activityId);
using UiaReturnRawElementProviderFunction = LRESULT(WINAPI *)(HWND window, WPARAM wParam, LPARAM lParam,
                                                              IRawElementProviderSimple *provider);
using UiaHostProviderFromHwndFunction = HRESULT(WINAPI *)(HWND window, IRawElementProviderSimple **provider);
using UiaDisconnectProviderFunction = HRESULT(WINAPI *)(IRawElementProviderSimple *provider);
using UiaClientsAreListeningFunction = BOOL(WINAPI *)();

// Each null where the system lacks it.
struct UiaFunctions {
    UiaRaiseNotificationEventFunction raiseNotificationEvent = nullptr;
    UiaReturnRawElementProviderFunction returnRawElementProvider = nullptr;
    UiaHostProviderFromHwndFunction hostProviderFromHwnd = nullptr;
    UiaDisconnectProviderFunction disconnectProvider = nullptr;
    UiaClientsAreListeningFunction clientsAreListening = nullptr;
};

// A function of a loaded DLL, null if the DLL lacks it. GetProcAddress
// answers with a pointer to a function of no particular signature; it
// becomes the named one by way of void (*)(), which converts to any function
// pointer type without a warning.
template <typename Function> Function ResolveFunction(HMODULE library, const char *name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

// The functions as the system's uiautomationcore.dll has them, loaded from
// the system folder only (never from beside the program or the current
// folder, where anyone could put a DLL of that name).
UiaFunctions ResolveUiaFunctions();

// The functions the program calls: ResolveUiaFunctions()'s on first use.
// A test puts its own UiaRaiseNotificationEvent and UiaClientsAreListening
// here to hear what the program hands over and to play a client.
UiaFunctions &UiaFunctionsInUse();

} // namespace tempconv
