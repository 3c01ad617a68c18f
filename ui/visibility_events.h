// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

namespace tempconv {

// Tells screen readers each time `widget` is shown or hidden that its
// visibility changed, so that their review of the window reads a picture
// slot that a command has just shown. Qt itself sends only the change of the
// "showing" state, which leaves a screen reader that saw the slot hidden
// believing it invisible.
class VisibilityEvents : public QObject {
    Q_OBJECT

public:
    // Lives as long as the widget, whose child it becomes.
    explicit VisibilityEvents(QWidget &widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_widget;
};

} // namespace tempconv
