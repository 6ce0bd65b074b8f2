// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frm_about.h"

#include "common/product.h"
#include "game/wordrop.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/dialog_window.h"
#include "ui/pictures.h"
#include "ui/zoom.h"

#include <QPalette>
#include <optional>

namespace {
// The text column, in the units of the window's 6720 width: it runs from 3480 to 6615, over the
// right side of the picture.
constexpr int ColumnLeft = 3480;
constexpr int ColumnWidth = 3135;

// Always seven names, translated once when the form is constructed; the credits timer's modulo
// relies on the list never being empty.
QStringList sortedContributors()
{
    //: The groups the About box thanks, one at a time.
    static const char* const groups[] = {
        QT_TRANSLATE_NOOP("frmAbout", "Word Finders"),  QT_TRANSLATE_NOOP("frmAbout", "Sound Studio"),
        QT_TRANSLATE_NOOP("frmAbout", "Picture Makers"), QT_TRANSLATE_NOOP("frmAbout", "Category Crew"),
        QT_TRANSLATE_NOOP("frmAbout", "Play Testers"),  QT_TRANSLATE_NOOP("frmAbout", "Network Desk"),
        QT_TRANSLATE_NOOP("frmAbout", "Manual Writers"),
    };
    QStringList names;
    for (const char* group : groups)
        names << frmAbout::tr(group);
    // Sorted as they read in the language shown.
    names.sort();
    return names;
}

// Works on its own copy of the font, so the caller's font stays as it was.
QFont boldItalic(QFont font)
{
    font.setBold(true);
    font.setItalic(true);
    return font;
}

// setPointSizeF keeps fractional sizes such as 20.25 and 14.25 as given.
QFont arialBoldItalic(qreal points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return boldItalic(font);
}

// A line of the column: centred, with no background of its own, so the
// picture shows through.
Label* line(QWidget* window, const QString& caption, int top, int height, const QFont& font,
            std::optional<QColor> colour)
{
    // Parented to the window, which owns the label and deletes it along with itself.
    auto* label = new Label(window);
    Zoom::place(label, ColumnLeft, top, ColumnWidth, height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Zoom::setFont(label, font);
    setColours(label, colour);
    label->SetCaption(caption);
    return label;
}
}

frmAbout::frmAbout(Wordrop& app) : Form(app.forms), listContributors(sortedContributors()), app(app)
{
    SetWindowClick(true);
}

QWidget* frmAbout::build()
{
    auto* window = new DialogWindow(tr("About Wordrop"), 6720, 3495, true);
    // The picture is the window's own background, drawn from its top left corner.
    setColours(window, std::nullopt, loadPicture(QStringLiteral(":/pictures/about.png")));

    // The lines stack down the column by their tops: 0, 1080, 1440, 2400 and 2880.
    labelTitle = line(window, productName(), 0, 975, boldItalic(sansSerif(18)), QColor(u"yellow"));
    labelBy = line(window, tr("a game by"), 1080, 375, sansSerif(12), QColor(u"black"));
    labelKestrin = line(window, tr("Wordrop Team"), 1440, 495, arialBoldItalic(20.25), QColor(192, 0, 192));
    labelThanks = line(window, tr("special thanks to"), 2400, 375, sansSerif(12), std::nullopt);
    // Blank until the timer's first tick, one second after the window is built.
    labelContributors = line(window, QString(), 2880, 495, arialBoldItalic(14.25), QColor(u"green"));

    // Parented to the window like the labels, so it goes with it.
    timerCredits = new Timer(window);
    timerCredits->SetInterval(1000);
    timerCredits->SetEnabled(true);
    connect(timerCredits, &Timer::Fired, this, &frmAbout::timerCredits_Timer);
    return window;
}

void frmAbout::Form_Load()
{
    // The music stops again in Form_Unload.
    app.sound.PlaySoundEffect(SoundEffect::AboutMusic);
}

void frmAbout::timerCredits_Timer()
{
    // Shows first, then steps. With seven names, index 6 shows the last name and wraps to (6 + 1)
    // % 7 = 0, so the index always stays in range for at().
    labelContributors->SetCaption(listContributors.at(creditIndex_));
    creditIndex_ = qint16((creditIndex_ + 1) % listContributors.size());
}

void frmAbout::Form_Click()
{
    Unload();
}

void frmAbout::Form_Unload()
{
    // Ends the music that Form_Load started, whatever closed the box.
    app.sound.PlaySoundEffect(SoundEffect::Stop);
}
