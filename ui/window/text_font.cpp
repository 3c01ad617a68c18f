// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/window/text_font.h"

#include "ui/window/form_layout.h"

#include <QFontDatabase>
#include <QResource>

namespace tempconv {
namespace {

// The stand-in's bold italic face as the system's font package ships it,
// built in unmodified under the SIL Open Font License.
constexpr char BuiltInStandIn[] = ":/fonts/LinLibertine_RBI.otf";

// Handed to the font database where it lies in the program, uncompressed,
// rather than copied out through a file: the resource lives as long as the
// program does.
void AddBuiltInStandIn()
{
    const QResource face(BuiltInStandIn);
    QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char *>(face.data()), qsizetype(face.size())));
}

// Chosen from the list of installed families rather than left to QFont's
// substitution, because looking up a family that is not installed costs
// fontconfig a search of every font, about a millisecond of the window's
// start-up. The built-in face is loaded only where the system has neither
// font, so that machines with the stand-in installed pay nothing for it,
// and everywhere the lines keep the widths the layout was measured with.
QString TextFontFamily()
{
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(layout::TextFontFamily, Qt::CaseInsensitive))
        return layout::TextFontFamily;
    if (!installed.contains(layout::TextFontStandIn, Qt::CaseInsensitive))
        AddBuiltInStandIn();
    return layout::TextFontStandIn;
}

} // namespace

QFont TextFont()
{
    QFont font(TextFontFamily());
    font.setPixelSize(layout::TextFontPixelSize);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

} // namespace tempconv
