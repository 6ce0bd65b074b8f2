// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/test_main.h"
#include "ui/controls.h"
#include "ui/file_list_box.h"
#include "ui/list_box.h"
#include "ui/tab_strip.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void touch(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot create %s", qPrintable(path));
}

QStringList entries(const ListBox& list)
{
    QStringList texts;
    for (int i = 0; i < list.ListCount(); ++i)
        texts << list.List(i);
    return texts;
}

// Where the player clicks to toggle an entry's check box.
QPoint checkBoxOf(CheckListBox& list, int index)
{
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.rect = list.visualItemRect(list.item(index));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = list.List(index);
    return list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list).center();
}

}

class TestControls : public QObject {
    Q_OBJECT
private slots:
    // Change is raised every time code sets a label's caption or a text
    // box's text, and the text stays plain.
    void labelAndTextBoxRaiseChangeWhenCodeSetsThem()
    {
        Label label;
        TextBox box;
        QSignalSpy labelChanges(&label, &Label::Change);
        QSignalSpy boxChanges(&box, &TextBox::Change);
        label.SetCaption(QStringLiteral("<b>3</b>"));
        label.SetCaption(QStringLiteral("<b>3</b>"));
        box.SetText(QStringLiteral("_ A _"));
        QCOMPARE(labelChanges.count(), 2);
        QCOMPARE(boxChanges.count(), 1);
        QCOMPARE(label.Caption(), QStringLiteral("<b>3</b>"));
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(box.Text(), QStringLiteral("_ A _"));
        QVERIFY(box.isReadOnly());
    }

    // A label and a text box raise Click when the player clicks them.
    void labelAndTextBoxRaiseClick()
    {
        Label label;
        TextBox box;
        label.resize(40, 20);
        box.resize(80, 40);
        QSignalSpy labelClicks(&label, &Label::Click);
        QSignalSpy boxClicks(&box, &TextBox::Click);
        QTest::mouseClick(&label, Qt::LeftButton);
        QTest::mouseClick(box.viewport(), Qt::LeftButton);
        QCOMPARE(labelClicks.count(), 1);
        QCOMPARE(boxClicks.count(), 1);
    }

    // Selecting text in a text box with the mouse is not a click: a press
    // and release far apart, a drag that comes back, or a release that
    // leaves a selection (Shift extends it) raise no Click.
    void selectingInATextBoxIsNotAClick_data()
    {
        QTest::addColumn<QList<int>>("pathX");  // press, moves, release
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("click");
        QTest::addColumn<QString>("selected");
        QTest::newRow("click") << QList<int>{20, 20} << Qt::KeyboardModifiers() << true << QString();
        QTest::newRow("drag across") << QList<int>{2, 60, 150} << Qt::KeyboardModifiers() << false
                                     << QStringLiteral("GALLOWS");
        QTest::newRow("drag that comes back") << QList<int>{20, 80, 20, 20} << Qt::KeyboardModifiers() << false
                                              << QString();
        QTest::newRow("shift and click") << QList<int>{150, 150} << Qt::KeyboardModifiers(Qt::ShiftModifier) << false
                                         << QStringLiteral("GALLOWS");
    }
    void selectingInATextBoxIsNotAClick()
    {
        QFETCH(QList<int>, pathX);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, click);
        QFETCH(QString, selected);
        TextBox box;
        box.resize(200, 40);
        box.SetText(QStringLiteral("GALLOWS"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy clicks(&box, &TextBox::Click);
        const int y = box.cursorRect().center().y();
        QTest::mousePress(box.viewport(), Qt::LeftButton, modifiers, QPoint(pathX.first(), y));
        for (qsizetype i = 1; i + 1 < pathX.size(); ++i)
            QTest::mouseMove(box.viewport(), QPoint(pathX[i], y));
        QTest::mouseRelease(box.viewport(), Qt::LeftButton, modifiers, QPoint(pathX.last(), y));
        QCOMPARE(clicks.count(), click ? 1 : 0);
        QCOMPARE(box.SelText(), selected);
    }

    // A text box is a display: with the keyboard focus it looks as it did
    // without (no caret drawn), and the keyboard still selects its text.
    void aFocusedTextBoxShowsNoCaretButSelectsByKeyboard()
    {
        QWidget window;
        auto* other = new QPushButton(QStringLiteral("Next"), &window);
        auto* box = new TextBox(&window);
        box->setGeometry(0, 40, 200, 40);
        box->SetText(QStringLiteral("GALLOWS"));
        window.show();
        other->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QImage unfocused = box->viewport()->grab().toImage();
        box->setFocus();
        QVERIFY(box->hasFocus());
        QCOMPARE(box->viewport()->grab().toImage(), unfocused);

        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(box->SelText(), QStringLiteral("GALLOWS"));
    }

    // An interval of 0 never fires, even when enabled; a disabled timer never
    // fires whatever its interval.
    void aTimerFiresOnlyWhenEnabledWithAnInterval_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("fires");
        QTest::newRow("interval 0, enabled") << 0 << true << false;
        QTest::newRow("interval 10, disabled") << 10 << false << false;
        QTest::newRow("interval 10, enabled") << 10 << true << true;
    }
    void aTimerFiresOnlyWhenEnabledWithAnInterval()
    {
        QFETCH(int, interval);
        QFETCH(bool, enabled);
        QFETCH(bool, fires);
        Timer timer;
        QSignalSpy ticks(&timer, &Timer::Fired);
        timer.SetInterval(interval);
        timer.SetEnabled(enabled);
        QCOMPARE(timer.Interval(), interval);
        QCOMPARE(timer.Enabled(), enabled);
        if (fires) {
            QTRY_VERIFY(ticks.count() >= 3);
        } else {
            QTest::qWait(100);
            QCOMPARE(ticks.count(), 0);
        }
    }

    // Setting a property starts the interval anew, so a timer enabled again
    // and again before its interval is up never fires; disabling stops it.
    void settingATimerStartsItsIntervalAnew()
    {
        Timer timer;
        QSignalSpy ticks(&timer, &Timer::Fired);
        timer.SetInterval(400);
        timer.SetEnabled(true);
        Timer nagger;
        QObject::connect(&nagger, &Timer::Fired, &timer, [&] { timer.SetEnabled(true); });
        nagger.SetInterval(20);
        nagger.SetEnabled(true);
        QTest::qWait(1000);
        QCOMPARE(ticks.count(), 0);

        nagger.SetEnabled(false);
        QTRY_COMPARE(ticks.count(), 1);
        timer.SetEnabled(false);
        QTest::qWait(600);
        QCOMPARE(ticks.count(), 1);
    }

    // The list box is read and filled by index; Click follows the current
    // entry, whoever moves it, but emptying the list raises nothing.
    void aListBoxRaisesClickWhenTheCurrentEntryChanges()
    {
        ListBox list;
        list.resize(200, 200);
        QSignalSpy clicks(&list, &ListBox::Click);
        for (const char* name : {"Animals", "Birds", "Cities"})
            list.AddItem(QString::fromLatin1(name));
        QCOMPARE(list.ListCount(), 3);
        QCOMPARE(list.List(1), QStringLiteral("Birds"));
        QCOMPARE(list.List(3), QString());
        QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(clicks.count(), 0);

        list.SetListIndex(0);
        QCOMPARE(clicks.count(), 1);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(2)).center());
        QCOMPARE(list.ListIndex(), 2);
        QCOMPARE(clicks.count(), 2);
        QTest::keyClick(&list, Qt::Key_Up);
        QCOMPARE(list.ListIndex(), 1);
        QCOMPARE(clicks.count(), 3);

        list.Clear();
        QCOMPARE(list.ListCount(), 0);
        QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(clicks.count(), 3);
    }

    // Every change of a check box raises ItemCheck with the entry's index, by
    // mouse, space bar or code; adding entries or renaming one does not.
    void aCheckListBoxRaisesItemCheckForEveryCheckChange()
    {
        CheckListBox list;
        list.resize(200, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy checks(&list, &CheckListBox::ItemCheck);
        for (const char* name : {"Animals", "Birds", "Cities"})
            list.AddItem(QString::fromLatin1(name));
        list.item(0)->setText(QStringLiteral("Beasts"));
        QCOMPARE(checks.count(), 0);
        QCOMPARE(list.SelCount(), 0);

        list.SetSelected(2, true);
        list.SetSelected(2, true);  // no change, no event
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, checkBoxOf(list, 0));
        list.SetListIndex(1);
        QTest::keyClick(&list, Qt::Key_Space);
        QTest::keyClick(&list, Qt::Key_Space);

        QCOMPARE(checks.count(), 4);
        QCOMPARE(checks.at(0).at(0).toInt(), 2);
        QCOMPARE(checks.at(1).at(0).toInt(), 0);
        QCOMPARE(checks.at(2).at(0).toInt(), 1);
        QCOMPARE(checks.at(3).at(0).toInt(), 1);
        QVERIFY(list.Selected(0));
        QVERIFY(!list.Selected(1));
        QVERIFY(list.Selected(2));
        QVERIFY(!list.Selected(7));
        QCOMPARE(list.SelCount(), 2);
    }

    // The file list holds a folder's ordinary files, hidden ones and folders
    // left out, sorted by name whatever the case of the letters.
    void aFileListHoldsTheOrdinaryFilesSortedWithoutCase()
    {
        QTemporaryDir dir;
        for (const char* name : {"b.txt", "Zoo", "A.txt", "a.txt", "c", ".hidden"})
            touch(dir.filePath(QString::fromLatin1(name)));
        QDir(dir.path()).mkdir(QStringLiteral("Folder"));
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600) == 0);
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("dangling"))));

        FileListBox files;
        files.SetPath(dir.path());
        QCOMPARE(files.Path(), dir.path());
        QCOMPARE(entries(files), QStringList({"A.txt", "a.txt", "b.txt", "c", "Zoo"}));

        touch(dir.filePath(QStringLiteral("d")));
        files.SetPath(dir.path());
        QCOMPARE(files.ListCount(), 6);
    }

    // A name that is not valid UTF-8 is listed, shown with U+FFFD, and keeps
    // its bytes; one shown alike keeps its own, in byte order.
    void aFileListKeepsTheBytesOfEveryName()
    {
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path()) + '/';
        for (const QByteArray& name : {QByteArray("caf\xEF\xBF\xBD"), QByteArray("caf\xE9"), QByteArray("b"),
                                       QByteArray(".\xE9")}) {
            const int file = ::open((folder + name).constData(), O_WRONLY | O_CREAT, 0600);
            QVERIFY(file >= 0);
            ::close(file);
        }
        FileListBox files;
        files.SetPath(dir.path());
        QCOMPARE(entries(files), QStringList({"b", "caf\uFFFD", "caf\uFFFD"}));
        QByteArrayList natives;
        for (int i = 0; i < files.ListCount(); ++i)
            natives << files.NativeName(i);
        QCOMPARE(natives, QByteArrayList({"b", "caf\xE9", "caf\xEF\xBF\xBD"}));
        QCOMPARE(files.NativeName(3), QByteArray());
    }

    // Several folders list as one, in one sorted order; a file of a later
    // folder takes the place of the earlier folder's file of the same name
    // (same bytes: a name differing in case is another file) unless the
    // caller turns it down, and each entry keeps the path of its own file.
    void aFileListOfSeveralFoldersKeepsTheLaterFileOfAName()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        for (const char* name : {"b", "C", "d"})
            touch(first.filePath(QString::fromLatin1(name)));
        for (const char* name : {"a", "c", "d"})
            touch(second.filePath(QString::fromLatin1(name)));

        FileListBox files;
        files.SetPaths({first.path(), QStringLiteral("/nonexistent"), second.path() + u'/'});
        QCOMPARE(files.Path(), first.path());
        QCOMPARE(entries(files), QStringList({"a", "b", "C", "c", "d"}));
        QStringList paths;
        for (int i = 0; i < files.ListCount(); ++i)
            paths << QFile::decodeName(files.NativePath(i));
        QCOMPARE(paths, QStringList({second.filePath("a"), first.filePath("b"), first.filePath("C"),
                                     second.filePath("c"), second.filePath("d")}));
        QCOMPARE(files.NativeName(4), QByteArray("d"));
        QCOMPARE(files.NativePath(5), QByteArray());

        // A later file the caller turns down leaves the earlier one listed;
        // it is asked only about files that would take another's place.
        QByteArrayList asked;
        files.SetPaths({first.path(), second.path()}, [&](const QByteArray& path) {
            asked << path;
            return !path.endsWith("/d");
        });
        QCOMPARE(asked, QByteArrayList({QFile::encodeName(second.filePath("d"))}));
        QCOMPARE(entries(files), QStringList({"a", "b", "C", "c", "d"}));
        QCOMPARE(QFile::decodeName(files.NativePath(4)), first.filePath("d"));
    }

    // A folder that is not there, or no folder at all, lists nothing.
    void aFileListOfAMissingFolderIsEmpty_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("missing") << QStringLiteral("/nonexistent/Categories");
        QTest::newRow("empty path") << QString();
    }
    void aFileListOfAMissingFolderIsEmpty()
    {
        QFETCH(QString, folder);
        FileListBox files;
        files.SetPath(folder);
        QCOMPARE(files.ListCount(), 0);
    }

    // Tabs count from 1; Click follows the selected tab, but building the
    // strip raises nothing.
    void aTabStripCountsFromOneAndRaisesClick()
    {
        TabStrip strip;
        QSignalSpy clicks(&strip, &TabStrip::Click);
        for (const char* caption : {"Time Check", "Sound", "Minimum Word Length"})
            strip.addTab(QString::fromLatin1(caption));
        strip.resize(strip.sizeHint());
        QCOMPARE(strip.TabCount(), 3);
        QCOMPARE(strip.SelectedIndex(), 1);
        QCOMPARE(clicks.count(), 0);

        strip.SetSelectedIndex(3);
        QCOMPARE(strip.currentIndex(), 2);
        QCOMPARE(clicks.count(), 1);
        QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.tabRect(1).center());
        QCOMPARE(strip.SelectedIndex(), 2);
        QCOMPARE(clicks.count(), 2);
    }

    // Option buttons, frames and sliders are plain Qt: buttons are exclusive
    // within their frame only, and a disabled frame disables the slider it
    // holds, which keeps its value.
    void plainQtControlsBehaveAsTheGameExpects()
    {
        QWidget page;
        auto* timeFrame = new QGroupBox(&page);
        auto* soundFrame = new QGroupBox(&page);
        auto* timeOn = new QRadioButton(timeFrame);
        auto* timeOff = new QRadioButton(timeFrame);
        auto* soundOn = new QRadioButton(soundFrame);
        auto* slider = new QSlider(timeFrame);
        slider->setRange(30, 120);
        slider->setValue(60);
        timeOn->setChecked(true);
        soundOn->setChecked(true);
        timeOff->setChecked(true);
        QVERIFY(!timeOn->isChecked());
        QVERIFY(soundOn->isChecked());

        timeFrame->setEnabled(false);
        QVERIFY(!slider->isEnabled());
        QCOMPARE(slider->value(), 60);
        timeFrame->setEnabled(true);
        QVERIFY(slider->isEnabled());
    }
};

WORDROP_TEST_MAIN(TestControls)
#include "test_controls.moc"
