<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Application</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>%1 is the failure&apos;s number, %2 what it was.</extracomment>
        <translation>Laufzeitfehler „%1“:

%2</translation>
    </message>
    <message>
        <source>Run-time error:

%1</source>
        <extracomment>%1 is the system&apos;s description of the failure.</extracomment>
        <translation>Laufzeitfehler:

%1</translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation>Laufzeitfehler</translation>
    </message>
</context>
<context>
    <name>CategoryCheck</name>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>cannot be opened for reading</source>
        <translation>lässt sich nicht zum Lesen öffnen</translation>
    </message>
    <message>
        <source>the file is empty; a category file starts with ten header lines</source>
        <translation>die Datei ist leer; eine Kategoriedatei beginnt mit zehn Kopfzeilen</translation>
    </message>
    <message>
        <source>the file ends after line %1; a category file starts with ten header lines</source>
        <extracomment>%1 is the number of the file&apos;s last line.</extracomment>
        <translation>die Datei endet nach Zeile %1; eine Kategoriedatei beginnt mit zehn Kopfzeilen</translation>
    </message>
    <message>
        <source>line %1: longer than %2 bytes, the most a header line may hold</source>
        <extracomment>%1 is a line number, %2 a number of bytes.</extracomment>
        <translation>Zeile %1: länger als %2 Bytes, die Höchstlänge einer Kopfzeile</translation>
    </message>
    <message>
        <source>line %1: starts with the byte order mark of UTF-8 text; save the file as Windows-1252 text</source>
        <translation>Zeile %1: beginnt mit der Byte-Order-Mark von UTF-8-Text; speichere die Datei als Windows-1252-Text</translation>
    </message>
    <message>
        <source>line %1: expected the signature WORDROP, in capitals and alone on the line; found %2</source>
        <extracomment>WORDROP is what the file must hold and stays as it is. %2 is the line found, in quotes.</extracomment>
        <translation>Zeile %1: sollte die Kennung WORDROP enthalten, in Großbuchstaben und allein in der Zeile; enthält aber %2</translation>
    </message>
    <message>
        <source>line %1: expected the number of words, a number other than 0 at the start of the line; found %2</source>
        <extracomment>%2 is the line found, in quotes.</extracomment>
        <translation>Zeile %1: sollte die Anzahl der Wörter enthalten, eine Zahl ungleich 0 am Anfang der Zeile; enthält aber %2</translation>
    </message>
    <message>
        <source>ok: %1 word (declared %2)</source>
        <extracomment>The file holds a single word; %2 is the number its header declares.</extracomment>
        <translation>ok: %1 Wort (angegeben: %2)</translation>
    </message>
    <message>
        <source>ok: %1 words (declared %2)</source>
        <extracomment>%1 is the number of words found, %2 the number the file&apos;s header declares.</extracomment>
        <translation>ok: %1 Wörter (angegeben: %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>The line found, in this language&apos;s quotation marks</extracomment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>No program could be started to open this file:
%1</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>Es konnte kein Programm gestartet werden, um diese Datei zu öffnen:
%1</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Connection Error</source>
        <extracomment>Where a failure came from, shown before it in the error box.</extracomment>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Wordrop Error</source>
        <translation>Wordrop-Fehler</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>%1 says where the failure came from (as &quot;Connection Error&quot;), %2 what it was.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Error Number : %1</source>
        <extracomment>%1 is the failure&apos;s number, perhaps followed by what it means in brackets.</extracomment>
        <translation>Fehlernummer: %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
</context>
<context>
    <name>HostAddresses</name>
    <message>
        <source>This computer has no network address but loopback, so the other player cannot reach it. Connect it to a network, then try again.</source>
        <translation>Dieser Computer hat außer Loopback keine Netzwerkadresse, daher kann der andere Spieler ihn nicht erreichen. Verbinde ihn mit einem Netzwerk und versuche es dann noch einmal.</translation>
    </message>
    <message>
        <source>The other player can join at one of these addresses (TCP port %1):</source>
        <extracomment>Above a list of this computer&apos;s network addresses; %1 is the port.</extracomment>
        <translation>Der andere Spieler kann unter einer dieser Adressen beitreten (TCP-Port %1):</translation>
    </message>
</context>
<context>
    <name>LetterButton</name>
    <message>
        <source>Letter %1</source>
        <translation>Buchstabe %1</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>falsch</translation>
    </message>
</context>
<context>
    <name>MessageLog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RoundTexts</name>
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
        <translation>Spieler 1: %1</translation>
    </message>
    <message>
        <source>Player 2 : %1</source>
        <translation>Spieler 2: %1</translation>
    </message>
    <message>
        <source>%1% correct</source>
        <extracomment>%1 is the percentage, written with two decimals</extracomment>
        <translation>%1&#xa0;% richtig</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The clock when words have no time limit; keep it short</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Select New Game on menu to start a new game</source>
        <translation>Wähle Spiel › Neues Spiel, um ein Spiel zu beginnen</translation>
    </message>
    <message>
        <source>Use keyboard or mouse to guess letters</source>
        <translation>Rate die Buchstaben mit Tastatur oder Maus</translation>
    </message>
    <message>
        <source>Paused, click Resume to continue</source>
        <translation>Pause – klicke auf Fortsetzen</translation>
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
        <translation>Warten, bis Spieler 1 das Spiel startet...</translation>
    </message>
    <message>
        <source>You&apos;re Player 1</source>
        <translation>Du bist Spieler 1</translation>
    </message>
    <message>
        <source>You&apos;re Player 2</source>
        <translation>Du bist Spieler 2</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left</source>
        <comment>In the status line, before the tries left</comment>
        <translation>
            <numerusform>%n Buchstabe</numerusform>
            <numerusform>%n Buchstaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left</source>
        <comment>In the status line, after the characters left</comment>
        <translation>
            <numerusform>%n Versuch</numerusform>
            <numerusform>%n Versuche</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>Characters and tries left</comment>
        <extracomment>The status line: %1 is the characters left, %2 the tries left</extracomment>
        <translation>Noch %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <comment>In the status line, after the tries left</comment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>Characters, tries and seconds left</comment>
        <extracomment>The status line: %1 is the characters left, %2 the tries left, %3 the seconds left</extracomment>
        <translation>Noch %1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left</source>
        <translation>
            <numerusform>Noch %n Buchstabe</numerusform>
            <numerusform>Noch %n Buchstaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left</source>
        <translation>
            <numerusform>Noch %n Versuch</numerusform>
            <numerusform>Noch %n Versuche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words attempted</source>
        <translation>
            <numerusform>%n Wort gespielt</numerusform>
            <numerusform>%n Wörter gespielt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <translation>
            <numerusform>%n erraten</numerusform>
            <numerusform>%n erraten</numerusform>
        </translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this catalogue&apos;s language: its numbers are written as that language writes them</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <extracomment>%1 is the game&apos;s name and version</extracomment>
        <translation>Willkommen bei %1</translation>
    </message>
</context>
<context>
    <name>TcpConnect</name>
    <message>
        <source>Socket is already in use</source>
        <translation>Socket wird schon verwendet</translation>
    </message>
    <message>
        <source>Socket is not connected</source>
        <translation>Socket ist nicht verbunden</translation>
    </message>
    <message>
        <source>No such connection request</source>
        <translation>Verbindungsanfrage nicht vorhanden</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Word Finders</source>
        <extracomment>The groups the About box thanks, one at a time.</extracomment>
        <translation>Wortsucher</translation>
    </message>
    <message>
        <source>Sound Studio</source>
        <translation>Tonstudio</translation>
    </message>
    <message>
        <source>Picture Makers</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Category Crew</source>
        <translation>Kategorienteam</translation>
    </message>
    <message>
        <source>Play Testers</source>
        <translation>Testspieler</translation>
    </message>
    <message>
        <source>Network Desk</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Manual Writers</source>
        <translation>Anleitungsteam</translation>
    </message>
    <message>
        <source>About Wordrop</source>
        <translation>Über Wordrop</translation>
    </message>
    <message>
        <source>a game by</source>
        <translation>ein Spiel vom</translation>
    </message>
    <message>
        <source>Wordrop Team</source>
        <translation>Wordrop-Team</translation>
    </message>
    <message>
        <source>special thanks to</source>
        <translation>besonderer Dank an</translation>
    </message>
</context>
<context>
    <name>frmHangman</name>
    <message>
        <source>Sorry!<byte value="xd"/>
You have exhausted all the words in the play list.</source>
        <translation>Schade!<byte value="xd"/>
Alle Wörter dieses Spiels sind gespielt.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Geschafft</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>%1 - Paused</source>
        <translation>%1 – Pause</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>%1 - Playing</source>
        <translation>%1 – Spiel läuft</translation>
    </message>
    <message>
        <source>%1 - Multiplayer Mode</source>
        <translation>%1 – Zwei-Spieler-Modus</translation>
    </message>
    <message>
        <source>Message longer than %1 characters</source>
        <translation>Nachricht länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>%1 more connection errors since.</source>
        <translation>Seitdem %1 weitere Verbindungsfehler.</translation>
    </message>
    <message>
        <source>Incoming Message</source>
        <translation>Eingehende Nachricht</translation>
    </message>
    <message>
        <source>Game over; Player 1 may start a new one</source>
        <translation>Spiel aus; Spieler 1 kann ein neues beginnen</translation>
    </message>
    <message>
        <source>Enter Message to Send</source>
        <translation>Gib deine Nachricht ein</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <source>Multiplayer Connection Closed, Please Restart</source>
        <translation>Verbindung zum anderen Spieler geschlossen, bitte neu starten</translation>
    </message>
    <message>
        <source>Connection Closed</source>
        <translation>Verbindung geschlossen</translation>
    </message>
    <message>
        <source>The other player has not taken what was sent (over %1 bytes waiting)</source>
        <translation>Der andere Spieler hat das Gesendete nicht abgeholt (über %1 Bytes ausstehend)</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <translation>Wort: %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Gallows, empty</source>
        <translation>Galgen, leer</translation>
    </message>
    <message>
        <source>Gallows, word lost</source>
        <translation>Galgen, Wort verloren</translation>
    </message>
    <message>
        <source>Gallows, word won</source>
        <translation>Galgen, Wort gewonnen</translation>
    </message>
    <message>
        <source>Gallows after 1 wrong guess</source>
        <translation>Galgen nach 1 falschen Versuch</translation>
    </message>
    <message>
        <source>Gallows after %1 wrong guesses</source>
        <translation>Galgen nach %1 falschen Versuchen</translation>
    </message>
    <message>
        <source>Mute Sound</source>
        <translation>Ton ausschalten</translation>
    </message>
    <message>
        <source>Turn on sound</source>
        <translation>Ton einschalten</translation>
    </message>
    <message>
        <source>Click here to set time limit</source>
        <translation>Klicke hier, um das Zeitlimit einzustellen</translation>
    </message>
    <message>
        <source>Number of unidentified characters left in current word</source>
        <translation>Anzahl der noch nicht gefundenen Buchstaben in diesem Wort</translation>
    </message>
    <message>
        <source>Number of tries left</source>
        <translation>Anzahl der verbleibenden Versuche</translation>
    </message>
    <message>
        <source>Total words attempted</source>
        <translation>Gespielte Wörter insgesamt</translation>
    </message>
    <message>
        <source>Total words guessed correctly</source>
        <translation>Richtig geratene Wörter insgesamt</translation>
    </message>
    <message>
        <source>Percentage correct</source>
        <translation>Anteil richtiger Wörter in Prozent</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neues Spiel...</translation>
    </message>
    <message>
        <source>&amp;Multiplayer...</source>
        <translation>&amp;Zwei Spieler...</translation>
    </message>
    <message>
        <source>&amp;Send Message...</source>
        <translation>Nachricht &amp;senden...</translation>
    </message>
    <message>
        <source>&amp;Abort Word</source>
        <translation>Wort &amp;aufgeben</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>R&amp;eset Stats</source>
        <translation>Statistik zu&amp;rücksetzen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Stantard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Compact</source>
        <translation>&amp;Kompakt</translation>
    </message>
    <message>
        <source>&amp;Minimal</source>
        <translation>&amp;Minimal</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Wordrop on the &amp;Web</source>
        <translation>Wordrop im &amp;Web</translation>
    </message>
    <message>
        <source>Wordrop &amp;Home Page</source>
        <translation>Wordrop-&amp;Homepage</translation>
    </message>
    <message>
        <source>&amp;About Wordrop...</source>
        <translation>Ü&amp;ber Wordrop...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so the game cannot keep its settings there. It starts with the default settings and will not save any changes.</source>
        <extracomment>%1 is the path of the settings file.</extracomment>
        <translation>%1 ist keine normale Datei, deshalb kann das Spiel dort seine Einstellungen nicht speichern. Es startet mit den Standardeinstellungen und speichert keine Änderungen.</translation>
    </message>
    <message>
        <source>Choose Game › New to start</source>
        <extracomment>The host&apos;s, after connecting. Game and New are the menu&apos;s names.</extracomment>
        <translation>Starte mit Spiel › Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A zoom step, %1 is the percentage.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Player 1 starts the game</source>
        <translation>Spieler 1 beginnt das Spiel</translation>
    </message>
    <message>
        <source>wait: it is Player 1&apos;s turn</source>
        <translation>warte: Spieler 1 ist dran</translation>
    </message>
    <message>
        <source>wait: it is Player 2&apos;s turn</source>
        <translation>warte: Spieler 2 ist dran</translation>
    </message>
    <message>
        <source>Player 1 solved the word</source>
        <translation>Spieler 1: Wort gelöst</translation>
    </message>
    <message>
        <source>Player 2 solved the word</source>
        <translation>Spieler 2: Wort gelöst</translation>
    </message>
    <message>
        <source>Player 1 lost the word</source>
        <translation>Spieler 1: Wort verloren</translation>
    </message>
    <message>
        <source>Player 2 lost the word</source>
        <translation>Spieler 2: Wort verloren</translation>
    </message>
    <message>
        <source>Player 1 ran out of time</source>
        <translation>Spieler 1: Zeit abgelaufen</translation>
    </message>
    <message>
        <source>Player 2 ran out of time</source>
        <translation>Spieler 2: Zeit abgelaufen</translation>
    </message>
    <message>
        <source>You are Player 1</source>
        <translation>Du bist Spieler 1</translation>
    </message>
    <message>
        <source>You are Player 2</source>
        <translation>Du bist Spieler 2</translation>
    </message>
</context>
<context>
    <name>frmLoad</name>
    <message>
        <source>Loading Categories</source>
        <translation>Kategorien werden geladen</translation>
    </message>
    <message>
        <source>Reading category %1 of %2</source>
        <extracomment>%1 counts the categories being read, %2 is how many there are.</extracomment>
        <translation>Kategorie %1 von %2 wird gelesen</translation>
    </message>
    <message>
        <source>Reading category file %1</source>
        <extracomment>%1 is the category&apos;s name as the New Game list shows it.</extracomment>
        <translation>Kategoriedatei %1 wird gelesen</translation>
    </message>
</context>
<context>
    <name>frmMulti</name>
    <message>
        <source>Could not reach &quot;%1&quot; on TCP port %2.</source>
        <extracomment>%1 is the host typed, %2 the port.</extracomment>
        <translation>„%1“ ist auf TCP-Port %2 nicht erreichbar.</translation>
    </message>
    <message>
        <source>Check the address, and ask the other player to press &quot;Wait&quot; first and to allow TCP port %1 through their firewall.</source>
        <extracomment>%1 is the port. &quot;Wait&quot; is the host&apos;s button, as this dialog names it.</extracomment>
        <translation>Prüfe die Adresse und bitte den anderen Spieler, zuerst „Warten“ zu drücken und TCP-Port %1 durch seine Firewall zu lassen.</translation>
    </message>
    <message>
        <source>Start Multiplayer Game</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>Host Game</source>
        <translation>Eröffnen</translation>
    </message>
    <message>
        <source>Join Game</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Enter IP address or Host name</source>
        <translation>IP-Adresse oder Computername eingeben</translation>
    </message>
    <message>
        <source>Addresses of this computer</source>
        <translation>Adressen dieses Computers</translation>
    </message>
    <message>
        <source>Wait</source>
        <extracomment>The host&apos;s button: wait for the other player to join.</extracomment>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Waiting for Other Player ...</source>
        <translation>Warten auf Mitspieler...</translation>
    </message>
    <message>
        <source>Connecting to remote host ...</source>
        <translation>Verbindung wird aufgebaut...</translation>
    </message>
</context>
<context>
    <name>frmNew</name>
    <message>
        <source>Select the categories with which you want to play</source>
        <translation>Wähle die Kategorien, mit denen du spielen willst</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Select Categories</source>
        <translation>Kategorien wählen</translation>
    </message>
    <message>
        <source>Category Info</source>
        <translation>Kategorie-Info</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Version number</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Date of creation</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Sample word</source>
        <translation>Beispielwort</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Number of Words in Category</source>
        <translation>Anzahl der Wörter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 is not a category file, so the game&apos;s own file of that name is listed instead.
%2</source>
        <extracomment>%1 is the path of the player&apos;s file, %2 the reason it was passed over.</extracomment>
        <translation>%1 ist keine Kategoriedatei, deshalb wird stattdessen die gleichnamige Datei des Spiels aufgeführt.
%2</translation>
    </message>
    <message>
        <source>No category files available, exiting</source>
        <translation>Keine Kategoriedateien vorhanden, das Spiel wird beendet</translation>
    </message>
    <message>
        <source>Hangman Error</source>
        <translation>Wordrop-Fehler</translation>
    </message>
    <message numerus="yes">
        <source>%n Categories selected, %1 words</source>
        <extracomment>%n is the number of categories checked, %1 the words they declare in all.</extracomment>
        <translation>
            <numerusform>%n Kategorie gewählt, %1 Wörter</numerusform>
            <numerusform>%n Kategorien gewählt, %1 Wörter</numerusform>
        </translation>
    </message>
    <message>
        <source>Select at least one category!</source>
        <translation>Wähle mindestens eine Kategorie!</translation>
    </message>
    <message>
        <source>Select Category</source>
        <translation>Kategorie wählen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A list not in the player&apos;s language: %1 is its file name, %2 its language&apos;s code, as &quot;de&quot; or &quot;en&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Game Options</source>
        <translation>Spieloptionen</translation>
    </message>
    <message>
        <source>Time Check</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Minimum Word Length</source>
        <translation>Mindestwortlänge</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>On and Off choose whether the tab&apos;s option is used, on each of the three tabs.</extracomment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Set Time Limit (seconds)</source>
        <translation>Zeitlimit einstellen (Sekunden)</translation>
    </message>
    <message>
        <source>Set Minimum Word Length</source>
        <translation>Mindestwortlänge einstellen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Guess the word, letter by letter</source>
        <extracomment>The splash picture&apos;s tagline, under the game&apos;s name.</extracomment>
        <translation>Errate das Wort, Buchstabe für Buchstabe</translation>
    </message>
</context>
</TS>
