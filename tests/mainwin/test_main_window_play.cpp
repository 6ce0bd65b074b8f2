// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_fixture.h"
#include "tests/support/modal.h"
#include "tests/support/test_main.h"
#include "ui/controls.h"

#include <QAction>
#include <QMainWindow>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextCursor>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {
const QString WonText =
    QStringLiteral("Congratulations, you guessed the word correctly. Click Next or press Enter to continue");
const QString LostText = QStringLiteral("Sorry, you lost this one. Click Next or press Enter to continue");

QStringList none()
{
    return {};
}

QStringList visibleItems(QMenu* menu)
{
    QStringList items;
    for (QAction* action : menu->actions()) {
        if (action->isVisible())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return items;
}
}

class TestMainWindowPlay : public QObject {
    Q_OBJECT
private slots:
    // A word starts in play: stage 0, the masked word in the large font, the
    // hint letter used, no clock without a time limit, and no sound.
    void aStartedWordShowsTheMaskedWordWithItsHintUsed()
    {
        MainWindowFixture f;
        frmHangman& m = f.startWord(u"Gallows");
        QCOMPARE(m.GameState, StatePlaying);
        QCOMPARE(f.stage(), 0);
        QCOMPARE(m.Caption(), QStringLiteral("Wordrop 3.0 - Playing"));
        QCOMPARE(m.StatusText(), QStringLiteral("Use keyboard or mouse to guess letters"));
        QCOMPARE(m.textDisplay->Text(), f.app->game.GetMaskedWord());
        QCOMPARE(m.textDisplay->FontSize(), 36.0);
        QCOMPARE(f.usedLetters(), f.app->game.GetHintLetter());
        QCOMPARE(m.labelTime->Caption(), QStringLiteral("Off"));
        QVERIFY(!m.timerHang->Enabled());
        QCOMPARE(f.takeSounds(), none());
    }

    // A wrong letter shows the next stage with the wrong-letter sound and
    // takes a try; each hit plays the correct-letter sound and uncovers its
    // letter, and the status bar sums up the counters.
    void wrongLettersShowTheNextStageAndHitsUncoverTheWord()
    {
        MainWindowFixture f;
        frmHangman& m = f.startWord(u"Gallows");
        f.guess(u'Z');
        QCOMPARE(f.stage(), 1);
        QCOMPARE(f.takeSounds(), QStringList{QStringLiteral("wrong.wav")});
        QCOMPARE(m.labelTryLeft->Caption(), QStringLiteral("5 tries left"));

        const QString hidden = f.hiddenLetters();
        QVERIFY(hidden.size() >= 2);
        for (qsizetype i = 0; i + 1 < hidden.size(); ++i) {
            f.guess(hidden[i]);
            QCOMPARE(f.takeSounds(), QStringList{QStringLiteral("correct.wav")});
            QCOMPARE(f.stage(), 1);
            QCOMPARE(m.textDisplay->Text(), f.app->game.GetMaskedWord());
            const QString charsLeft = QString::number(f.app->game.GetCharsLeft()) + QStringLiteral(" characters left");
            QCOMPARE(m.labelCharLeft->Caption(), charsLeft);
            QCOMPARE(m.StatusText(), charsLeft + QStringLiteral(", 5 tries left"));
        }
    }

    // The last hidden letter plays only the won sound, shows stage 7,
    // reveals the word and counts it in the statistics.
    void theLastHiddenLetterWinsTheWord()
    {
        MainWindowFixture f;
        frmHangman& m = f.startWord(u"Gallows");
        f.guess(u'Z');
        for (const QChar letter : f.hiddenLetters())
            f.guess(letter);
        QCOMPARE(f.takeSounds().last(), QStringLiteral("won.wav"));
        QCOMPARE(f.stage(), 7);
        QCOMPARE(m.GameState, StateWordOver);
        QCOMPARE(m.textDisplay->Text(), QStringLiteral("GALLOWS"));
        QCOMPARE(m.StatusText(), WonText);
        QCOMPARE(m.Caption(), QStringLiteral("Wordrop 3.0 - Playing"));
        QCOMPARE(m.labelCharLeft->Caption(), QStringLiteral("0 characters left"));
        QCOMPARE(m.labelTryLeft->Caption(), QStringLiteral("5 tries left"));
        QCOMPARE(m.labelAttemptCount->Caption(), QStringLiteral("1 words attempted"));
        QCOMPARE(m.labelCorrect->Caption(), QStringLiteral("1 correct"));
        QCOMPARE(m.labelPercent->Caption(), QStringLiteral("100.00% correct"));
    }

    // Once a word is over the letters are spent, Next has the focus, Abort is
    // withdrawn and the commands between words come back.
    void anEndedWordOffersTheCommandsBetweenWords()
    {
        MainWindowFixture f;
        frmHangman& m = f.startWord(u"Gallows");
        for (const QChar letter : f.hiddenLetters())
            f.guess(letter);
        QCOMPARE(f.usedLetters().size(), 26);
        QVERIFY(m.cmdGame->isEnabled());
        QVERIFY(m.cmdGame->hasFocus());
        QVERIFY(m.mnuNext->isEnabled() || !m.mnuNext->isVisible());  // a hidden action reads as disabled
        QVERIFY(!m.mnuGameAbort->isEnabled());
        for (QAction* item : {m.mnuGameNew, m.mnuViewOptions, m.mnuGameReset, m.mnuEditCopy})
            QVERIFY2(item->isEnabled(), qPrintable(item->text()));
    }

    // A letter the player chose shows whether the word holds it: during play,
    // after a won word and after a lost one. Letters never chosen (the hint,
    // and those left when the word ends) and the idle and paused windows
    // show no mark.
    void usedLettersShowWhetherTheyHitOrMissed()
    {
        MainWindowFixture f;
        frmHangman& m = f.startWord(u"Gallows");
        const auto marks = [&] {
            QString shown;
            for (LetterButton* letter : m.cmdLetter) {
                const LetterButton::Mark mark = letter->mark();
                shown += mark == LetterButton::Mark::Hit ? u'+' : mark == LetterButton::Mark::Miss ? u'-' : u'.';
                const QString spoken = mark == LetterButton::Mark::Hit    ? QStringLiteral("hit")
                                       : mark == LetterButton::Mark::Miss ? QStringLiteral("miss")
                                                                          : QString();
                if (letter->accessibleDescription() != spoken)
                    return QStringLiteral("description of %1 is '%2'").arg(letter->text(), letter->accessibleDescription());
            }
            return shown;
        };
        const auto expect = [&](const QString& hits, const QString& misses) {
            QString shown(26, u'.');
            for (QChar c : hits)
                shown[c.unicode() - u'A'] = u'+';
            for (QChar c : misses)
                shown[c.unicode() - u'A'] = u'-';
            return shown;
        };
        const QString hint = f.app->game.GetHintLetter();
        QCOMPARE(marks(), expect({}, {}));
        const QString l = hint == u"L" ? QStringLiteral("A") : QStringLiteral("L");
        f.guess(u'Z');
        f.guess(l.at(0));
        QCOMPARE(marks(), expect(l, QStringLiteral("Z")));
        m.mnuGamePause_Click();
        QCOMPARE(marks(), expect({}, {}));
        m.mnuGameResume_Click();
        QCOMPARE(marks(), expect(l, QStringLiteral("Z")));

        m.mnuGameAbort_Click();  // lost: the letters left stay plain
        QCOMPARE(marks(), expect(l, QStringLiteral("Z")));

        f.playList({u"Ab"});
        m.StartWord();
        const QString hidden = f.hiddenLetters();
        for (const QChar letter : hidden)
            f.guess(letter);
        QCOMPARE(marks(), expect(hidden, {}));
        m.SwitchState(StateIdle);
        QCOMPARE(marks(), expect({}, {}));
    }

    // Copy is enabled when the Edit menu opens exactly while the word display
    // has a selection, and puts that selection on the clipboard as plain text.
    void copyTakesTheWordDisplaysSelectionAsPlainText()
    {
        MainWindowFixture f;
        frmHangman& m = f.startWord(u"Gallows");
        // The menu tells what it offers as it opens.
        const auto openEdit = [&] {
            m.mnuEdit->popup(m.Window()->mapToGlobal(QPoint(0, 0)));
            const bool enabled = m.mnuEditCopy->isEnabled();
            m.mnuEdit->hide();
            return enabled;
        };
        QVERIFY(!openEdit());
        QTextCursor cursor = m.textDisplay->textCursor();
        cursor.setPosition(1);
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        m.textDisplay->setTextCursor(cursor);
        QVERIFY(openEdit());
        QApplication::clipboard()->clear();
        m.mnuEditCopy->trigger();
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), f.app->game.GetMaskedWord().mid(1, 3));
        QVERIFY(!copied->hasHtml());
    }

    // Muting stops the sound that plays and swaps the pictures; unmuting
    // swaps them back and plays nothing.
    void theSoundPicturesMuteAndUnmute()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        QVERIFY(f.app->options.SoundOn);
        f.app->sound.PlaySoundEffect(SoundEffect::AboutMusic);
        f.takeSounds();
        QTest::mouseClick(m.imgSoundOff, Qt::LeftButton);
        QCOMPARE(f.takeSounds(), QStringList{QString()});
        QVERIFY(!f.app->options.SoundOn);
        QVERIFY(!m.imgSoundOff->isVisible());
        QVERIFY(m.imgSoundOn->isVisible());
        QTest::mouseClick(m.imgSoundOn, Qt::LeftButton);
        QCOMPARE(f.takeSounds(), none());
        QVERIFY(f.app->options.SoundOn);
        QVERIFY(m.imgSoundOff->isVisible());
        QVERIFY(!m.imgSoundOn->isVisible());
    }

    // A lost word: stages 1 to 5 after the first five wrong letters, with
    // "1 tries left" (no singular) after the fifth; the sixth shows stage 6 at
    // once with the lost sound only and reveals the word.
    void aLostWordShowsStagesOneToFiveThenSix()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        f.playList({u"Gallows"});
        m.StartWord();
        f.takeSounds();
        const QString misses = f.lettersNotInWord();
        for (int i = 0; i < 5; ++i) {
            f.guess(misses[i]);
            QCOMPARE(f.stage(), i + 1);
            QCOMPARE(f.takeSounds(), QStringList{QStringLiteral("wrong.wav")});
            QCOMPARE(m.labelTryLeft->Caption(), QString::number(5 - i) + QStringLiteral(" tries left"));
            QCOMPARE(m.StatusText(), m.labelCharLeft->Caption() + QStringLiteral(", ") + m.labelTryLeft->Caption());
        }
        f.guess(misses[5]);

        QCOMPARE(f.stage(), 6);
        QCOMPARE(f.takeSounds(), QStringList{QStringLiteral("lost.wav")});
        QCOMPARE(m.labelTryLeft->Caption(), QStringLiteral("0 tries left"));
        QCOMPARE(m.textDisplay->Text(), QStringLiteral("GALLOWS"));
        QCOMPARE(m.StatusText(), LostText);
        QCOMPARE(m.labelCorrect->Caption(), QStringLiteral("0 correct"));
        QCOMPARE(m.labelPercent->Caption(), QStringLiteral("0.00% correct"));
        QCOMPARE(m.GameState, StateWordOver);
    }

    // A word that its hint letter reveals completely stays in play until a
    // guess ends it, and then counts as won, even on the sixth wrong guess.
    void aWordRevealedByItsHintIsWonWhenItEnds()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        f.playList({u"Aaa"});
        m.StartWord();
        QCOMPARE(m.GameState, StatePlaying);
        QCOMPARE(m.labelCharLeft->Caption(), QStringLiteral("0 characters left"));
        for (QChar letter : QStringLiteral("BCDEF"))
            f.guess(letter);
        QCOMPARE(f.stage(), 5);
        f.takeSounds();
        f.guess(u'G');
        QCOMPARE(f.stage(), 7);
        QCOMPARE(f.takeSounds(), QStringList{QStringLiteral("won.wav")});
        QCOMPARE(m.labelTryLeft->Caption(), QStringLiteral("0 tries left"));
        QCOMPARE(m.labelCorrect->Caption(), QStringLiteral("1 correct"));
    }

    // The percentage uses "##0.00": two decimals, halfway rounded up.
    void statisticsShowAttemptsCorrectAndPercentage_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("attempted");
        QTest::addColumn<QString>("percent");
        QTest::newRow("2 of 3") << 2 << 3 << "66.67% correct";
        QTest::newRow("3 of 3") << 3 << 3 << "100.00% correct";
        QTest::newRow("0 of 2") << 0 << 2 << "0.00% correct";
        QTest::newRow("1 of 8") << 1 << 8 << "12.50% correct";
        QTest::newRow("1 of 32, halfway") << 1 << 32 << "3.13% correct";
        QTest::newRow("23 of 160, a halfway that binary cannot hold") << 23 << 160 << "14.38% correct";
    }
    void statisticsShowAttemptsCorrectAndPercentage()
    {
        QFETCH(int, correct);
        QFETCH(int, attempted);
        QFETCH(QString, percent);
        MainWindowFixture f;
        frmHangman& m = f.main();
        // Aborting a word its hint reveals wins it; aborting any other loses it.
        f.app->game.InitPlayList();
        for (int i = 0; i < attempted; ++i)
            f.app->game.AddWord(i < correct ? u"A" : u"BC");
        for (int i = 0; i < attempted; ++i) {
            m.StartWord();
            m.mnuGameAbort->trigger();
        }
        QCOMPARE(m.labelAttemptCount->Caption(), QString::number(attempted) + QStringLiteral(" words attempted"));
        QCOMPARE(m.labelCorrect->Caption(), QString::number(correct) + QStringLiteral(" correct"));
        QCOMPARE(m.labelPercent->Caption(), percent);
    }

    // The word display's font size follows the length of the word.
    void theDisplayFontFollowsTheWordLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<qreal>("points");
        for (auto [length, points] : std::initializer_list<std::pair<int, qreal>>{
                 {1, 36}, {8, 36}, {10, 36}, {11, 24}, {20, 24}, {21, 18}, {50, 18}, {51, 16}, {60, 16},
                 {61, 14}, {70, 14}, {71, 12}, {110, 12}, {111, 10}, {127, 10}})
            QTest::addRow("%d characters", length) << length << points;
    }
    void theDisplayFontFollowsTheWordLength()
    {
        QFETCH(int, length);
        QFETCH(qreal, points);
        MainWindowFixture f;
        f.playList({QString(length, u'W')});
        f.main().StartWord();
        QCOMPARE(f.main().textDisplay->FontSize(), points);
        f.main().mnuGameAbort_Click();
        QCOMPARE(f.main().textDisplay->FontSize(), points);
    }

    // Pausing mid-word with four letters used and 20 seconds left, then
    // resuming, restores the letters, Next, caption, status and the running
    // countdown, which goes on at 19.
    void pausingMidCountdownKeepsTheSecondsUsed()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        f.app->options.TimeCheck = 30;
        f.playList({u"Gallows"});
        m.StartWord();
        QCOMPARE(m.labelTime->Caption(), QStringLiteral("30"));
        QVERIFY(m.timerHang->Enabled());
        const QString misses = f.lettersNotInWord();
        f.guess(misses[0]);
        f.guess(misses[1]);
        f.guess(f.hiddenLetters()[0]);
        for (int i = 0; i < 10; ++i)
            m.timerHang_Timer();
        QCOMPARE(m.labelTime->Caption(), QStringLiteral("20"));
        const QString used = f.usedLetters();
        QCOMPARE(used.size(), 4);
        const QString status = m.StatusText();
        QVERIFY(status.endsWith(QStringLiteral(", 20 seconds left")));

        m.mnuGamePause->trigger();
        QCOMPARE(m.GameState, StatePaused);
        QCOMPARE(m.Caption(), QStringLiteral("Wordrop 3.0 - Paused"));
        QCOMPARE(m.StatusText(), QStringLiteral("Paused, click Resume to continue"));
        QCOMPARE(m.cmdGame->text(), QStringLiteral("Resume"));
        QVERIFY(m.cmdGame->isEnabled());
        QCOMPARE(f.usedLetters().size(), 26);
        QVERIFY(!m.timerHang->Enabled());
        QCOMPARE(visibleItems(m.mnuGame), (QStringList{QStringLiteral("&Resume"), QStringLiteral("-"),
                                                       QStringLiteral("E&xit")}));
        for (QMenu* menu : {m.mnuEdit, m.mnuView, m.mnuHelp})
            QVERIFY(!menu->menuAction()->isEnabled());
        QVERIFY(!m.imgTimer->isEnabled());

        QTest::mouseClick(m.cmdGame, Qt::LeftButton);
        QCOMPARE(m.GameState, StatePlaying);
        QCOMPARE(f.usedLetters(), used);
        QCOMPARE(m.cmdGame->text(), QStringLiteral("&Next"));
        QVERIFY(!m.cmdGame->isEnabled());
        QCOMPARE(m.Caption(), QStringLiteral("Wordrop 3.0 - Playing"));
        QCOMPARE(m.StatusText(), status);
        QVERIFY(m.timerHang->Enabled());
        QVERIFY(m.mnuGameAbort->isVisible() && m.mnuGameAbort->isEnabled());
        QVERIFY(m.mnuGameNew->isVisible() && !m.mnuGameNew->isEnabled());
        QVERIFY(m.mnuGameReset->isVisible() && !m.mnuGameReset->isEnabled());
        QVERIFY(m.mnuGamePause->isVisible() && !m.mnuGameResume->isVisible());
        QVERIFY(m.imgTimer->isEnabled());
        m.timerHang_Timer();
        QCOMPARE(m.labelTime->Caption(), QStringLiteral("19"));
    }

    // Pausing in the idle state stops the picture cycle and the clock;
    // resuming starts them again.
    void pausingWhenIdleStopsThePictureCycle()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        QVERIFY(m.timerHang->Enabled());
        m.mnuGamePause_Click();
        QVERIFY(!m.timerHang->Enabled());
        QVERIFY(!m.cmdGame->text().isEmpty() && m.cmdGame->isEnabled());
        m.cmdGame_Click();
        QCOMPARE(m.GameState, StateIdle);
        QVERIFY(m.timerHang->Enabled());
        QVERIFY(!m.cmdGame->isEnabled());
        QCOMPARE(m.Caption(), QStringLiteral("Wordrop 3.0"));
        QCOMPARE(m.StatusText(), QStringLiteral("Welcome to Wordrop 3.0"));
    }

    // With 30 seconds, each tick counts one down; the warning sound plays at
    // 9 down to 1 seconds left, nine times; at 0 the word is lost instead.
    void aThirtySecondCountdownWarnsFromNineAndLosesAtZero()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        f.app->options.TimeCheck = 30;
        f.playList({u"Gallows"});
        m.StartWord();
        f.takeSounds();
        const QString counters = m.labelCharLeft->Caption() + QStringLiteral(", 6 tries left, ");
        int warnings = 0;
        for (int tick = 1; tick < 30; ++tick) {
            m.timerHang_Timer();
            const int left = 30 - tick;
            QCOMPARE(m.labelTime->Caption(), QString::number(left));
            QCOMPARE(m.StatusText(), counters + QString::number(left) + QStringLiteral(" seconds left"));
            const QStringList sounds = f.takeSounds();
            QCOMPARE(sounds, left < 10 ? QStringList{QStringLiteral("count.wav")} : none());
            warnings += int(sounds.size());
        }
        QCOMPARE(warnings, 9);
        QCOMPARE(m.GameState, StatePlaying);
        m.timerHang_Timer();
        QCOMPARE(m.labelTime->Caption(), QStringLiteral("0"));
        QCOMPARE(f.takeSounds(), QStringList{QStringLiteral("lost.wav")});
        QCOMPARE(m.GameState, StateWordOver);
        QCOMPARE(f.stage(), 6);
        QCOMPARE(m.textDisplay->Text(), QStringLiteral("GALLOWS"));
        QCOMPARE(m.StatusText(), LostText);
        QVERIFY(!m.timerHang->Enabled());
    }

    // While no word is in play the gallows cycle through stages 0 to 6, one
    // per tick, never the won picture, and the clock shows the time of day to
    // the second in the user's own format, without the time zone.
    void theIdleTimerCyclesThePicturesAndShowsTheClock_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("clock");
        QTest::newRow("12-hour") << "en_US" << "^(1[0-2]|[1-9]):[0-5]\\d:[0-5]\\d (AM|PM)$";
        QTest::newRow("24-hour") << "de_DE" << "^([01]\\d|2[0-3]):[0-5]\\d:[0-5]\\d$";
        QTest::newRow("zone first in the long format") << "zh_CN" << "^([01]\\d|2[0-3]):[0-5]\\d:[0-5]\\d$";
        QTest::newRow("quoted text kept") << "bg_BG" << "^([01]?\\d|2[0-3]):[0-5]\\d:[0-5]\\d \u0447\\.$";
    }
    void theIdleTimerCyclesThePicturesAndShowsTheClock()
    {
        QFETCH(QString, locale);
        QFETCH(QString, clock);
        const QLocale user;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(user); });
        MainWindowFixture f;
        frmHangman& m = f.main();
        QCOMPARE(m.timerHang->Interval(), 1000);
        QList<int> stages;
        for (int i = 0; i < 9; ++i) {
            m.timerHang_Timer();
            stages << f.stage();
        }
        QCOMPARE(stages, (QList<int>{0, 1, 2, 3, 4, 5, 6, 0, 1}));
        QVERIFY2(QRegularExpression(clock).match(m.labelTime->Caption()).hasMatch(), qPrintable(m.labelTime->Caption()));
    }

    // Letters typed anywhere in the window guess, in either case; a used
    // letter and anything that is not a letter do nothing.
    void typedLettersGuessWhateverHasTheFocus_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("a letter button") << "letter";
        QTest::newRow("the word display") << "display";
    }
    void typedLettersGuessWhateverHasTheFocus()
    {
        QFETCH(QString, focus);
        MainWindowFixture f;
        frmHangman& m = f.main();
        f.playList({u"Gallows"});
        m.StartWord();
        f.takeSounds();
        QWidget* target = focus == QStringLiteral("letter") ? static_cast<QWidget*>(m.cmdLetter['Q' - 'A'])
                                                              : m.textDisplay;
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);

        const QChar hidden = f.hiddenLetters()[0];
        QTest::keyClick(target, hidden.toLower().toLatin1());
        QCOMPARE(f.usedLetters().size(), 2);
        QVERIFY(!m.cmdLetter[hidden.unicode() - u'A']->isEnabled());
        QCOMPARE(f.takeSounds(), QStringList{QStringLiteral("correct.wav")});

        const QString masked = m.textDisplay->Text();
        for (char key : {hidden.toLatin1(), char(hidden.toLower().toLatin1()),
                         f.app->game.GetHintLetter()[0].toLatin1(), '7', ','})
            QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(f.usedLetters().size(), 2);
        QCOMPARE(f.app->game.GetWrongGuesses(), qint16(0));
        QCOMPARE(m.textDisplay->Text(), masked);
        QCOMPARE(f.takeSounds(), none());
    }

    // A key that types an accented letter, as French, German and Spanish
    // keyboards do, plays its base letter; a character with no base letter
    // A to Z, or outside the code page, plays nothing.
    void anAccentedKeyPlaysItsBaseLetter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("used");
        QTest::newRow("é") << int(Qt::Key_Eacute) << "é" << "EZ";
        QTest::newRow("ä") << int(Qt::Key_Adiaeresis) << "ä" << "AZ";
        QTest::newRow("ö") << int(Qt::Key_Odiaeresis) << "ö" << "OZ";
        QTest::newRow("ü") << int(Qt::Key_Udiaeresis) << "ü" << "UZ";
        QTest::newRow("ß") << int(Qt::Key_ssharp) << "ß" << "SZ";
        QTest::newRow("ñ") << int(Qt::Key_Ntilde) << "ñ" << "NZ";
        QTest::newRow("upper-case Ç") << int(Qt::Key_Ccedilla) << "Ç" << "CZ";
        QTest::newRow("€") << int(Qt::Key_unknown) << "€" << "Z";
        QTest::newRow("ł") << int(Qt::Key_unknown) << "ł" << "Z";
    }
    void anAccentedKeyPlaysItsBaseLetter()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, used);
        MainWindowFixture f;
        frmHangman& m = f.startWord(u"Zz");
        QCOMPARE(f.usedLetters(), QStringLiteral("Z"));
        m.textDisplay->setFocus();
        QTest::sendKeyEvent(QTest::Click, m.textDisplay, Qt::Key(key), text, Qt::NoModifier);
        QCOMPARE(f.usedLetters(), used);
        QCOMPARE(f.app->game.GetWrongGuesses(), qint16(used.size() - 1));
    }

    // An accented letter is hidden and found by its base letter: the hint
    // on É disables E, and E found only as Ë gets its tick.
    void anAccentedLetterIsFoundAndMarkedByItsBaseLetter()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        f.playList({u"Été"});
        f.app->game.setRandomSource([] { return 0.0; });
        m.StartWord();
        QCOMPARE(m.textDisplay->Text(), QStringLiteral("É*É"));
        QCOMPARE(f.usedLetters(), QStringLiteral("E"));
        QCOMPARE(m.labelCharLeft->Caption(), QStringLiteral("1 characters left"));

        f.playList({u"Noël"});
        f.app->game.setRandomSource([] { return 0.0; });
        m.StartWord();
        QCOMPARE(m.textDisplay->Text(), QStringLiteral("N***"));
        f.guess(u'E');
        f.guess(u'Z');
        QCOMPARE(m.textDisplay->Text(), QStringLiteral("N*Ë*"));
        QCOMPARE(m.cmdLetter['E' - 'A']->mark(), LetterButton::Mark::Hit);
        QCOMPARE(m.cmdLetter['Z' - 'A']->mark(), LetterButton::Mark::Miss);
        for (const QChar letter : f.hiddenLetters())
            f.guess(letter);
        QCOMPARE(m.GameState, StateWordOver);
        QCOMPARE(m.textDisplay->Text(), QStringLiteral("NOËL"));
        QCOMPARE(m.cmdLetter['E' - 'A']->mark(), LetterButton::Mark::Hit);
    }

    // Enter on the focused Next button starts the next word; a letter typed
    // while it has the focus in the word-over state does nothing.
    void enterOnNextStartsTheNextWord()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        f.playList({u"Gallows", u"Rope"});
        m.StartWord();
        m.mnuGameAbort_Click();
        QCOMPARE(QApplication::focusWidget(), m.cmdGame);
        QTest::keyClick(m.cmdGame, 'x');
        QCOMPARE(m.GameState, StateWordOver);
        QTest::keyClick(m.cmdGame, Qt::Key_Return);
        QCOMPARE(m.GameState, StatePlaying);
        QCOMPARE(f.app->game.GetWordsDrawn(), 2);
    }

    // A click on the word display starts the next word only once a word is over.
    void clickingTheDisplayStartsTheNextWordOnlyWhenTheWordIsOver()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        f.playList({u"Gallows", u"Rope"});
        m.StartWord();
        QTest::mouseClick(m.textDisplay->viewport(), Qt::LeftButton);
        QCOMPARE(m.GameState, StatePlaying);
        QCOMPARE(f.app->game.GetWordsDrawn(), 1);
        m.mnuGameAbort_Click();
        // Selecting the revealed word, to copy it, is no click.
        QWidget* display = m.textDisplay->viewport();
        const int y = m.textDisplay->cursorRect().center().y();
        QTest::mousePress(display, Qt::LeftButton, {}, QPoint(1, y));
        QTest::mouseMove(display, QPoint(display->width() / 2, y));
        QTest::mouseRelease(display, Qt::LeftButton, {}, QPoint(display->width() - 1, y));
        QCOMPARE(m.GameState, StateWordOver);
        QCOMPARE(m.textDisplay->SelText(), m.textDisplay->Text());
        QTest::mouseClick(display, Qt::LeftButton);
        QCOMPARE(m.GameState, StatePlaying);
        QCOMPARE(f.app->game.GetWordsDrawn(), 2);
    }

    // Reset Stats in the word-over state empties the three statistics; the
    // next finished word shows one word attempted.
    void resetStatsStartsTheCountsAgain()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        f.playList({u"A", u"A", u"BC"});
        for (int i = 0; i < 2; ++i) {
            m.StartWord();
            m.mnuGameAbort_Click();
        }
        QVERIFY(m.mnuGameReset->isEnabled());
        m.mnuGameReset->trigger();
        for (Label* label : {m.labelAttemptCount, m.labelCorrect, m.labelPercent})
            QCOMPARE(label->Caption(), QString());
        QCOMPARE(f.app->turns.WordsCorrect, 0);
        QCOMPARE(f.app->game.GetWordsDrawn(), 0);
        m.StartWord();
        QVERIFY(!m.mnuGameReset->isEnabled());
        m.mnuGameAbort_Click();
        QCOMPARE(m.labelAttemptCount->Caption(), QStringLiteral("1 words attempted"));
    }

    // When the play list runs out, Next shows the "Completed" box; after it
    // the window is idle again with the welcome prompt, and the statistics
    // stay on screen.
    void anExhaustedPlayListShowsTheCompletedBox()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        f.playList({u"Gallows"});
        m.StartWord();
        m.mnuGameAbort_Click();
        ModalSeen seen;
        QMessageBox::Icon icon = QMessageBox::Critical;
        QList<QAbstractButton*> buttons;
        answerNextModal(&seen, [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            icon = box->icon();
            buttons = box->buttons();
            box->button(QMessageBox::Ok)->click();
        });
        m.cmdGame_Click();
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("Completed"));
        QCOMPARE(seen.text, QStringLiteral("Sorry!\r\nYou have exhausted all the words in the play list."));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(m.GameState, StateIdle);
        QCOMPARE(m.textDisplay->Text(), QStringLiteral("Select New Game on menu to start a new game"));
        QCOMPARE(m.textDisplay->FontSize(), 16.0);
        QCOMPARE(m.StatusText(), QStringLiteral("Welcome to Wordrop 3.0"));
        QCOMPARE(m.Caption(), QStringLiteral("Wordrop 3.0"));
        QCOMPARE(m.labelAttemptCount->Caption(), QStringLiteral("1 words attempted"));
        QCOMPARE(m.labelPercent->Caption(), QStringLiteral("0.00% correct"));
        QCOMPARE(m.labelCharLeft->Caption(), QString());
    }

    // Opening the Game menu offers Multiplayer only in the idle state and
    // Send Message only in a two-player game, where Pause is withdrawn.
    void theGameMenuAdjustsMultiplayerSendAndPause()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        emit m.mnuGame->aboutToShow();
        QVERIFY(m.mnuGameMulti->isEnabled());
        QVERIFY(!m.mnuGameSend->isEnabled());
        f.playList({u"Gallows"});
        m.StartWord();
        emit m.mnuGame->aboutToShow();
        QVERIFY(!m.mnuGameMulti->isEnabled());
        m.mnuGameAbort_Click();
        emit m.mnuGame->aboutToShow();
        QVERIFY(!m.mnuGameMulti->isEnabled());

        f.app->multiplayer.MultiplayerOn = true;
        emit m.mnuGame->aboutToShow();
        QVERIFY(!m.mnuGamePause->isEnabled());
        QVERIFY(m.mnuGameSend->isEnabled());
    }

    // The shortcut keys follow the menu's rules: Ctrl+P pauses and Ctrl+R
    // resumes, but Ctrl+P does nothing in a two-player game even before the
    // Game menu was ever opened; Ctrl+A aborts even from the word display.
    void shortcutKeysObeyTheMenuRules()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        f.playList({u"Gallows"});
        m.StartWord();
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(m.GameState, StatePaused);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(m.GameState, StatePlaying);

        f.app->multiplayer.MultiplayerOn = true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(m.GameState, StatePlaying);
        f.app->multiplayer.MultiplayerOn = false;

        // Ctrl+C follows "&Copy": nothing while it is disabled, the
        // selection once the word is over.
        m.textDisplay->setFocus();
        m.textDisplay->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(m.textDisplay, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));

        QTest::keyClick(m.textDisplay, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(m.GameState, StateWordOver);
        QCOMPARE(m.StatusText(), LostText);
        m.textDisplay->selectAll();
        QTest::keyClick(m.textDisplay, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), m.textDisplay->Text());
    }

    // The timer picture opens the Options dialog only when the Options
    // command is enabled: not during a word, but once it is over.
    void theTimerPictureOpensOptionsOnlyBetweenWords()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        f.playList({u"Gallows"});
        m.StartWord();
        ModalSeen during;
        answerNextModal(&during, [](QWidget* modal) { pressButton(modal, QStringLiteral("Cancel")); }, 200);
        QTest::mouseClick(m.imgTimer, Qt::LeftButton);
        QTest::qWait(300);
        QVERIFY(!during.seen);
        QCOMPARE(m.GameState, StatePlaying);

        m.mnuGameAbort_Click();
        ModalSeen after;
        answerNextModal(&after, [](QWidget* modal) { pressButton(modal, QStringLiteral("Cancel")); });
        QTest::mouseClick(m.imgTimer, Qt::LeftButton);
        QVERIFY(after.seen);
        QCOMPARE(after.title, QStringLiteral("Game Options"));
        QCOMPARE(m.GameState, StateWordOver);
        QCOMPARE(m.cmdGame->text(), QStringLiteral("&Next"));
    }

    // A failure inside a guess (here the score leaving 32 bits) is shown in
    // the error box, and then the main window closes with the settings saved.
    void aFailureInAGuessIsReportedAndClosesTheWindow()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        f.playList({u"Ab"});
        m.StartWord();
        f.scoreAlreadyAt(std::numeric_limits<qint32>::max());
        f.app->options.TimeCheck = 45;
        ModalSeen seen;
        answerNextModal(&seen);
        f.guess(f.hiddenLetters()[0]);
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("Wordrop Error"));
        QCOMPARE(seen.text, QStringLiteral("Error : Overflow\rError Number : 6"));
        QVERIFY(!m.IsLoaded());
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Wordrop 3.0"));
        QCOMPARE(settings.value(QStringLiteral("Settings/Time Check")).toString(), QStringLiteral("45"));
    }

    // Locking disables all below the menu bar and unlocking enables it
    // again; the joined state withdraws New Game, Options and the timer picture.
    void lockedUnlockedAndJoinedStates()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        QWidget* client = static_cast<QMainWindow*>(m.Window())->centralWidget();
        m.SwitchState(StateLocked);
        QCOMPARE(m.GameState, StateLocked);
        QVERIFY(!client->isEnabled());
        m.SwitchState(StateUnlocked);
        QCOMPARE(m.GameState, StateUnlocked);
        QVERIFY(client->isEnabled());
        m.SwitchState(StateJoined);
        QVERIFY(!m.mnuGameNew->isEnabled());
        QVERIFY(!m.mnuViewOptions->isEnabled());
        QVERIFY(!m.imgTimer->isEnabled());
    }
};

WORDROP_TEST_MAIN(TestMainWindowPlay)
#include "test_main_window_play.moc"
