// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// The pictures of the real window as a screen of the scale in QT_SCALE_FACTOR
// shows them: run once per scale by the test command.
#include "ui/window/form1.h"
#include "ui/window/form_layout.h"
#include "window_driver.h"

#include <QLabel>
#include <QTest>

#include <memory>

using namespace tempconv;
using tempconv::testing::ChooseMenuItem;

namespace {

// The screen's ratio of device pixels to layout pixels under test, as the
// test command sets it; 1 where it sets none.
qreal ScaleUnderTest()
{
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
}

// What the square must hold, in device pixels: the art painted for the
// screen's density, shrunk smoothly where the screen has fewer pixels.
QImage ExpectedPicture(int slot, qreal scale)
{
    const QImage art(scale > 1 ? QStringLiteral(":/pictures/slot%1@2x.jpg").arg(slot)
                               : QStringLiteral(":/pictures/slot%1.jpg").arg(slot));
    const QSize square = layout::PictureRect.size() * scale;
    return (art.size() == square ? art : art.scaled(square, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

class PictureScaleTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> m_form;

    QLabel *picture(int slot) { return m_form->findChild<QLabel *>(QStringLiteral("Image%1").arg(slot)); }

private slots:
    void init()
    {
        m_form = std::make_unique<Form1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void cleanup() { m_form.reset(); }

    void windowHasTheScale() { QCOMPARE(m_form->devicePixelRatio(), ScaleUnderTest()); }

    // Only the front picture is decoded at start, at any scale: the five
    // behind it still hold the one-pixel stand-in.
    void hiddenPicturesStayUndecoded()
    {
        QTRY_COMPARE(picture(6)->pixmap().devicePixelRatio(), ScaleUnderTest());
        for (int slot = 1; slot <= 5; ++slot)
            QCOMPARE(picture(slot)->pixmap().size(), QSize(1, 1));
    }

    void shownPictureIsDrawnForTheScreen_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("slot");
        QTest::newRow("at start") << QString() << 6;
        for (int slot = 1; slot <= 6; ++slot)
            QTest::addRow("T%d", slot) << QStringLiteral("T%1").arg(slot) << slot;
    }
    void shownPictureIsDrawnForTheScreen()
    {
        QFETCH(QString, item);
        QFETCH(int, slot);
        if (!item.isEmpty())
            ChooseMenuItem(*m_form, item);
        const qreal scale = ScaleUnderTest();
        QTRY_COMPARE(picture(slot)->pixmap().devicePixelRatio(), scale);
        // What the slot paints, at the screen's own density.
        const QImage shown = picture(slot)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), layout::PictureRect.size() * scale);
        QVERIFY(shown == ExpectedPicture(slot, scale));
    }
};

QTEST_MAIN(PictureScaleTest)
#include "picture_scale_test.moc"
