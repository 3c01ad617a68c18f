// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tempconv {

inline constexpr int LineCount = 2;
inline constexpr int PictureSlotCount = 6;

// The window as the commands see it: the entry text, two result lines and six
// stacked picture slots. Lines are numbered 1 and 2, slots 1 to 6. Any
// operation may fail by throwing (SurfaceFailure for a control that reports
// a failure); the commands let the failure through.
class FormSurface {
public:
    virtual ~FormSurface() = default;

    virtual std::u16string GetEntryText() = 0;
    virtual void SetEntryText(std::u16string_view text) = 0;
    virtual void SetLineCaption(int line, std::u16string_view text) = 0;
    virtual void SetPictureVisible(int slot, bool visible) = 0;
};

// A control that could not carry out a surface operation: names the control,
// the operation and the status it reported.
class SurfaceFailure : public std::runtime_error {
public:
    SurfaceFailure(std::string_view control, std::string_view operation, std::string_view status)
        : std::runtime_error(std::string(control) + "." + std::string(operation) + ": " + std::string(status))
    {
    }
};

} // namespace tempconv
