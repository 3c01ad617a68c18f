// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// Paints the window's six pictures and its icon and writes them under the
// directory given as the only argument:
//   pictures/slot1.jpg ... slot6.jpg, the same at twice the resolution as
//   pictures/slot1@2x.jpg ... slot6@2x.jpg, icon/icon.ico, icon/icon-32.png,
//   icon/icon-128.png
// Everything is seeded, so running it again rewrites the same files.
#include "ico_file.h"
#include "icon_art.h"
#include "scenes.h"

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

bool WriteIcon(const QDir &assets)
{
    assets.mkpath("icon");
    const IconPixels pixels = IconArt();
    const QImage image = IconImage(pixels);
    // Nearest neighbour keeps the large copy as crisp as the pixel art.
    const QImage large = image.scaled(IconSide * 4, IconSide * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return WriteBytes(EncodeIco(pixels), assets.filePath("icon/icon.ico")) &&
           WritePng(image, assets.filePath("icon/icon-32.png")) &&
           WritePng(large, assets.filePath("icon/icon-128.png"));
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
    return WritePictures(assets) && WriteIcon(assets) ? 0 : 1;
}
