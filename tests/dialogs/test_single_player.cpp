// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "categories/frm_load.h"
#include "categories/frm_new.h"
#include "game_folder.h"
#include "settings/frm_options.h"
#include "game/frm_hangman.h"
#include "game/frm_splash.h"
#include "game/wordrop.h"
#include "tests/support/modal.h"
#include "tests/support/test_main.h"
#include "ui/controls.h"
#include "ui/list_box.h"
#include "ui/tab_strip.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>

namespace {
// Three files, one of which is not a category; the two others are played.
void writeFixtures(GameFolder& folder)
{
    folder.addFile(QStringLiteral("colours.txt"), GameFolder::category("Colours", "2", {"red", "blue"}));
    folder.addFile(QStringLiteral("Pets.txt"), GameFolder::category("Pets", "2", {"cat", "Big dog"}));
    QByteArray wrong = GameFolder::category("Cars", "1", {"audi"});
    wrong.replace("WORDROP", "WORDROP ");
    folder.addFile(QStringLiteral("cars.txt"), wrong);
}

// Starts the program: the borderless 400 by 300 splash shows while the main
// window stays hidden, until the splash hands over to it.
bool startAndWaitForTheMainWindow(Wordrop& app)
{
    app.Start();
    QWidget* splash = app.splash().Window();
    if (!splash->isVisible() || splash->size() != QSize(400, 300)
        || !splash->windowFlags().testFlag(Qt::FramelessWindowHint) || app.hangman().Visible())
        return false;
    return QTest::qWaitFor([&] { return app.hangman().Visible(); }, 5000) && !app.splash().IsLoaded();
}

// Chooses New, checks the entries at `checks` and presses Start.
void newGame(Wordrop& app, QList<int> checks, QStringList* listed = nullptr)
{
    answerNextModal(nullptr, [&app, checks, listed](QWidget*) {
        frmNew& dialog = app.newGame();
        if (listed) {
            for (int i = 0; i < dialog.listCategory->ListCount(); ++i)
                *listed << dialog.listCategory->List(i);
        }
        for (int i : checks)
            dialog.listCategory->SetSelected(i, true);
        dialog.cmdStart->click();
    });
    app.hangman().mnuGameNew->trigger();
}

// Guesses every letter of the word in play with the letter buttons.
void solveTheWord(Wordrop& app)
{
    frmHangman& main = app.hangman();
    for (const QChar c : app.game.GetWord()) {
        if (c >= u'A' && c <= u'Z' && main.cmdLetter[c.unicode() - 'A']->isEnabled())
            main.cmdLetter[c.unicode() - 'A']->click();
    }
}

QStringList settingsFiles(const GameFolder& folder)
{
    return QDir(folder.settings()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}
}

class TestSinglePlayer : public QObject {
    Q_OBJECT
private slots:
    // A whole single-player game through the real windows: start with the
    // splash, New Game with two of the three files (the third is not a
    // category), every word played to the "Completed" box, options changed,
    // Exit; a second start reads the changed options back.
    void aPlayerPlaysAWholeGameAndTheOptionsAreKept()
    {
        GameFolder folder;
        writeFixtures(folder);
        {
            Wordrop app(folder.path());
            QVERIFY(startAndWaitForTheMainWindow(app));
            frmHangman& main = app.hangman();
            QVERIFY(app.newGame().IsLoaded());
            QVERIFY(app.optionsDialog().IsLoaded());
            QVERIFY(app.loading().IsLoaded());
            QCOMPARE(main.GameState, qint16(StateIdle));

            QStringList listed;
            newGame(app, {0, 1}, &listed);
            QCOMPARE(listed, QStringList({"colours.txt", "Pets.txt"}));
            QVERIFY(!app.loading().IsLoaded());

            QSet<QString> played;
            const QSet<QString> all{"RED", "BLUE", "CAT", "BIG DOG"};
            ModalSeen completed;
            while (main.GameState == StatePlaying) {
                played << app.game.GetWord();
                solveTheWord(app);
                QCOMPARE(main.GameState, qint16(StateWordOver));
                if (played == all)
                    answerNextModal(&completed);
                main.cmdGame->click();
            }
            QCOMPARE(played, all);
            QVERIFY(completed.seen);
            QCOMPARE(completed.title, QStringLiteral("Completed"));
            QCOMPARE(main.GameState, qint16(StateIdle));

            answerNextModal(nullptr, [&app](QWidget*) {
                frmOptions& options = app.optionsDialog();
                options.optionTimeOn->click();
                options.sliderTime->setValue(90);
                options.optionSoundOff->click();
                options.optionWordOn->click();
                options.sliderWord->setValue(3);
                options.cmdOk->click();
            });
            main.mnuViewOptions->trigger();
            QCOMPARE(app.options.TimeCheck, qint16(90));
            QVERIFY(main.imgSoundOn->isVisibleTo(main.Window()));
            QVERIFY(!main.imgSoundOff->isVisibleTo(main.Window()));

            QSignalSpy ended(&app.forms, &FormSet::lastFormUnloaded);
            main.mnuGameExit->trigger();
            QCOMPARE(ended.count(), 1);
            QCOMPARE(app.forms.loadedCount(), 0);
        }

        Wordrop again(folder.path());
        QVERIFY(startAndWaitForTheMainWindow(again));
        QCOMPARE(again.options.TimeCheck, qint16(90));
        QCOMPARE(again.options.MinWordLength, qint16(3));
        QCOMPARE(again.options.SoundOn, false);
        // The Options dialog loaded after the main window shows what it read.
        QVERIFY(again.optionsDialog().optionTimeOn->isChecked());
        QCOMPARE(again.optionsDialog().sliderTime->value(), 90);
        QVERIFY(again.optionsDialog().optionSoundOff->isChecked());
    }

    // With nothing to play the program ends at startup after the box: the
    // main window never shows, even when the box stays up longer than the
    // splash's two ticks, and no setting is written.
    void noCategoryFilesEndStartupWithoutWritingSettings_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<int>("boxUpMs");
        QTest::newRow("empty folder, box up for 2.5 s") << "empty" << 2500;
        QTest::newRow("missing folder") << "missing" << 0;
        QTest::newRow("only invalid files") << "invalid" << 0;
    }
    void noCategoryFilesEndStartupWithoutWritingSettings()
    {
        QFETCH(QString, setUp);
        QFETCH(int, boxUpMs);
        GameFolder folder;
        if (setUp == QLatin1String("missing"))
            folder.removeCategories();
        if (setUp == QLatin1String("invalid"))
            folder.addFile(QStringLiteral("notes.txt"), "just some notes\r\n");
        Wordrop app(folder.path());
        ModalSeen seen;
        answerNextModal(&seen, [boxUpMs](QWidget* box) {
            QTimer::singleShot(boxUpMs, box, [box] { pressButton(box, QStringLiteral("OK")); });
        });
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, app.Start());
        QCOMPARE(seen.title, QStringLiteral("Hangman Error"));
        QCOMPARE(seen.text, QStringLiteral("No category files available, exiting"));
        QVERIFY(!app.hangman().IsLoaded());
        QCOMPARE(settingsFiles(folder), QStringList());
    }

    // Cancel or the close box of the New Game dialog returns to the game as
    // it was: a finished word stays finished with Next on offer.
    void leavingTheNewGameDialogReturnsToTheGameInItsState_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void leavingTheNewGameDialogReturnsToTheGameInItsState()
    {
        QFETCH(bool, closeBox);
        GameFolder folder;
        writeFixtures(folder);
        Wordrop app(folder.path());
        QVERIFY(startAndWaitForTheMainWindow(app));
        frmHangman& main = app.hangman();
        newGame(app, {0});
        solveTheWord(app);
        QCOMPARE(main.GameState, qint16(StateWordOver));
        const QString word = app.game.GetWord();
        const QString caption = main.Caption();
        const QString status = main.StatusText();
        const QString playList = app.game.PlayList();

        answerNextModal(nullptr, [&app, closeBox](QWidget*) {
            if (closeBox)
                app.newGame().Window()->close();
            else
                app.newGame().cmdCancel->click();
        });
        main.mnuGameNew->trigger();
        QCOMPARE(main.GameState, qint16(StateWordOver));
        QCOMPARE(main.Caption(), caption);
        QCOMPARE(main.StatusText(), status);
        QVERIFY(main.cmdGame->isEnabled());
        QCOMPARE(main.cmdGame->text(), QStringLiteral("&Next"));
        QCOMPARE(app.game.GetWord(), word);
        QCOMPARE(app.game.PlayList(), playList);
        QVERIFY(!app.loading().Visible());
    }

    // New Game with categories chosen resets the statistics, locks the main
    // window while the loading window reads (nothing but Game > Exit can be
    // used then), then starts the first word.
    void newGameLocksTheWindowWhileLoadingThenStartsTheFirstWord()
    {
        GameFolder folder;
        writeFixtures(folder);
        Wordrop app(folder.path());
        QVERIFY(startAndWaitForTheMainWindow(app));
        frmHangman& main = app.hangman();
        newGame(app, {0});
        solveTheWord(app);
        QVERIFY(!main.labelAttemptCount->text().isEmpty());

        struct Seen {
            qint16 state = 0;
            bool clientEnabled = true;
            QStringList menusEnabled;
            QStringList gameItemsEnabled;
            bool loadingVisible = false;
            bool shortcutsTaken = true;
        } during;
        const auto enabledTexts = [](const QList<QAction*>& actions) {
            QStringList texts;
            for (const QAction* action : actions) {
                if (action->isVisible() && action->isEnabled() && !action->isSeparator()
                    && (!action->menu() || action->menu()->isEnabled()))
                    texts << action->text();
            }
            return texts;
        };
        answerNextModal(nullptr, [&](QWidget*) {
            // Unloaded after the first game; Start would load it again anyway.
            app.loading().Load();
            connect(app.loading().labelCategory, &Label::Change, this, [&] {
                auto* window = static_cast<QMainWindow*>(main.Window());
                // The compact view's key and Resume's.
                QTest::keyClick(window, Qt::Key_F2, Qt::ControlModifier);
                QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
                during = {main.GameState, window->centralWidget()->isEnabled(),
                          enabledTexts(window->menuBar()->actions()), enabledTexts(main.mnuGame->actions()),
                          app.loading().Visible(), main.mnuViewWindow[1]->isChecked() || main.GameState != StateLocked};
            });
            app.newGame().listCategory->SetSelected(1, true);
            app.newGame().cmdStart->click();
        });
        main.mnuGameNew->trigger();
        QCOMPARE(during.state, qint16(StateLocked));
        QVERIFY(!during.clientEnabled);
        QCOMPARE(during.menusEnabled, QStringList({"&Game"}));
        QCOMPARE(during.gameItemsEnabled, QStringList({"E&xit"}));
        QVERIFY(during.loadingVisible);
        QVERIFY(!during.shortcutsTaken);

        QVERIFY(!app.loading().IsLoaded());
        QVERIFY(static_cast<QMainWindow*>(main.Window())->centralWidget()->isEnabled());
        QCOMPARE(main.GameState, qint16(StatePlaying));
        QCOMPARE(main.labelAttemptCount->text(), QString());
        QCOMPARE(app.game.GetWordsDrawn(), 1);
        QVERIFY(QStringList({"CAT", "BIG DOG"}).contains(app.game.GetWord()));
    }

    // The player may leave while categories load, however long the lines:
    // Game > Exit or the close box, taken between two lines or inside a line
    // too long to keep, end the game as always, the settings saved; the
    // loading stops and nothing of either window is used again.
    void thePlayerCanLeaveWhileCategoriesLoad_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<QByteArray>("words");
        const QByteArray manyLines = QByteArray(100000, 'x').replace("x", "word\r\n");
        const QByteArray oneEndlessLine(32 * 1024 * 1024, 'x');
        QTest::newRow("Game > Exit, many lines") << false << manyLines;
        QTest::newRow("close box, many lines") << true << manyLines;
        QTest::newRow("Game > Exit, a line without end") << false << oneEndlessLine;
        QTest::newRow("close box, a line without end") << true << oneEndlessLine;
    }
    void thePlayerCanLeaveWhileCategoriesLoad()
    {
        QFETCH(bool, closeBox);
        QFETCH(QByteArray, words);
        GameFolder folder;
        folder.addFile(QStringLiteral("big.txt"), GameFolder::category("Big", "100000", {}) + words);
        Wordrop app(folder.path());
        frmHangman& main = app.hangman();
        main.Show();
        app.options.MinWordLength = closeBox ? 7 : 8;
        QSignalSpy ended(&app.forms, &FormSet::lastFormUnloaded);
        // Leaves at the third pass of events of the loading, or at the first
        // once a word has been read.
        qsizetype passes = 0;
        bool leftWhileLoading = false;
        QTimer leave;
        connect(&leave, &QTimer::timeout, this, [&] {
            const bool loading = app.loading().IsLoaded() && app.loading().Visible();
            if ((!loading && passes == 0) || (loading && app.game.PlayList().isEmpty() && ++passes < 3))
                return;
            leave.stop();
            leftWhileLoading = loading;
            // Loading ran to its end, and the empty play list's box is up.
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
            if (closeBox)
                main.Window()->close();
            else
                main.mnuGameExit->trigger();
        });
        answerNextModal(nullptr, [&](QWidget*) {
            app.newGame().listCategory->SetSelected(0, true);
            app.newGame().cmdStart->click();
            leave.start(0);
        });
        main.mnuGameNew->trigger();
        QCOMPARE(ended.size(), 1);
        QCOMPARE(app.forms.loadedCount(), 0);
        QVERIFY(!main.IsLoaded() && !app.loading().IsLoaded());
        QVERIFY(leftWhileLoading);
        QVERIFY(app.game.PlayList().count(u'\r') < 100000);
        const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Wordrop 3.0"));
        QCOMPARE(settings.value(QStringLiteral("Settings/Minimum Word Length")).toString(),
                 QString::number(app.options.MinWordLength));
    }

    // A setting changed after startup (as the sound pictures do) shows in the
    // Options dialog loaded at startup, the first time it opens; Ok keeps it.
    void theOptionsDialogLoadedAtStartupShowsTheSettingsOfTheMoment()
    {
        GameFolder folder;
        writeFixtures(folder);
        Wordrop app(folder.path());
        QVERIFY(startAndWaitForTheMainWindow(app));
        QVERIFY(app.optionsDialog().optionSoundOn->isChecked());
        app.options.SoundOn = false;
        bool shownOff = false;
        answerNextModal(nullptr, [&](QWidget*) {
            shownOff = app.optionsDialog().optionSoundOff->isChecked();
            app.optionsDialog().cmdOk->click();
        });
        app.hangman().mnuViewOptions->trigger();
        QVERIFY(shownOff);
        QCOMPARE(app.options.SoundOn, false);
        QVERIFY(app.hangman().imgSoundOn->isVisibleTo(app.hangman().Window()));
    }

    // Cancel in the Options dialog keeps the settings and the window's state.
    void cancellingTheOptionsKeepsTheSettingsAndTheState()
    {
        GameFolder folder;
        writeFixtures(folder);
        Wordrop app(folder.path());
        QVERIFY(startAndWaitForTheMainWindow(app));
        frmHangman& main = app.hangman();
        const Options before = app.options;
        answerNextModal(nullptr, [&app](QWidget*) {
            frmOptions& options = app.optionsDialog();
            options.optionTimeOn->click();
            options.optionSoundOff->click();
            options.optionWordOn->click();
            options.cmdCancel->click();
        });
        main.mnuViewOptions->trigger();
        QCOMPARE(app.options.TimeCheck, before.TimeCheck);
        QCOMPARE(app.options.SoundOn, before.SoundOn);
        QCOMPARE(app.options.MinWordLength, before.MinWordLength);
        QCOMPARE(main.GameState, qint16(StateIdle));
        QVERIFY(main.timerHang->Enabled());
        QVERIFY(main.imgSoundOff->isVisibleTo(main.Window()));
    }
};

WORDROP_TEST_MAIN(TestSinglePlayer)
#include "test_single_player.moc"
