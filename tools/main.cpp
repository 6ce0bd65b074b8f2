// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// make_assets ROOT: draws the game's pictures into ROOT/assets, synthesises
// its sounds and loading clips into ROOT/Media and writes the contact sheet
// ROOT/docs/contact_sheet.png.

#include "avi_file.h"
#include "contact_sheet.h"
#include "load_clip.h"
#include "median_cut.h"
#include "paint_kit.h"
#include "pictures.h"
#include "sounds.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets ROOT\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const char* sub : {"assets", "Media", "docs"})
        root.mkpath(QString::fromLatin1(sub));
    kit::loadFonts();
    auto picture = [&](const QString& name) { return root.filePath(QStringLiteral("assets/") + name); };
    // Each picture also as name@2x.png and name@3x.png, for screens of twice
    // the density and for the player's zoom up to three times. Returns the
    // picture at its own size.
    auto savePicture = [&](const QString& name, const std::function<QImage(int scale)>& draw) {
        const QImage image = draw(1);
        kit::save(image, picture(name + QStringLiteral(".png")));
        kit::save(draw(2), picture(name + QStringLiteral("@2x.png")));
        kit::save(draw(3), picture(name + QStringLiteral("@3x.png")));
        return image;
    };

    QList<SheetEntry> stagesTop, stagesBottom;
    for (int stage = 0; stage < 8; ++stage) {
        const QString name = QStringLiteral("hang%1").arg(stage);
        const QImage image = savePicture(name, [stage](int scale) { return gallowsStage(stage, scale); });
        (stage < 4 ? stagesTop : stagesBottom).append({name, image});
    }

    const QImage splash = savePicture(QStringLiteral("splash"), splashPicture);
    const QImage about = savePicture(QStringLiteral("about"), aboutPicture);

    const struct {
        const char* name;
        QImage (*draw)(int scale);
    } smalls[] = {{"sound_on", soundOnPicture}, {"sound_off", soundOffPicture}, {"timer", timerPicture}};
    QList<SheetEntry> buttons, buttonsZoomed;
    for (const auto& s : smalls) {
        const QString name = QString::fromLatin1(s.name);
        buttons.append({name, savePicture(name, s.draw), 1});
        buttonsZoomed.append({name + QStringLiteral(" x4"), s.draw(1), 4});
        buttonsZoomed.append({name + QStringLiteral("@2x x2"), s.draw(2), 2});
    }

    QList<SheetEntry> icons;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage icon = iconPicture(size);
        kit::save(icon, picture(QStringLiteral("icon_%1.png").arg(size)));
        icons.append({QStringLiteral("icon %1").arg(size), icon});
    }

    writeSounds(root.filePath(QStringLiteral("Media")));

    // The loading clip spells its word in the player's language: English in
    // Media itself, each translation in the sub-folder of its language's code.
    // Like the pictures, each clip is also drawn at twice and three times the
    // size (load@2x.avi, load@3x.avi), for the zoom.
    const struct {
        const char* folder;
        const char* word;
    } clips[] = {{"", "LOADING"}, {"de/", "LADEN"}, {"fr/", "CHARGEMENT"}, {"es/", "CARGANDO"}};
    QList<QList<SheetEntry>> clipRows;
    for (const auto& c : clips) {
        const QString folder = QStringLiteral("Media/") + QLatin1String(c.folder);
        root.mkpath(folder);
        for (int scale : {1, 2, 3}) {
            const QString file = folder + (scale == 1 ? QStringLiteral("load.avi") : QStringLiteral("load@%1x.avi").arg(scale));
            const PalettedFrames clip = toSharedPalette(loadClipFrames(QLatin1String(c.word), scale), qRgb(239, 239, 239));
            writeAvi(root.filePath(file), clip.frames, ClipFramesPerSecond);
            if (scale != 1)
                continue;
            QList<SheetEntry> row;
            for (int f = 0; f < clip.frames.size(); f += 8)
                row.append({QStringLiteral("%1 frame %2").arg(file.mid(6)).arg(f), clip.frames[f]});
            clipRows.append(row);
        }
    }

    const QImage sheet = contactSheet(QList<QList<SheetEntry>>{stagesTop, stagesBottom,
                                                               {{QStringLiteral("splash"), splash}, {QStringLiteral("about"), about}},
                                                               icons, buttons + buttonsZoomed}
                                      + clipRows);
    kit::save(sheet, root.filePath(QStringLiteral("docs/contact_sheet.png")));
    return 0;
}
