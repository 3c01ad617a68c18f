// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/accessibility/uia_functions_windows.h"

namespace tempconv {

UiaFunctions ResolveUiaFunctions()
{
    // Never unloaded: its functions are called for as long as the program
    // runs.
    HMODULE library = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library)
        return {};
    return {
        ResolveFunction<UiaRaiseNotificationEventFunction>(library, "UiaRaiseNotificationEvent"),
        ResolveFunction<UiaReturnRawElementProviderFunction>(library, "UiaReturnRawElementProvider"),
        ResolveFunction<UiaHostProviderFromHwndFunction>(library, "UiaHostProviderFromHwnd"),
        ResolveFunction<UiaDisconnectProviderFunction>(library, "UiaDisconnectProvider"),
        ResolveFunction<UiaClientsAreListeningFunction>(library, "UiaClientsAreListening"),
    };
}

UiaFunctions &UiaFunctionsInUse()
{
    static UiaFunctions functions = ResolveUiaFunctions();
    return functions;
}

} // namespace tempconv
