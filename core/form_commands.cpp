// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "core/form_commands.h"

#include "core/arithmetic_fault.h"
#include "core/entry_number.h"
#include "core/form_surface.h"
#include "core/result_line.h"

namespace tempconv {

void FormCommands::RunConversion(const ConversionRow &row)
{
    const std::u16string entry = m_surface.GetEntryText();
    // Cleared only now, so that the flag test inside Convert sees exactly
    // what reading and converting this entry raised.
    ClearArithmeticStatus();
    const double number = ReadEntryNumber(entry);
    m_registers.Convert(row.source, row.destination, number);
    m_surface.SetLineCaption(1, ResultLine(row.line1Prefix, m_registers.Read(row.source)));
    m_surface.SetLineCaption(2, ResultLine(row.line2Prefix, m_registers.Read(row.destination)));
    ShowOnlyPicture(row.pictureSlot);
}

void FormCommands::RunClear()
{
    m_surface.SetEntryText(u"");
    m_surface.SetLineCaption(1, u"");
    m_surface.SetLineCaption(2, u"");
    ShowOnlyPicture(ClearPictureSlot);
}

// Hides every slot in order, then shows one: the same seven calls whichever
// picture was showing, since the commands never read the window back.
void FormCommands::ShowOnlyPicture(int slot)
{
    for (int each = 1; each <= PictureSlotCount; ++each)
        m_surface.SetPictureVisible(each, false);
    m_surface.SetPictureVisible(slot, true);
}

} // namespace tempconv
