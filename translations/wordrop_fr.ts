<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Application</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>%1 is the failure&apos;s number, %2 what it was.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run-time error:

%1</source>
        <extracomment>%1 is the system&apos;s description of the failure.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryCheck</name>
    <message>
        <source>no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be opened for reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty; a category file starts with ten header lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends after line %1; a category file starts with ten header lines</source>
        <extracomment>%1 is the number of the file&apos;s last line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: longer than %2 bytes, the most a header line may hold</source>
        <extracomment>%1 is a line number, %2 a number of bytes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: ends with a line feed alone; a line must end with CR LF (or CR)</source>
        <extracomment>CR is a carriage return, LF a line feed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: starts with the byte order mark of UTF-8 text; save the file as Windows-1252 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: expected the signature WORDROP, in capitals and alone on the line; found %2</source>
        <extracomment>WORDROP is what the file must hold and stays as it is. %2 is the line found, in quotes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: expected the number of words, a number other than 0 at the start of the line; found %2</source>
        <extracomment>%2 is the line found, in quotes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: the file mixes line ends; a line feed alone runs the lines from here on into one word: end every line with CR LF (or CR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ok: %1 word (declared %2)</source>
        <extracomment>The file holds a single word; %2 is the number its header declares.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ok: %1 words (declared %2)</source>
        <extracomment>%1 is the number of words found, %2 the number the file&apos;s header declares.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Connection Error</source>
        <extracomment>Where a failure came from, shown before it in the error box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wordrop Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>%1 says where the failure came from (as &quot;Connection Error&quot;), %2 what it was.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Number : %1</source>
        <extracomment>%1 is the failure&apos;s number, perhaps with its name in brackets.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HostAddresses</name>
    <message>
        <source>This computer has no network address but loopback, so the other player cannot reach it. Connect it to a network, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other player can join at one of these addresses (TCP port %1):</source>
        <extracomment>Above a list of this computer&apos;s network addresses; %1 is the port.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>MessageLog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Phrase</name>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Player 1 : %1</source>
        <extracomment>A score, or a chat line as the other player sees it; %1 is the number or the message</extracomment>
        <translation>Joueur 1 : %1</translation>
    </message>
    <message>
        <source>Player 2 : %1</source>
        <extracomment>A score, or a chat line as the other player sees it; %1 is the number or the message</extracomment>
        <translation>Joueur 2 : %1</translation>
    </message>
    <message>
        <source>%1 characters left</source>
        <translation>%1 lettres à trouver</translation>
    </message>
    <message>
        <source>%1 tries left</source>
        <translation>%1 essais restants</translation>
    </message>
    <message>
        <source>%1 words attempted</source>
        <translation>%1 mots joués</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <translation>%1 trouvés</translation>
    </message>
    <message>
        <source>%1% correct</source>
        <extracomment>%1 is a whole number of percent</extracomment>
        <translation>%1 % trouvés</translation>
    </message>
    <message>
        <source>%1 seconds left</source>
        <translation>%1 secondes restantes</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The clock when words have no time limit; keep it short</extracomment>
        <translation>Sans</translation>
    </message>
    <message>
        <source>Welcome to Wordrop 3.0</source>
        <translation>Bienvenue dans Wordrop 3.0</translation>
    </message>
    <message>
        <source>Select New Game on menu to start a new game</source>
        <translation>Choisissez Partie › Nouvelle partie pour commencer</translation>
    </message>
    <message>
        <source>Use keyboard or mouse to guess letters</source>
        <translation>Devinez les lettres au clavier ou à la souris</translation>
    </message>
    <message>
        <source>Paused, click Resume to continue</source>
        <translation>Pause, cliquez sur Reprendre pour continuer</translation>
    </message>
    <message>
        <source>Congratulations, you guessed the word correctly. Click Next or press Enter to continue</source>
        <translation>Bravo, vous avez trouvé le mot ! Cliquez sur Suivant ou appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Sorry, you lost this one. Click Next or press Enter to continue</source>
        <translation>Dommage, ce mot est perdu. Cliquez sur Suivant ou appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Waiting for Player 1 to start game ...</source>
        <translation>En attente du joueur 1 pour commencer ...</translation>
    </message>
    <message>
        <source>You&apos;re Player 1</source>
        <translation>Vous êtes le joueur 1</translation>
    </message>
    <message>
        <source>You&apos;re Player 2</source>
        <translation>Vous êtes le joueur 2</translation>
    </message>
</context>
<context>
    <name>TcpConnect</name>
    <message>
        <source>Socket is already in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket is not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such connection request</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Word Finders</source>
        <extracomment>The groups the About box thanks, one at a time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Makers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category Crew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Testers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Writers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Wordrop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a game by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wordrop Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>special thanks to</source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLoad</name>
    <message>
        <source>Loading Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading category %1 of %2</source>
        <extracomment>%1 counts the categories being read, %2 is how many there are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading category file %1</source>
        <extracomment>%1 is the category&apos;s name as the New Game list shows it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMulti</name>
    <message>
        <source>Could not reach &quot;%1&quot; on TCP port %2.</source>
        <extracomment>%1 is the host typed, %2 the port.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the address, and ask the other player to press &quot;Wait&quot; first and to allow TCP port %1 through their firewall.</source>
        <extracomment>%1 is the port. &quot;Wait&quot; is the host&apos;s button, as this dialog names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Multiplayer Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter IP address or Host name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addresses of this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait</source>
        <extracomment>The host&apos;s button: wait for the other player to join.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for Other Player ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to remote host ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmNew</name>
    <message>
        <source>Select the categories with which you want to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Words in Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a category file, so the game&apos;s own file of that name is listed instead.
%2</source>
        <extracomment>%1 is the path of the player&apos;s file, %2 the reason it was passed over.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No category files available, exiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hangman Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Categories selected, %1 words</source>
        <extracomment>%n is the number of categories checked, %1 the words they declare in all.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Select at least one category!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Game Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Word Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>On and Off choose whether the tab&apos;s option is used, on each of the three tabs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished">Sans</translation>
    </message>
    <message>
        <source>Set Time Limit (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Minimum Word Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
