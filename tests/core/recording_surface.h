// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include "core/memory_surface.h"
#include "test_text.h"

#include <string>
#include <vector>

namespace tempconv {

// An in-memory window that writes down every call, as readable text, and can
// be told to fail at its k-th call (counting from 1): that call throws a
// SurfaceFailure and changes nothing.
class RecordingSurface : public MemorySurface {
public:
    std::vector<std::string> calls;
    int failAtCall = 0; // 0: never fails

    std::u16string GetEntryText() override
    {
        Record("GetEntryText");
        return MemorySurface::GetEntryText();
    }
    void SetEntryText(std::u16string_view text) override
    {
        Record("SetEntryText \"" + Utf8(text) + "\"");
        MemorySurface::SetEntryText(text);
    }
    void SetLineCaption(int line, std::u16string_view text) override
    {
        Record("SetLineCaption " + std::to_string(line) + " \"" + Utf8(text) + "\"");
        MemorySurface::SetLineCaption(line, text);
    }
    void SetPictureVisible(int slot, bool visible) override
    {
        Record("SetPictureVisible " + std::to_string(slot) + (visible ? " true" : " false"));
        MemorySurface::SetPictureVisible(slot, visible);
    }

private:
    void Record(std::string call)
    {
        if (static_cast<int>(calls.size()) + 1 == failAtCall)
            throw SurfaceFailure("Control", call.substr(0, call.find(' ')), "failure injected by the test");
        calls.push_back(std::move(call));
    }
};

} // namespace tempconv
