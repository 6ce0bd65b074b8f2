// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_fixture.h"
#include "settings/frm_options.h"
#include "tests/support/settings_folder.h"
#include "tests/support/test_main.h"
#include "ui/controls.h"
#include "ui/services.h"
#include "ui/twips.h"
#include "ui/zoom.h"

#include <QAction>
#include <QFontInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <limits>

namespace {
// Where a stored position puts the window along one axis.
enum Placement { Stays, Centred, AtFarEdge, AtNearEdge };

// One menu row as compared in theMenuBarIsCompleteAfterLoad. Visible and enabled default to true,
// so an expected row spells out only the states that differ, as Abort Word does with {…, true,
// false}.
struct MenuLine {
    QString caption;  // "-" for a separator
    QKeySequence shortcut;
    bool visible = true;
    bool enabled = true;
};

// Flattens a menu into MenuLine rows in the menu's own order, with each separator written as "-".
// Row i therefore lines up with menu->actions()[i], which the separator checks below rely on.
QList<MenuLine> lines(QMenu* menu)
{
    QList<MenuLine> result;
    for (QAction* action : menu->actions())
        result.append({action->isSeparator() ? QStringLiteral("-") : action->text(), action->shortcut(),
                       action->isVisible(), action->isEnabled()});
    return result;
}
}

class TestMainWindowLayout : public QObject {
    Q_OBJECT
private slots:
    // Every control stands at its place in twips.
    void controlsStandAtTheirTwipsPositions()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        // The 26 letter buttons stand in two rows of 13, 480 twips apart. i % 13 gives the column
        // and i < 13 the row, so N (i = 13) starts the second row at (0, 480) and Z (i = 25) sits
        // at (5760, 480). Each button is 495 square, so neighbours overlap by 15 twips.
        for (int i = 0; i < 26; ++i) {
            QCOMPARE(m.cmdLetter[i]->geometry(), Zoom::rect(480 * (i % 13), i < 13 ? 0 : 480, 495, 495));
            // Captions run A to Z in index order, which is why other tests can find a letter as
            // cmdLetter['X' - 'A'].
            QCOMPARE(m.cmdLetter[i]->text(), QString(QChar(u'A' + i)));
        }
        // Expected places are written in twips and pass through Zoom::rect, as the letter buttons
        // do. imgSoundOff and imgSoundOn share one place; afterLoadTheWindowIsIdle shows that only
        // one of them is visible at a time.
        const QList<std::pair<QWidget*, QRect>> places = {
            {m.textDisplay, Zoom::rect(0, 960, 6255, 975)},
            {m.imgSoundOff, Zoom::rect(3960, 2040, 360, 330)},
            {m.imgSoundOn, Zoom::rect(3960, 2040, 360, 330)},
            {m.imgTimer, Zoom::rect(4320, 2040, 360, 330)},
            {m.labelTime, Zoom::rect(4680, 2040, 1455, 375)},
            {m.labelCharLeft, Zoom::rect(4080, 2640, 2055, 375)},
            {m.labelTryLeft, Zoom::rect(4080, 3270, 2055, 375)},
            {m.labelAttemptCount, Zoom::rect(4080, 3900, 2055, 375)},
            {m.labelCorrect, Zoom::rect(4080, 4530, 2055, 375)},
            {m.labelPercent, Zoom::rect(4080, 5160, 2055, 375)},
            {m.cmdGame, Zoom::rect(4440, 5880, 1215, 495)},
        };
        for (auto [control, place] : places)
            QCOMPARE(control->geometry(), place);
        // All gallows stage pictures are stacked in one rectangle of 3810 by 4560 twips.
        for (Label* stage : m.imgHang)
            QCOMPARE(stage->geometry(), Zoom::rect(120, 2040, 3810, 4560));
    }

    // The pictures are compiled in: eight gallows stages of 250 by 300
    // pixels, the two sound buttons and the clock of 24 by 22, and the icon.
    // On a screen of higher density a picture has more pixels, not more room.
    void thePicturesAreInPlace()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        for (Label* stage : m.imgHang)
            QCOMPARE(stage->pixmap().deviceIndependentSize(), QSizeF(250, 300));
        for (Label* button : {m.imgSoundOff, m.imgSoundOn, m.imgTimer})
            QCOMPARE(button->pixmap().deviceIndependentSize(), QSizeF(24, 22));
        // Comparing images rather than pixmap objects checks that the two sound pictures differ in
        // content.
        QVERIFY(m.imgSoundOff->pixmap().toImage() != m.imgSoundOn->pixmap().toImage());
        // The first and last gallows stages must differ as well, so a list holding one repeated
        // picture fails.
        QVERIFY(m.imgHang[0]->pixmap().toImage() != m.imgHang[7]->pixmap().toImage());
        // The icon must offer 32 by 32; other sizes may be present too.
        QVERIFY(m.Window()->windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    // The client area is 6240 by 6975 twips, the status bar 375 high along
    // the bottom edge, and it follows that edge when the height changes.
    void theWindowHasAFixedClientAreaAndTheStatusBarFollowsTheBottom()
    {
        MainWindowFixture f;
        auto* window = qobject_cast<QMainWindow*>(f.main().Window());
        // Equal minimum and maximum sizes are what make the border fixed: the window cannot be
        // resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->width(), twipsToPixels(6240));
        // A QMainWindow's height includes its menu bar, so subtracting the bar leaves the
        // 6975-twip client area.
        QCOMPARE(window->height() - window->menuBar()->height(), twipsToPixels(6975));
        QStatusBar* bar = f.main().sbarHang;
        QCOMPARE(bar->height(), twipsToPixels(375));
        // QRect::bottom() is top + height - 1 for both rectangles. Equality means the bar's last
        // pixel row is the window's last.
        QCOMPARE(bar->geometry().bottom(), window->rect().bottom());
        QCOMPARE(bar->width(), window->width());

        // 2985 twips is the whole window's new height. The status bar may move in a later layout
        // pass, so QTRY_COMPARE runs the event loop until the bar reaches the new bottom. Its
        // height and the window width must be unchanged afterwards.
        f.main().SetHeight(2985);
        QTRY_COMPARE(bar->geometry().bottom(), window->rect().bottom());
        QCOMPARE(bar->height(), twipsToPixels(375));
        QCOMPARE(window->width(), twipsToPixels(6240));
    }

    // Each view sets the client height (the view's height less 690 twips of
    // title and menu bar), the word display's top, the marks and "&Next";
    // the status bar follows the bottom edge and nothing else moves. Going
    // back to the standard view restores it all, and choosing the view in use
    // changes nothing, not even the marks.
    void eachViewSetsItsHeightDisplayMarksAndNext_data()
    {
        // Columns are the index into mnuViewWindow, the client height in twips, the display's y in
        // twips and whether &Next shows. Compact gives 2295 + 690 = 2985, the height used in the
        // test above. Minimal gives 1320 + 690 = 2010 and lifts the display to y = 0.
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("client");
        QTest::addColumn<int>("displayTop");
        QTest::addColumn<bool>("next");
        QTest::newRow("standard") << 0 << 6975 << 960 << false;
        QTest::newRow("compact") << 1 << 2295 << 960 << true;
        QTest::newRow("minimal") << 2 << 1320 << 0 << true;
    }
    void eachViewSetsItsHeightDisplayMarksAndNext()
    {
        QFETCH(int, view);
        QFETCH(int, client);
        QFETCH(int, displayTop);
        QFETCH(bool, next);
        MainWindowFixture f;
        frmHangman& m = f.main();
        auto* window = qobject_cast<QMainWindow*>(m.Window());
        // check gathers everything a view sets. Height and status bar are polled because they
        // settle after a relayout. cmdGame must keep its standard place even when the client area
        // is too short to show it, for example compact's 2295 < 5880.
        const auto check = [&](int index, int clientTwips, int top, bool nextShown) {
            QTRY_COMPARE(window->height() - window->menuBar()->height(), twipsToPixels(clientTwips));
            QCOMPARE(window->width(), twipsToPixels(6240));
            QCOMPARE(m.textDisplay->y(), twipsToPixels(top));
            // Exactly one view item is checked, the one at index.
            for (int j = 0; j < 3; ++j)
                QCOMPARE(m.mnuViewWindow[j]->isChecked(), j == index);
            QCOMPARE(m.mnuNext->isVisible(), nextShown);
            QTRY_COMPARE(m.sbarHang->geometry().bottom(), window->rect().bottom());
            QCOMPARE(m.cmdGame->geometry(), Zoom::rect(4440, 5880, 1215, 495));
        };
        // The same view is triggered twice, so choosing the view already in use must leave
        // everything, marks included, as it was.
        m.mnuViewWindow[view]->trigger();
        check(view, client, displayTop, next);
        m.mnuViewWindow[view]->trigger();
        check(view, client, displayTop, next);
        // Returning to the standard view must restore 6975, display top 960 and a hidden Next.
        m.mnuViewWindow[0]->trigger();
        check(0, 6975, 960, false);
    }

    // The status bar shows its longest texts whole, never cut at the right edge.
    void theStatusBarShowsLongTextsWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("won") << "Congratulations, you guessed the word correctly. Click Next or press Enter to continue";
        QTest::newRow("lost") << "Sorry, you lost this one. Click Next or press Enter to continue";
    }
    void theStatusBarShowsLongTextsWhole()
    {
        QFETCH(QString, text);
        MainWindowFixture f;
        // The window is shown so the field gets its laid-out width; QTRY_VERIFY then waits until
        // the field is actually visible.
        f.main().Show();
        f.main().sbarText->SetCaption(text);
        Label* field = f.main().sbarText;
        QTRY_VERIFY(field->isVisible());
        // Room for text is the contents width less a margin on each side and any positive indent.
        // QLabel's default indent of -1 counts as none.
        const int room = field->contentsRect().width() - 2 * field->margin() - qMax(0, field->indent());
        QVERIFY2(field->fontMetrics().horizontalAdvance(text) <= room,
                 qPrintable(QStringLiteral("%1 px of text in %2 px").arg(field->fontMetrics().horizontalAdvance(text)).arg(room)));
        QVERIFY(field->rect().right() <= f.main().sbarHang->contentsRect().right());
    }

    // Fixed border with a minimise button and no maximise button.
    void theWindowCanBeMinimisedButNotMaximised()
    {
        MainWindowFixture f;
        const Qt::WindowFlags flags = f.main().Window()->windowFlags();
        // Each hint is tested on its own, so other flags may also be set.
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
    }

    // The named fonts are asked for; the metric-compatible stand-ins answer.
    void fontsAndColoursAreAsLaidOut()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        const QFont display = m.textDisplay->font();
        QCOMPARE(display.family(), QStringLiteral("Courier New"));
        QVERIFY(display.bold());
        // family() returns the name that was asked for. QFontInfo reports the font actually
        // matched, so both the request and the resolved family are checked.
        QCOMPARE(QFontInfo(display).family(), QStringLiteral("Liberation Mono"));
        QCOMPARE(m.textDisplay->palette().color(QPalette::Text), QColor(Qt::green));
        QCOMPARE(m.textDisplay->palette().color(QPalette::Base), QColor(Qt::black));
        QVERIFY(m.textDisplay->isReadOnly());

        const QFont time = m.labelTime->font();
        QCOMPARE(time.family(), QStringLiteral("MS Sans Serif"));
        // pointSizeF is compared exactly, so the size must be set fractionally, not rounded to 10.
        QCOMPARE(time.pointSizeF(), 9.75);
        QVERIFY(time.bold());
        QCOMPARE(QFontInfo(time).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(m.labelTime->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(m.labelTime->palette().color(QPalette::Window), QColor(Qt::black));
        // Masking with the flag accepts any vertical alignment combined with horizontal centring.
        QCOMPARE(m.labelTime->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

        for (Label* counter : {m.labelCharLeft, m.labelTryLeft, m.labelAttemptCount, m.labelCorrect, m.labelPercent}) {
            QCOMPARE(counter->font().family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(counter->font().pointSizeF(), 8.25);
            QVERIFY(counter->font().bold());
            QCOMPARE(counter->palette().color(QPalette::WindowText), QColor(Qt::magenta));
            QCOMPARE(counter->palette().color(QPalette::Window), QColor(Qt::black));
            QCOMPARE(counter->alignment() & Qt::AlignLeft, Qt::AlignLeft);
            // A counter may use any frame shape except NoFrame.
            QVERIFY(counter->frameShape() != QFrame::NoFrame);
        }
    }

    void tooltipsNameWhatEachPictureAndCounterIs()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        // Tooltips are compared in full, case included: "Mute Sound" but "Turn on sound".
        QCOMPARE(m.imgSoundOff->toolTip(), QStringLiteral("Mute Sound"));
        QCOMPARE(m.imgSoundOn->toolTip(), QStringLiteral("Turn on sound"));
        QCOMPARE(m.imgTimer->toolTip(), QStringLiteral("Click here to set time limit"));
        QCOMPARE(m.labelCharLeft->toolTip(), QStringLiteral("Number of unidentified characters left in current word"));
        QCOMPARE(m.labelTryLeft->toolTip(), QStringLiteral("Number of tries left"));
        QCOMPARE(m.labelAttemptCount->toolTip(), QStringLiteral("Total words attempted"));
        QCOMPARE(m.labelCorrect->toolTip(), QStringLiteral("Total words guessed correctly"));
        QCOMPARE(m.labelPercent->toolTip(), QStringLiteral("Percentage correct"));
    }

    // The menu bar after load: captions, shortcut keys, separators and the
    // states that the idle state leaves.
    void theMenuBarIsCompleteAfterLoad()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        QMenuBar* bar = qobject_cast<QMainWindow*>(m.Window())->menuBar();
        QStringList top;
        for (QAction* action : bar->actions())
            top << action->text();
        // &Next is a top-level menu bar action placed last, after &Help. The next two checks show
        // it is hidden after load and has no submenu.
        QCOMPARE(top, (QStringList{"&Game", "&Edit", "&View", "&Help", "&Next"}));
        QVERIFY(!m.mnuNext->isVisible());
        QVERIFY(m.mnuNext->menu() == nullptr);

        const QList<MenuLine> game = lines(m.mnuGame);
        // Rows left at the defaults are visible and enabled. Abort Word and Reset Stats are
        // visible but disabled, and Resume is hidden and disabled.
        const QList<MenuLine> expected = {
            {"&New...", Qt::Key_F2},
            {"&Multiplayer...", {}},
            {"-", {}},
            {"&Send Message...", QKeySequence(Qt::CTRL | Qt::Key_M)},
            {"-", {}},
            {"&Abort Word", QKeySequence(Qt::CTRL | Qt::Key_A), true, false},
            {"&Pause", QKeySequence(Qt::CTRL | Qt::Key_P)},
            {"&Resume", QKeySequence(Qt::CTRL | Qt::Key_R), false, false},
            {"R&eset Stats", QKeySequence(Qt::CTRL | Qt::Key_E), true, false},
            {"-", {}},
            {"E&xit", {}},
        };
        // Sizes are compared first so the loop never indexes past either list.
        QCOMPARE(game.size(), expected.size());
        for (qsizetype i = 0; i < game.size(); ++i) {
            QCOMPARE(game[i].caption, expected[i].caption);
            QCOMPARE(game[i].shortcut, expected[i].shortcut);
            QCOMPARE(game[i].visible, expected[i].visible);
            QCOMPARE(game[i].enabled, expected[i].enabled);
        }
        // The named separator members must be the very actions at positions 2 and 9, after
        // Multiplayer and after Reset Stats.
        QCOMPARE(m.mnuGameSendSeperator, m.mnuGame->actions()[2]);
        QCOMPARE(m.mnuGameExitSeperator, m.mnuGame->actions()[9]);

        QCOMPARE(m.mnuEditCopy->text(), QStringLiteral("&Copy"));
        QCOMPARE(m.mnuEditCopy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        QVERIFY(!m.mnuEditCopy->isEnabled());

        const QStringList views = {"&Stantard", "&Compact", "&Minimal"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(m.mnuViewWindow[i]->text(), views[i]);
            // Shortcuts are built by adding i to Qt::Key_F1, giving Ctrl+F1 to Ctrl+F3.
            QCOMPARE(m.mnuViewWindow[i]->shortcut(), QKeySequence(QKeyCombination(Qt::CTRL, Qt::Key(Qt::Key_F1 + i))));
            // After load, Standard (index 0) is the only checked view.
            QCOMPARE(m.mnuViewWindow[i]->isChecked(), i == 0);
        }
        QVERIFY(m.mnuViewOptionsSeperator->isSeparator());
        QCOMPARE(m.mnuViewOptions->text(), QStringLiteral("&Options..."));
        QVERIFY(m.mnuViewOptions->shortcut().isEmpty());

        // Help holds exactly three actions, and the first is the Web submenu's own action.
        QCOMPARE(m.mnuHelp->actions().size(), 3);
        QCOMPARE(m.mnuHelp->actions()[0], m.mnuHelpWeb->menuAction());
        QCOMPARE(m.mnuHelpWeb->title(), QStringLiteral("Wordrop on the &Web"));
        QCOMPARE(m.mnuHelpWeb->actions(), QList<QAction*>{m.mnuHelpWebHome});
        QCOMPARE(m.mnuHelpWebHome->text(), QStringLiteral("Wordrop &Home Page"));
        QCOMPARE(m.mnuHelpWebHome->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        QVERIFY(m.mnuHelpAboutSeperator->isSeparator());
        QCOMPARE(m.mnuHelpAbout->text(), QStringLiteral("&About Wordrop..."));
    }

    // After load the window is idle: the welcome texts, the letters and
    // Next disabled, the clock running, the sound picture that matches the
    // setting, only the empty gallows.
    void afterLoadTheWindowIsIdle()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        QCOMPARE(m.GameState, StateIdle);
        QCOMPARE(m.Caption(), QStringLiteral("Wordrop 3.0"));
        QCOMPARE(m.StatusText(), QStringLiteral("Welcome to Wordrop 3.0"));
        QCOMPARE(m.textDisplay->Text(), QStringLiteral("Select New Game on menu to start a new game"));
        QCOMPARE(m.textDisplay->FontSize(), 16.0);
        // In the idle window all 26 letters read as used, so none can be chosen before a word
        // starts.
        QCOMPARE(f.usedLetters().size(), 26);
        QVERIFY(!m.cmdGame->isEnabled());
        QCOMPARE(m.cmdGame->text(), QStringLiteral("&Next"));
        // The timer runs while idle; the play tests show it cycling the gallows pictures and
        // showing the clock.
        QVERIFY(m.timerHang->Enabled());
        QVERIFY(m.imgSoundOff->isVisible());
        QVERIFY(!m.imgSoundOn->isVisible());
        // Stage 0 is the empty gallows.
        QCOMPARE(f.stage(), 0);
        // Counters are empty strings, not zeros, until a word has been played.
        for (Label* counter : {m.labelCharLeft, m.labelTryLeft, m.labelAttemptCount, m.labelCorrect, m.labelPercent})
            QCOMPARE(counter->Caption(), QString());
    }

    // A stored position that leaves the window wholly off the screen puts it
    // in the middle of that axis; one that leaves it partly off moves it just
    // far enough to show it whole; one on the screen stays. The 32-bit limits
    // are positions like any other. On a screen too small for the window (the
    // run at twice the scale) its top and left edges show, at 0.
    void aStoredPositionIsBroughtOnScreen_data()
    {
        // The screen size is read in twips so rows can be placed relative to its edges.
        const QSize screen = ScreenSizeTwips();
        constexpr int max = std::numeric_limits<int>::max();
        constexpr int min = std::numeric_limits<int>::min();
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("topPlaced");
        QTest::addColumn<int>("leftPlaced");
        QTest::newRow("on the screen") << 1500 << 1200 << int(Stays) << int(Stays);
        QTest::newRow("top beyond") << 20000 << 1500 << int(Centred) << int(Stays);
        QTest::newRow("left beyond") << 1500 << 20000 << int(Stays) << int(Centred);
        // A top exactly at the screen height is expected at the far edge. So is one 1500 twips
        // above it, where the bottom hangs below.
        QTest::newRow("top at the bottom edge") << screen.height() << 1500 << int(AtFarEdge) << int(Stays);
        QTest::newRow("bottom below the screen") << screen.height() - 1500 << 1500 << int(AtFarEdge) << int(Stays);
        QTest::newRow("right beyond the screen") << 1500 << screen.width() - 1500 << int(Stays) << int(AtFarEdge);
        // -600 and -300 leave the window partly above and to the left, so both axes go to 0.
        QTest::newRow("partly above and left") << -600 << -300 << int(AtNearEdge) << int(AtNearEdge);
        // The int limits are stored as text like any other position, and both axes are expected
        // centred.
        QTest::newRow("32-bit maximum") << max << max << int(Centred) << int(Centred);
        QTest::newRow("32-bit minimum") << min << min << int(Centred) << int(Centred);
    }
    void aStoredPositionIsBroughtOnScreen()
    {
        QFETCH(int, top);
        QFETCH(int, left);
        QFETCH(int, topPlaced);
        QFETCH(int, leftPlaced);
        // Each row writes into its own temporary folder, which is removed when the slot returns.
        QTemporaryDir folder;
        useSettingsFolder(folder.path());
        {
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Wordrop 3.0"));
            // Positions are stored as decimal strings, the same form Exit writes in the last test.
            settings.setValue(QStringLiteral("Startup/Top"), QString::number(top));
            settings.setValue(QStringLiteral("Startup/Left"), QString::number(left));
        }
        Wordrop app(folder.path());
        frmHangman& m = app.hangman();
        // Load runs without showing the window.
        m.Load();
        const QSize screen = ScreenSizeTwips();
        // Twips, as the window holds them: whole pixels.
        const auto expected = [](int placed, int stored, int size, int extent) {
            if (size > extent)
                return 0;
            switch (Placement(placed)) {
            case Stays: return stored;
            case Centred: return twipsToPixels((extent - size) / 2) * TwipsPerPixel;
            case AtFarEdge: return twipsToPixels(extent - size) * TwipsPerPixel;
            case AtNearEdge: return 0;
            }
            // Reached only for a value outside the four placements; -1 then fails the comparison.
            return -1;
        };
        // Before it shows, the window's height lacks the title bar.
        const int height = std::max(m.Height(), frmHangman::StandardHeight);
        QCOMPARE(m.Top(), expected(topPlaced, top, height, screen.height()));
        QCOMPARE(m.Left(), expected(leftPlaced, left, m.Width(), screen.width()));
        // Whatever the row, the result must be on screen, or at 0 when the window cannot fit.
        QVERIFY(m.Top() >= 0 && (m.Top() + height <= screen.height() || m.Top() == 0));
        QVERIFY(m.Left() >= 0 && (m.Left() + m.Width() <= screen.width() || m.Left() == 0));
    }

    // Exit saves the window's position and the settings, then unloads the
    // other windows: nothing is left loaded.
    void exitSavesTheSettingsAndUnloadsEveryWindow()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        // Loading the Options dialog gives Exit a second window to unload.
        f.app->optionsDialog().Load();
        // These option values must reach the settings store on exit, read back as "90" and
        // "False".
        f.app->options.TimeCheck = 90;
        f.app->options.SoundOn = false;
        m.SetTop(3000);
        m.SetLeft(1500);
        // The spy counts lastFormUnloaded; exactly one emission means the set of windows emptied
        // once.
        QSignalSpy ended(&f.app->forms, &FormSet::lastFormUnloaded);
        m.mnuGameExit->trigger();
        QVERIFY(!m.IsLoaded());
        QVERIFY(!f.app->optionsDialog().IsLoaded());
        QCOMPARE(ended.count(), 1);
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Wordrop 3.0"));
        QCOMPARE(settings.value(QStringLiteral("Startup/Top")).toString(), QStringLiteral("3000"));
        QCOMPARE(settings.value(QStringLiteral("Startup/Left")).toString(), QStringLiteral("1500"));
        QCOMPARE(settings.value(QStringLiteral("Settings/Time Check")).toString(), QStringLiteral("90"));
        // The Boolean is written as the text False, not as a number.
        QCOMPARE(settings.value(QStringLiteral("Settings/Sound")).toString(), QStringLiteral("False"));
    }
};

// Expands to the test entry point for this class. The .moc include supplies the meta-object code
// that Q_OBJECT needs for a class defined in a .cpp file.
WORDROP_TEST_MAIN(TestMainWindowLayout)
#include "test_main_window_layout.moc"
