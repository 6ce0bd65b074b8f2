// make_assets ROOT: draws the game's pictures into ROOT/assets, synthesises
// its sounds and loading clip into ROOT/Media and writes the contact sheet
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

    QList<SheetEntry> stagesTop, stagesBottom;
    for (int stage = 0; stage < 8; ++stage) {
        const QImage image = gallowsStage(stage);
        kit::save(image, picture(QStringLiteral("hang%1.png").arg(stage)));
        (stage < 4 ? stagesTop : stagesBottom).append({QStringLiteral("hang%1").arg(stage), image});
    }

    const QImage splash = splashPicture();
    const QImage about = aboutPicture();
    kit::save(splash, picture(QStringLiteral("splash.png")));
    kit::save(about, picture(QStringLiteral("about.png")));

    QList<SheetEntry> buttons;
    const struct {
        const char* name;
        QImage image;
    } smalls[] = {{"sound_on", soundOnPicture()}, {"sound_off", soundOffPicture()}, {"timer", timerPicture()}};
    for (const auto& s : smalls) {
        kit::save(s.image, picture(QString::fromLatin1(s.name) + QStringLiteral(".png")));
        buttons.append({QString::fromLatin1(s.name), s.image, 1});
    }
    for (const auto& s : smalls)
        buttons.append({QString::fromLatin1(s.name) + QStringLiteral(" x4"), s.image, 4});

    QList<SheetEntry> icons;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage icon = iconPicture(size);
        kit::save(icon, picture(QStringLiteral("icon_%1.png").arg(size)));
        icons.append({QStringLiteral("icon %1").arg(size), icon});
    }

    writeSounds(root.filePath(QStringLiteral("Media")));

    const QList<QImage> frames = loadClipFrames();
    const PalettedFrames clip = toSharedPalette(frames, qRgb(239, 239, 239));
    writeAvi(root.filePath(QStringLiteral("Media/load.avi")), clip.frames, ClipFramesPerSecond);
    QList<SheetEntry> clipRowA, clipRowB;
    for (int f = 0; f < clip.frames.size(); f += 4)
        (f < clip.frames.size() / 2 ? clipRowA : clipRowB).append({QStringLiteral("load.avi frame %1").arg(f), clip.frames[f]});

    const QImage sheet = contactSheet({stagesTop, stagesBottom,
                                       {{QStringLiteral("splash"), splash}, {QStringLiteral("about"), about}},
                                       icons, buttons, clipRowA, clipRowB});
    kit::save(sheet, root.filePath(QStringLiteral("docs/contact_sheet.png")));
    return 0;
}
