// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/uia_functions_windows.h"

namespace tempconv {
namespace {

// GetProcAddress answers with a pointer to a function of no particular
// signature; it becomes the named one by way of void (*)(), which converts
// to any function pointer type without a warning.
template <typename Function> Function Resolve(HMODULE library, const char *name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

} // namespace

UiaFunctions ResolveUiaFunctions()
{
    // Never unloaded: its functions are called for as long as the program
    // runs.
    HMODULE library = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library)
        return {};
    return {
        Resolve<UiaRaiseNotificationEventFunction>(library, "UiaRaiseNotificationEvent"),
        Resolve<UiaReturnRawElementProviderFunction>(library, "UiaReturnRawElementProvider"),
        Resolve<UiaHostProviderFromHwndFunction>(library, "UiaHostProviderFromHwnd"),
        Resolve<UiaDisconnectProviderFunction>(library, "UiaDisconnectProvider"),
    };
}

UiaFunctions &UiaFunctionsInUse()
{
    static UiaFunctions functions = ResolveUiaFunctions();
    return functions;
}

} // namespace tempconv
