// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ico_file.h"

namespace assetgen {
namespace {

constexpr int DirectorySize = 6 + 16; // ICONDIR and its one ICONDIRENTRY
constexpr int InfoHeaderSize = 40;    // BITMAPINFOHEADER
constexpr int PaletteSize = 16 * 4;   // RGBQUADs
constexpr int ColourRowBytes = IconSide / 2;
constexpr int MaskRowBytes = 4; // one bit a pixel, rows padded to 32 bits
constexpr int ImageBytes = IconSide * ColourRowBytes + IconSide * MaskRowBytes;
constexpr int ResourceSize = InfoHeaderSize + PaletteSize + ImageBytes;

// All multi-byte fields of the format are little-endian.
class LittleEndianWriter
{
public:
    void Byte(int value) { m_bytes.append(char(value)); }
    void Word(int value)
    {
        Byte(value & 0xFF);
        Byte((value >> 8) & 0xFF);
    }
    void DoubleWord(qint64 value)
    {
        Word(int(value & 0xFFFF));
        Word(int((value >> 16) & 0xFFFF));
    }
    QByteArray Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace

QByteArray EncodeIco(const IconPixels &pixels)
{
    LittleEndianWriter out;

    out.Word(0); // reserved
    out.Word(1); // resource type: icon
    out.Word(1); // image count

    out.Byte(IconSide);
    out.Byte(IconSide);
    out.Byte(16); // colours in the palette
    out.Byte(0);  // reserved
    out.Word(1);  // planes
    out.Word(4);  // bits per pixel
    out.DoubleWord(ResourceSize);
    out.DoubleWord(DirectorySize);

    out.DoubleWord(InfoHeaderSize);
    out.DoubleWord(IconSide);
    out.DoubleWord(IconSide * 2); // the colour bitmap and the mask below it
    out.Word(1);                  // planes
    out.Word(4);                  // bits per pixel
    out.DoubleWord(0);            // BI_RGB, uncompressed
    out.DoubleWord(ImageBytes);
    out.DoubleWord(0); // horizontal pixels per metre
    out.DoubleWord(0); // vertical pixels per metre
    out.DoubleWord(16);
    out.DoubleWord(0); // every colour matters

    for (QRgb colour : StandardPalette) {
        out.Byte(qBlue(colour));
        out.Byte(qGreen(colour));
        out.Byte(qRed(colour));
        out.Byte(0);
    }

    // Bitmaps run from the bottom row up; the left pixel of a pair is the high nibble.
    for (int y = IconSide - 1; y >= 0; --y)
        for (int x = 0; x < IconSide; x += 2)
            out.Byte(pixels[y][x] << 4 | pixels[y][x + 1]);

    // No pixel is transparent.
    for (int i = 0; i < IconSide * MaskRowBytes; ++i)
        out.Byte(0);

    return out.Bytes();
}

} // namespace assetgen
