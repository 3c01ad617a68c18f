// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// Paints the window's six pictures and its icon and writes them under the
// directory given as the only argument:
//   pictures/slot1.jpg ... slot6.jpg, the same at twice the resolution as
//   pictures/slot1@2x.jpg ... slot6@2x.jpg, icon/icon.ico, icon/icon-32.png,
//   and the desktop theme's icon at its other sizes, icon/icon-16.png ...
//   icon/icon-256.png and icon/icon-16@2.png ... icon/icon-256@2.png, and
//   the Windows installer's picture, installer/pages.bmp
// Everything is seeded, so running it again rewrites the same files.
#include "ico_file.h"
#include "icon_art.h"
#include "installer_art.h"
#include "scenes.h"
#include "theme_icon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

namespace {

using namespace assetgen;

bool Fail(const QString &message)
{
    std::fprintf(stderr, "asset_generator: %s\n", qPrintable(message));
    return false;
}

// Baseline, not progressive: the window decodes the pictures once at start
// and gains nothing from a coarse first pass.
bool WriteJpeg(const QImage &picture, const QString &path)
{
    QImageWriter writer(path, "jpg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(false);
    return writer.write(picture) || Fail(path + ": " + writer.errorString());
}

bool WritePng(const QImage &image, const QString &path)
{
    QImageWriter writer(path, "png");
    return writer.write(image) || Fail(path + ": " + writer.errorString());
}

bool WriteBytes(const QByteArray &bytes, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return Fail(path + ": " + file.errorString());
    return true;
}

// Each scene at 1x and at 2x, under Qt's "@2x" name for the denser art. Both
// sizes of a slot take the same grain seed.
bool WritePictures(const QDir &assets)
{
    assets.mkpath("pictures");
    quint32 grainSeed = 1;
    for (const PictureSlot &slot : PictureSlots) {
        const QString path = assets.filePath(QString("pictures/") + slot.baseName);
        if (!WriteJpeg(RenderScene(slot.paint, grainSeed, 1), path + ".jpg") ||
            !WriteJpeg(RenderScene(slot.paint, grainSeed, 2), path + "@2x.jpg"))
            return false;
        ++grainSeed;
    }
    return true;
}

// The window's own icon, which is also the theme's 32 x 32 one.
bool WriteIcon(const QDir &assets)
{
    assets.mkpath("icon");
    return WriteBytes(EncodeIco(IconArt()), assets.filePath("icon/icon.ico")) &&
           WritePng(IconImage(), assets.filePath("icon/icon-32.png"));
}

// The sizes of the hicolor theme's application folders, each also at twice
// the pixels for screens of twice the density (the "@2" folders).
constexpr int ThemeIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Below 32 pixels the palette's pixel art stays sharpest on a screen of
// ordinary density; everything larger is painted smooth for its pixel size.
QImage ThemeIcon(int pixels, bool denser)
{
    return !denser && pixels < IconSide ? SmallIconImage(pixels) : PaintThemeIcon(pixels);
}

bool WriteThemeIcons(const QDir &assets)
{
    for (const int size : ThemeIconSizes) {
        const QString name = QString("icon/icon-%1").arg(size);
        if (size != IconSide && !WritePng(ThemeIcon(size, false), assets.filePath(name + ".png")))
            return false;
        if (!WritePng(ThemeIcon(size * 2, true), assets.filePath(name + "@2.png")))
            return false;
    }
    return true;
}

bool WriteInstallerArt(const QDir &assets)
{
    assets.mkpath("installer");
    const QString path = assets.filePath("installer/pages.bmp");
    QImageWriter writer(path, "bmp");
    return writer.write(PaintInstallerArt()) || Fail(path + ": " + writer.errorString());
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: asset_generator ASSETS_DIRECTORY\n");
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    return WritePictures(assets) && WriteIcon(assets) && WriteThemeIcons(assets) && WriteInstallerArt(assets) ? 0 : 1;
}
