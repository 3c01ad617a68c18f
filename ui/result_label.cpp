// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/result_label.h"

namespace tempconv {

ResultLabel::ResultLabel(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A standard label background under the text, whatever colour the window has.
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
}

// The geometry is fixed for the whole run, so eliding once per caption is enough.
void ResultLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    const QString shown = fontMetrics().elidedText(caption, Qt::ElideRight, contentsRect().width());
    setText(shown);
    setToolTip(caption);
    setAccessibleName(caption);
}

} // namespace tempconv
