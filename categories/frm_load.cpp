// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frm_load.h"

#include "categories/category_file.h"
#include "common/checked.h"
#include "common/file_name.h"
#include "common/player_language.h"
#include "engine/game.h"
#include "ui/animation.h"
#include "ui/controls.h"
#include "ui/dialog_window.h"
#include "ui/progress_bar.h"
#include "ui/zoom.h"

#include <QCloseEvent>
#include <QFile>
#include <QLocale>
#include <algorithm>

namespace {
constexpr int WordBarMax = 1000;
// The word bar after k word lines of a file declaring d words: k * 1000 / d,
// rounded down. Whole numbers keep it exact, so the last declared line fills
// the bar. Lines beyond the declared count keep the bar full, and a count of 0
// or less has no scale, so any line read fills it.
int wordBarValue(qint32 k, qint32 d)
{
    if (d <= 0)
        return WordBarMax;
    return static_cast<int>(std::min<qint64>(qint64{k} * WordBarMax / d, WordBarMax));
}

// The window stays until LoadCategory returns: it has no close box, and a
// close request from the window system is refused.
struct RefuseClose : QObject {
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        return true;
    }
};

// Thrown out of the reading once the window has gone.
struct Unloaded {};
}

frmLoad::frmLoad(FormSet& forms, QString appPath, Game& game)
    : Form(forms), appPath_(std::move(appPath)), game_(game)
{
}

QWidget* frmLoad::build()
{
    auto* window = new DialogWindow(tr("Loading Categories"), 4905, 2865, false);

    animationLoad = new Animation(window);
    Zoom::place(animationLoad, 120, 120, 4695, 735);
    labelCategory = new Label(window);
    Zoom::place(labelCategory, 120, 1200, 4695, 255);
    progbarCategory = new ProgressBar(window);
    Zoom::place(progbarCategory, 120, 1440, 4695, 375);
    progbarCategory->SetMax(100);
    labelWord = new Label(window);
    Zoom::place(labelWord, 120, 2160, 4695, 255);
    progbarWord = new ProgressBar(window);
    Zoom::place(progbarWord, 120, 2400, 4695, 375);
    progbarWord->SetMax(WordBarMax);
    return window;
}

void frmLoad::Form_Load()
{
    // Installed after the form's own filter, so it sees a close request first.
    Window()->installEventFilter(new RefuseClose(Window()));
    // The clip spells its word in the player's language.
    animationLoad->Open(localisedFile(appPath_ + QStringLiteral("/Media"), QStringLiteral("load.avi"),
                                      QLocale::system().uiLanguages()));
}

bool frmLoad::LoadCategory(const ChosenCategories& chosen)
{
    Load();
    game_.InitPlayList();
    animationLoad->Play();
    try {
        letEventsRun();
        const qsizetype n = chosen.size();
        for (qsizetype i = 0; i < n; ++i) {
            //: %1 counts the categories being read, %2 is how many there are.
            labelCategory->SetCaption(tr("Reading category %1 of %2").arg(i + 1).arg(n));
            //: %1 is the category's name as the New Game list shows it.
            labelWord->SetCaption(tr("Reading category file %1").arg(chosen[i].name));
            // Exactly 100 during the last file.
            progbarCategory->SetValue(100.0f * static_cast<float>(i + 1) / static_cast<float>(n));
            readCategory(OpenablePath(chosen[i].path).path());
        }
    } catch (const Unloaded&) {
        return false;
    }
    animationLoad->Stop();
    return true;
}

void frmLoad::readCategory(const QString& path)
{
    qint32 declared = 0;
    qint32 k = 0;
    // A file gone or unreadable since the dialog listed it adds nothing.
    ReadCategoryWords(
        path, [&](qint32 count) { declared = count; },
        [&](QByteArrayView line) {
            game_.AddWord(line);
            k = checkedAdd<qint32>(k, 1);
            progbarWord->SetValue(wordBarValue(k, declared));
            letEventsRun();
        },
        [&] { letEventsRun(); });
}

// The player may end the game while a category loads (or the other player
// may leave): this window is then gone, and nothing of it may be touched.
void frmLoad::letEventsRun()
{
    if (!DoEvents())
        throw Unloaded{};
}
