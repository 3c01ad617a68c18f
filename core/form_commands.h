// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include "core/conversion_table.h"
#include "core/temperature_registers.h"

namespace tempconv {

class FormSurface;

// The slot that Clear shows: the neutral picture.
inline constexpr int ClearPictureSlot = 1;

// The seven menu commands of the window. Owns the temperature registers, the
// only state kept from one command to the next, and works on the window
// through a surface that must outlive it. Neither command catches anything: a
// failing step ends the command and what earlier steps did stays.
class FormCommands {
public:
    explicit FormCommands(FormSurface &surface) : m_surface(surface) {}

    // Reads the entry, converts its number along `row`, writes both result
    // lines and shows only the row's picture: exactly ten surface calls.
    // Throws ArithmeticFault before touching lines or pictures on overflow.
    void RunConversion(const ConversionRow &row);

    // Empties the entry and both lines and shows only the neutral picture:
    // ten surface calls; the registers stay as they are.
    void RunClear();

    const TemperatureRegisters &Registers() const { return m_registers; }

private:
    void ShowOnlyPicture(int slot);

    FormSurface &m_surface;
    TemperatureRegisters m_registers;
};

} // namespace tempconv
