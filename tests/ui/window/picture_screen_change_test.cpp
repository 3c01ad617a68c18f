// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// The real window moved between two screens of different density, as the
// test command sets them up on the offscreen platform: the picture is drawn
// anew for the screen it is on.
#include "ui/window/form1.h"
#include "ui/window/form_layout.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

#include <algorithm>

using namespace tempconv;

class PictureScreenChangeTest : public QObject {
    Q_OBJECT

private slots:
    void pictureFollowsTheScreensRatio()
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        // One screen of each ratio, in whichever order Qt lists them.
        const auto [lower, higher] = std::minmax({screens[0]->devicePixelRatio(), screens[1]->devicePixelRatio()});
        QCOMPARE(lower, 1.0);
        QCOMPARE(higher, 2.0);
        Form1 form;
        auto *picture = form.findChild<QLabel *>("Image6");
        for (QScreen *screen : {screens[0], screens[1], screens[0]}) {
            form.move(screen->geometry().topLeft() + QPoint(10, 10));
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QTRY_COMPARE(form.screen(), screen);
            const qreal ratio = screen->devicePixelRatio();
            QTRY_COMPARE(picture->pixmap().devicePixelRatio(), ratio);
            const QImage art(ratio > 1 ? ":/pictures/slot6@2x.jpg" : ":/pictures/slot6.jpg");
            QVERIFY(picture->grab().toImage().convertToFormat(QImage::Format_RGB32) ==
                    art.convertToFormat(QImage::Format_RGB32));
        }
    }
};

QTEST_MAIN(PictureScreenChangeTest)
#include "picture_screen_change_test.moc"
