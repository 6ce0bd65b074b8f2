// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Run with Qt scaling everything twice as large (QT_SCALE_FACTOR=2), as on a
// screen of twice the density: each picture the started game shows is the
// copy drawn at twice the size, not the ordinary one blown up, and takes the
// place the ordinary one takes.

#include "game_folder.h"
#include "game/frm_about.h"
#include "game/frm_hangman.h"
#include "game/frm_splash.h"
#include "game/wordrop.h"
#include "tests/support/test_main.h"
#include "ui/controls.h"

#include <QPalette>
#include <QPixmap>

#include <memory>

class SharpPicturesTest : public QObject {
    Q_OBJECT
    GameFolder folder;
    std::unique_ptr<Wordrop> app;

private slots:
    // Started as a player starts it: the splash is up and has loaded the
    // other windows.
    void initTestCase()
    {
        folder.addFile(QStringLiteral("Pets.txt"), GameFolder::category("Pets", "2", {"cat", "Big dog"}));
        app = std::make_unique<Wordrop>(folder.path());
        app->Start();
        QVERIFY(app->splash().Visible());
        // Without the scaling there is nothing to prove.
        QCOMPARE(app->splash().Window()->devicePixelRatio(), 2.0);
    }

    void cleanupTestCase() { app.reset(); }

    void eachPictureIsTheOneDrawnAtTwiceTheSize_data()
    {
        QTest::addColumn<QPixmap>("shown");
        QTest::addColumn<QString>("picture");
        frmHangman& m = app->hangman();
        for (int stage = 0; stage < 8; ++stage)
            QTest::addRow("gallows stage %d", stage) << m.imgHang[stage]->pixmap() << QStringLiteral("hang%1").arg(stage);
        QTest::newRow("mute button") << m.imgSoundOff->pixmap() << "sound_on";
        QTest::newRow("sound button") << m.imgSoundOn->pixmap() << "sound_off";
        QTest::newRow("clock") << m.imgTimer->pixmap() << "timer";
        QTest::newRow("splash") << app->splash().imgSplash->pixmap() << "splash";
        QTest::newRow("about box") << app->about().Window()->palette().brush(QPalette::Window).texture() << "about";
    }

    void eachPictureIsTheOneDrawnAtTwiceTheSize()
    {
        QFETCH(QPixmap, shown);
        QFETCH(QString, picture);
        const QImage ordinary(QStringLiteral(":/pictures/") + picture + QStringLiteral(".png"));
        const QImage sharp(QStringLiteral(":/pictures/") + picture + QStringLiteral("@2x.png"));
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(ordinary.size()));
        QCOMPARE(shown.size(), ordinary.size() * 2);
        QVERIFY(shown.toImage().convertToFormat(QImage::Format_ARGB32) == sharp.convertToFormat(QImage::Format_ARGB32));
    }
};

WORDROP_TEST_MAIN(SharpPicturesTest)
#include "test_sharp_pictures.moc"
