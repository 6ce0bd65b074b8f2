// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "categories/frm_load.h"
#include "game_folder.h"
#include "game/wordrop.h"
#include "tests/support/test_main.h"
#include "ui/animation.h"
#include "ui/controls.h"
#include "ui/progress_bar.h"

#include <QDir>
#include <QFile>
#include <QTimer>

namespace {
// What the window showed at one pass of event processing.
struct Step {
    QString category;
    QString word;
    float categoryBar;
    float wordBar;
    bool animating;
};

// Notes the window at every pass of event processing: its event posts itself
// again each time it arrives, and a pass only delivers what was posted before it.
class PassRecorder : public QObject {
public:
    explicit PassRecorder(frmLoad& window) : window_(window) { post(); }
    QList<Step> steps;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        steps << Step{window_.labelCategory->text(), window_.labelWord->text(), window_.progbarCategory->Value(),
                      window_.progbarWord->Value(), window_.animationLoad->IsPlaying()};
        post();
        return true;
    }

private:
    void post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    frmLoad& window_;
};

QStringList numbered(int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << QStringLiteral("word%1").arg(i);
    return words;
}

// The named files of the program's own Categories folder, as chosen.
ChosenCategories shipped(const Wordrop& app, const QStringList& names)
{
    ChosenCategories chosen;
    for (const QString& name : names)
        chosen.append({name, QFile::encodeName(app.AppPath + QStringLiteral("/Categories/") + name)});
    return chosen;
}

// Loads the named categories through the shown window, noting every pass of
// event processing during the loading.
QList<Step> load(Wordrop& app, const QStringList& names)
{
    frmLoad& window = app.loading();
    window.Show();
    PassRecorder recorder(window);
    if (!window.LoadCategory(shipped(app, names)))
        qFatal("the loading window went away");
    return recorder.steps;
}

// The word bar after each word: every pass but the one before the first file.
QList<float> wordBar(const QList<Step>& steps)
{
    QList<float> values;
    for (const Step& step : steps.mid(1))
        values << step.wordBar;
    return values;
}

QList<float> range(int from, int to, int by)
{
    QList<float> values;
    for (int v = from; v <= to; v += by)
        values << float(v);
    return values;
}

QList<float> repeated(float value, int times)
{
    return QList<float>(times, value);
}
}

class TestLoading : public QObject {
    Q_OBJECT
private slots:
    // With three categories the category bar stands at 33.3, 66.7 and 100 and
    // the labels name each file in turn; events are processed once before the
    // first file and once per word; the animation plays throughout and stops
    // at the end.
    void eachCategoryMovesTheCategoryBarAndTheLabels()
    {
        GameFolder folder;
        for (const char* name : {"one", "two", "three"})
            folder.addFile(QString::fromLatin1(name), GameFolder::category(name, "1", {QString::fromLatin1(name)}));
        Wordrop app(folder.path());
        const QList<Step> steps = load(app, {"one", "two", "three"});

        QCOMPARE(steps.size(), 4);
        QCOMPARE(steps[0].category, QString());
        QCOMPARE(steps[0].categoryBar, 0.0f);
        QVERIFY(steps[0].animating);
        const float expected[] = {33.3333f, 66.6667f, 100.0f};
        const char* files[] = {"one", "two", "three"};
        for (int i = 0; i < 3; ++i) {
            const Step& step = steps[i + 1];
            QCOMPARE(step.category, QStringLiteral("Reading category %1 of 3").arg(i + 1));
            QCOMPARE(step.word, QStringLiteral("Reading category file ") + QLatin1String(files[i]));
            QVERIFY(qAbs(step.categoryBar - expected[i]) < 0.001f);
            QVERIFY(step.animating);
        }
        QVERIFY(!app.loading().animationLoad->IsPlaying());
        QCOMPARE(app.game.PlayList(), QStringLiteral("ONE\rTWO\rTHREE\r"));
    }

    // The word bar moves to k * 1000 / d, rounded down, after the k-th line of
    // a file declaring d words. More lines than declared, or a count of 0 or
    // less, hold it at its maximum instead of passing it.
    void theWordBarFollowsTheDeclaredCount_data()
    {
        QTest::addColumn<QString>("declared");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<float>>("values");
        QTest::newRow("250 of 250") << "250" << 250 << range(4, 1000, 4);
        QTest::newRow("1000 of 1000") << "1000" << 1000 << range(1, 1000, 1);
        QTest::newRow("3 of 3") << "3" << 3 << QList<float>({333, 666, 1000});
        QTest::newRow("17 of 17 ends full") << "17" << 17 << QList<float>({58, 117, 176, 235, 294, 352, 411, 470, 529, 588, 647, 705, 764, 823, 882, 941, 1000});
        QTest::newRow("12 lines, 10 declared") << "10" << 12 << range(100, 1000, 100) + repeated(1000, 2);
        QTest::newRow("declared 0.4, read as 0") << "0.4" << 5 << repeated(1000, 5);
        QTest::newRow("declared -5") << "-5" << 3 << repeated(1000, 3);
    }
    void theWordBarFollowsTheDeclaredCount()
    {
        QFETCH(QString, declared);
        QFETCH(int, lines);
        QFETCH(QList<float>, values);
        GameFolder folder;
        folder.addFile(QStringLiteral("words"), GameFolder::category("Words", declared, numbered(lines)));
        Wordrop app(folder.path());
        const QList<Step> steps = load(app, {"words"});
        QCOMPARE(wordBar(steps), values);
        QCOMPARE(app.loading().progbarWord->Value(), values.last());
        QCOMPARE(app.game.PlayList().count(u'\r'), lines);
    }

    // Lines the word engine drops still count and move the bar; a file
    // without word lines updates the labels and leaves the word bar where the
    // previous file left it.
    void droppedLinesCountAndAnEmptyFileLeavesTheWordBar()
    {
        GameFolder folder;
        folder.addFile(QStringLiteral("a"),
                       GameFolder::category("A", "4", {"", QString(128, u'x'), "kept", "  "}));
        folder.addFile(QStringLiteral("b"), GameFolder::category("B", "5", {}));
        Wordrop app(folder.path());
        frmLoad& window = app.loading();
        window.Show();
        QVERIFY(window.LoadCategory(shipped(app, {"a", "b"})));
        QCOMPARE(window.labelCategory->text(), QStringLiteral("Reading category 2 of 2"));
        QCOMPARE(window.labelWord->text(), QStringLiteral("Reading category file b"));
        QCOMPARE(window.progbarCategory->Value(), 100.0f);
        QCOMPARE(window.progbarWord->Value(), 1000.0f);
        QCOMPARE(app.game.PlayList(), QStringLiteral("KEPT\r"));
    }

    // A file that disappeared since the dialog listed it, or that cannot be
    // read, adds nothing; loading goes on with the next file.
    void aVanishedOrUnreadableFileIsSkipped()
    {
        GameFolder folder;
        // A folder where the file was: it cannot be read as a file, even by root.
        QDir(folder.categories()).mkdir(QStringLiteral("locked"));
        folder.addFile(QStringLiteral("ok"), GameFolder::category("Ok", "2", {"lion", "tiger"}));
        Wordrop app(folder.path());
        const QList<Step> steps = load(app, {"gone", "locked", "ok"});
        QCOMPARE(app.game.PlayList(), QStringLiteral("LION\rTIGER\r"));
        QCOMPARE(steps.last().category, QStringLiteral("Reading category 3 of 3"));
    }

    // The window cannot be closed while it loads: a close request from the
    // window system, or Escape, is refused and loading goes on to the end.
    void aCloseRequestDuringLoadingIsRefused_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close request") << false;
        QTest::newRow("Escape") << true;
    }
    void aCloseRequestDuringLoadingIsRefused()
    {
        QFETCH(bool, escape);
        GameFolder folder;
        folder.addFile(QStringLiteral("a"), GameFolder::category("A", "3", {"one", "two", "three"}));
        Wordrop app(folder.path());
        frmLoad& window = app.loading();
        window.Show();
        bool closed = false;
        bool stillUp = false;
        QTimer::singleShot(0, [&] {
            if (escape)
                QTest::keyClick(window.Window(), Qt::Key_Escape);
            else
                closed = window.Window()->close();
            stillUp = window.IsLoaded() && window.Visible();
        });
        QVERIFY(window.LoadCategory(shipped(app, {"a"})));
        QVERIFY(!closed);
        QVERIFY(stillUp);
        QVERIFY(window.IsLoaded());
        QVERIFY(window.Visible());
        QCOMPARE(app.game.PlayList(), QStringLiteral("ONE\rTWO\rTHREE\r"));
    }

    // The clip spells its word in the language the game speaks: the window
    // shows the first frame of the clip WORDROP_TEST_CLIP names (English
    // unless a run sets LANGUAGE and names another).
    void theClipIsInThePlayersLanguage()
    {
        GameFolder folder;
        Wordrop app(folder.path());
        frmLoad& window = app.loading();
        window.Show();
        const QString clip = qEnvironmentVariable("WORDROP_TEST_CLIP", QStringLiteral("load.avi"));
        const QImage expected = AviClip::fromFile(folder.path() + QStringLiteral("/Media/") + clip).frame(0);
        const QImage shown = window.animationLoad->grab().toImage().copy(QRect(QPoint(), expected.size()));
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    }

    // Loading always starts from an empty play list.
    void loadingStartsFromAnEmptyPlayList()
    {
        GameFolder folder;
        folder.addFile(QStringLiteral("a"), GameFolder::category("A", "1", {"new"}));
        Wordrop app(folder.path());
        app.game.AddWord(u"old");
        load(app, {"a"});
        QCOMPARE(app.game.PlayList(), QStringLiteral("NEW\r"));
    }
};

WORDROP_TEST_MAIN(TestLoading)
#include "test_loading.moc"
