// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "multiplayer/wire_message.h"
#include "session/guest_round.h"
#include "session/round.h"
#include "game/letter_button.h"
#include "ui/form.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class Label;
class MessageLog;
class Session;
class PeerLink;
class QAction;
class QMessageBox;
class QMainWindow;
class QMenu;
class QPushButton;
class QStatusBar;
class TextBox;
class Timer;
class Wordrop;

// What the main window shows: the round's state, or one of its own.
enum GameStates : qint16 {
    StateIdle = 1,
    StatePaused = 2,
    StateResume = 3,
    StatePlaying = 4,
    StateWordOver = 5,
    StateLocked = 6,
    StateUnlocked = 7,
    StateJoined = 8,
};

// What the player field says in a two-player game besides who this side is.
enum class PlayerNote {
    None,
    Start,     // connected, no word played yet: how the game starts
    Wait,      // a letter tried out of turn: whose turn it is
    Solved,    // the word's outcome, and the player it went to
    Lost,
    OutOfTime,
};

// The main window. It draws the round of its side's session and forwards
// the player's commands to it. Its members are defined in the folder of the
// subsystem that owns them; this header groups them the same way.
class frmHangman : public Form {
    Q_OBJECT
public:
    explicit frmHangman(Wordrop& app);

    // The whole window's height in the standard view, title bar included, in
    // twips; the window system adds the title bar only once the window shows.
    static constexpr int StandardHeight = 7665;
    // The client area's height in the standard view, in twips.
    static constexpr int StandardClientHeight = 6975;

    // --- game/: states, round play, time limit -------------------------------
    void SwitchState(GameStates state);
    void ShowPic(qint16 stage);
    void mnuGame_Click();
    void mnuGamePause_Click();
    void mnuGameResume_Click();
    void mnuGameReset_Click();
    // Pauses, shows `dialog` modally and resumes; false when this window
    // closed meanwhile, and nothing may go on into it.
    bool showPaused(Form& dialog);

    void StartWord();
    void EndWord();
    void cmdLetter_Click(qint16 Index);
    void guessLetter(qint16 Index, Player player);
    void cmdGame_Click();
    void mnuNext_Click();
    void textDisplay_Click();
    void mnuGameAbort_Click();
    void Form_KeyPress(int charCode) override;

    void timerHang_Timer();
    void imgTimer_Click();

    GameStates GameState{};

    // --- categories/: the New Game command ------------------------------------
    void mnuGameNew_Click();

    // --- settings/: the Options command ---------------------------------------
    void mnuViewOptions_Click();

    // --- multiplayer/: the two-player game -------------------------------------
    void mnuGameMulti_Click();
    // From the connection dialog, once connected: the link is the game's now.
    void linkConnected(std::unique_ptr<PeerLink> link, bool host);
    void tcpConnect_DataArrival(const QList<WireLine>& messages, bool lineDropped);
    void tcpConnect_Close();
    void tcpConnect_Error(qint16 number, const QString& description);
    void tcpConnect_Stalled();
    void mnuGameSend_Click();
    void ClientGuess(qint16 index);
    void EndMulti();

    // --- shell/: layout, startup and shutdown, views and side commands ---------
    void mnuViewWindow_Click(qint16 Index);
    // Zoom: a step of Zoom::Steps by its index, or one step in or out.
    void mnuViewZoomSize_Click(qint16 Index);
    void mnuViewZoomIn_Click();
    void mnuViewZoomOut_Click();
    void mnuEdit_Click();
    void mnuEditCopy_Click();
    void imgSoundOff_Click();
    void imgSoundOn_Click();
    void mnuGameExit_Click();
    void mnuHelpWebHome_Click();
    void mnuHelpAbout_Click();
    QString StatusText() const;
    // The player field's text at `me`'s side; `about` is the player a note names.
    static QString playerFieldText(Player me, PlayerNote note, Player about);

    // Controls, valid while the form is loaded.
    std::array<LetterButton*, 26> cmdLetter{};
    TextBox* textDisplay = nullptr;
    std::array<Label*, 8> imgHang{};
    Label* imgSoundOff = nullptr;
    Label* imgSoundOn = nullptr;
    Label* imgTimer = nullptr;
    Label* labelTime = nullptr;
    Label* labelCharLeft = nullptr;
    Label* labelTryLeft = nullptr;
    Label* labelAttemptCount = nullptr;
    Label* labelCorrect = nullptr;
    Label* labelPercent = nullptr;
    QPushButton* cmdGame = nullptr;
    Timer* timerHang = nullptr;
    QStatusBar* sbarHang = nullptr;
    Label* sbarText = nullptr;
    // At the right of the status bar in a two-player game: which player this
    // side is, how the game starts, whose turn it is when a letter is tried
    // out of turn, and who solved or lost the word.
    Label* sbarPlayer = nullptr;

    QMenu* mnuGame = nullptr;
    QAction* mnuGameNew = nullptr;
    QAction* mnuGameMulti = nullptr;
    QAction* mnuGameSendSeperator = nullptr;
    QAction* mnuGameSend = nullptr;
    QAction* mnuGameAbortSeperator = nullptr;
    QAction* mnuGameAbort = nullptr;
    QAction* mnuGamePause = nullptr;
    QAction* mnuGameResume = nullptr;
    QAction* mnuGameReset = nullptr;
    QAction* mnuGameExitSeperator = nullptr;
    QAction* mnuGameExit = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuEditCopy = nullptr;
    QMenu* mnuView = nullptr;
    std::array<QAction*, 3> mnuViewWindow{};
    QAction* mnuViewZoomSeperator = nullptr;
    QMenu* mnuViewZoom = nullptr;
    QAction* mnuViewZoomIn = nullptr;
    QAction* mnuViewZoomOut = nullptr;
    std::array<QAction*, 6> mnuViewZoomSize{};
    QAction* mnuViewOptionsSeperator = nullptr;
    QAction* mnuViewOptions = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* mnuHelpWeb = nullptr;
    QAction* mnuHelpWebHome = nullptr;
    QAction* mnuHelpAboutSeperator = nullptr;
    QAction* mnuHelpAbout = nullptr;
    QAction* mnuNext = nullptr;

protected:
    QWidget* build() override;
    void Form_Load() override;
    void Form_Unload() override;

private:
    QWidget* clientArea = nullptr;  // below the menu bar, above the status bar

    // What entering a state does to the menu items and controls; an item a
    // state leaves out keeps what it had.
    struct StateItems {
        QList<QObject*> enable{}, disable{}, show{}, hide{};
    };
    StateItems itemsOf(GameStates state) const;
    QList<QObject*> lockedWhileLoading() const;
    // The steps of SwitchState for each state with steps of its own.
    void enterIdle();
    void enterPaused();
    void enterResume();
    void enterPlaying();
    void enterWordOver();
    // The player this side is.
    Player me() const;
    // This side's session: the host's round, or the guest's.
    Session& session() const;
    bool isGuest() const;
    // The state the round shows when nothing of the window's own is in front.
    GameStates roundState() const;
    // The window's caption between words: the product, and the mode once connected.
    QString productCaption() const;
    QString captionOf(GameStates state) const;

    // --- drawing the session --------------------------------------------------
    void connectRound();
    void connectGuestRound();
    void showState(RoundState state);
    // A letter can be chosen now, by its button or its key.
    bool playable(int letter) const;
    void showLetters();
    void showStatus(const RoundStatus& status);
    void showDisplay(const QString& text);
    void showCounters();
    void clearCounters();
    void showStatistics();
    void clearStatistics();
    void showClock();
    // Runs while the session has something to count, or a time of day to show.
    void runTimer();
    void showTimeOfDay();
    void showWordEnded(bool solved, Player player);
    // Letters look unavailable while it is the other player's turn; their
    // enabled states are the game's and stay as they are.
    // A note that it is the other player's turn goes once it is this side's.
    void showTurn(std::optional<Player> turn);
    void showOutcome(Player player, PlayerNote outcome);
    void showPlayerField(PlayerNote note = PlayerNote::None, Player about = Player::One);
    // "Wait: it is Player N's turn", when a letter is tried out of turn.
    void showOutOfTurn();
    // The index of the letter a key types, if it can be chosen.
    std::optional<qint16> enabledLetter(int charCode) const;
    void applyMessage(const WireLine& message);
    // A failure of the connection, in one box over this window (or over the
    // dialog open in front of it) that holds the arrivals behind it but not
    // this window: failures that come while it is open are counted in it.
    void reportConnectionFailure(qint32 number, const QString& description, const QString& numberName = {});
    // While a word is in play or just over, a letter chosen in it shows
    // whether the word holds it: the engine's word at the host, the host's
    // display at a guest, which holds every letter found.
    void showLetterMarks();
    // Exactly one of the two sound pictures shows, the one that fits SoundOn.
    void showSoundPicture();

    void buildMenus(QMainWindow* window);
    // The client area, below the menu bar, gets this height in twips.
    void fixClientHeight(QMainWindow* window, int twips);
    // The client area's height for the view in use, at the zoom in use.
    void fixViewHeight();
    void buildZoomMenu();
    // Marks the zoom in use and offers only the steps that fit the screen.
    void showZoomSteps();
    bool zoomFits(int percent);
    void zoomTo(int percent);

    Wordrop& app;
    PlayerNote playerNote_ = PlayerNote::None;
    QPointer<MessageLog> chatLog_;
    // The last font size of the arrival being applied, shown once it is.
    std::optional<qreal> arrivalFontSize_;
    QPointer<QMessageBox> connectionFailureBox_;
    QString connectionFailureText_;
    int failuresSince_ = 0;
};
