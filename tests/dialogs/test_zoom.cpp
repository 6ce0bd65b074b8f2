// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "categories/frm_load.h"
#include "categories/frm_new.h"
#include "game_folder.h"
#include "multiplayer/frm_multi.h"
#include "settings/frm_options.h"
#include "game/frm_about.h"
#include "game/frm_hangman.h"
#include "game/frm_splash.h"
#include "game/wordrop.h"
#include "tests/support/settings_folder.h"
#include "tests/support/test_main.h"
#include "ui/animation.h"
#include "ui/controls.h"
#include "ui/progress_bar.h"
#include "ui/zoom.h"
#include "ui/zoom_style.h"

#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include "ui/list_box.h"
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QListWidget>
#include <QScopeGuard>
#include <QScrollBar>
#include "ui/services.h"

#include <functional>
#include <memory>

using Pick = std::function<QWidget*(Wordrop&)>;
Q_DECLARE_METATYPE(Pick)

namespace {
// Twips at a zoom, as pixels that may be off by the rounding of one edge.
bool within(QRect shown, QRect twips, int percent)
{
    const qreal scale = percent / 1500.0;
    const QRectF wanted(twips.x() * scale, twips.y() * scale, twips.width() * scale, twips.height() * scale);
    return std::abs(shown.x() - wanted.x()) <= 1 && std::abs(shown.y() - wanted.y()) <= 1
        && std::abs(shown.width() - wanted.width()) <= 1 && std::abs(shown.height() - wanted.height()) <= 1;
}

QString describe(QRect r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QStringList storeEntries(const QString& folder)
{
    QSettings store(folder + QStringLiteral("/Wordrop 3.0.conf"), QSettings::IniFormat);
    QStringList entries;
    for (const QString& key : store.allKeys())
        entries << key + u'=' + store.value(key).toString();
    return entries;
}
}

// The zoom multiplies every place and size laid out in twips, and every font
// size, in the main window and in each dialog; it comes from the settings
// store at start, and the View menu and its keys change it in the open main
// window. The screen here is 1920 x 1200 pixels: the main window fits it up
// to 200%, not at 250% or 300%.
class ZoomTest : public QObject {
    Q_OBJECT
    GameFolder folder;
    QTemporaryDir settings;
    std::unique_ptr<Wordrop> app;

    // A run started as a player starts it, with `stored` as the store's zoom
    // (none if empty), its splash closed.
    void start(const QString& stored)
    {
        app.reset();
        QFile::remove(settings.filePath(QStringLiteral("Wordrop 3.0.conf")));
        if (!stored.isEmpty()) {
            QSettings store(settings.filePath(QStringLiteral("Wordrop 3.0.conf")), QSettings::IniFormat);
            store.setValue(QStringLiteral("View/Zoom"), stored);
        }
        app = std::make_unique<Wordrop>(folder.path());
        app->Start();
    }

    frmHangman& shown()
    {
        frmHangman& m = app->hangman();
        app->splash().Unload();
        m.Window()->move(100, 80);
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(m.Window());
        return m;
    }

private slots:
    void initTestCase()
    {
        useSettingsFolder(settings.path());
        folder.addFile(QStringLiteral("Pets.txt"), GameFolder::category("Pets", "2", {"cat", "Big dog"}));
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1920, 1200));
    }

    void cleanup() { app.reset(); }

    // The first start takes the largest step that keeps the 511-pixel window
    // under half the screen, once it would cover less than a third (so 125%
    // is never the first choice: 150% already fits under half); a stored
    // step always wins, and a stored text that is no step reads as 100.
    void theStartingZoomFollowsTheStoreAndTheScreen_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<int>("percent");
        QTest::newRow("nothing stored, 800 x 600") << "" << 600 << 100;
        QTest::newRow("nothing stored, 1080 high") << "" << 1080 << 100;
        QTest::newRow("nothing stored, 1440 high") << "" << 1440 << 100;
        QTest::newRow("nothing stored, three windows exactly") << "" << 1533 << 100;
        QTest::newRow("nothing stored, just over three windows") << "" << 1534 << 150;
        QTest::newRow("nothing stored, 1600 high") << "" << 1600 << 150;
        QTest::newRow("nothing stored, 2160 high") << "" << 2160 << 200;
        QTest::newRow("nothing stored, 2880 high") << "" << 2880 << 250;
        QTest::newRow("nothing stored, 4320 high") << "" << 4320 << 300;
        QTest::newRow("stored wins on a large screen") << "100" << 4320 << 100;
        QTest::newRow("stored wins on a small screen") << "250" << 600 << 250;
        QTest::newRow("stored with blanks") << " 150 " << 2160 << 150;
        QTest::newRow("stored between steps") << "175" << 2160 << 100;
        QTest::newRow("stored beyond the steps") << "400" << 2160 << 100;
        QTest::newRow("stored zero") << "0" << 2160 << 100;
        QTest::newRow("stored percent sign") << "150%" << 2160 << 100;
        QTest::newRow("stored word") << "large" << 2160 << 100;
    }

    void theStartingZoomFollowsTheStoreAndTheScreen()
    {
        QFETCH(QString, stored);
        QFETCH(int, screenHeight);
        QFETCH(int, percent);
        QCOMPARE(Zoom::startPercent(stored, screenHeight, 511), percent);
    }

    // What the store holds is the zoom of the next start, the splash
    // included; a value that is no step starts at 100%.
    void theStoredZoomIsUsedFromTheStart_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("percent");
        QTest::newRow("150") << "150" << 150;
        QTest::newRow("300") << "300" << 300;
        QTest::newRow("no step") << "130" << 100;
        QTest::newRow("no number") << "big" << 100;
        QTest::newRow("nothing, on a screen of 1200") << "" << 100;
    }

    void theStoredZoomIsUsedFromTheStart()
    {
        QFETCH(QString, stored);
        QFETCH(int, percent);
        start(stored);
        QCOMPARE(Zoom::percent(), percent);
        QCOMPARE(app->splash().Window()->size(), Zoom::rect(0, 0, 6000, 4500).size());
        QCOMPARE(app->splash().Window()->width(), 400 * percent / 100);
    }

    // Each window laid out at 100%, 150% and 300% (a stored zoom wins even
    // where the window is larger than the screen): places and sizes in twips
    // scale by the factor, within a pixel.
    void everyWindowScalesItsTwips_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<Pick>("pick");
        QTest::addColumn<QRect>("twips");
        const struct {
            const char* name;
            Pick pick;
            QRect twips;
        } places[] = {
            {"letter A", [](Wordrop& a) { return a.hangman().cmdLetter[0]; }, {0, 0, 495, 495}},
            {"letter Z", [](Wordrop& a) { return a.hangman().cmdLetter[25]; }, {5760, 480, 495, 495}},
            {"word display", [](Wordrop& a) { return a.hangman().textDisplay; }, {0, 960, 6255, 975}},
            {"gallows", [](Wordrop& a) { return a.hangman().imgHang[0]; }, {120, 2040, 3810, 4560}},
            {"clock", [](Wordrop& a) { return a.hangman().labelTime; }, {4680, 2040, 1455, 375}},
            {"percentage", [](Wordrop& a) { return a.hangman().labelPercent; }, {4080, 5160, 2055, 375}},
            {"Next", [](Wordrop& a) { return a.hangman().cmdGame; }, {4440, 5880, 1215, 495}},
            {"New Game window", [](Wordrop& a) { return a.newGame().Window(); }, {0, 0, 8295, 6000}},
            {"New Game list", [](Wordrop& a) { return a.newGame().listCategory; }, {120, 240, 3855, 4560}},
            {"Options window", [](Wordrop& a) { return a.optionsDialog().Window(); }, {0, 0, 7575, 5745}},
            {"Options Ok", [](Wordrop& a) { return a.optionsDialog().cmdOk; }, {4680, 5280, 1215, 375}},
            {"loading bar", [](Wordrop& a) { return a.loading().progbarWord; }, {120, 2400, 4695, 375}},
            {"About title", [](Wordrop& a) { return a.about().Window(), a.about().labelTitle; }, {3480, 0, 3135, 975}},
            {"About window", [](Wordrop& a) { return a.about().Window(); }, {0, 0, 6720, 3495}},
            {"Multiplayer Wait", [](Wordrop& a) { return a.multi().Window(), a.multi().cmdStart; }, {840, 2640, 1215, 495}},
            {"splash", [](Wordrop& a) { return a.splash().imgSplash; }, {0, 0, 6000, 4500}},
        };
        for (int percent : {100, 150, 300}) {
            for (const auto& place : places)
                QTest::addRow("%d%% %s", percent, place.name) << percent << place.pick << place.twips;
        }
    }

    void everyWindowScalesItsTwips()
    {
        QFETCH(int, percent);
        QFETCH(Pick, pick);
        QFETCH(QRect, twips);
        start(QString::number(percent));
        QWidget* widget = pick(*app);
        const QRect shown = widget->isWindow() ? QRect(QPoint(), widget->size()) : widget->geometry();
        QVERIFY2(within(shown, twips, percent), qPrintable(describe(shown)));
    }

    // Fonts grow by the factor too, the word display's included, while the
    // size the display reports (which the other player is sent) stays the
    // unzoomed one.
    void fontsScaleAndTheDisplaySizeSentStaysUnzoomed()
    {
        start(QStringLiteral("150"));
        frmHangman& m = app->hangman();
        QCOMPARE(m.labelTime->font().pointSizeF(), 9.75 * 1.5);
        QCOMPARE(m.labelPercent->font().pointSizeF(), 8.25 * 1.5);
        QCOMPARE(m.cmdGame->font().pointSizeF(), 8.25 * 1.5);
        QCOMPARE(app->optionsDialog().cmdOk->font().pointSizeF(), 8.25 * 1.5);
        m.textDisplay->SetFontSize(14);
        QCOMPARE(m.textDisplay->font().pointSizeF(), 21.0);
        QCOMPARE(m.textDisplay->FontSize(), 14.0);
    }

    // The game's own message and input boxes take the zoom too: their text,
    // their buttons.
    void theBoxesScale()
    {
        start(QStringLiteral("200"));
        const qreal unzoomed = QApplication::font().pointSizeF();
        qreal box = 0, input = 0;
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(shown);
            box = shown->font().pointSizeF();
            shown->accept();
        });
        MsgBox(QStringLiteral("Select"), MsgBoxStyle::Exclamation, QStringLiteral("Title"));
        QTimer::singleShot(0, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            QVERIFY(shown);
            input = shown->font().pointSizeF();
            QMetaObject::invokeMethod(shown, "reject");
        });
        InputBox(nullptr, QStringLiteral("Enter"), QStringLiteral("Title"));
        QCOMPARE(box, unzoomed * 2);
        QCOMPARE(input, unzoomed * 2);
    }

    // The pictures come from the copy drawn at the density the zoom needs,
    // or are made smaller from a denser one; none is made larger.
    void picturesAreDrawnFromCopiesDenseEnough_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("source");
        QTest::newRow("100%") << 100 << "hang0.png";
        QTest::newRow("150%") << 150 << "hang0@2x.png";
        QTest::newRow("200%") << 200 << "hang0@2x.png";
        QTest::newRow("250%") << 250 << "hang0@3x.png";
        QTest::newRow("300%") << 300 << "hang0@3x.png";
    }

    void picturesAreDrawnFromCopiesDenseEnough()
    {
        QFETCH(int, percent);
        QFETCH(QString, source);
        start(QString::number(percent));
        const QImage shown = app->hangman().imgHang[0]->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), QSize(250, 300) * percent / 100);
        QImage drawn(QStringLiteral(":/pictures/") + source);
        drawn = drawn.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(shown == drawn.convertToFormat(QImage::Format_ARGB32));
    }

    // The loading clip grows with the zoom as the pictures do: made from the
    // copy drawn at the density the zoom needs, or made smaller from a
    // denser one, and centred in its place.
    void theLoadingClipIsDrawnFromACopyDenseEnough_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("source");
        QTest::newRow("100%") << 100 << "load.avi";
        QTest::newRow("125%") << 125 << "load@2x.avi";
        QTest::newRow("200%") << 200 << "load@2x.avi";
        QTest::newRow("250%") << 250 << "load@3x.avi";
        QTest::newRow("300%") << 300 << "load@3x.avi";
    }

    void theLoadingClipIsDrawnFromACopyDenseEnough()
    {
        QFETCH(int, percent);
        QFETCH(QString, source);
        start(QString::number(percent));
        app->splash().Unload();
        app->loading().Show();
        QWidget* area = app->loading().animationLoad;
        const QSize size = Zoom::rect(0, 0, 313 * 15, 49 * 15).size();
        const QRect place(QPoint((area->width() - size.width()) / 2, (area->height() - size.height()) / 2), size);
        const QImage shown = area->grab().toImage().copy(place).convertToFormat(QImage::Format_RGB32);
        const QImage drawn = AviClip::fromFile(folder.path() + QStringLiteral("/Media/") + source).frame(0);
        QCOMPARE(shown, drawn.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32));
    }

    // The style's own fixed sizes grow with the zoom: at 100% they are the
    // desktop style's, at 200% twice as large; sizes the twips already
    // decide (a button's margin, a frame) stay the style's.
    void theStyleSizesFollowTheZoom_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("metric");
        QTest::addColumn<int>("times");
        const struct {
            const char* name;
            QStyle::PixelMetric metric;
            bool grows;
        } metrics[] = {
            {"check mark width", QStyle::PM_IndicatorWidth, true},
            {"check mark height", QStyle::PM_IndicatorHeight, true},
            {"option mark width", QStyle::PM_ExclusiveIndicatorWidth, true},
            {"option mark height", QStyle::PM_ExclusiveIndicatorHeight, true},
            {"slider groove", QStyle::PM_SliderThickness, true},
            {"slider handle length", QStyle::PM_SliderLength, true},
            {"scroll bar", QStyle::PM_ScrollBarExtent, true},
            {"box icon", QStyle::PM_MessageBoxIconSize, true},
            {"button margin", QStyle::PM_ButtonMargin, false},
            {"frame", QStyle::PM_DefaultFrameWidth, false},
        };
        for (int percent : {100, 200}) {
            for (const auto& m : metrics) {
                QTest::addRow("%d%% %s", percent, m.name)
                    << percent << int(m.metric) << (m.grows ? percent / 100 : 1);
            }
        }
    }

    void theStyleSizesFollowTheZoom()
    {
        QFETCH(int, percent);
        QFETCH(int, metric);
        QFETCH(int, times);
        const auto back = qScopeGuard([] { Zoom::setPercent(100); });
        Zoom::setPercent(percent);
        auto* style = qobject_cast<ZoomStyle*>(QApplication::style());
        QVERIFY(style);
        const auto pm = QStyle::PixelMetric(metric);
        const int base = style->baseStyle()->pixelMetric(pm);
        QVERIFY(base > 0);
        QCOMPARE(style->pixelMetric(pm), base * times);
    }

    // A window open while the zoom changes takes the style's new sizes when
    // it is laid out again: its scroll bar widens.
    void anOpenWindowTakesTheZoomedStyleSizes()
    {
        const auto back = qScopeGuard([] { Zoom::setPercent(100); });
        Zoom::setPercent(100);
        QListWidget list;
        for (int i = 0; i < 50; ++i)
            list.addItem(QString::number(i));
        list.resize(200, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const int base = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QCOMPARE(list.verticalScrollBar()->width(), base);
        Zoom::setPercent(200);
        Zoom::relayout(&list);
        // The scroll area places its bar once the posted layout requests are handled.
        QCoreApplication::processEvents();
        QCOMPARE(list.verticalScrollBar()->width(), 2 * base);
    }

    // Choosing a step lays the open window out again where it stands and
    // keeps the choice in the store, changing nothing else there.
    void aStepRelaysOutTheOpenWindowAndIsKept()
    {
        start({});
        frmHangman& m = shown();
        m.mnuViewWindow_Click(1);
        const QPoint corner = m.Window()->pos();
        const QStringList before = storeEntries(settings.path());
        m.mnuViewZoomSize[3]->trigger();
        QCOMPARE(Zoom::percent(), 200);
        QVERIFY(m.mnuViewZoomSize[3]->isChecked());
        QVERIFY(!m.mnuViewZoomSize[0]->isChecked());
        QCOMPARE(m.Window()->pos(), corner);
        QCOMPARE(m.Window()->width(), 832);
        QVERIFY(within(m.cmdLetter[14]->geometry(), {480, 480, 495, 495}, 200));
        QVERIFY(within(m.textDisplay->geometry(), {0, 960, 6255, 975}, 200));
        QCOMPARE(m.imgHang[0]->pixmap().size(), QSize(500, 600));
        // The compact view's height at the new zoom, and back to the standard one.
        QCOMPARE(m.Window()->height() - static_cast<QMainWindow*>(m.Window())->menuBar()->height(),
                 Zoom::pixels(2985 - 690));
        m.mnuViewWindow_Click(0);
        QCOMPARE(m.Window()->height() - static_cast<QMainWindow*>(m.Window())->menuBar()->height(),
                 Zoom::pixels(6975));
        QStringList after = storeEntries(settings.path());
        QVERIFY(after.removeOne(QStringLiteral("View/Zoom=200")));
        QCOMPARE(after, before);
        m.mnuViewZoomSize[0]->trigger();
        QCOMPARE(m.Window()->width(), 416);
        QVERIFY(within(m.cmdGame->geometry(), {4440, 5880, 1215, 495}, 100));
    }

    // A window near the screen's bottom right corner that would leave the
    // screen at the larger zoom moves back inside it, no further than needed.
    void aLargerWindowStaysOnTheScreen()
    {
        start({});
        frmHangman& m = shown();
        QWidget* window = m.Window();
        window->move(1700, 1000);
        m.mnuViewZoomSize[3]->trigger();
        QCOMPARE(Zoom::percent(), 200);
        const QRect room = window->screen()->availableGeometry();
        QVERIFY2(room.contains(window->frameGeometry()), qPrintable(describe(window->frameGeometry())));
        QCOMPARE(window->frameGeometry().right(), room.right());
        QCOMPARE(window->frameGeometry().bottom(), room.bottom());
    }

    // Ctrl+Plus (or Ctrl+=) and Ctrl+Minus step through the steps that fit,
    // Ctrl+0 goes back to 100%.
    void theKeysStepTheZoom()
    {
        start({});
        frmHangman& m = shown();
        QWidget* window = m.Window();
        const struct {
            Qt::Key key;
            int percent;
        } presses[] = {{Qt::Key_Equal, 125}, {Qt::Key_Plus, 150}, {Qt::Key_Plus, 200}, {Qt::Key_Plus, 200},
                       {Qt::Key_Minus, 150}, {Qt::Key_0, 100}, {Qt::Key_Minus, 100}};
        for (const auto& press : presses) {
            QTest::keyClick(window, press.key, Qt::ControlModifier);
            QCOMPARE(Zoom::percent(), press.percent);
        }
    }

    // On this screen the window would not fit at 250% or 300%: those steps
    // are not offered, nor is Zoom In at 200%.
    void stepsThatDoNotFitAreNotOffered()
    {
        start(QStringLiteral("200"));
        frmHangman& m = shown();
        emit m.mnuViewZoom->aboutToShow();
        QList<bool> offered;
        for (QAction* step : m.mnuViewZoomSize)
            offered << step->isEnabled();
        QCOMPARE(offered, QList<bool>({true, true, true, true, false, false}));
        QVERIFY(!m.mnuViewZoomIn->isEnabled());
        QVERIFY(m.mnuViewZoomOut->isEnabled());
        m.mnuViewZoomSize_Click(5);
        QCOMPARE(Zoom::percent(), 200);
    }
};

WORDROP_TEST_MAIN(ZoomTest)
#include "test_zoom.moc"
