// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "common/ansi_text.h"
#include "game/frm_hangman.h"
#include "game/wordrop.h"
#include "tests/support/settings_folder.h"
#include "ui/controls.h"

#include <QPushButton>

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// One complete game in a folder of its own, with its own settings store, its
// main window loaded and shown and the sound requests recorded.
struct MainWindowFixture {
    QTemporaryDir folder;
    std::unique_ptr<Wordrop> app;
    std::unique_ptr<QSignalSpy> sounds;

    MainWindowFixture()
    {
        useSettingsFolder(folder.path());
        app = std::make_unique<Wordrop>(folder.path());
        sounds = std::make_unique<QSignalSpy>(&app->sound, &Sound::Requested);
        main().Show();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(main().Window());
    }

    frmHangman& main() { return app->hangman(); }

    // A fresh play list of the given words, drawn in a fixed order.
    void playList(std::initializer_list<QStringView> words)
    {
        app->game.InitPlayList();
        for (QStringView word : words)
            app->game.AddWord(word);
        app->game.seed(1);
    }

    // A play list of one word, and that word started.
    frmHangman& startWord(QStringView word)
    {
        playList({word});
        main().StartWord();
        return main();
    }

    // The file names of the sound requests since the last call ("" for a stop).
    QStringList takeSounds()
    {
        QStringList names;
        for (const QList<QVariant>& request : *sounds)
            names << request.at(0).toString().section(u'/', -1);
        sounds->clear();
        return names;
    }

    // The picture stage on show, or -1 unless exactly one shows.
    int stage()
    {
        int shown = -1;
        for (int i = 0; i < 8; ++i) {
            if (main().imgHang[i]->isVisible()) {
                if (shown != -1)
                    return -1;
                shown = i;
            }
        }
        return shown;
    }

    // Letters (A to Z) of the word in play that are still hidden, and letters not in it.
    QString hiddenLetters()
    {
        QString letters;
        const QString word = app->game.GetWord();
        const QString masked = app->game.GetMaskedWord();
        for (qsizetype i = 0; i < word.size(); ++i) {
            const QLatin1Char letter(baseLetter(word[i]));
            if (masked[i] == u'*' && !letters.contains(letter))
                letters += letter;
        }
        return letters;
    }

    QString lettersNotInWord()
    {
        QString letters;
        for (char c = 'A'; c <= 'Z'; ++c) {
            if (!holdsLetter(app->game.GetWord(), c))
                letters += QLatin1Char(c);
        }
        return letters;
    }

    // Stands for a player who has already won `words` words: no test could
    // play that many.
    void scoreAlreadyAt(qint32 words) { app->turns.WordsCorrect = words; }

    void guess(QChar letter) { main().cmdLetter_Click(qint16(letter.unicode() - u'A')); }

    QString usedLetters()
    {
        QString used;
        for (int i = 0; i < 26; ++i) {
            if (!main().cmdLetter[i]->isEnabled())
                used += QChar(u'A' + i);
        }
        return used;
    }
};
