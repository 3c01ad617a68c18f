// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// The window as it opens: its resources, frame, controls in their places
// and stacking order, the state it starts in and its colours.
#include "form1_fixture.h"
#include "ui/window/form_layout.h"

#include <QApplication>
#include <QTest>

#include <limits>

using namespace tempconv;

class Form1LayoutTest : public Form1Fixture {
    Q_OBJECT

private slots:
    // A missing JPEG or ICO image plugin shows up here as a null image.
    void resourcesLoad_data()
    {
        // One row per picture slot, slot1 to slot6, then the icon in PNG and in ICO, so a missing
        // plugin fails by name.
        QTest::addColumn<QString>("path");
        for (int slot = 1; slot <= 6; ++slot)
            QTest::addRow("slot%d", slot) << QStringLiteral(":/pictures/slot%1.jpg").arg(slot);
        QTest::addRow("icon png") << ":/icon/icon-32.png";
        QTest::addRow("icon ico") << ":/icon/icon.ico";
    }
    void resourcesLoad()
    {
        QFETCH(QString, path);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        // Only the icons have a size to check, 32 by 32; for a picture, loading at all is enough.
        if (path.contains("icon"))
            QCOMPARE(image.size(), QSize(32, 32));
    }

    void windowFrame()
    {
        QCOMPARE(m_form->objectName(), "Form1");
        QCOMPARE(m_form->windowTitle(), "Zorvin's Temp Conversion for Orvelle");
        QVERIFY(!m_form->windowIcon().isNull());
        QCOMPARE(clientArea()->size(), layout::ClientArea);
        // The client area sits just below the menu bar, so its top equals the bar's height,
        // whatever font sizes the bar.
        QCOMPARE(clientArea()->y(), m_form->menuBar()->height());
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
        QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(m_form->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(QApplication::applicationVersion(), "1.00");
        QCOMPARE(QGuiApplication::desktopFileName(), "org.zorvin.TempConversion");
    }

    void controlGeometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        // Rectangles are relative to the client area, which the test checks as each control's
        // parent.
        QTest::newRow("Text1") << "Text1" << QRect(64, 16, 145, 40);
        QTest::newRow("Label1") << "Label1" << QRect(16, 96, 267, 32);
        QTest::newRow("Label2") << "Label2" << QRect(16, 144, 267, 32);
        // All six pictures share one square at (48, 184), so only the stacking order decides which
        // one shows.
        for (const QString &name : PictureNames())
            QTest::newRow(qPrintable(name)) << name << QRect(48, 184, 200, 200);
    }
    void controlGeometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QWidget *widget = control<QWidget>(name);
        QCOMPARE(widget->parentWidget(), clientArea());
        QCOMPARE(widget->geometry(), rect);
    }

    void stackingOrderBackToFront()
    {
        QStringList order;
        // A parent's direct children are listed back to front, so the order names what covers
        // what: Text1, listed last, sits in front.
        for (QWidget *child : clientArea()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            order << child->objectName();
        QCOMPARE(order, QStringList({"Label1", "Label2", "Image1", "Image2", "Image3", "Image4", "Image5", "Image6",
                                     "Text1"}));
    }

    void initialState()
    {
        QCOMPARE(entry()->text(), "");
        QCOMPARE(line(1)->text(), "");
        QCOMPARE(line(2)->text(), "");
        QCOMPARE(visiblePictures(), PictureNames());
        // All six are visible at start, so the one seen is the frontmost picture, Image6.
        QCOMPARE(pictureSeen(), "Image6");
        QCOMPARE(QApplication::focusWidget(), entry());
        // Each direct child but the entry refuses focus, so the entry is the only control Tab or a
        // click can put the keyboard in.
        for (QWidget *child : clientArea()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QCOMPARE(child->focusPolicy() == Qt::NoFocus, child != entry());
        // The largest int, well above QLineEdit's default limit of 32767, so no typed text is cut
        // short.
        QCOMPARE(entry()->maxLength(), std::numeric_limits<int>::max());
    }

    // The window colour fills the client area, while each result line keeps
    // the standard background of a label.
    void colours()
    {
        const QImage client = clientArea()->grab().toImage();
        // (2, 2) lies left of and above every control, so it shows the client area's own fill.
        QCOMPARE(client.pixelColor(2, 2), layout::WindowBackground);
        QCOMPARE(client.pixelColor(layout::Line1Rect.right() - 1, layout::Line1Rect.center().y()),
                 line(1)->palette().color(QPalette::Window));
        QVERIFY(line(1)->palette().color(QPalette::Window) != layout::WindowBackground);
    }
};

std::unique_ptr<QObject> NewForm1LayoutTest()
{
    return std::make_unique<Form1LayoutTest>();
}

#include "form1_layout_test.moc"
