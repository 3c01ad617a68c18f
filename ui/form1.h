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
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace tempconv {

class ResultAnnouncement;
class ResultLabel;

class Form1 : public QMainWindow, public FormSurface {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    std::u16string GetEntryText() override;
    void SetEntryText(std::u16string_view text) override;
    void SetLineCaption(int line, std::u16string_view text) override;
    void SetPictureVisible(int slot, bool visible) override;

private:
    void buildControls(QWidget *clientArea);
    void buildMenus();
    void onConversionTriggered(const ConversionRow &row);
    void onClearTriggered();
    // The one place where an error that leaves a command is caught: it is
    // reported and the window goes on.
    void runCommand(const std::function<void()> &command);

    QLineEdit *m_entry = nullptr;
    std::array<ResultLabel *, LineCount> m_lines{};
    std::array<QLabel *, PictureSlotCount> m_pictures{};
    ResultAnnouncement *m_announcement = nullptr;
    FormCommands m_commands{*this};
};

} // namespace tempconv
