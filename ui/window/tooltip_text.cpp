// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/window/tooltip_text.h"

#include <QFontMetrics>
#include <QStringList>

namespace tempconv {
namespace {

constexpr QChar NoBreakSpace(0x00A0);

// The length of the piece of `text` at `from` that no line break may split:
// a character, with a no-break space and the characters on both sides of it
// joined on, and a surrogate pair whole.
qsizetype UnbreakableLength(const QString &text, qsizetype from)
{
    qsizetype length = 1;
    while (from + length < text.size() &&
           (text[from + length] == NoBreakSpace || text[from + length - 1] == NoBreakSpace ||
            text[from + length].isLowSurrogate()))
        ++length;
    return length;
}

} // namespace

QString WrappedToolTipText(const QString &caption, const QFontMetrics &metrics, int width)
{
    QString text = caption;
    text.replace(QStringLiteral(" \u00B0"), QString(NoBreakSpace) + QChar(0x00B0));
    QStringList lines;
    QString line;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = UnbreakableLength(text, at);
        const QString piece = text.mid(at, length);
        while (!line.isEmpty() && metrics.horizontalAdvance(line + piece) > width) {
            const qsizetype afterEquals = line.lastIndexOf('=') + 1;
            const qsizetype breakAt = afterEquals > 0 && afterEquals < line.size() ? afterEquals : line.size();
            lines << line.left(breakAt);
            line.remove(0, breakAt);
        }
        line += piece;
        at += length;
    }
    lines << line;
    return lines.join('\n');
}

} // namespace tempconv
