// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include "core/form_surface.h"

#include <array>
#include <string>

namespace tempconv {

// A window kept in memory: the nine values a surface stands for, starting as
// the real window starts (empty texts, all pictures visible). Never fails.
class MemorySurface : public FormSurface {
public:
    std::u16string entry;
    std::array<std::u16string, LineCount> lines;
    std::array<bool, PictureSlotCount> pictureVisible{true, true, true, true, true, true};

    std::u16string GetEntryText() override;
    void SetEntryText(std::u16string_view text) override;
    void SetLineCaption(int line, std::u16string_view text) override;
    void SetPictureVisible(int slot, bool visible) override;
};

} // namespace tempconv
