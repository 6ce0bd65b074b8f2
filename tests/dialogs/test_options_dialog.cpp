// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_folder.h"
#include "settings/frm_options.h"
#include "game/wordrop.h"
#include "tests/support/keys.h"
#include "tests/support/test_main.h"
#include "ui/controls.h"
#include "ui/tab_strip.h"

#include <QGroupBox>
#include <QHash>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

// Tests the game's Options dialog by working its controls directly. Each test builds a Wordrop app
// on a fresh GameFolder, takes the dialog from app.optionsDialog() and calls Load(), or Show()
// when keys need an active window. It then clicks options and moves sliders, closes through Ok,
// Cancel, the close box or a key, and checks app.options and IsLoaded(). TimeCheck and
// MinWordLength use 0 for "Off" and any other value for "On", while SoundOn is a plain flag. The
// data-driven tests pair a _data function with rows read back by QFETCH.
class TestOptionsDialog : public QObject {
    Q_OBJECT
private slots:
    // Turning a setting on without touching its slider takes the slider's
    // laid-out value: 60 seconds, 6 letters.
    void turningOnWithoutTouchingTheSliderTakesItsLaidOutValue()
    {
        GameFolder folder;
        Wordrop app(folder.path());
        frmOptions& dialog = app.optionsDialog();
        dialog.Load();
        // Neither slider is moved, so Ok has to store whatever value Load put there. For a fresh
        // store that is 60 and 6.
        dialog.optionTimeOn->click();
        QVERIFY(dialog.frameTimerOn->isEnabled());
        // Tab indices start at 1, so tab t shows frameTab[t - 1], as eachTabShowsOnlyItsOwnPage
        // checks. Index 3 is therefore the third page.
        dialog.tabstripOptions->SetSelectedIndex(3);
        dialog.optionWordOn->click();
        QVERIFY(dialog.frameMinimumLength->isEnabled());
        dialog.cmdOk->click();
        QCOMPARE(app.options.TimeCheck, qint16(60));
        QCOMPARE(app.options.MinWordLength, qint16(6));
        // Ok both applies the settings and unloads the dialog.
        QVERIFY(!dialog.IsLoaded());
    }

    // "Off" stores 0 whatever the disabled slider shows, and the next opening
    // shows the slider at its laid-out value again.
    void offStoresZeroAndTheNextOpeningShowsTheLaidOutValue()
    {
        GameFolder folder;
        Wordrop app(folder.path());
        // Both values lie inside the slider ranges, so Load shows them unchanged.
        app.options.TimeCheck = 90;
        app.options.MinWordLength = 8;
        frmOptions& dialog = app.optionsDialog();
        dialog.Load();
        QCOMPARE(dialog.sliderTime->value(), 90);
        QCOMPARE(dialog.sliderWord->value(), 8);
        dialog.optionTimeOff->click();
        QVERIFY(!dialog.frameTimerOn->isEnabled());
        QVERIFY(!dialog.sliderTime->isEnabled());
        // Turning a setting off only disables the slider and leaves its value alone. The stored 0
        // comes from Ok seeing "Off", not from the slider.
        QCOMPARE(dialog.sliderTime->value(), 90);
        dialog.OptionWordOff->click();
        dialog.cmdOk->click();
        QCOMPARE(app.options.TimeCheck, qint16(0));
        QCOMPARE(app.options.MinWordLength, qint16(0));

        // The store now holds 0 for both settings. The sliders return to 60 and 6 rather than the
        // 90 and 8 they showed before.
        dialog.Load();
        QVERIFY(dialog.optionTimeOff->isChecked());
        QCOMPARE(dialog.sliderTime->value(), 60);
        QVERIFY(dialog.OptionWordOff->isChecked());
        QCOMPARE(dialog.sliderWord->value(), 6);
    }

    // The dialog opens on the first tab showing the settings: "On" with the
    // frame enabled and the slider at the value, or "Off" with the frame
    // disabled. Values a slider cannot show (a hand-edited store) show as the
    // nearest end of its range.
    void openingShowsTheSettingsOnTheFirstTab_data()
    {
        QTest::addColumn<int>("timeCheck");
        QTest::addColumn<int>("minWordLength");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<int>("timeSlider");
        QTest::addColumn<int>("wordSlider");
        // In "all off" the sliders show their defaults of 60 and 6. Out-of-range rows are clamped
        // to the ends of the ranges: 200 shows as 120, 50 as 10, 5 as 30 and 1 as 2. In
        // "negative", -3 and -1 are non-zero, so they count as "On" and show at the minimums.
        QTest::newRow("all off") << 0 << 0 << false << 60 << 6;
        QTest::newRow("90 seconds, 4 letters") << 90 << 4 << true << 90 << 4;
        QTest::newRow("range ends") << 30 << 10 << true << 30 << 10;
        QTest::newRow("above the ranges") << 200 << 50 << true << 120 << 10;
        QTest::newRow("below the ranges") << 5 << 1 << true << 30 << 2;
        QTest::newRow("negative") << -3 << -1 << true << 30 << 2;
    }
    void openingShowsTheSettingsOnTheFirstTab()
    {
        QFETCH(int, timeCheck);
        QFETCH(int, minWordLength);
        QFETCH(bool, soundOn);
        QFETCH(int, timeSlider);
        QFETCH(int, wordSlider);
        GameFolder folder;
        Wordrop app(folder.path());
        app.options.TimeCheck = qint16(timeCheck);
        app.options.MinWordLength = qint16(minWordLength);
        app.options.SoundOn = soundOn;
        frmOptions& dialog = app.optionsDialog();
        dialog.Load();

        // Index 1 is the first tab, because the indices start at 1.
        QCOMPARE(dialog.tabstripOptions->SelectedIndex(), 1);
        // isVisibleTo the window is used because the dialog is only loaded, not shown, so
        // isVisible() would be false for every page.
        QVERIFY(dialog.frameTab[0]->isVisibleTo(dialog.Window()));
        QVERIFY(!dialog.frameTab[1]->isVisibleTo(dialog.Window()));
        QVERIFY(!dialog.frameTab[2]->isVisibleTo(dialog.Window()));
        // Any non-zero value counts as "On", including the negative row.
        QCOMPARE(dialog.optionTimeOn->isChecked(), timeCheck != 0);
        QCOMPARE(dialog.optionTimeOff->isChecked(), timeCheck == 0);
        QCOMPARE(dialog.frameTimerOn->isEnabled(), timeCheck != 0);
        QCOMPARE(dialog.sliderTime->value(), timeSlider);
        QCOMPARE(dialog.optionWordOn->isChecked(), minWordLength != 0);
        QCOMPARE(dialog.frameMinimumLength->isEnabled(), minWordLength != 0);
        QCOMPARE(dialog.sliderWord->value(), wordSlider);
        QCOMPARE(dialog.optionSoundOn->isChecked(), soundOn);
        QCOMPARE(dialog.optionSoundOff->isChecked(), !soundOn);
    }

    // Each tab shows its own page and hides the other two.
    void eachTabShowsOnlyItsOwnPage()
    {
        GameFolder folder;
        Wordrop app(folder.path());
        frmOptions& dialog = app.optionsDialog();
        dialog.Load();
        QCOMPARE(dialog.tabstripOptions->TabCount(), 3);
        QCOMPARE(dialog.tabstripOptions->tabText(2), QStringLiteral("Minimum Word Length"));
        // The order 2, 3, 1 makes every selection leave the previous tab and ends back on the
        // first.
        for (int tab : {2, 3, 1}) {
            dialog.tabstripOptions->SetSelectedIndex(tab);
            for (int page = 0; page < 3; ++page)
                QCOMPARE(dialog.frameTab[page]->isVisibleTo(dialog.Window()), page + 1 == tab);
        }
    }

    // The sliders step as laid out: 30 to 120 seconds by 5 and 10, ticks
    // every 10; 2 to 10 letters by 1.
    void slidersKeepTheirRangesAndSteps()
    {
        GameFolder folder;
        Wordrop app(folder.path());
        frmOptions& dialog = app.optionsDialog();
        dialog.Load();
        const QSlider* time = dialog.sliderTime;
        // The five values are compared as one list, so a failure prints all of them together.
        QCOMPARE(QList<int>({time->minimum(), time->maximum(), time->singleStep(), time->pageStep(),
                             time->tickInterval()}),
                 QList<int>({30, 120, 5, 10, 10}));
        const QSlider* word = dialog.sliderWord;
        QCOMPARE(QList<int>({word->minimum(), word->maximum(), word->singleStep(), word->pageStep(),
                             word->tickInterval()}),
                 QList<int>({2, 10, 1, 1, 1}));
        // These labels carry the upper ends of the two ranges: 120 seconds and 10 letters.
        QCOMPARE(dialog.labelTime[3]->text(), QStringLiteral("120"));
        QCOMPARE(dialog.labelWord[8]->text(), QStringLiteral("10"));
    }

    // The keys of a desktop dialog: Enter presses Ok, or the button that has
    // the focus; Escape is Cancel wherever the focus is.
    void enterAppliesAndEscapeCancels_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("applied");
        QTest::newRow("Enter on the slider") << int(Qt::Key_Return) << "slider" << true;
        QTest::newRow("keypad Enter on an option button") << int(Qt::Key_Enter) << "option" << true;
        QTest::newRow("Enter on Cancel") << int(Qt::Key_Return) << "Cancel" << false;
        QTest::newRow("Escape on the tab strip") << int(Qt::Key_Escape) << "tabs" << false;
        QTest::newRow("Escape on Ok") << int(Qt::Key_Escape) << "Ok" << false;
    }
    void enterAppliesAndEscapeCancels()
    {
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(bool, applied);
        GameFolder folder;
        Wordrop app(folder.path());
        // Every value below is changed before the key press: the timer goes from off to 100 and
        // the sound is turned off. Applying the dialog gives TimeCheck 100 and SoundOn false,
        // while cancelling keeps 0 and true.
        app.options.TimeCheck = 0;
        app.options.SoundOn = true;
        frmOptions& dialog = app.optionsDialog();
        // Show() is used rather than Load() because the key presses need the window to be active.
        dialog.Show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.Window()));
        dialog.optionTimeOn->click();
        dialog.sliderTime->setValue(100);
        dialog.optionSoundOff->click();
        const QHash<QString, QWidget*> controls{{"slider", dialog.sliderTime},
                                                {"option", dialog.optionTimeOn},
                                                {"tabs", dialog.tabstripOptions},
                                                {"Ok", dialog.cmdOk},
                                                {"Cancel", dialog.cmdCancel}};
        // The row's focus name picks which of the five controls receives the key.
        QVERIFY(pressKeyIn(controls.value(focus), Qt::Key(key)));
        QVERIFY(!dialog.IsLoaded());
        QCOMPARE(app.options.TimeCheck, qint16(applied ? 100 : 0));
        QCOMPARE(app.options.SoundOn, !applied);
    }

    // Cancel and the close box leave all three settings as they were, after
    // every page was changed.
    void cancelAndTheCloseBoxChangeNothing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancelAndTheCloseBoxChangeNothing()
    {
        QFETCH(bool, closeBox);
        GameFolder folder;
        Wordrop app(folder.path());
        // Each test step changes one of these stored values: the timer turns on at 100, the word
        // length turns off and the sound turns off. Any change that leaks through will fail one of
        // the closing checks.
        app.options.TimeCheck = 0;
        app.options.MinWordLength = 5;
        app.options.SoundOn = true;
        frmOptions& dialog = app.optionsDialog();
        dialog.Load();
        dialog.optionTimeOn->click();
        dialog.sliderTime->setValue(100);
        dialog.optionSoundOff->click();
        dialog.OptionWordOff->click();
        // Closing the window itself stands in for the player pressing the title bar's close box.
        if (closeBox)
            dialog.Window()->close();
        else
            dialog.cmdCancel->click();
        QVERIFY(!dialog.IsLoaded());
        QCOMPARE(app.options.TimeCheck, qint16(0));
        QCOMPARE(app.options.MinWordLength, qint16(5));
        QCOMPARE(app.options.SoundOn, true);
    }
};

WORDROP_TEST_MAIN(TestOptionsDialog)
#include "test_options_dialog.moc"
