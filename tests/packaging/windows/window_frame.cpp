// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// Prints what the frame of the top-level window with the given title offers,
// read from the window's style as Windows keeps it: whether it can be resized
// by dragging (WS_THICKFRAME) and maximized (WS_MAXIMIZEBOX). Exits with 2 if
// there is no such window.
// Usage: window_frame.exe TITLE
#include <windows.h>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_frame.exe TITLE\n");
        return 2;
    }
    const HWND window = FindWindowA(nullptr, argv[1]);
    if (window == nullptr) {
        std::fprintf(stderr, "no window titled \"%s\"\n", argv[1]);
        return 2;
    }
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    std::printf("resizable: %s\nmaximizable: %s\n", (style & WS_THICKFRAME) ? "yes" : "no",
                (style & WS_MAXIMIZEBOX) ? "yes" : "no");
    return 0;
}
