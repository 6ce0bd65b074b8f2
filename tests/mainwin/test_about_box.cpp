// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_fixture.h"
#include "game/frm_about.h"
#include "tests/support/modal.h"
#include "tests/support/test_main.h"
#include "ui/controls.h"
#include "ui/twips.h"
#include "ui/zoom.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>

namespace {
// What a test saw of the About box it opened from the Help menu.
struct Opened {
    ModalSeen seen;
    bool closedByTest = false;
};

// Opens the About box from the Help menu and runs `whileOpen` with it on
// screen, which is expected to close it.
Opened openAbout(MainWindowFixture& f, const std::function<void(QWidget*)>& whileOpen)
{
    Opened opened;
    frmAbout& about = f.app->about();
    answerNextModal(&opened.seen, [&](QWidget* box) {
        whileOpen(box);
        opened.closedByTest = !about.IsLoaded();
        about.Unload();  // a failed check must not leave the test waiting
    });
    f.main().mnuHelpAbout->trigger();
    return opened;
}

// The sound requests since the last call, each as "file loop" or "file once".
QStringList takeRequests(MainWindowFixture& f)
{
    QStringList requests;
    for (const QList<QVariant>& request : *f.sounds) {
        const QString file = request.at(0).toString().section(u'/', -1);
        requests << file + (request.at(1).toBool() ? QStringLiteral(" loop") : QStringLiteral(" once"));
    }
    f.sounds->clear();
    return requests;
}

// Every accessible object under `node`, as "role:name".
void walk(QAccessibleInterface* node, QStringList& seen)
{
    seen << QStringLiteral("%1:%2").arg(node->role()).arg(node->text(QAccessible::Name));
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i))
            walk(child, seen);
    }
}

enum class Spot { Picture, Title, By, Author, Thanks, Contributors };

QWidget* clickTarget(frmAbout& about, Spot spot)
{
    switch (spot) {
    case Spot::Picture: return about.Window();
    case Spot::Title: return about.labelTitle;
    case Spot::By: return about.labelBy;
    case Spot::Author: return about.labelKestrin;
    case Spot::Thanks: return about.labelThanks;
    case Spot::Contributors: return about.labelContributors;
    }
    return nullptr;
}
}
Q_DECLARE_METATYPE(Spot)

class TestAboutBox : public QObject {
    Q_OBJECT
private slots:
    // The box is a fixed dialog of 6720 by 3495 twips over the title
    // artwork, centred over the main window, with no minimise or maximise.
    void theBoxIsAFixedDialogOverTheArtwork()
    {
        MainWindowFixture f;
        frmAbout& about = f.app->about();
        const Opened opened = openAbout(f, [&](QWidget* box) {
            QCOMPARE(box, about.Window());
            QCOMPARE(box->size(), QSize(448, 233));
            QCOMPARE(box->minimumSize(), box->maximumSize());
            QCOMPARE(box->windowType(), Qt::Dialog);
            QVERIFY(!(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            const QPoint offCentre = box->frameGeometry().center() - f.main().Window()->frameGeometry().center();
            QVERIFY(qAbs(offCentre.x()) <= 2 && qAbs(offCentre.y()) <= 2);
            QVERIFY(box->autoFillBackground());
            QCOMPARE(box->palette().brush(QPalette::Window).texture().size(), QSize(450, 237));
            QTest::mouseClick(box, Qt::LeftButton);
        });
        QVERIFY(opened.closedByTest);
        QCOMPARE(opened.seen.title, QStringLiteral("About Wordrop"));
    }

    // The five labels stand in one column right of the artwork, centred and
    // transparent, each with its own text, colour and font.
    void theLabelsStandInOneColumn_data()
    {
        QTest::addColumn<Spot>("spot");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("colour");  // invalid: the default text colour
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("boldItalic");
        QTest::newRow("title") << Spot::Title << Zoom::rect(3480, 0, 3135, 975) << "Wordrop 3.0"
                               << QColor(255, 255, 0) << "MS Sans Serif" << 18.0 << true;
        QTest::newRow("by") << Spot::By << Zoom::rect(3480, 1080, 3135, 375) << "a game by" << QColor(0, 0, 0)
                            << "MS Sans Serif" << 12.0 << false;
        QTest::newRow("author") << Spot::Author << Zoom::rect(3480, 1440, 3135, 495) << "Wordrop Team"
                                << QColor(192, 0, 192) << "Arial" << 20.25 << true;
        QTest::newRow("thanks") << Spot::Thanks << Zoom::rect(3480, 2400, 3135, 375) << "special thanks to"
                                << QColor() << "MS Sans Serif" << 12.0 << false;
        QTest::newRow("contributors") << Spot::Contributors << Zoom::rect(3480, 2880, 3135, 495) << ""
                                      << QColor(0, 128, 0) << "Arial" << 14.25 << true;
    }
    void theLabelsStandInOneColumn()
    {
        QFETCH(Spot, spot);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        QFETCH(QColor, colour);
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(bool, boldItalic);
        MainWindowFixture f;
        frmAbout& about = f.app->about();
        about.Load();
        auto* label = static_cast<Label*>(clickTarget(about, spot));
        QCOMPARE(label->geometry(), place);
        QCOMPARE(label->Caption(), caption);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 colour.isValid() ? colour : about.Window()->palette().color(QPalette::WindowText));
        QCOMPARE(label->font().family(), family);
        QCOMPARE(label->font().pointSizeF(), points);
        QCOMPARE(label->font().bold(), boldItalic);
        QCOMPARE(label->font().italic(), boldItalic);
        about.Unload();
    }

    // The About command pauses a running countdown while the box is open and
    // resumes it afterwards, with the seconds it had left.
    void aCountdownStopsWhileTheBoxIsOpen()
    {
        MainWindowFixture f;
        frmHangman& m = f.main();
        f.app->options.TimeCheck = 30;
        f.startWord(u"Gallows");
        for (int i = 0; i < 5; ++i)
            m.timerHang_Timer();
        QCOMPARE(m.labelTime->Caption(), QStringLiteral("25"));
        const QString used = f.usedLetters();
        const Opened opened = openAbout(f, [&](QWidget* box) {
            QCOMPARE(m.GameState, StatePaused);
            QVERIFY(!m.timerHang->Enabled());
            QCOMPARE(m.labelTime->Caption(), QStringLiteral("25"));
            QTest::mouseClick(box, Qt::LeftButton);
        });
        QVERIFY(opened.closedByTest);
        QVERIFY(!f.app->about().IsLoaded());
        QCOMPARE(m.GameState, StatePlaying);
        QCOMPARE(f.usedLetters(), used);
        QVERIFY(m.timerHang->Enabled());
        m.timerHang_Timer();
        QCOMPARE(m.labelTime->Caption(), QStringLiteral("24"));
    }

    // The credits show one name a second, in alphabetical order, each coming
    // back after all the others; a new opening goes on from the name after
    // the last one shown, with the line empty until the first tick.
    void theCreditsGoOnFromTheLastNameOnReopening()
    {
        MainWindowFixture f;
        frmAbout& about = f.app->about();
        about.Show();
        QVERIFY(about.timerCredits->Enabled());
        QCOMPARE(about.timerCredits->Interval(), 1000);
        QCOMPARE(about.labelContributors->Caption(), QString());
        QStringList shown;
        for (int i = 0; i < 3; ++i) {
            about.timerCredits_Timer();
            shown << about.labelContributors->Caption();
        }
        about.Unload();

        about.Show();
        QCOMPARE(about.labelContributors->Caption(), QString());
        const qsizetype names = about.listContributors.size();
        QVERIFY(names > 3);
        for (qsizetype i = 3; i < names; ++i) {
            about.timerCredits_Timer();
            shown << about.labelContributors->Caption();
        }
        QStringList sorted = shown;
        sorted.sort();
        sorted.removeDuplicates();
        QCOMPARE(shown, sorted);
        about.timerCredits_Timer();
        QCOMPARE(about.labelContributors->Caption(), shown.first());
        about.Unload();
    }

    // Opening starts the about music in a loop and closing stops it; with
    // sound off the box opens and closes in silence.
    void theAboutMusicLoopsUntilTheBoxCloses_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QStringList>("whileOpen");
        QTest::addColumn<QStringList>("afterClosing");
        QTest::newRow("sound on") << true << QStringList{"about.wav loop"} << QStringList{" once"};
        QTest::newRow("sound off") << false << QStringList{} << QStringList{};
    }
    void theAboutMusicLoopsUntilTheBoxCloses()
    {
        QFETCH(bool, soundOn);
        QFETCH(QStringList, whileOpen);
        QFETCH(QStringList, afterClosing);
        MainWindowFixture f;
        f.app->options.SoundOn = soundOn;
        takeRequests(f);
        QStringList requested;
        const Opened opened = openAbout(f, [&](QWidget* box) {
            requested = takeRequests(f);
            QTest::mouseClick(box, Qt::LeftButton);
        });
        QVERIFY(opened.closedByTest);
        QCOMPARE(requested, whileOpen);
        QCOMPARE(takeRequests(f), afterClosing);
    }

    // A left click on the picture or on any of the labels closes the box,
    // even within the first second, before any name has been shown; the
    // right button does not.
    void aClickAnywhereClosesTheBox_data()
    {
        QTest::addColumn<Spot>("spot");
        QTest::newRow("picture") << Spot::Picture;
        QTest::newRow("title") << Spot::Title;
        QTest::newRow("by") << Spot::By;
        QTest::newRow("author") << Spot::Author;
        QTest::newRow("thanks") << Spot::Thanks;
        QTest::newRow("contributors") << Spot::Contributors;
    }
    void aClickAnywhereClosesTheBox()
    {
        QFETCH(Spot, spot);
        MainWindowFixture f;
        frmAbout& about = f.app->about();
        bool stayedOpen = false;
        const Opened opened = openAbout(f, [&](QWidget*) {
            QWidget* target = clickTarget(about, spot);
            // The picture is clicked on the artwork, clear of the labels.
            const QPoint point = spot == Spot::Picture ? QPoint(60, 200) : target->rect().center();
            QVERIFY(about.labelContributors->Caption().isEmpty());
            QTest::mouseClick(target, Qt::RightButton, {}, point);
            stayedOpen = about.IsLoaded() && about.Window()->isVisible();
            QTest::mouseClick(target, Qt::LeftButton, {}, point);
        });
        QVERIFY(opened.closedByTest);
        QVERIFY(stayedOpen);
        QVERIFY(!about.IsLoaded());
        QCOMPARE(f.main().GameState, StateIdle);
    }

    // The close box closes it too, and stops the music.
    void theCloseBoxClosesTheBox()
    {
        MainWindowFixture f;
        f.app->options.SoundOn = true;
        takeRequests(f);
        QVERIFY(openAbout(f, [](QWidget* box) { box->close(); }).closedByTest);
        QCOMPARE(takeRequests(f), (QStringList{"about.wav loop", " once"}));
    }

    // Assistive technology finds the texts on show, and neither a list nor
    // any contributor's name that is not on show.
    void theHiddenNamesAreNotOfferedToAssistiveTechnology()
    {
        MainWindowFixture f;
        frmAbout& about = f.app->about();
        about.Show();
        about.timerCredits_Timer();
        about.timerCredits_Timer();
        const QString onShow = about.labelContributors->Caption();
        QStringList tree;
        walk(QAccessible::queryAccessibleInterface(about.Window()), tree);
        for (const QString& text : {QStringLiteral("Wordrop 3.0"), QStringLiteral("a game by"),
                                    QStringLiteral("Wordrop Team"), QStringLiteral("special thanks to"), onShow})
            QVERIFY2(tree.contains(QStringLiteral("%1:%2").arg(QAccessible::StaticText).arg(text)), qPrintable(text));
        for (const QString& node : tree) {
            QVERIFY2(!node.startsWith(QStringLiteral("%1:").arg(QAccessible::List)), qPrintable(node));
            for (const QString& name : about.listContributors) {
                if (name != onShow)
                    QVERIFY2(!node.contains(name), qPrintable(node));
            }
        }
        about.Unload();
    }

    // Closing the main window closes the About box with it.
    void unloadingTheMainWindowUnloadsTheBox()
    {
        MainWindowFixture f;
        f.app->about().Load();
        f.main().Unload();
        QVERIFY(!f.app->about().IsLoaded());
        QCOMPARE(f.app->forms.loadedCount(), 0);
    }
};

WORDROP_TEST_MAIN(TestAboutBox)
#include "test_about_box.moc"
