// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/test_main.h"
#include "ui/message_log.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace {
// The lines the window shows, one a block.
QStringList shownLines(const MessageLog& log)
{
    QStringList lines;
    const QTextDocument* document = log.findChild<QPlainTextEdit*>()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

// What a window has on show once the event loop has passed.
QStringList settled(const MessageLog& log)
{
    QCoreApplication::processEvents();
    return shownLines(log);
}
}

// The window of unasked messages, as the other player's chat fills it.
class TestMessageLog : public QObject {
    Q_OBJECT
private slots:
    // Each message is one line of the window: control characters (line
    // feeds, tabs, escapes, C1 codes) show as spaces, and a message longer
    // than the window has room for is cut, marked by an ellipsis.
    void aMessageShowsAsOneLineOfLimitedLength_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Player 2 : hi" << "Player 2 : hi";
        QTest::newRow("line feeds") << "a\nb\n\nc" << "a b  c";
        QTest::newRow("tab, escape, bell, delete, C1") << QStringLiteral("a\tb\x1b[2Jc\ad\x7f" "e\u0085f")
                                                     << "a b [2Jc d e f";
        QTest::newRow("accents and symbols stay") << QStringLiteral("Ça va ? ¡Sí! €") << QStringLiteral("Ça va ? ¡Sí! €");
        const QString full(MessageLog::MaxShown, u'x');
        QTest::newRow("as long as allowed") << full << full;
        QTest::newRow("longer") << full + u'y' << QString(MessageLog::MaxShown - 1, u'x') + u'\u2026';
        QTest::newRow("65,000 line feeds") << QString(65000, u'\n')
                                           << QString(MessageLog::MaxShown - 1, u' ') + u'\u2026';
    }
    void aMessageShowsAsOneLineOfLimitedLength()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QWidget owner;
        MessageLog log(QStringLiteral("Incoming Message"), &owner);
        log.add(QStringLiteral("before"));
        log.add(message);
        QCOMPARE(log.lines(), (QStringList{QStringLiteral("before"), shown}));
        QCOMPARE(settled(log), log.lines());
    }

    // The window keeps the newest MaxLines messages, oldest first, however
    // many arrive at once or one by one.
    void theNewestMessagesAreKept()
    {
        QWidget owner;
        MessageLog log(QStringLiteral("Incoming Message"), &owner);
        QStringList expected;
        for (int i = 0; i < MessageLog::MaxLines + 50; ++i) {
            log.add(QStringLiteral("line %1\n\n").arg(i));
            expected << QStringLiteral("line %1  ").arg(i);
            if (i % 100 == 0)
                QCOMPARE(settled(log), expected.mid(expected.size() - log.lines().size()));
        }
        expected = expected.mid(expected.size() - MessageLog::MaxLines);
        QCOMPARE(log.lines(), expected);
        QCOMPARE(settled(log), expected);
    }

    // A new message is added below the others, not laid out with them
    // anew: text the player selected to copy stays selected.
    void aNewMessageLeavesTheSelectionAlone()
    {
        QWidget owner;
        MessageLog log(QStringLiteral("Incoming Message"), &owner);
        log.add(QStringLiteral("first"));
        log.add(QStringLiteral("the address is 192.0.2.7"));
        log.add(QStringLiteral("third"));
        QCOMPARE(settled(log).size(), 3);
        auto* text = log.findChild<QPlainTextEdit*>();
        QTextCursor cursor(text->document()->findBlockByNumber(1));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
        log.add(QStringLiteral("fourth"));
        QCOMPARE(settled(log).size(), 4);
        QCOMPARE(text->textCursor().selectedText(), QStringLiteral("the address is 192.0.2.7"));
    }

    // Closed, it opens empty with the next message.
    void closingEmptiesTheWindow()
    {
        QWidget owner;
        MessageLog log(QStringLiteral("Incoming Message"), &owner);
        log.add(QStringLiteral("old"));
        log.accept();
        log.add(QStringLiteral("new"));
        QCOMPARE(log.lines(), QStringList{QStringLiteral("new")});
        QCOMPARE(settled(log), QStringList{QStringLiteral("new")});
    }
};

WORDROP_TEST_MAIN(TestMessageLog)
#include "test_message_log.moc"
