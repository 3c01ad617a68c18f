// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// The one window. A menu action runs a command of FormCommands; the commands
// reach the widgets only through this window's FormSurface operations; an
// error that leaves a command ends up in the run-time error report.
#pragma once

#include "core/conversion_table.h"
#include "core/form_commands.h"
#include "core/form_surface.h"

#include <QMainWindow>

#include <array>
#include <exception>
#include <functional>

class QMenu;

namespace tempconv {

class EntryBox;
class ResultAnnouncement;
class ResultLabel;
class WindowSelection;

class Form1 : public QMainWindow, public FormSurface {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    std::u16string GetEntryText() override;
    void SetEntryText(std::u16string_view text) override;
    void SetLineCaption(int line, std::u16string_view text) override;
    void SetPictureVisible(int slot, bool visible) override;

protected:
    // Each change of what the menu bar needs (the desktop's font, the style)
    // reaches the window as a layout request.
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildControls(QWidget *clientArea);
    void buildMenus();
    void fitTheMenuBar();
    void onConversionTriggered(const ConversionRow &row);
    void onClearTriggered();
    // Ctrl+C in the entry with nothing selected in it copies the selection in
    // a result line, or else the converted value.
    void onCopyWithoutSelection();
    // The one place where an error that leaves a command is caught: it is
    // reported and the window goes on.
    void runCommand(const std::function<void()> &command);
    // No command starts while the report is open, whatever its route: the
    // report holds the keyboard and the mouse, and the menu items are
    // disabled until it is dismissed, so that an accessibility action (as
    // switch access and voice control send) on one of them is refused too.
    // The command's handler returns with the report open.
    void reportRunTimeError(std::exception_ptr error);
    void setMenuItemsEnabled(bool enabled);

    EntryBox *m_entry = nullptr;
    QMenu *m_conversions = nullptr;
    std::array<ResultLabel *, LineCount> m_lines{};
    std::array<QWidget *, PictureSlotCount> m_pictures{};
    ResultAnnouncement *m_announcement = nullptr;
    WindowSelection *m_selection = nullptr;
    FormCommands m_commands{*this};
};

} // namespace tempconv
