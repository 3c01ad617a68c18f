// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// What the window suite's test classes share: each test opens a fresh
// window, and fails on a report that no test expected. The suite has a test
// class per concern, each in a file of its own (form1_*_test.cpp), all run
// by the one main in form1_test.cpp.
#pragma once

#include "ui/window/form1.h"
#include "ui/window/result_label.h"
#include "window_driver.h"

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QObject>
#include <QStringList>

#include <memory>

class Form1Fixture : public QObject {
    Q_OBJECT

protected:
    static inline const QString Degrees = QStringLiteral(" \u00B0");
    static QStringList PictureNames() { return {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"}; }

    std::unique_ptr<tempconv::Form1> m_form;
    std::unique_ptr<tempconv::testing::UnexpectedReportGuard> m_guard;
    QFont m_desktopFont; // the application's font as the desktop set it

    void openWindow();

    template <typename T> T *control(const QString &name)
    {
        auto *found = m_form->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QLineEdit *entry() { return control<QLineEdit>("Text1"); }
    tempconv::ResultLabel *line(int number)
    {
        return control<tempconv::ResultLabel>(QStringLiteral("Label%1").arg(number));
    }
    QWidget *clientArea() { return m_form->centralWidget(); }

    // The picture a user sees in the square: the frontmost visible slot.
    QString pictureSeen();
    QStringList visiblePictures();
    // The typed keys may be held for a screen reader and come a moment later.
    void typeEntry(const QString &text);

    // The item of the menu bar that the keyboard or the mouse is on, if any:
    // "T0" for the title of the list, "T7" for Clear.
    QString barItemOfTheKeyboard();

    // The item highlighted in the open drop-down list, empty if none is open.
    QString highlightedItem();

    // A part of the window as it reaches the screen; where no client may
    // read the screen (Wayland), as the part paints itself.
    QImage pixelsOf(QWidget &part);
    QImage menuBarPixels() { return pixelsOf(*m_form->menuBar()); }

    // The bar items that stand out from the bar by a contrast of at least
    // 3:1, each by the colour that fills most of it. The bar's own colour is
    // taken in its margin before the first item: the window may be just as
    // wide as the items, with no margin after the last.
    QStringList highlightedBarItems();

private slots:
    void initTestCase();
    void init();
    void cleanup();
};

// The suite's test classes, one per concern, each made by its own file.
std::unique_ptr<QObject> NewForm1LayoutTest();
std::unique_ptr<QObject> NewForm1ConversionsTest();
std::unique_ptr<QObject> NewForm1KeysTest();
std::unique_ptr<QObject> NewForm1FontsTest();
std::unique_ptr<QObject> NewForm1ClipboardTest();
std::unique_ptr<QObject> NewForm1ReportTest();
std::unique_ptr<QObject> NewForm1AccessibilityTest();
