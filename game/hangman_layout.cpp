// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/product.h"
#include "game/frm_hangman.h"
#include "game/wordrop.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/zoom.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QShortcutEvent>
#include <QStatusBar>

namespace {
constexpr int ClientWidth = 6240;
constexpr int StatusHeight = 375;
// Where the window opens before any position has been stored.
constexpr int StartLeft = 5115;
constexpr int StartTop = 4260;

void thinBorder(QFrame* frame)
{
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
}

Label* picture(QWidget* parent, const QString& resource, QRect twips, const QString& tip = {})
{
    auto* image = new Label(parent);
    Zoom::place(image, twips.x(), twips.y(), twips.width(), twips.height());
    showPicture(image, resource);
    image->setAlignment(Qt::AlignCenter);
    image->setToolTip(tip);
    image->setAccessibleName(tip);
    return image;
}

Label* counter(QWidget* parent, int top, const QString& tip)
{
    auto* label = new Label(parent);
    Zoom::place(label, 4080, top, 2055, 375);
    Zoom::setFont(label, sansSerif(8.25, true));
    setColours(label, QColor(Qt::magenta), QColor(Qt::black));
    thinBorder(label);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setToolTip(tip);
    return label;
}

// What a screen reader says for the word display: a hidden letter is a blank.
QString spokenWord(const QString& shown)
{
    if (!shown.contains(u'*'))
        return frmHangman::tr("Word: %1").arg(shown);
    QStringList spoken;
    for (const QChar c : shown)
        spoken << (c == u'*' ? frmHangman::tr("blank") : c == u' ' ? frmHangman::tr("space") : QString(c));
    return frmHangman::tr("Word: %1").arg(spoken.join(u' '));
}

// What each gallows picture shows, for a screen reader.
QString stageName(int stage)
{
    switch (stage) {
    case PictureGallows: return frmHangman::tr("Gallows, empty");
    case PictureLost: return frmHangman::tr("Gallows, word lost");
    case PictureWon: return frmHangman::tr("Gallows, word won");
    case 1: return frmHangman::tr("Gallows after 1 wrong guess");
    default: return frmHangman::tr("Gallows after %1 wrong guesses").arg(stage);
    }
}

QAction* item(QMenu* menu, const QString& caption, QKeySequence shortcut = {})
{
    QAction* action = menu->addAction(caption);
    action->setShortcut(shortcut);
    return action;
}

// The window's menu shortcuts come before a control's own use of the same
// keys: Ctrl+A aborts the word even while the word display has the focus,
// and Ctrl+C while "&Copy" is disabled copies nothing, as the menu offers
// nothing.
class MenuKeysFirst : public QObject {
public:
    MenuKeysFirst(QWidget* window, QObject* parent) : QObject(parent), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Unaccepted, the override lets an enabled command's shortcut run; a
        // disabled command's key then arrives as a press, which is dropped.
        if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
            && isMenuKey(static_cast<QKeyEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool isMenuKey(const QKeyEvent* key) const
    {
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : window_->findChildren<QAction*>()) {
            if (!action->shortcut().isEmpty() && action->shortcut().matches(pressed) == QKeySequence::ExactMatch)
                return true;
        }
        return false;
    }

    QWidget* window_;
};

// Alt+N is the mnemonic of both the Next button and the menu bar's "&Next",
// one of them always out of view, so the toolkit finds it ambiguous and hands
// it to each in turn. From either, it means Next.
class NextMnemonic : public QObject {
public:
    NextMnemonic(frmHangman* form, QObject* parent) : QObject(parent), form_(form) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut
            && static_cast<QShortcutEvent*>(event)->key() == QKeySequence::mnemonic(frmHangman::tr("&Next"))) {
            form_->mnuNext_Click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    frmHangman* form_;
};
}

frmHangman::frmHangman(Wordrop& app) : Form(app.forms), app(app)
{
    SetKeyPreview(true);
}

QWidget* frmHangman::build()
{
    auto* window = new QMainWindow;
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(productName());
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/pictures/icon_%1.png").arg(size));
    window->setWindowIcon(icon);

    auto* client = clientArea = new QWidget;
    Zoom::setFont(client, sansSerif(8.25, false));
    window->setCentralWidget(client);

    for (int i = 0; i < 26; ++i) {
        auto* button = new LetterButton(QChar(u'A' + i), client);
        Zoom::place(button, 480 * (i % 13), i < 13 ? 0 : 480, 495, 495);
        // Typed letters reach the game through the window; a focused letter
        // would also take Enter or Space as a guess.
        button->setFocusPolicy(Qt::NoFocus);
        cmdLetter[i] = button;
        connect(button, &QPushButton::clicked, this, [this, i] { cmdLetter_Click(qint16(i)); });
    }

    textDisplay = new TextBox(client);
    Zoom::place(textDisplay, 0, 960, 6255, 975);
    QFont mono(QStringLiteral("Courier New"));
    mono.setPointSizeF(18);
    mono.setBold(true);
    Zoom::setFont(textDisplay, mono);
    setColours(textDisplay, QColor(Qt::green), QColor(Qt::black));
    textDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textDisplay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textDisplay->installEventFilter(new MenuKeysFirst(window, textDisplay));
    connect(textDisplay, &TextBox::Click, this, &frmHangman::textDisplay_Click);
    connect(textDisplay, &TextBox::Change, textDisplay,
            [display = textDisplay] { display->setAccessibleName(spokenWord(display->toPlainText())); });

    for (int i = 0; i < 8; ++i) {
        imgHang[i] = picture(client, QStringLiteral(":/pictures/hang%1.png").arg(i), {120, 2040, 3810, 4560});
        thinBorder(imgHang[i]);
        imgHang[i]->setAccessibleName(stageName(i));
        imgHang[i]->setVisible(i == 0);
    }

    imgSoundOff = picture(client, QStringLiteral(":/pictures/sound_on.png"), {3960, 2040, 360, 330},
                          tr("Mute Sound"));
    imgSoundOn = picture(client, QStringLiteral(":/pictures/sound_off.png"), {3960, 2040, 360, 330},
                         tr("Turn on sound"));
    imgTimer = picture(client, QStringLiteral(":/pictures/timer.png"), {4320, 2040, 360, 330},
                       tr("Click here to set time limit"));
    connect(imgTimer, &Label::Click, this, &frmHangman::imgTimer_Click);
    connect(imgSoundOff, &Label::Click, this, &frmHangman::imgSoundOff_Click);
    connect(imgSoundOn, &Label::Click, this, &frmHangman::imgSoundOn_Click);

    labelTime = new Label(client);
    Zoom::place(labelTime, 4680, 2040, 1455, 375);
    Zoom::setFont(labelTime, sansSerif(9.75, true));
    setColours(labelTime, QColor(Qt::red), QColor(Qt::black));
    thinBorder(labelTime);
    labelTime->setAlignment(Qt::AlignCenter);
    labelTime->setText(QStringLiteral("12:33:33 PM"));

    labelCharLeft = counter(client, 2640, tr("Number of unidentified characters left in current word"));
    labelTryLeft = counter(client, 3270, tr("Number of tries left"));
    labelAttemptCount = counter(client, 3900, tr("Total words attempted"));
    labelCorrect = counter(client, 4530, tr("Total words guessed correctly"));
    labelPercent = counter(client, 5160, tr("Percentage correct"));

    cmdGame = new QPushButton(tr("&Next"), client);
    Zoom::place(cmdGame, 4440, 5880, 1215, 495);
    cmdGame->setAutoDefault(true);
    cmdGame->setEnabled(false);
    connect(cmdGame, &QPushButton::clicked, this, &frmHangman::cmdGame_Click);
    cmdGame->installEventFilter(new NextMnemonic(this, cmdGame));

    timerHang = new Timer(window);
    timerHang->SetInterval(1000);
    connect(timerHang, &Timer::Fired, this, &frmHangman::timerHang_Timer);

    // Simple style: one text across the whole bar. A label of its own keeps
    // the text when menu items flash their (empty) status tips.
    sbarHang = window->statusBar();
    sbarHang->setSizeGripEnabled(false);
    sbarText = new Label;
    // A size smaller than the client's, so the longest status (the word won) fits whole.
    Zoom::setFont(sbarText, sansSerif(7.5, false));
    sbarHang->addWidget(sbarText, 1);
    sbarPlayer = new Label;
    Zoom::setFont(sbarPlayer, sansSerif(7.5, false));
    sbarPlayer->hide();  // a two-player game's
    sbarHang->addPermanentWidget(sbarPlayer);

    buildMenus(window);
    connectRound();
    connectGuestRound();

    // Fixed border: the client area never changes width; the views change its
    // height, and the status bar follows the bottom edge.
    fixClientHeight(window, StandardClientHeight);
    window->move(twipsToPixels(StartLeft), twipsToPixels(StartTop));
    return window;
}

void frmHangman::fixClientHeight(QMainWindow* window, int twips)
{
    // Sizes the bar and the player's margin go by the zoom too.
    window->statusBar()->setFixedHeight(Zoom::pixels(StatusHeight));
    // The bar puts the player flush with the window's edge, where a frame may cover it.
    sbarPlayer->setContentsMargins(0, 0, Zoom::pixels(90), 0);
    window->setFixedSize(Zoom::pixels(ClientWidth), window->menuBar()->sizeHint().height() + Zoom::pixels(twips));
}

void frmHangman::buildMenus(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();

    mnuGame = bar->addMenu(tr("&Game"));
    mnuGame->setSeparatorsCollapsible(false);
    connect(mnuGame, &QMenu::aboutToShow, this, &frmHangman::mnuGame_Click);
    mnuGameNew = item(mnuGame, tr("&New..."), Qt::Key_F2);
    connect(mnuGameNew, &QAction::triggered, this, &frmHangman::mnuGameNew_Click);
    mnuGameMulti = item(mnuGame, tr("&Multiplayer..."));
    connect(mnuGameMulti, &QAction::triggered, this, &frmHangman::mnuGameMulti_Click);
    mnuGameSendSeperator = mnuGame->addSeparator();
    // Send Message belongs to two-player games; outside one it does nothing.
    mnuGameSend = item(mnuGame, tr("&Send Message..."), Qt::CTRL | Qt::Key_M);
    connect(mnuGameSend, &QAction::triggered, this, &frmHangman::mnuGameSend_Click);
    mnuGameAbortSeperator = mnuGame->addSeparator();
    mnuGameAbort = item(mnuGame, tr("&Abort Word"), Qt::CTRL | Qt::Key_A);
    mnuGameAbort->setEnabled(false);
    connect(mnuGameAbort, &QAction::triggered, this, &frmHangman::mnuGameAbort_Click);
    mnuGamePause = item(mnuGame, tr("&Pause"), Qt::CTRL | Qt::Key_P);
    connect(mnuGamePause, &QAction::triggered, this, &frmHangman::mnuGamePause_Click);
    mnuGameResume = item(mnuGame, tr("&Resume"), Qt::CTRL | Qt::Key_R);
    mnuGameResume->setVisible(false);
    connect(mnuGameResume, &QAction::triggered, this, &frmHangman::mnuGameResume_Click);
    mnuGameReset = item(mnuGame, tr("R&eset Stats"), Qt::CTRL | Qt::Key_E);
    mnuGameReset->setEnabled(false);
    connect(mnuGameReset, &QAction::triggered, this, &frmHangman::mnuGameReset_Click);
    mnuGameExitSeperator = mnuGame->addSeparator();
    mnuGameExit = item(mnuGame, tr("E&xit"));
    connect(mnuGameExit, &QAction::triggered, this, &frmHangman::mnuGameExit_Click);

    mnuEdit = bar->addMenu(tr("&Edit"));
    connect(mnuEdit, &QMenu::aboutToShow, this, &frmHangman::mnuEdit_Click);
    mnuEditCopy = item(mnuEdit, tr("&Copy"), Qt::CTRL | Qt::Key_C);
    mnuEditCopy->setEnabled(false);
    connect(mnuEditCopy, &QAction::triggered, this, &frmHangman::mnuEditCopy_Click);

    mnuView = bar->addMenu(tr("&View"));
    mnuView->setSeparatorsCollapsible(false);
    const char* views[] = {QT_TR_NOOP("&Stantard"), QT_TR_NOOP("&Compact"), QT_TR_NOOP("&Minimal")};
    for (int i = 0; i < 3; ++i) {
        mnuViewWindow[i] = item(mnuView, tr(views[i]), QKeyCombination(Qt::CTRL, Qt::Key(Qt::Key_F1 + i)));
        mnuViewWindow[i]->setCheckable(true);
        // The marks show the view in use, so only code sets them: the toolkit's
        // own flip of a chosen item is undone before the view is chosen.
        connect(mnuViewWindow[i], &QAction::triggered, this, [this, i](bool checked) {
            mnuViewWindow[i]->setChecked(!checked);
            mnuViewWindow_Click(qint16(i));
        });
    }
    mnuViewWindow[0]->setChecked(true);
    buildZoomMenu();
    mnuViewOptionsSeperator = mnuView->addSeparator();
    mnuViewOptions = item(mnuView, tr("&Options..."));
    connect(mnuViewOptions, &QAction::triggered, this, &frmHangman::mnuViewOptions_Click);

    mnuHelp = bar->addMenu(tr("&Help"));
    mnuHelp->setSeparatorsCollapsible(false);
    mnuHelpWeb = mnuHelp->addMenu(tr("Wordrop on the &Web"));
    mnuHelpWebHome = item(mnuHelpWeb, tr("Wordrop &Home Page"), Qt::CTRL | Qt::Key_H);
    connect(mnuHelpWebHome, &QAction::triggered, this, &frmHangman::mnuHelpWebHome_Click);
    mnuHelpAboutSeperator = mnuHelp->addSeparator();
    mnuHelpAbout = item(mnuHelp, tr("&About Wordrop..."));
    connect(mnuHelpAbout, &QAction::triggered, this, &frmHangman::mnuHelpAbout_Click);

    // Stands in for the Next button in the smaller views.
    mnuNext = bar->addAction(tr("&Next"));
    mnuNext->setVisible(false);
    mnuNext->setEnabled(false);
    connect(mnuNext, &QAction::triggered, this, &frmHangman::mnuNext_Click);
    bar->installEventFilter(new NextMnemonic(this, bar));

    // The menus' texts grow with the zoom too.
    Zoom::setFont(bar, bar->font());
    for (QMenu* menu : bar->findChildren<QMenu*>())
        Zoom::setFont(menu, menu->font());

    // F10 opens the first menu, as desktop menu bars do for keyboard users.
    connect(new QShortcut(Qt::Key_F10, window), &QShortcut::activated, bar,
            [bar] { bar->setActiveAction(bar->actions().constFirst()); });
}

QString frmHangman::StatusText() const
{
    return sbarText->Caption();
}
