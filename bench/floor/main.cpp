// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// The floor of the start-up benchmark: a bare window of the program's shape
// and nothing else. A menu bar with a drop-down list of six items and one
// direct item, an entry, two lines and six stacked pictures at the program's
// geometry; the pictures are filled in memory, at the screen's density. No
// font is set, no icon, no resources, no image files: whatever this costs,
// any such window costs.
#include "ui/window/form_layout.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

using namespace tempconv;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Floor");

    QMenu *list = window.menuBar()->addMenu("Menu");
    for (int item = 1; item <= 6; ++item)
        list->addAction(QStringLiteral("Item %1").arg(item));
    window.menuBar()->addAction("Direct");

    auto *clientArea = new QWidget(&window);
    clientArea->setFixedSize(layout::ClientArea);
    window.setCentralWidget(clientArea);
    for (const QRect &rect : {layout::Line1Rect, layout::Line2Rect})
        (new QLabel(clientArea))->setGeometry(rect);
    const qreal ratio = application.devicePixelRatio();
    for (int slot = 0; slot < 6; ++slot) {
        QPixmap pixmap(layout::PictureRect.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(QColor::fromHsv(slot * 60, 160, 200));
        auto *picture = new QLabel(clientArea);
        picture->setGeometry(layout::PictureRect);
        picture->setPixmap(pixmap);
    }
    (new QLineEdit(clientArea))->setGeometry(layout::EntryRect);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    window.show();
    return application.exec();
}
