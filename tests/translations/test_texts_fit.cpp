// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "categories/frm_load.h"
#include "categories/frm_new.h"
#include "game/round_texts.h"
#include "multiplayer/frm_multi.h"
#include "settings/frm_options.h"
#include "game/frm_about.h"
#include "game/frm_splash.h"
#include "tests/dialogs/game_folder.h"
#include "tests/mainwin/main_window_fixture.h"
#include "tests/multiplayer/free_port.h"
#include "tests/support/test_main.h"
#include "ui/controls.h"
#include "ui/list_box.h"
#include "ui/tab_strip.h"
#include "ui/zoom.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextCursor>
#include <QToolButton>

namespace {
// The protected members the checks measure with, reached the way Qt's own
// subclasses reach them.
struct GroupBoxAccess : QGroupBox {
    using QGroupBox::initStyleOption;
};
struct TabBarAccess : QTabBar {
    using QTabBar::tabSizeHint;
};

QString language()
{
    const QString chosen = qEnvironmentVariable("LANGUAGE").section(u':', 0, 0);
    return chosen.isEmpty() ? QStringLiteral("en") : chosen;
}

// A caption as it is drawn: a single '&' marks the mnemonic and is not drawn,
// "&&" draws one '&'.
QString drawn(const QString& caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&')
                out += caption[++i];
            continue;
        }
        out += caption[i];
    }
    return out;
}

QString nameOf(const QObject* object)
{
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// Layouts and posted geometry changes done, as before the next paint.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Collects every text that has less room than it needs, so one run names
// them all.
class Fit {
public:
    // Where the next checks look, for the messages: a window and its state.
    void at(const QString& place) { place_ = place; }
    QString place() const { return place_; }

    // How many texts were measured: none would mean nothing was on show.
    int measured() const { return measured_; }

    QStringList misfits() const
    {
        QStringList all = misfits_;
        all.removeDuplicates();
        return all;
    }

    // Every visible text control under `top`.
    void window(QWidget* top)
    {
        settle();
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->visibleRegion().isEmpty())
                continue;
            if (auto* label = qobject_cast<QLabel*>(w))
                this->label(label);
            else if (auto* button = qobject_cast<QPushButton*>(w))
                pushButton(button);
            else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
                toggle(static_cast<QAbstractButton*>(w));
            else if (auto* box = qobject_cast<QGroupBox*>(w))
                groupBox(box);
            else if (auto* tabs = qobject_cast<QTabBar*>(w))
                tabBar(tabs);
        }
    }

    void label(const QLabel* label)
    {
        if (label->text().isEmpty())
            return;  // a picture
        // Without a buddy a label draws its '&' as it is.
        const QString text = label->buddy() ? drawn(label->text()) : label->text();
        QRect room = label->contentsRect();
        const int margin = label->margin();
        room.adjust(margin, margin, -margin, -margin);
        // As QLabel indents: half an 'x' inside a frame unless told otherwise.
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = label->fontMetrics().horizontalAdvance(u'x') / 2 - margin;
        if (indent > 0) {
            const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
            if (align & Qt::AlignLeft)
                room.setLeft(room.left() + indent);
            if (align & Qt::AlignRight)
                room.setRight(room.right() - indent);
            if (align & Qt::AlignTop)
                room.setTop(room.top() + indent);
            if (align & Qt::AlignBottom)
                room.setBottom(room.bottom() - indent);
        }
        const QFontMetrics metrics = label->fontMetrics();
        const QSize need = label->wordWrap()
                               ? metrics.boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, text).size()
                               : metrics.size(0, text);
        fits(label, text, need, room.size());
    }

    // The style's padding around the text, without the minimum width some
    // styles give a button with a caption.
    void pushButton(const QPushButton* button)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        if (button->autoDefault() || button->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (button->isFlat())
            option.features |= QStyleOptionButton::Flat;
        const QSize padding = button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), button);
        const QFontMetrics metrics = button->fontMetrics();
        const QSize text = metrics.size(Qt::TextShowMnemonic, button->text());
        fits(button, drawn(button->text()), QSize(text.width(), qMax(text.height(), metrics.height())) + padding,
             button->size());
    }

    // Indicator, spacing and text, as the style sizes them.
    void toggle(const QAbstractButton* button)
    {
        if (!button->text().isEmpty())
            fits(button, drawn(button->text()), button->sizeHint(), button->size());
    }

    // The title lies within the frame it is drawn over.
    void groupBox(QGroupBox* box)
    {
        if (box->title().isEmpty())
            return;
        ++measured_;
        QStyleOptionGroupBox option;
        (box->*&GroupBoxAccess::initStyleOption)(&option);
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const QRect frame = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
        const int need = qMax(title.right(), frame.left() + box->fontMetrics().horizontalAdvance(drawn(box->title())))
                         - frame.left() + 1;
        if (need > frame.width())
            misfit(box, drawn(box->title()), QStringLiteral("title width"), need, frame.width());
    }

    // Each tab as wide as its caption asks, and within the strip: no tab
    // elided, none behind a scroll button.
    void tabBar(QTabBar* bar)
    {
        for (int i = 0; i < bar->count(); ++i) {
            ++measured_;
            const QRect tab = bar->tabRect(i);
            const QSize need = (bar->*&TabBarAccess::tabSizeHint)(i);
            const QString text = drawn(bar->tabText(i));
            if (need.width() > tab.width())
                misfit(bar, text, QStringLiteral("tab width"), need.width(), tab.width());
            if (tab.left() < 0 || tab.right() > bar->rect().right())
                misfit(bar, text, QStringLiteral("tab's right edge in the strip"), tab.right() + 1, bar->width());
        }
    }

    // Every top-level menu shows on the bar, none behind its overflow button,
    // and no menu is wider than the screen.
    void menuBar(QMenuBar* bar)
    {
        settle();
        for (QAction* action : bar->actions()) {
            if (!action->isVisible())
                continue;
            ++measured_;
            const QRect place = bar->actionGeometry(action);
            if (place.isEmpty() || !bar->rect().contains(place))
                misfit(bar, drawn(action->text()), QStringLiteral("menu title's right edge"), place.right() + 1, bar->width());
            if (QMenu* menu = action->menu())
                menuWidth(menu, bar->screen()->availableGeometry().width());
        }
        const auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        if (more && more->isVisible())
            misfit(bar, QStringLiteral("(overflow button)"), QStringLiteral("menu bar width"), bar->width() + more->width(), bar->width());
    }

    // The whole text on show, without scrolling.
    void textBox(TextBox* box)
    {
        settle();
        ++measured_;
        QTextCursor end(box->document());
        end.movePosition(QTextCursor::End);
        const int bottom = box->cursorRect(end).bottom() + 1;
        const int top = box->cursorRect(QTextCursor(box->document())).top();
        const int room = box->viewport()->height();
        if (top < 0 || bottom > room || box->verticalScrollBar()->maximum() > 0)
            misfit(box, box->toPlainText(), QStringLiteral("height"), bottom - qMin(top, 0), room);
    }

    void misfit(const QObject* control, const QString& text, const QString& what, int need, int room)
    {
        QString name = nameOf(control);
        if (control->objectName().isEmpty() && control->parent())
            name += QStringLiteral(" in ") + nameOf(control->parent());
        misfits_ << QStringLiteral("[%1, scale %2] %3, %4 \"%5\": %6 needs %7 px, has %8 px")
                        .arg(language(), qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")), place_, name,
                             text, what)
                        .arg(need)
                        .arg(room);
    }

private:
    void menuWidth(QMenu* menu, int screen)
    {
        if (menu->sizeHint().width() > screen)
            misfit(menu, drawn(menu->title()), QStringLiteral("menu width"), menu->sizeHint().width(), screen);
        for (QAction* action : menu->actions()) {
            if (action->menu())
                menuWidth(action->menu(), screen);
        }
    }

    void fits(const QWidget* control, const QString& text, QSize need, QSize room)
    {
        ++measured_;
        if (need.width() > room.width())
            misfit(control, text, QStringLiteral("width"), need.width(), room.width());
        if (need.height() > room.height())
            misfit(control, text, QStringLiteral("height"), need.height(), room.height());
    }

    QString place_;
    QStringList misfits_;
    int measured_ = 0;
};

// Each misfit on a line of its own: a failure's message is cut short.
#define VERIFY_FITS(fit)                                                                   \
    do {                                                                                   \
        const QStringList misfits = (fit).misfits();                                       \
        for (const QString& misfit : misfits)                                              \
            qWarning().noquote() << misfit;                                                \
        QVERIFY2(misfits.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit, listed above").arg(misfits.size()))); \
        QVERIFY((fit).measured() > 0);                                                     \
    } while (false)

// A program folder holding the game's own category files.
struct FolderWithCategories : GameFolder {
    FolderWithCategories()
    {
        const QDir own(qEnvironmentVariable("WORDROP_SOURCE_DIR") + QStringLiteral("/Categories"));
        for (const QString& name : own.entryList(QDir::Files)) {
            QFile file(own.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                addFile(name, file.readAll());
        }
    }
};

QString viewName(int view)
{
    return QStringList{"standard", "compact", "minimal"}.at(view);
}
}

class TestTextsFit : public QObject {
    Q_OBJECT
private slots:
    // The zoomed runs lay every window out at WORDROP_TEST_ZOOM percent: the
    // fonts and the places grow by one factor, and must still fit.
    void initTestCase() { Zoom::setPercent(qEnvironmentVariableIntValue("WORDROP_TEST_ZOOM")); }

    // In each view and the states that change its texts: idle (with the
    // prompt, then the two-player wait, on the display), a word in play and
    // the game paused.
    void theMainWindowShowsEveryTextWhole_data()
    {
        QTest::addColumn<int>("view");
        for (int view = 0; view < 3; ++view)
            QTest::newRow(qPrintable(viewName(view))) << view;
    }
    void theMainWindowShowsEveryTextWhole()
    {
        QFETCH(int, view);
        MainWindowFixture f;
        frmHangman& m = f.main();
        m.mnuViewWindow[view]->trigger();
        QMenuBar* bar = qobject_cast<QMainWindow*>(m.Window())->menuBar();
        Fit fit;
        const auto check = [&](const QString& state) {
            fit.at(QStringLiteral("main window, %1 view, %2").arg(viewName(view), state));
            fit.window(m.Window());
            fit.menuBar(bar);
        };
        QCOMPARE(m.textDisplay->FontSize(), 16.0);
        check(QStringLiteral("idle"));
        fit.textBox(m.textDisplay);
        m.textDisplay->SetText(RoundTexts::display(DisplayKind::WaitingForPlayer1, {}));
        fit.at(QStringLiteral("main window, %1 view, waiting for the host").arg(viewName(view)));
        fit.textBox(m.textDisplay);

        f.startWord(u"WORDROP");
        check(QStringLiteral("playing"));
        m.mnuGamePause->trigger();
        QCOMPARE(m.GameState, StatePaused);
        check(QStringLiteral("paused"));
        VERIFY_FITS(fit);
    }

    // Every status text beside the player field, or alone when none shows,
    // in each view; the field's text ends a margin short of the window's
    // edge, where a window manager's frame may start.
    void theStatusBarShowsEveryStatusWhole_data()
    {
        QTest::addColumn<int>("view");
        for (int view = 0; view < 3; ++view)
            QTest::newRow(qPrintable(viewName(view))) << view;
    }
    void theStatusBarShowsEveryStatusWhole()
    {
        QFETCH(int, view);
        MainWindowFixture f;
        frmHangman& m = f.main();
        m.mnuViewWindow[view]->trigger();
        using Kind = RoundStatus::Kind;
        const auto said = [](Kind kind, Player player = Player::One) {
            return RoundTexts::status({.kind = kind, .player = player});
        };
        // Each count at its widest and at one, where some languages word it otherwise.
        QStringList counters, countdowns;
        for (const auto& [chars, tries, seconds] : {std::tuple{99, 6, 120}, std::tuple{1, 1, 1}}) {
            counters << RoundTexts::status({.kind = Kind::Counters, .charsLeft = chars, .triesLeft = tries});
            countdowns << RoundTexts::status(
                {.kind = Kind::Countdown, .charsLeft = chars, .triesLeft = tries, .secondsLeft = seconds});
        }
        const QStringList shared = QStringList{said(Kind::Guessing), said(Kind::Paused)} + counters;
        const QStringList alone = shared + QStringList{said(Kind::Welcome), said(Kind::Won), said(Kind::Lost)} + countdowns;
        const QStringList twoPlayer = shared + QStringList{
            said(Kind::Turn, Player::One),
            said(Kind::Turn, Player::Two),
            said(Kind::YoureHost),
            said(Kind::YoureGuest),
        };
        // Only the guest, Player 2, shows it, beside the last word's outcome.
        const QString ended = said(Kind::GameOver);
        // The player field: who this side is, and each note about either player.
        QList<std::pair<Player, QString>> fields;
        for (Player me : {Player::One, Player::Two}) {
            for (PlayerNote note : {PlayerNote::None, PlayerNote::Start, PlayerNote::Wait, PlayerNote::Solved,
                                    PlayerNote::Lost, PlayerNote::OutOfTime}) {
                for (Player about : {Player::One, Player::Two})
                    fields.append({me, frmHangman::playerFieldText(me, note, about)});
            }
        }

        // The least room between the field's text and the window's right edge, in pixels.
        constexpr int Margin = 4;
        Fit fit;
        QStatusBar* bar = m.sbarHang;
        const auto check = [&](Fit& fit, const QStringList& texts, const QString& field) {
            m.sbarPlayer->SetCaption(field);
            m.sbarPlayer->setVisible(!field.isEmpty());
            for (const QString& text : texts) {
                m.sbarText->SetCaption(text);
                settle();
                fit.label(m.sbarText);
                if (!field.isEmpty()) {
                    fit.label(m.sbarPlayer);
                    const int end = m.sbarPlayer->mapTo(bar, m.sbarPlayer->contentsRect().topLeft()).x()
                                    + m.sbarPlayer->fontMetrics().horizontalAdvance(field);
                    const int edge = bar->contentsRect().right() + 1 - Margin;
                    if (end > edge)
                        fit.misfit(m.sbarPlayer, field, QStringLiteral("right end, a margin inside the bar"), end, edge);
                }
            }
        };
        fit.at(QStringLiteral("status bar, %1 view").arg(viewName(view)));
        check(fit, alone, {});
        for (const auto& [me, field] : fields) {
            fit.at(QStringLiteral("status bar, %1 view, beside \"%2\"").arg(viewName(view), field));
            check(fit, twoPlayer, field);
            if (me == Player::Two)
                check(fit, {ended}, field);
        }
        VERIFY_FITS(fit);
    }

    // The counters with the widest numbers a game reaches, in one game and
    // in two; the clocks with the longest time limit and switched off.
    void theCountersShowTheirTextsWhole()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        // Each count also at one, where some languages word it otherwise.
        const QList<std::pair<Label*, QStringList>> counters = {
            {m.labelCharLeft, {RoundTexts::charsLeft(99), RoundTexts::charsLeft(1)}},
            {m.labelTryLeft, {RoundTexts::triesLeft(6), RoundTexts::triesLeft(1)}},
            {m.labelAttemptCount, {RoundTexts::wordsAttempted(9999), RoundTexts::wordsAttempted(1)}},
            {m.labelCorrect,
             {RoundTexts::correct(9999), RoundTexts::correct(1), RoundTexts::playerLine(Player::One, QStringLiteral("-9999"))}},
            {m.labelPercent,
             {RoundTexts::percentCorrect(1, 1), RoundTexts::percentCorrect(2, 3),
              RoundTexts::playerLine(Player::Two, QStringLiteral("-9999"))}},
            {m.labelTime, {RoundTexts::clockOff(), QStringLiteral("120")}},
        };
        Fit fit;
        fit.at(QStringLiteral("main window counters"));
        for (const auto& [label, texts] : counters) {
            for (const QString& text : texts) {
                label->SetCaption(text);
                fit.label(label);
            }
        }
        VERIFY_FITS(fit);
    }

    // Before and after choosing categories, whose count and words it states.
    void theNewGameDialogShowsEveryTextWhole()
    {
        FolderWithCategories folder;
        Wordrop app(folder.path());
        frmNew& dialog = app.newGame();
        dialog.Load();
        dialog.Show();
        QVERIFY(dialog.listCategory->ListCount() > 1);
        Fit fit;
        fit.at(QStringLiteral("New Game, nothing chosen"));
        fit.window(dialog.Window());
        for (int i = 0; i < dialog.listCategory->ListCount(); ++i)
            dialog.listCategory->SetSelected(i, true);
        fit.at(QStringLiteral("New Game, all chosen"));
        fit.window(dialog.Window());
        dialog.Unload();
        VERIFY_FITS(fit);
    }

    // While the last of the game's categories loads.
    void theLoadingWindowShowsEveryTextWhole()
    {
        FolderWithCategories folder;
        Wordrop app(folder.path());
        frmNew& dialog = app.newGame();
        dialog.Load();
        for (int i = 0; i < dialog.listCategory->ListCount(); ++i)
            dialog.listCategory->SetSelected(i, true);
        dialog.cmdStart->click();
        QVERIFY(dialog.chosen().size() > 1);
        app.loading().Show();
        QVERIFY(app.loading().LoadCategory(dialog.chosen()));
        Fit fit;
        fit.at(QStringLiteral("Loading"));
        fit.window(app.loading().Window());
        app.loading().Unload();
        VERIFY_FITS(fit);
    }

    void theOptionsDialogShowsEveryTextWholeOnEachTab()
    {
        GameFolder folder;
        Wordrop app(folder.path());
        frmOptions& dialog = app.optionsDialog();
        dialog.Load();
        dialog.Show();
        Fit fit;
        for (int tab = 1; tab <= dialog.tabstripOptions->TabCount(); ++tab) {
            dialog.tabstripOptions->SetSelectedIndex(tab);
            fit.at(QStringLiteral("Options, tab %1").arg(tab));
            fit.window(dialog.Window());
        }
        dialog.Unload();
        VERIFY_FITS(fit);
    }

    // Hosting, joining, and waiting for the other player.
    void theMultiplayerDialogShowsEveryTextWhole()
    {
        GameFolder folder;
        Wordrop app(folder.path());
        frmMulti& dialog = app.multi();
        dialog.port = freePort();
        dialog.Load();
        dialog.Show();
        Fit fit;
        fit.at(QStringLiteral("Multiplayer, host"));
        fit.window(dialog.Window());
        dialog.optionClient->click();
        fit.at(QStringLiteral("Multiplayer, join"));
        fit.window(dialog.Window());
        dialog.optionServer->click();
        dialog.cmdStart->click();
        QVERIFY(dialog.textAddresses->isVisible());
        fit.at(QStringLiteral("Multiplayer, waiting"));
        fit.window(dialog.Window());
        dialog.cmdCancel->click();
        VERIFY_FITS(fit);
    }

    // The tagline, written over the splash picture.
    void theSplashShowsItsTaglineWhole()
    {
        FolderWithCategories folder;
        Wordrop app(folder.path());
        app.Start();
        frmSplash& splash = app.splash();
        QVERIFY(splash.Visible());
        Fit fit;
        fit.at(QStringLiteral("Splash"));
        fit.window(splash.Window());
        splash.Unload();
        VERIFY_FITS(fit);
    }

    // With each group it thanks in turn.
    void theAboutBoxShowsEveryTextWhole()
    {
        GameFolder folder;
        Wordrop app(folder.path());
        frmAbout& about = app.about();
        about.Load();
        about.Show();
        Fit fit;
        for (const QString& group : about.listContributors) {
            about.timerCredits_Timer();
            QCOMPARE(about.labelContributors->Caption(), group);
            fit.at(QStringLiteral("About, thanking %1").arg(group));
            fit.window(about.Window());
        }
        about.Unload();
        VERIFY_FITS(fit);
    }
};

WORDROP_TEST_MAIN(TestTextsFit)
#include "test_texts_fit.moc"
