// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordrop.h"

#include "categories/frm_load.h"
#include "categories/frm_new.h"
#include "multiplayer/frm_multi.h"
#include "multiplayer/wire_codec.h"
#include "settings/frm_options.h"
#include "game/frm_about.h"
#include "game/frm_hangman.h"
#include "game/frm_splash.h"

#include "ui/twips.h"
#include "ui/zoom.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QStandardPaths>

namespace {
// The player's data folder, named after the program. The XDG rules have a
// relative XDG_DATA_HOME ignored; Qt would take it from the working folder.
QString playerDataFolder()
{
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    const QString base = QDir::isRelativePath(dataHome) && !dataHome.isEmpty()
        ? QDir::homePath() + QStringLiteral("/.local/share")
        : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base + u'/' + QCoreApplication::applicationName();
}
}

Wordrop::Wordrop(QString appPath)
    : AppPath(std::move(appPath)),
      DataPath(playerDataFolder()),
      // A host sends every effect to the guest, which hears what its own setting allows.
      sound(options, AppPath + QStringLiteral("/Media/"),
            [this](SoundEffect effect) {
                if (multiplayer.IsServer)
                    multiplayer.send(WireKey::Sound, soundPayload(effect));
            }),
      splash_(std::make_unique<frmSplash>(*this)),
      newGame_(std::make_unique<frmNew>(forms, AppPath, DataPath)),
      hangman_(std::make_unique<frmHangman>(*this)),
      optionsDialog_(std::make_unique<frmOptions>(forms, options)),
      loading_(std::make_unique<frmLoad>(forms, AppPath, game)),
      about_(std::make_unique<frmAbout>(*this)),
      multi_(std::make_unique<frmMulti>(forms, [this](std::unique_ptr<PeerLink> link, bool host) {
          hangman().linkConnected(std::move(link), host);
      }))
{
}

Wordrop::~Wordrop() = default;

void Wordrop::Start()
{
    // Before the splash, which shows at the zoom too.
    const QScreen* screen = QGuiApplication::primaryScreen();
    Zoom::setPercent(Zoom::startPercent(Options::StoredZoom(), screen ? screen->availableGeometry().height() : 0,
                                        twipsToPixels(frmHangman::StandardHeight)));
    splash().Load();
}
