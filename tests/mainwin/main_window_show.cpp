// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows the main window under a real display, for screenshots and for the
// check that typed letters reach the game through key preview.
//   main_window_show idle                 the window after startup
//   main_window_show playing              one word won, the next one mid-word
//   main_window_show keys letter|next|display SECONDS
//       a word in play (or just over, for "next") with the focus on a letter
//       button, on Next or on the word display; after SECONDS it prints the
//       masked word and the used letters and exits.
#include "common/translations.h"
#include "game/frm_hangman.h"
#include "game/wordrop.h"
#include "tests/support/settings_folder.h"
#include "ui/application.h"
#include "ui/controls.h"

#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    Application application(argc, argv);
    // In the desktop's language, as the program starts, from the build's catalogues.
    installTranslations(Application::applicationDirPath() + QStringLiteral("/.."));
    const QStringList args = Application::arguments();
    const QString mode = args.value(1, QStringLiteral("idle"));

    QTemporaryDir home;
    useSettingsFolder(home.path());
    Wordrop game(home.path());
    frmHangman& main = game.hangman();
    main.Show();
    main.Window()->move(20, 20);

    if (mode == QStringLiteral("idle"))
        return Application::exec();

    game.game.InitPlayList();
    game.game.seed(7);
    if (mode == QStringLiteral("playing")) {
        game.game.AddWord(u"Lantern");
        main.StartWord();
        for (const char letter : {'L', 'A', 'N', 'T', 'E', 'R'}) {
            if (main.cmdLetter[letter - 'A']->isEnabled())
                main.cmdLetter_Click(qint16(letter - 'A'));
        }
        game.game.AddWord(u"Paper kite festival");
        main.cmdGame_Click();
        for (const char letter : {'E', 'Z', 'T', 'Q'}) {
            if (main.cmdLetter[letter - 'A']->isEnabled())
                main.cmdLetter_Click(qint16(letter - 'A'));
        }
        return Application::exec();
    }

    game.game.AddWord(u"MAGNETIC");
    main.StartWord();
    const QString focus = args.value(2);
    if (focus == QStringLiteral("next")) {
        main.mnuGameAbort_Click();
        game.game.AddWord(u"MAGNETIC");
        game.game.AddWord(u"MAGNETIC");
        main.cmdGame->setFocus();
    } else if (focus == QStringLiteral("display")) {
        main.textDisplay->setFocus();
    } else {
        for (QPushButton* letter : main.cmdLetter) {
            if (letter->isEnabled()) {
                letter->setFocus();
                break;
            }
        }
    }
    QTimer::singleShot(args.value(3, QStringLiteral("5")).toInt() * 1000, [&] {
        QString used;
        for (int i = 0; i < 26; ++i) {
            if (!main.cmdLetter[i]->isEnabled())
                used += QChar(u'A' + i);
        }
        std::printf("word %s\nused %s\nhint %s\n", qPrintable(main.textDisplay->Text()), qPrintable(used),
                    qPrintable(game.game.GetHintLetter()));
        std::fflush(stdout);
        Application::exit(0);
    });
    return Application::exec();
}
