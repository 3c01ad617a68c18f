// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "core/memory_surface.h"

namespace tempconv {

std::u16string MemorySurface::GetEntryText() { return entry; }
void MemorySurface::SetEntryText(std::u16string_view text) { entry = text; }
void MemorySurface::SetLineCaption(int line, std::u16string_view text) { lines.at(line - 1) = text; }
void MemorySurface::SetPictureVisible(int slot, bool visible) { pictureVisible.at(slot - 1) = visible; }

} // namespace tempconv
