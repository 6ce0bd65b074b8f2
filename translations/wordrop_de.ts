<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>LetterButton</name>
    <message>
        <source>Letter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>miss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Phrase</name>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Player 1 : %1</source>
        <extracomment>A score, or a chat line as the other player sees it; %1 is the number or the message</extracomment>
        <translation>Spieler 1 : %1</translation>
    </message>
    <message>
        <source>Player 2 : %1</source>
        <extracomment>A score, or a chat line as the other player sees it; %1 is the number or the message</extracomment>
        <translation>Spieler 2 : %1</translation>
    </message>
    <message>
        <source>%1 characters left</source>
        <translation>Noch %1 Buchstaben</translation>
    </message>
    <message>
        <source>%1 tries left</source>
        <translation>Noch %1 Versuche</translation>
    </message>
    <message>
        <source>%1 words attempted</source>
        <translation>%1 Wörter gespielt</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <translation>%1 richtig</translation>
    </message>
    <message>
        <source>%1% correct</source>
        <extracomment>%1 is a whole number of percent</extracomment>
        <translation>%1 % richtig</translation>
    </message>
    <message>
        <source>%1 seconds left</source>
        <translation>noch %1 Sekunden</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The clock when words have no time limit; keep it short</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Welcome to Wordrop 3.0</source>
        <translation>Willkommen bei Wordrop 3.0</translation>
    </message>
    <message>
        <source>Select New Game on menu to start a new game</source>
        <translation>Wähle im Menü Spiel › Neu, um ein Spiel zu beginnen</translation>
    </message>
    <message>
        <source>Use keyboard or mouse to guess letters</source>
        <translation>Rate die Buchstaben mit Tastatur oder Maus</translation>
    </message>
    <message>
        <source>Paused, click Resume to continue</source>
        <translation>Pause – klicke auf Fortsetzen, um weiterzuspielen</translation>
    </message>
    <message>
        <source>Congratulations, you guessed the word correctly. Click Next or press Enter to continue</source>
        <translation>Glückwunsch, du hast das Wort erraten! Klicke auf Weiter oder drücke Enter</translation>
    </message>
    <message>
        <source>Sorry, you lost this one. Click Next or press Enter to continue</source>
        <translation>Schade, dieses Wort ist verloren. Klicke auf Weiter oder drücke Enter</translation>
    </message>
    <message>
        <source>Waiting for Player 1 to start game ...</source>
        <translation>Warten, bis Spieler 1 das Spiel startet ...</translation>
    </message>
    <message>
        <source>You&apos;re Player 1</source>
        <translation>Du bist Spieler 1</translation>
    </message>
    <message>
        <source>You&apos;re Player 2</source>
        <translation>Du bist Spieler 2</translation>
    </message>
</context>
<context>
    <name>frmHangman</name>
    <message>
        <source>You are %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wait: it is %1&apos;s turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 solved the word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lost the word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry!<byte value="xd"/>
You have exhausted all the words in the play list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Multiplayer Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more connection errors since.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wordrop Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has ended; Player 1 may start a new one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Message to Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplayer Connection Closed, Please Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other player has not taken what was sent (over %1 bytes waiting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallows, empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallows, word lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallows, word won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallows after 1 wrong guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallows after %1 wrong guesses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to set time limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of unidentified characters left in current word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of tries left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total words attempted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total words guessed correctly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Multiplayer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send Message...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abort Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;eset Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stantard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wordrop on the &amp;Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wordrop &amp;Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Wordrop...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
