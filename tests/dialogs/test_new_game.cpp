// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "categories/frm_load.h"
#include "categories/frm_new.h"
#include "common/file_name.h"
#include "game_folder.h"
#include "game/wordrop.h"
#include "tests/support/keys.h"
#include "tests/support/modal.h"
#include "tests/support/test_main.h"
#include "tests/support/url_catcher.h"
#include "ui/controls.h"
#include "ui/list_box.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <unistd.h>

namespace {
QStringList entries(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// A choice left from an earlier New Game: the category at `index` started.
void chooseEarlier(frmNew& dialog, int index)
{
    dialog.Load();
    dialog.listCategory->SetSelected(index, true);
    dialog.cmdStart->click();
}

QStringList names(const ChosenCategories& chosen)
{
    QStringList out;
    for (const ChosenCategory& category : chosen)
        out << category.name;
    return out;
}

// Answers the next message box with OK, noting its icon and buttons.
void answerMessageBox(ModalSeen* seen, QMessageBox::Icon* icon, QMessageBox::StandardButtons* buttons)
{
    answerNextModal(seen, [=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        *icon = box->icon();
        *buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
}

// Makes entry index current and presses Edit; returns what the desktop was
// asked to open.
QList<QUrl> editEntry(frmNew& dialog, int index)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    dialog.listCategory->SetListIndex(index);
    dialog.cmdEdit->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    return catcher.opened;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Checks every entry, starts, and returns the play list loaded from them.
QString playAll(Wordrop& app)
{
    frmNew& dialog = app.newGame();
    for (int i = 0; i < dialog.listCategory->ListCount(); ++i)
        dialog.listCategory->SetSelected(i, true);
    dialog.cmdStart->click();
    app.loading().Show();
    if (!app.loading().LoadCategory(dialog.chosen()))
        qFatal("the loading window went away");
    return app.game.PlayList();
}
}

class TestNewGame : public QObject {
    Q_OBJECT
private slots:
    // Only files that pass the category test are listed, sorted by name
    // without regard to case; each entry shows the header of the file it names.
    void listsTheValidCategoriesAndDescribesTheCurrentOne()
    {
        GameFolder folder;
        folder.addFile(QStringLiteral("Birds"), GameFolder::category("Birds", "2", {"owl", "wren"}));
        folder.addFile(QStringLiteral("animals.txt"), GameFolder::category("Animals", "3", {"cat", "dog", "eel"}));
        QByteArray wrong = GameFolder::category("Wrong", "1", {"x"});
        wrong.replace("WORDROP", "Wordrop");
        folder.addFile(QStringLiteral("cars.txt"), wrong);
        Wordrop app(folder.path());
        frmNew& dialog = app.newGame();
        dialog.Load();

        QCOMPARE(entries(dialog.listCategory), QStringList({"animals.txt", "Birds"}));
        QCOMPARE(dialog.listCategory->ListIndex(), 0);
        QCOMPARE(dialog.textTitle->text(), QStringLiteral("Animals"));
        QCOMPARE(dialog.textSample->text(), QStringLiteral("cat"));
        QCOMPARE(dialog.textNumber->text(), QStringLiteral("3"));
        QVERIFY(dialog.textTitle->isReadOnly());
        QCOMPARE(dialog.labelStats->text(), QStringLiteral("Select the categories with which you want to play"));
        QCOMPARE(dialog.listCategory->SelCount(), 0);

        dialog.listCategory->SetListIndex(1);
        QCOMPARE(dialog.textTitle->text(), QStringLiteral("Birds"));
        QCOMPARE(dialog.textAuthor->text(), QStringLiteral("Tester"));
        QCOMPARE(dialog.textComment->text(), QStringLiteral("For tests"));
        QCOMPARE(dialog.textNumber->text(), QStringLiteral("2"));
    }

    // The totals follow every check and uncheck; with nothing checked the
    // prompt comes back. A count written with trailing text or a fraction
    // counts as the whole number the loader reads from it.
    void totalsFollowCheckingAndUnchecking()
    {
        GameFolder folder;
        folder.addFile(QStringLiteral("a"), GameFolder::category("A", "120", {}));
        folder.addFile(QStringLiteral("b"), GameFolder::category("B", "80", {}));
        folder.addFile(QStringLiteral("c"), GameFolder::category("C", "7 words", {}));
        folder.addFile(QStringLiteral("d"), GameFolder::category("D", "2.5", {}));
        Wordrop app(folder.path());
        frmNew& dialog = app.newGame();
        dialog.Load();
        CheckListBox* list = dialog.listCategory;

        list->SetSelected(0, true);
        QCOMPARE(dialog.labelStats->text(), QStringLiteral("1 Categories selected, 120 words"));
        list->SetSelected(1, true);
        QCOMPARE(dialog.labelStats->text(), QStringLiteral("2 Categories selected, 200 words"));
        list->SetSelected(2, true);
        list->SetSelected(3, true);
        QCOMPARE(dialog.labelStats->text(), QStringLiteral("4 Categories selected, 209 words"));
        list->SetSelected(0, false);
        QCOMPARE(dialog.labelStats->text(), QStringLiteral("3 Categories selected, 89 words"));
        for (int i : {1, 2, 3})
            list->SetSelected(i, false);
        QCOMPARE(dialog.SelectedCategories, 0);
        QCOMPARE(dialog.SelectedWords, 0);
        QCOMPARE(dialog.labelStats->text(), QStringLiteral("Select the categories with which you want to play"));
    }

    // Declared counts near or past the 32-bit limit add up to a total beyond
    // it: checking such files never fails, and the label shows the true sum.
    void totalsOfHugeCountsPassThe32BitRange_data()
    {
        QTest::addColumn<QString>("declared");
        QTest::addColumn<QString>("both");
        QTest::addColumn<QString>("one");
        QTest::newRow("two thousand million") << "2000000000" << "4000000000" << "2000000000";
        QTest::newRow("held to the 32-bit maximum") << "99999999999" << "4294967294" << "2147483647";
        QTest::newRow("negative") << "-2000000000" << "-4000000000" << "-2000000000";
    }
    void totalsOfHugeCountsPassThe32BitRange()
    {
        QFETCH(QString, declared);
        QFETCH(QString, both);
        QFETCH(QString, one);
        GameFolder folder;
        folder.addFile(QStringLiteral("a"), GameFolder::category("A", declared, {}));
        folder.addFile(QStringLiteral("b"), GameFolder::category("B", declared, {}));
        Wordrop app(folder.path());
        frmNew& dialog = app.newGame();
        dialog.Load();
        dialog.listCategory->SetSelected(0, true);
        dialog.listCategory->SetSelected(1, true);
        QCOMPARE(dialog.labelStats->text(), QStringLiteral("2 Categories selected, %1 words").arg(both));
        dialog.listCategory->SetSelected(0, false);
        QCOMPARE(dialog.labelStats->text(), QStringLiteral("1 Categories selected, %1 words").arg(one));
        QVERIFY(dialog.IsLoaded());
    }

    // Start with nothing checked warns and keeps the dialog open.
    void startWithNothingCheckedWarnsAndStaysOpen()
    {
        GameFolder folder;
        folder.addFile(QStringLiteral("a"), GameFolder::category("A", "1", {"x"}));
        Wordrop app(folder.path());
        frmNew& dialog = app.newGame();
        dialog.Show();
        ModalSeen seen;
        QMessageBox::Icon icon{};
        QMessageBox::StandardButtons buttons;
        answerMessageBox(&seen, &icon, &buttons);
        dialog.cmdStart->click();
        QVERIFY(seen.seen);
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, QMessageBox::Ok);
        QCOMPARE(seen.title, QStringLiteral("Select Category"));
        QCOMPARE(seen.text, QStringLiteral("Select at least one category!"));
        QVERIFY(dialog.IsLoaded());
        QCOMPARE(dialog.listCategory->SelCount(), 0);
        QVERIFY(app.newGame().chosen().isEmpty());
    }

    // Start keeps the checked categories as the choice, in list order, and
    // closes the dialog.
    void startHandsTheCheckedNamesOverInListOrder()
    {
        GameFolder folder;
        for (const char* name : {"a", "b", "c"})
            folder.addFile(QString::fromLatin1(name), GameFolder::category(name, "1", {"x"}));
        Wordrop app(folder.path());
        frmNew& dialog = app.newGame();
        chooseEarlier(dialog, 1);
        dialog.Load();
        dialog.listCategory->SetSelected(2, true);
        dialog.listCategory->SetSelected(0, true);
        dialog.cmdStart->click();
        QVERIFY(!dialog.IsLoaded());
        QCOMPARE(names(app.newGame().chosen()), QStringList({"a", "c"}));
    }

    // Cancel empties the choice; the close box leaves it as it is.
    void cancelEmptiesTheHandOverAndTheCloseBoxLeavesIt()
    {
        GameFolder folder;
        folder.addFile(QStringLiteral("a"), GameFolder::category("A", "1", {"x"}));
        Wordrop app(folder.path());
        frmNew& dialog = app.newGame();
        chooseEarlier(dialog, 0);
        dialog.Load();
        dialog.Window()->close();
        QVERIFY(!dialog.IsLoaded());
        QCOMPARE(app.newGame().chosen().size(), 1);

        dialog.Load();
        dialog.listCategory->SetSelected(0, true);
        dialog.cmdCancel->click();
        QVERIFY(!dialog.IsLoaded());
        QVERIFY(app.newGame().chosen().isEmpty());
    }

    // The keys of a desktop dialog: Enter presses Start, or the button that
    // has the focus; Escape is Cancel wherever the focus is, so the choice
    // is emptied as Cancel does (the close box would leave it).
    void enterStartsAndEscapeCancels_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("handedOver");
        QTest::newRow("Enter in the list") << int(Qt::Key_Return) << "list" << QStringList({"a", "c"});
        QTest::newRow("keypad Enter in a field") << int(Qt::Key_Enter) << "field" << QStringList({"a", "c"});
        QTest::newRow("Enter on Cancel") << int(Qt::Key_Return) << "Cancel" << QStringList();
        QTest::newRow("Escape in the list") << int(Qt::Key_Escape) << "list" << QStringList();
        QTest::newRow("Escape on Start") << int(Qt::Key_Escape) << "Start" << QStringList();
    }
    void enterStartsAndEscapeCancels()
    {
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(QStringList, handedOver);
        GameFolder folder;
        for (const char* name : {"a", "b", "c"})
            folder.addFile(QString::fromLatin1(name), GameFolder::category(name, "1", {"x"}));
        Wordrop app(folder.path());
        frmNew& dialog = app.newGame();
        chooseEarlier(dialog, 1);
        dialog.Show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.Window()));
        dialog.listCategory->SetSelected(0, true);
        dialog.listCategory->SetSelected(2, true);
        const QHash<QString, QWidget*> controls{{"list", dialog.listCategory},
                                                {"field", dialog.textComment},
                                                {"Start", dialog.cmdStart},
                                                {"Cancel", dialog.cmdCancel}};
        QVERIFY(pressKeyIn(controls.value(focus), Qt::Key(key)));
        QVERIFY(!dialog.IsLoaded());
        QCOMPARE(names(app.newGame().chosen()), handedOver);
    }

    // Edit asks the desktop to open exactly the current file (a shipped one
    // as the player's copy), whatever its name holds, and returns at once with
    // the dialog still usable.
    void editOpensExactlyTheCurrentFile()
    {
        GameFolder folder;
        const QString odd = QStringLiteral("my \"odd\"; rm -rf x & name.txt");
        folder.addFile(QStringLiteral("a"), GameFolder::category("A", "1", {"x"}));
        folder.addFile(odd, GameFolder::category("Odd", "1", {"y"}));
        Wordrop app(folder.path());
        frmNew& dialog = app.newGame();
        dialog.Load();
        const QList<QUrl> opened = editEntry(dialog, 1);
        QCOMPARE(opened.size(), 1);
        const QUrl url = opened.first();
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), QDir(folder.ownCategories()).filePath(odd));
        QCOMPARE(contentOf(url.toLocalFile()), contentOf(QDir(folder.categories()).filePath(odd)));
        QVERIFY(dialog.IsLoaded());
        QCOMPARE(dialog.textTitle->text(), QStringLiteral("Odd"));
    }

    // Where no program can be started to open the file (the offscreen
    // platform has no desktop to hand it to), a box over the dialog says so
    // and names the player's copy, which is made all the same; the dialog
    // stays usable.
    void aFileNothingCanOpenIsNamedInABox()
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("needs a platform that opens nothing");
        GameFolder folder;
        folder.addFile(QStringLiteral("Birds.txt"), GameFolder::category("Birds", "1", {"owl"}));
        Wordrop app(folder.path());
        frmNew& dialog = app.newGame();
        dialog.Load();
        ModalSeen seen;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        answerMessageBox(&seen, &icon, &buttons);
        dialog.cmdEdit->click();
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("New Game"));
        const QString copy = QDir(folder.ownCategories()).filePath(QStringLiteral("Birds.txt"));
        QCOMPARE(seen.text, QStringLiteral("No program could be started to open this file:\n") + copy);
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(QFileInfo(copy).isFile());
        QVERIFY(dialog.IsLoaded());
    }

    // Names whose bytes are not valid UTF-8 are listed with U+FFFD for those
    // bytes. Three names that show alike (a lone 0xE8, a lone 0xE9, and a real
    // U+FFFD) are three entries, each described, edited and loaded from its
    // own file.
    void namesTextCannotHoldAreListedAndLoadedFromTheirOwnFiles()
    {
        GameFolder folder;
        folder.addNativeFile("caf\xE8", GameFolder::category("E8", "1", {"egret"}));
        folder.addNativeFile("caf\xE9", GameFolder::category("E9", "1", {"eagle"}));
        folder.addNativeFile("caf\xEF\xBF\xBD", GameFolder::category("FFFD", "1", {"emu"}));
        Wordrop app(folder.path());
        frmNew& dialog = app.newGame();
        dialog.Load();
        const QString shown = QStringLiteral("caf\uFFFD");
        QCOMPARE(entries(dialog.listCategory), QStringList({shown, shown, shown}));
        QStringList titles;
        for (int i = 0; i < 3; ++i) {
            dialog.listCategory->SetListIndex(i);
            titles << dialog.textTitle->text();
        }
        QCOMPARE(titles, QStringList({"E8", "E9", "FFFD"}));

        const QList<QUrl> opened = editEntry(dialog, 1);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QByteArray::fromPercentEncoding(opened.first().toEncoded()),
                 "file://" + QFile::encodeName(folder.ownCategories()) + "/caf\xE9");

        dialog.listCategory->SetSelected(1, true);
        dialog.listCategory->SetSelected(2, true);
        QCOMPARE(dialog.labelStats->text(), QStringLiteral("2 Categories selected, 2 words"));
        dialog.cmdStart->click();
        frmLoad& loading = app.loading();
        QCOMPARE(names(app.newGame().chosen()), QStringList({shown, shown}));
        loading.Show();
        QVERIFY(loading.LoadCategory(app.newGame().chosen()));
        QCOMPARE(app.game.PlayList(), QStringLiteral("EAGLE\rEMU\r"));
        QCOMPARE(loading.labelWord->text(), QStringLiteral("Reading category file ") + shown);
    }

    // The player's own category files are listed with the shipped ones, in one
    // sorted list, and each plays its own words. A file of the player's takes
    // the place of the shipped file of the same name; one that is no category
    // file is not listed.
    void ownCategoriesAreListedWithTheShippedOnes_data()
    {
        QTest::addColumn<QStringList>("shipped");
        QTest::addColumn<QStringList>("own");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("both folders") << QStringList{"a", "c"} << QStringList{"b"} << QStringList{"a", "b", "c"}
                                      << QStringList{"shipped a", "own b", "shipped c"};
        QTest::newRow("the player's file of a name wins")
            << QStringList{"a", "b"} << QStringList{"b"} << QStringList{"a", "b"}
            << QStringList{"shipped a", "own b"};
        QTest::newRow("a name in other capitals is another file")
            << QStringList{"a"} << QStringList{"A"} << QStringList{"A", "a"}
            << QStringList{"own A", "shipped a"};
        QTest::newRow("only the player's files") << QStringList{} << QStringList{"x"} << QStringList{"x"}
                                                 << QStringList{"own x"};
        QTest::newRow("the player's broken file of its own is left out")
            << QStringList{"a"} << QStringList{"b broken"} << QStringList{"a"} << QStringList{"shipped a"};
    }
    void ownCategoriesAreListedWithTheShippedOnes()
    {
        QFETCH(QStringList, shipped);
        QFETCH(QStringList, own);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, titles);
        GameFolder folder;
        for (const QString& name : shipped)
            folder.addFile(name, GameFolder::category("shipped " + name, "1", {"shipped " + name}));
        for (const QString& name : own) {
            if (name.endsWith(QLatin1String(" broken")))
                folder.addOwnFile(name.section(u' ', 0, 0), "WORDROP\r\nno header\r\n");
            else
                folder.addOwnFile(name, GameFolder::category("own " + name, "1", {"own " + name}));
        }
        Wordrop app(folder.path());
        frmNew& dialog = app.newGame();
        dialog.Load();

        QCOMPARE(entries(dialog.listCategory), listed);
        QStringList shown;
        for (int i = 0; i < dialog.listCategory->ListCount(); ++i) {
            dialog.listCategory->SetListIndex(i);
            shown << dialog.textTitle->text();
        }
        QCOMPARE(shown, titles);
        QCOMPARE(playAll(app), titles.join(u'\r').toUpper() + u'\r');
    }

    // New Game lists the lists of the player's language first, then the
    // English ones, then the other languages'. A name shows once per
    // language, the lists not in the player's language marked with their
    // language's code, and each entry plays its own file: the player's own
    // file in place of the shipped one of its name and language. Run in
    // English, and in German by a second run of this test with LANGUAGE=de.
    void thePlayersLanguageIsListedFirst()
    {
        GameFolder folder;
        for (const char* name : {"Animals.txt", "Sport.txt", "de/Sport.txt", "de/Tiere.txt", "fr/Animaux.txt"})
            folder.addFile(QString::fromLatin1(name), GameFolder::category("shipped", "1", {QStringLiteral("shipped ") + name}));
        for (const char* name : {"de/Voegel.txt", "fr/Animaux.txt"})
            folder.addOwnFile(QString::fromLatin1(name), GameFolder::category("own", "1", {QStringLiteral("own ") + name}));
        Wordrop app(folder.path());
        frmNew& dialog = app.newGame();
        dialog.Load();

        const QStringList english{"Animals.txt", "Sport.txt"};
        const QStringList englishWords{"shipped Animals.txt", "shipped Sport.txt"};
        const QStringList german{"Sport.txt", "Tiere.txt", "Voegel.txt"};
        const QStringList germanWords{"shipped de/Sport.txt", "shipped de/Tiere.txt", "own de/Voegel.txt"};
        const auto marked = [](const QStringList& names, const QString& language) {
            QStringList out;
            for (const QString& name : names)
                out << name + " (" + language + ')';
            return out;
        };
        const QStringList french = marked({"Animaux.txt"}, "fr");
        const QStringList frenchWords{"own fr/Animaux.txt"};
        if (qEnvironmentVariable("LANGUAGE").startsWith(QLatin1String("de"))) {
            QCOMPARE(entries(dialog.listCategory), german + marked(english, "en") + french);
            QCOMPARE(playAll(app), (germanWords + englishWords + frenchWords).join(u'\r').toUpper() + u'\r');
        } else {
            QCOMPARE(entries(dialog.listCategory), english + marked(german, "de") + french);
            QCOMPARE(playAll(app), (englishWords + germanWords + frenchWords).join(u'\r').toUpper() + u'\r');
        }
    }

    // A file of the player's that is no category file (its signature
    // written in small letters, say) does not take the shipped file's place:
    // the shipped one is listed and played. As the dialog shows, a box names
    // the player's file and the checker's reason, once a run: the dialog is
    // loaded again for every game, and says nothing more of it.
    void thePlayersBrokenFileLeavesTheShippedOneAndIsNamedOnce()
    {
        GameFolder folder;
        folder.addFile(QStringLiteral("a"), GameFolder::category("shipped a", "1", {"shipped a"}));
        folder.addFile(QStringLiteral("b"), GameFolder::category("shipped b", "1", {"shipped b"}));
        folder.addOwnFile(QStringLiteral("b"), GameFolder::category("own b", "1", {"own b"}).replace("WORDROP", "wordrop"));
        Wordrop app(folder.path());
        frmNew& dialog = app.newGame();
        dialog.Load();
        QCOMPARE(entries(dialog.listCategory), QStringList({"a", "b"}));
        ModalSeen seen;
        QMessageBox::Icon icon{};
        QMessageBox::StandardButtons buttons;
        answerMessageBox(&seen, &icon, &buttons);
        dialog.Show();
        QTRY_VERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("New Game"));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(seen.text, folder.ownCategories()
                                + QStringLiteral("/b is not a category file, so the game's own file of that name is "
                                                 "listed instead.\nline 1: expected the signature WORDROP, in "
                                                 "capitals and alone on the line; found \"wordrop\""));
        QCOMPARE(playAll(app), QStringLiteral("SHIPPED A\rSHIPPED B\r"));

        QVERIFY(!dialog.IsLoaded());
        dialog.Load();
        QCOMPARE(entries(dialog.listCategory), QStringList({"a", "b"}));
        dialog.Show();
        // Queued after the dialog's own word on showing: should that open a
        // box, this runs inside its wait and closes it.
        bool boxAgain = false;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxAgain = true;
                box->button(QMessageBox::Ok)->click();
            }
        });
        QCoreApplication::processEvents();
        QVERIFY(!boxAgain);
        dialog.Unload();
    }

    // The player's own category folder is made when the categories are
    // listed, so there is a place for their files from the first start. A
    // relative XDG_DATA_HOME is ignored, as the XDG rules have it: the folder
    // is made in the home folder's default place, not under the folder the
    // game was started from.
    void theOwnFolderIsMadeWhenTheCategoriesAreListed_data()
    {
        QTest::addColumn<QByteArray>("dataHome");
        QTest::newRow("XDG_DATA_HOME set") << QByteArray();
        QTest::newRow("XDG_DATA_HOME relative") << QByteArray("data");
        QTest::newRow("XDG_DATA_HOME relative with a dot") << QByteArray("./data");
    }
    void theOwnFolderIsMadeWhenTheCategoriesAreListed()
    {
        QFETCH(QByteArray, dataHome);
        GameFolder folder;
        folder.addFile(QStringLiteral("a"), GameFolder::category("A", "1", {"x"}));
        QTemporaryDir home;
        QTemporaryDir started;
        const QByteArray homeBefore = qgetenv("HOME");
        const QString startedBefore = QDir::currentPath();
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", homeBefore);
            QDir::setCurrent(startedBefore);
        });
        QString own = folder.ownCategories();
        if (!dataHome.isEmpty()) {
            qputenv("HOME", QFile::encodeName(home.path()));
            qputenv("XDG_DATA_HOME", dataHome);
            QVERIFY(QDir::setCurrent(started.path()));
            own = home.filePath(QStringLiteral(".local/share/") + QCoreApplication::applicationName()
                                + QStringLiteral("/Categories"));
        }
        QVERIFY(!QFileInfo::exists(own));
        Wordrop app(folder.path());
        app.newGame().Load();
        QVERIFY(QFileInfo(own).isDir());
        QCOMPARE(QDir(started.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(app.newGame().listCategory->ListCount(), 1);
        app.newGame().Unload();
    }

    // A program folder whose name is not valid text, reached from its bytes
    // as the program reaches its own folder, lists and plays its categories.
    void aProgramFolderNamedInBytesListsItsCategories()
    {
        GameFolder folder;
        folder.addFile(QStringLiteral("a"), GameFolder::category("A", "1", {"apple"}));
        QTemporaryDir links;
        const QByteArray program = QFile::encodeName(links.path()) + "/jeu\xE9";
        QCOMPARE(::symlink(QFile::encodeName(folder.path()).constData(), program.constData()), 0);
        const auto removeLink = qScopeGuard([&] { ::unlink(program.constData()); });
        const OpenablePath programFolder(program);
        Wordrop app(programFolder.path());
        app.newGame().Load();
        QCOMPARE(entries(app.newGame().listCategory), QStringList({"a"}));
        QCOMPARE(playAll(app), QStringLiteral("APPLE\r"));
    }

    // Edit on a shipped category first copies it into the player's own folder
    // and opens the copy, which stands for the entry from then on: a second
    // Edit opens it again and Start plays its words. The player's own file is
    // opened as it is. With no own folder to copy into, the shipped file opens.
    void editWorksOnThePlayersOwnCopy_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("name");
        QTest::newRow("a shipped file") << "shipped" << "own" << "Birds.txt";
        QTest::newRow("the player's own file") << "own" << "own" << "Birds.txt";
        QTest::newRow("no own folder can be made") << "shipped, own folder blocked" << "shipped" << "Birds.txt";
        // The copy goes into the language's folder among the player's own.
        QTest::newRow("a shipped German file") << "shipped" << "own" << "de/Vögel.txt";
        QTest::newRow("the player's own German file") << "own" << "own" << "de/Vögel.txt";
    }
    void editWorksOnThePlayersOwnCopy()
    {
        QFETCH(QString, where);
        QFETCH(QString, opened);
        QFETCH(QString, name);
        GameFolder folder;
        const QByteArray original = GameFolder::category("Birds", "1", {"owl"});
        if (where == QLatin1String("own"))
            folder.addOwnFile(name, original);
        else
            folder.addFile(name, original);
        if (where.endsWith(QLatin1String("blocked"))) {
            // A plain file where the data folder would be.
            QFile blocker(QFileInfo(folder.ownCategories()).path());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        Wordrop app(folder.path());
        frmNew& dialog = app.newGame();
        dialog.Load();

        const QString expected = QDir(opened == QLatin1String("own") ? folder.ownCategories() : folder.categories())
                                     .filePath(name);
        for (int edit = 0; edit < 2; ++edit) {
            const QList<QUrl> urls = editEntry(dialog, 0);
            QCOMPARE(urls.size(), 1);
            QCOMPARE(urls.first().toLocalFile(), expected);
            QCOMPARE(contentOf(expected), original);
            QCOMPARE(contentOf(QDir(folder.categories()).filePath(name)),
                     where == QLatin1String("own") ? QByteArray() : original);
        }
        // The player saves the file in the editor.
        QFile edited(expected);
        if (opened == QLatin1String("own")) {
            QVERIFY(edited.open(QIODevice::WriteOnly));
            edited.write(GameFolder::category("Birds", "1", {"wren"}));
            edited.close();
        }
        QCOMPARE(playAll(app), opened == QLatin1String("own") ? QStringLiteral("WREN\r") : QStringLiteral("OWL\r"));
    }

    // More files than the old fixed table of 256 rows: every one is listed
    // and described.
    void theTableGrowsWithTheFolder()
    {
        GameFolder folder;
        for (int i = 0; i < 300; ++i) {
            const QString name = QStringLiteral("cat%1").arg(i, 3, 10, QLatin1Char('0'));
            folder.addFile(name, GameFolder::category(name.toUpper(), "1", {"x"}));
        }
        Wordrop app(folder.path());
        frmNew& dialog = app.newGame();
        dialog.Load();
        QCOMPARE(dialog.listCategory->ListCount(), 300);
        QCOMPARE(dialog.CategoryTable.size(), 300);
        dialog.listCategory->SetListIndex(299);
        QCOMPARE(dialog.textTitle->text(), QStringLiteral("CAT299"));
        dialog.listCategory->SetSelected(299, true);
        QCOMPARE(dialog.labelStats->text(), QStringLiteral("1 Categories selected, 1 words"));
    }

    // More entries than a 16-bit index reaches: the entries on both sides of
    // the boundary are described, counted and handed over like any other.
    void entriesBeyondA16BitIndexAreUsable()
    {
        GameFolder folder;
        constexpr int count = 32770;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("c%1").arg(i, 5, 10, QLatin1Char('0'));
            folder.addFile(name, GameFolder::category(name, "1", {name}));
        }
        Wordrop app(folder.path());
        frmNew& dialog = app.newGame();
        dialog.Load();
        CheckListBox* list = dialog.listCategory;
        QCOMPARE(list->ListCount(), count);

        for (int i : {32767, 32768, 32769})
            list->SetSelected(i, true);
        QCOMPARE(dialog.labelStats->text(), QStringLiteral("3 Categories selected, 3 words"));
        list->SetListIndex(32768);
        QCOMPARE(dialog.textTitle->text(), QStringLiteral("c32768"));
        list->SetSelected(32768, false);
        QCOMPARE(dialog.labelStats->text(), QStringLiteral("2 Categories selected, 2 words"));
        dialog.cmdStart->click();
        frmLoad& loading = app.loading();
        QCOMPARE(names(app.newGame().chosen()), QStringList({"c32767", "c32769"}));
        loading.Show();
        QVERIFY(loading.LoadCategory(app.newGame().chosen()));
        QCOMPARE(app.game.PlayList(), QStringLiteral("C32767\rC32769\r"));
    }

    // Nothing to play, whether the folder is empty, missing or holds no
    // category file: the box, then the program ends at once.
    void noCategoryFilesEndsTheProgram_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::newRow("empty folder") << "empty";
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("only invalid files") << "invalid";
    }
    void noCategoryFilesEndsTheProgram()
    {
        QFETCH(QString, setUp);
        GameFolder folder;
        if (setUp == QLatin1String("missing"))
            folder.removeCategories();
        if (setUp == QLatin1String("invalid")) {
            folder.addFile(QStringLiteral("short"), "WORDROP\r\nonly three\r\nlines\r\n");
            folder.addFile(QStringLiteral("zero"), GameFolder::category("Zero", "0", {"x"}));
        }
        Wordrop app(folder.path());
        ModalSeen seen;
        QMessageBox::Icon icon{};
        QMessageBox::StandardButtons buttons;
        answerMessageBox(&seen, &icon, &buttons);
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, app.newGame().Load());
        QVERIFY(seen.seen);
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons, QMessageBox::Ok);
        QCOMPARE(seen.title, QStringLiteral("Hangman Error"));
        QCOMPARE(seen.text, QStringLiteral("No category files available, exiting"));
    }
};

WORDROP_TEST_MAIN(TestNewGame)
#include "test_new_game.moc"
