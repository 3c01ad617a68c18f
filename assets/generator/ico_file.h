// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include "icon_art.h"

#include <QByteArray>

namespace assetgen {

// A Windows icon file holding `pixels` as its one 32 x 32 image in 4 bits per
// pixel with the standard palette and an all-opaque mask. Qt reads such files
// but cannot write them, so the bytes are laid out here.
QByteArray EncodeIco(const IconPixels &pixels);

} // namespace assetgen
