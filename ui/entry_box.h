// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

namespace tempconv {

// The entry: a standard single-line entry box that also tells when Copy is
// asked for while nothing in it is selected, where a plain entry would do
// nothing, so that the window can copy its result instead.
class EntryBox : public QLineEdit {
    Q_OBJECT

public:
    explicit EntryBox(QWidget *parent = nullptr);

signals:
    void copyWithoutSelectionRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace tempconv
