// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// The real window under dark colour schemes, as a dark desktop theme hands
// them to Qt's Fusion style: the entry and both result lines keep a contrast
// of at least 4.5:1 between their text and its background (the WCAG level
// for normal text), measured on the pixels the window paints.
#include "ui/window/form1.h"
#include "contrast.h"
#include "window_driver.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <tuple>
#include <utility>

using namespace tempconv;
using tempconv::testing::ChooseMenuItem;
using tempconv::testing::ContrastRatio;
using tempconv::testing::WaitForWindowActive;

namespace {

constexpr double LegibleContrast = 4.5;

// Fewer pixels of a colour than this are an accident of anti-aliasing; the
// cores of the bold glyphs fill far more.
constexpr int MinTextPixels = 20;

// The roles a colour scheme sets for windows, entries and buttons.
struct Scheme {
    QRgb window;
    QRgb windowText;
    QRgb base;
    QRgb text;
    QRgb button;
    QRgb highlight;
};

QPalette DarkPalette(const Scheme &scheme)
{
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, scheme.window);
    palette.setColor(QPalette::WindowText, scheme.windowText);
    palette.setColor(QPalette::Base, scheme.base);
    palette.setColor(QPalette::AlternateBase, scheme.window);
    palette.setColor(QPalette::Text, scheme.text);
    palette.setColor(QPalette::Button, scheme.button);
    palette.setColor(QPalette::ButtonText, scheme.windowText);
    palette.setColor(QPalette::Highlight, scheme.highlight);
    palette.setColor(QPalette::HighlightedText, scheme.text);
    palette.setColor(QPalette::PlaceholderText, scheme.windowText);
    return palette;
}

struct TextContrast {
    QRgb background = 0;
    QRgb text = 0;
    double ratio = 1;
};

// The colour that fills most of `area`, leaving out the pixels of `ignored`,
// is its background. Of the colours that fill more than a few pixels, the
// text's own colour is the one that stands out most from it: anti-aliased
// glyph edges only blend the two.
TextContrast MeasureTextContrast(const QImage &area, const QRect &ignored)
{
    QHash<QRgb, int> pixelsOf;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (!ignored.contains(x, y))
                ++pixelsOf[area.pixel(x, y)];
    TextContrast measured;
    int mostPixels = 0;
    for (auto it = pixelsOf.cbegin(); it != pixelsOf.cend(); ++it)
        if (it.value() > mostPixels)
            std::tie(measured.background, mostPixels) = std::pair(it.key(), it.value());
    for (auto it = pixelsOf.cbegin(); it != pixelsOf.cend(); ++it) {
        const double ratio = ContrastRatio(QColor(it.key()), QColor(measured.background));
        if (it.value() >= MinTextPixels && ratio > measured.ratio)
            std::tie(measured.text, measured.ratio) = std::pair(it.key(), ratio);
    }
    return measured;
}

QRect InPixels(const QRect &rect, qreal devicePixelRatio)
{
    return QRect(rect.topLeft() * devicePixelRatio, rect.size() * devicePixelRatio);
}

QString Describe(const TextContrast &measured)
{
    return QStringLiteral("text %1 on %2: %3:1")
        .arg(QColor(measured.text).name(), QColor(measured.background).name())
        .arg(measured.ratio, 0, 'f', 2);
}

} // namespace

Q_DECLARE_METATYPE(Scheme)

class DarkPaletteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle("Fusion"); }

    void textStaysLegible_data()
    {
        QTest::addColumn<Scheme>("scheme");
        // window, window text, base, text, button, highlight
        QTest::newRow("Fusion dark")
            << Scheme{0xFF353535, 0xFFFFFFFF, 0xFF2A2A2A, 0xFFFFFFFF, 0xFF353535, 0xFF2A82DA};
        QTest::newRow("Adwaita dark")
            << Scheme{0xFF242424, 0xFFFFFFFF, 0xFF1E1E1E, 0xFFFFFFFF, 0xFF303030, 0xFF3584E4};
        QTest::newRow("grey text on black")
            << Scheme{0xFF000000, 0xFFC0C0C0, 0xFF000000, 0xFFC0C0C0, 0xFF1A1A1A, 0xFF1C71D8};
        QTest::newRow("high contrast")
            << Scheme{0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFF00, 0xFF000000, 0xFF00FFFF};
    }

    // After a conversion, so that both lines hold text, with the number
    // still in the entry.
    void textStaysLegible()
    {
        QFETCH(Scheme, scheme);
        QApplication::setPalette(DarkPalette(scheme));
        tempconv::testing::UnexpectedReportGuard guard;
        Form1 form;
        form.show();
        QVERIFY(WaitForWindowActive(form));
        auto *entry = form.findChild<QLineEdit *>("Text1");
        QTest::keyClicks(entry, "212");
        ChooseMenuItem(form, "T1");
        QTRY_COMPARE(form.findChild<QLabel *>("Label2")->text(), "Celsius=100 °");

        const QImage window = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = window.devicePixelRatio();
        for (const char *name : {"Label1", "Label2", "Text1"}) {
            auto *widget = form.findChild<QWidget *>(name);
            QRect area = widget->rect();
            QRect ignored;
            if (widget == entry) {
                // Inside the frame, which Fusion draws in other colours, and
                // without the blinking text cursor, which is drawn in a
                // colour of its own and may or may not be on in the grab.
                area.adjust(4, 4, -4, -4);
                const QRect cursor = entry->inputMethodQuery(Qt::ImCursorRectangle).toRect();
                ignored = QRect(cursor.left() - 2, area.top(), cursor.width() + 4, area.height());
            }
            const QImage pixels = window.copy(InPixels(area.translated(widget->mapTo(&form, QPoint(0, 0))), ratio));
            const TextContrast measured =
                MeasureTextContrast(pixels, InPixels(ignored.translated(-area.topLeft()), ratio));
            QVERIFY2(measured.ratio >= LegibleContrast, qPrintable(QString(name) + ": " + Describe(measured)));
        }
        QVERIFY2(guard.unexpectedTitle().isEmpty(), qPrintable("unexpected report " + guard.unexpectedTitle()));
    }
};

QTEST_MAIN(DarkPaletteTest)
#include "dark_palette_test.moc"
