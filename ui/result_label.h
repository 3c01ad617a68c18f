// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace tempconv {

// A result line of fixed size. A caption wider than the label is elided with
// "…" at its end instead of being cut off mid-number; the whole caption stays
// available as the tooltip and as the accessible name.
class ResultLabel : public QLabel {
    Q_OBJECT

public:
    explicit ResultLabel(QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }

private:
    QString m_caption;
};

} // namespace tempconv
