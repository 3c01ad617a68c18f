// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace tempconv {

// A result line of fixed size. A caption wider than the label is elided with
// "…" at its end instead of being cut off mid-number; the whole caption stays
// available as the tooltip, wrapped to fit the screen, and as the accessible
// name. The line can be
// selected with the mouse and copied from its context menu, and what is
// copied is always taken from the whole caption, never from the elided text.
// It never takes the keyboard focus, which stays in the entry. Its selection
// shows as plainly as the entry's would, whatever the style, and covers all
// of what it copies.
class ResultLabel : public QLabel {
    Q_OBJECT

public:
    explicit ResultLabel(QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }

    // The selected part of the caption, where a selection that reaches the
    // "…" runs on to the caption's end; the whole caption if nothing is
    // selected.
    QString textToCopy() const;

    // The number the caption shows, all its digits, without the scale's name
    // before it and the degree sign after it ("-173" for "Celsius=-173 °");
    // empty before any result.
    QString number() const;

    void clearSelection() { setSelection(0, 0); }

signals:
    // Part of the line has been selected, by the mouse or by Select All.
    void selectionMade();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showSelectionInActiveColours();
    void highlightInkPastTheEnd();
    void tellOfSelection();

    QString m_caption;
};

} // namespace tempconv
