<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Application</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>%1 is the failure&apos;s number, %2 what it was.</extracomment>
        <translation>Erreur d&apos;exécution «&#xa0;%1&#xa0;»&#xa0;:

%2</translation>
    </message>
    <message>
        <source>Run-time error:

%1</source>
        <extracomment>%1 is the system&apos;s description of the failure.</extracomment>
        <translation>Erreur d&apos;exécution&#xa0;:

%1</translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation>Erreur d&apos;exécution</translation>
    </message>
</context>
<context>
    <name>CategoryCheck</name>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot be opened for reading</source>
        <translation>impossible à ouvrir en lecture</translation>
    </message>
    <message>
        <source>the file is empty; a category file starts with ten header lines</source>
        <translation>le fichier est vide&#xa0;; un fichier de catégorie commence par dix lignes d&apos;en-tête</translation>
    </message>
    <message>
        <source>the file ends after line %1; a category file starts with ten header lines</source>
        <extracomment>%1 is the number of the file&apos;s last line.</extracomment>
        <translation>le fichier s&apos;arrête après la ligne %1&#xa0;; un fichier de catégorie commence par dix lignes d&apos;en-tête</translation>
    </message>
    <message>
        <source>line %1: longer than %2 bytes, the most a header line may hold</source>
        <extracomment>%1 is a line number, %2 a number of bytes.</extracomment>
        <translation>ligne %1&#xa0;: plus de %2 octets, le maximum pour une ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source>line %1: starts with the byte order mark of UTF-8 text; save the file as Windows-1252 text</source>
        <translation>ligne %1&#xa0;: commence par l&apos;indicateur d&apos;ordre des octets d&apos;un texte UTF-8&#xa0;; enregistrez le fichier en texte Windows-1252</translation>
    </message>
    <message>
        <source>line %1: expected the signature WORDROP, in capitals and alone on the line; found %2</source>
        <extracomment>WORDROP is what the file must hold and stays as it is. %2 is the line found, in quotes.</extracomment>
        <translation>ligne %1&#xa0;: signature WORDROP attendue, en majuscules et seule sur la ligne&#xa0;; trouvé %2</translation>
    </message>
    <message>
        <source>line %1: expected the number of words, a number other than 0 at the start of the line; found %2</source>
        <extracomment>%2 is the line found, in quotes.</extracomment>
        <translation>ligne %1&#xa0;: nombre de mots attendu, un nombre autre que 0 en début de ligne&#xa0;; trouvé %2</translation>
    </message>
    <message>
        <source>ok: %1 word (declared %2)</source>
        <extracomment>The file holds a single word; %2 is the number its header declares.</extracomment>
        <translation>ok&#xa0;: %1 mot (nombre annoncé&#xa0;: %2)</translation>
    </message>
    <message>
        <source>ok: %1 words (declared %2)</source>
        <extracomment>%1 is the number of words found, %2 the number the file&apos;s header declares.</extracomment>
        <translation>ok&#xa0;: %1 mots (nombre annoncé&#xa0;: %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>The line found, in this language&apos;s quotation marks</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>No program could be started to open this file:
%1</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>Aucun programme n&apos;a pu être lancé pour ouvrir ce fichier&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Connection Error</source>
        <extracomment>Where a failure came from, shown before it in the error box.</extracomment>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Wordrop Error</source>
        <translation>Erreur de Wordrop</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>%1 says where the failure came from (as &quot;Connection Error&quot;), %2 what it was.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Error Number : %1</source>
        <extracomment>%1 is the failure&apos;s number, perhaps followed by what it means in brackets.</extracomment>
        <translation>Numéro d&apos;erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument non valide</translation>
    </message>
</context>
<context>
    <name>HostAddresses</name>
    <message>
        <source>This computer has no network address but loopback, so the other player cannot reach it. Connect it to a network, then try again.</source>
        <translation>Cet ordinateur n&apos;a pas d&apos;autre adresse réseau que l&apos;adresse de bouclage (loopback)&#xa0;: l&apos;autre joueur ne peut pas l&apos;atteindre. Connectez-le à un réseau, puis réessayez.</translation>
    </message>
    <message>
        <source>The other player can join at one of these addresses (TCP port %1):</source>
        <extracomment>Above a list of this computer&apos;s network addresses; %1 is the port.</extracomment>
        <translation>L&apos;autre joueur peut rejoindre la partie à l&apos;une de ces adresses (port TCP %1)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LetterButton</name>
    <message>
        <source>Letter %1</source>
        <translation>Lettre %1</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>trouvée</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>ratée</translation>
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
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Player 1 : %1</source>
        <extracomment>A score, or a chat line as the other player sees it; %1 is the number or the message</extracomment>
        <translation>Joueur 1&#xa0;: %1</translation>
    </message>
    <message>
        <source>Player 2 : %1</source>
        <translation>Joueur 2&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1% correct</source>
        <extracomment>%1 is the percentage, written with two decimals</extracomment>
        <translation>%1&#xa0;% trouvés</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The clock when words have no time limit; keep it short</extracomment>
        <translation>Illimité</translation>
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
        <translation>Bravo, vous avez trouvé le mot&#xa0;! Cliquez sur Suivant ou appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Sorry, you lost this one. Click Next or press Enter to continue</source>
        <translation>Dommage, ce mot est perdu. Cliquez sur Suivant ou appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Waiting for Player 1 to start game ...</source>
        <translation>C&apos;est au joueur 1 de lancer la partie...</translation>
    </message>
    <message>
        <source>You&apos;re Player 1</source>
        <translation>Vous êtes le joueur 1</translation>
    </message>
    <message>
        <source>You&apos;re Player 2</source>
        <translation>Vous êtes le joueur 2</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left</source>
        <comment>In the status line, before the tries left</comment>
        <translation>
            <numerusform>%n lettre</numerusform>
            <numerusform>%n lettres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left</source>
        <comment>In the status line, after the characters left</comment>
        <translation>
            <numerusform>%n essai</numerusform>
            <numerusform>%n essais</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>Characters and tries left</comment>
        <extracomment>The status line: %1 is the characters left, %2 the tries left</extracomment>
        <translation>Il reste %1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <comment>In the status line, after the tries left</comment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>Characters, tries and seconds left</comment>
        <extracomment>The status line: %1 is the characters left, %2 the tries left, %3 the seconds left</extracomment>
        <translation>Il reste %1, %2 et %3</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left</source>
        <translation>
            <numerusform>%n lettre à trouver</numerusform>
            <numerusform>%n lettres à trouver</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left</source>
        <translation>
            <numerusform>%n essai restant</numerusform>
            <numerusform>%n essais restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words attempted</source>
        <translation>
            <numerusform>%n mot joué</numerusform>
            <numerusform>%n mots joués</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <translation>
            <numerusform>%n mot trouvé</numerusform>
            <numerusform>%n mots trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this catalogue&apos;s language: its numbers are written as that language writes them</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <extracomment>%1 is the game&apos;s name and version</extracomment>
        <translation>Bienvenue dans %1</translation>
    </message>
</context>
<context>
    <name>TcpConnect</name>
    <message>
        <source>Socket is already in use</source>
        <translation>Le socket est déjà utilisé</translation>
    </message>
    <message>
        <source>Socket is not connected</source>
        <translation>Le socket n&apos;est pas connecté</translation>
    </message>
    <message>
        <source>No such connection request</source>
        <translation>Demande de connexion introuvable</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Word Finders</source>
        <extracomment>The groups the About box thanks, one at a time.</extracomment>
        <translation>Chercheurs de mots</translation>
    </message>
    <message>
        <source>Sound Studio</source>
        <translation>Studio son</translation>
    </message>
    <message>
        <source>Picture Makers</source>
        <translation>Illustrateurs</translation>
    </message>
    <message>
        <source>Category Crew</source>
        <translation>Pôle catégories</translation>
    </message>
    <message>
        <source>Play Testers</source>
        <translation>Testeurs</translation>
    </message>
    <message>
        <source>Network Desk</source>
        <translation>Pôle réseau</translation>
    </message>
    <message>
        <source>Manual Writers</source>
        <translation>Auteurs du manuel</translation>
    </message>
    <message>
        <source>About Wordrop</source>
        <translation>À propos de Wordrop</translation>
    </message>
    <message>
        <source>a game by</source>
        <translation>un jeu de l&apos;équipe</translation>
    </message>
    <message>
        <source>Wordrop Team</source>
        <translation>Wordrop</translation>
    </message>
    <message>
        <source>special thanks to</source>
        <translation>un grand merci&#xa0;:</translation>
    </message>
</context>
<context>
    <name>frmHangman</name>
    <message>
        <source>Sorry!<byte value="xd"/>
You have exhausted all the words in the play list.</source>
        <translation>Désolé&#xa0;!<byte value="xd"/>
Vous avez joué tous les mots de la partie.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>%1 - Paused</source>
        <translation>%1 - En pause</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>%1 - Playing</source>
        <translation>%1 - En jeu</translation>
    </message>
    <message>
        <source>%1 - Multiplayer Mode</source>
        <translation>%1 - Mode deux joueurs</translation>
    </message>
    <message>
        <source>Message longer than %1 characters</source>
        <translation>Message de plus de %1 caractères</translation>
    </message>
    <message>
        <source>%1 more connection errors since.</source>
        <translation>Nombre d&apos;erreurs de connexion survenues depuis&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Incoming Message</source>
        <translation>Message reçu</translation>
    </message>
    <message>
        <source>Game over; Player 1 may start a new one</source>
        <translation>Partie finie&#xa0;; le joueur 1 peut en relancer une</translation>
    </message>
    <message>
        <source>Enter Message to Send</source>
        <translation>Tapez le message à envoyer</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Multiplayer Connection Closed, Please Restart</source>
        <translation>La connexion avec l&apos;autre joueur est fermée. Relancez le jeu.</translation>
    </message>
    <message>
        <source>Connection Closed</source>
        <translation>Connexion fermée</translation>
    </message>
    <message>
        <source>The other player has not taken what was sent (over %1 bytes waiting)</source>
        <translation>L&apos;autre joueur ne reçoit plus ce qui lui est envoyé (plus de %1 octets en attente)</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <translation>Mot&#xa0;: %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>cachée</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>Gallows, empty</source>
        <translation>Potence vide</translation>
    </message>
    <message>
        <source>Gallows, word lost</source>
        <translation>Potence, mot perdu</translation>
    </message>
    <message>
        <source>Gallows, word won</source>
        <translation>Potence, mot trouvé</translation>
    </message>
    <message>
        <source>Gallows after 1 wrong guess</source>
        <translation>Potence après 1 essai raté</translation>
    </message>
    <message>
        <source>Gallows after %1 wrong guesses</source>
        <translation>Potence après %1 essais ratés</translation>
    </message>
    <message>
        <source>Mute Sound</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Turn on sound</source>
        <translation>Remettre le son</translation>
    </message>
    <message>
        <source>Click here to set time limit</source>
        <translation>Cliquez ici pour régler la limite de temps</translation>
    </message>
    <message>
        <source>Number of unidentified characters left in current word</source>
        <translation>Nombre de lettres à trouver dans le mot</translation>
    </message>
    <message>
        <source>Number of tries left</source>
        <translation>Nombre d&apos;essais restants</translation>
    </message>
    <message>
        <source>Total words attempted</source>
        <translation>Total des mots joués</translation>
    </message>
    <message>
        <source>Total words guessed correctly</source>
        <translation>Total des mots trouvés</translation>
    </message>
    <message>
        <source>Percentage correct</source>
        <translation>Pourcentage de réussite</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouvelle partie...</translation>
    </message>
    <message>
        <source>&amp;Multiplayer...</source>
        <translation>&amp;Deux joueurs...</translation>
    </message>
    <message>
        <source>&amp;Send Message...</source>
        <translation>&amp;Envoyer un message...</translation>
    </message>
    <message>
        <source>&amp;Abort Word</source>
        <translation>&amp;Abandonner le mot</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>R&amp;eset Stats</source>
        <translation>Ré&amp;initialiser les statistiques</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Stantard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Compact</source>
        <translation>&amp;Compact</translation>
    </message>
    <message>
        <source>&amp;Minimal</source>
        <translation>&amp;Minimal</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Wordrop on the &amp;Web</source>
        <translation>Wordrop sur le &amp;Web</translation>
    </message>
    <message>
        <source>Wordrop &amp;Home Page</source>
        <translation>&amp;Page d&apos;accueil de Wordrop</translation>
    </message>
    <message>
        <source>&amp;About Wordrop...</source>
        <translation>À &amp;propos de Wordrop...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so the game cannot keep its settings there. It starts with the default settings and will not save any changes.</source>
        <extracomment>%1 is the path of the settings file.</extracomment>
        <translation>%1 n&apos;est pas un fichier ordinaire&#xa0;: le jeu ne peut pas y conserver ses réglages. Il démarre avec les réglages par défaut et n&apos;enregistrera aucune modification.</translation>
    </message>
    <message>
        <source>Choose Game › New to start</source>
        <extracomment>The host&apos;s, after connecting. Game and New are the menu&apos;s names.</extracomment>
        <translation>Commencez par Partie › Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A zoom step, %1 is the percentage.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Player 1 starts the game</source>
        <translation>Le joueur 1 commence la partie</translation>
    </message>
    <message>
        <source>wait: it is Player 1&apos;s turn</source>
        <translation>au tour du joueur 1</translation>
    </message>
    <message>
        <source>wait: it is Player 2&apos;s turn</source>
        <translation>au tour du joueur 2</translation>
    </message>
    <message>
        <source>Player 1 solved the word</source>
        <translation>le joueur 1 a trouvé</translation>
    </message>
    <message>
        <source>Player 2 solved the word</source>
        <translation>le joueur 2 a trouvé</translation>
    </message>
    <message>
        <source>Player 1 lost the word</source>
        <translation>le joueur 1 a raté</translation>
    </message>
    <message>
        <source>Player 2 lost the word</source>
        <translation>le joueur 2 a raté</translation>
    </message>
    <message>
        <source>Player 1 ran out of time</source>
        <translation>le joueur 1&#xa0;: trop tard</translation>
    </message>
    <message>
        <source>Player 2 ran out of time</source>
        <translation>le joueur 2&#xa0;: trop tard</translation>
    </message>
    <message>
        <source>You are Player 1</source>
        <translation>Vous êtes le joueur 1</translation>
    </message>
    <message>
        <source>You are Player 2</source>
        <translation>Vous êtes le joueur 2</translation>
    </message>
</context>
<context>
    <name>frmLoad</name>
    <message>
        <source>Loading Categories</source>
        <translation>Chargement des catégories</translation>
    </message>
    <message>
        <source>Reading category %1 of %2</source>
        <extracomment>%1 counts the categories being read, %2 is how many there are.</extracomment>
        <translation>Lecture de la catégorie %1 sur %2</translation>
    </message>
    <message>
        <source>Reading category file %1</source>
        <extracomment>%1 is the category&apos;s name as the New Game list shows it.</extracomment>
        <translation>Lecture du fichier de catégorie %1</translation>
    </message>
</context>
<context>
    <name>frmMulti</name>
    <message>
        <source>Could not reach &quot;%1&quot; on TCP port %2.</source>
        <extracomment>%1 is the host typed, %2 the port.</extracomment>
        <translation>Impossible de joindre «&#xa0;%1&#xa0;» sur le port TCP %2.</translation>
    </message>
    <message>
        <source>Check the address, and ask the other player to press &quot;Wait&quot; first and to allow TCP port %1 through their firewall.</source>
        <extracomment>%1 is the port. &quot;Wait&quot; is the host&apos;s button, as this dialog names it.</extracomment>
        <translation>Vérifiez l&apos;adresse, et demandez à l&apos;autre joueur d&apos;appuyer d&apos;abord sur «&#xa0;Attendre&#xa0;» et de laisser passer le port TCP %1 dans son pare-feu.</translation>
    </message>
    <message>
        <source>Start Multiplayer Game</source>
        <translation>Partie à deux joueurs</translation>
    </message>
    <message>
        <source>Host Game</source>
        <translation>Héberger</translation>
    </message>
    <message>
        <source>Join Game</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Enter IP address or Host name</source>
        <translation>Adresse IP ou nom de l&apos;hôte</translation>
    </message>
    <message>
        <source>Addresses of this computer</source>
        <translation>Adresses de cet ordinateur</translation>
    </message>
    <message>
        <source>Wait</source>
        <extracomment>The host&apos;s button: wait for the other player to join.</extracomment>
        <translation>Attendre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Waiting for Other Player ...</source>
        <translation>En attente de l&apos;autre joueur...</translation>
    </message>
    <message>
        <source>Connecting to remote host ...</source>
        <translation>Connexion à l&apos;hôte...</translation>
    </message>
</context>
<context>
    <name>frmNew</name>
    <message>
        <source>Select the categories with which you want to play</source>
        <translation>Cochez les catégories à jouer</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Select Categories</source>
        <translation>Choix des catégories</translation>
    </message>
    <message>
        <source>Category Info</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Version number</source>
        <translation>Numéro de version</translation>
    </message>
    <message>
        <source>Date of creation</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Sample word</source>
        <translation>Mot d&apos;exemple</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Number of Words in Category</source>
        <translation>Nombre de mots de la catégorie</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 is not a category file, so the game&apos;s own file of that name is listed instead.
%2</source>
        <extracomment>%1 is the path of the player&apos;s file, %2 the reason it was passed over.</extracomment>
        <translation>%1 n&apos;est pas un fichier de catégorie&#xa0;: le fichier du jeu du même nom figure à sa place dans la liste.
%2</translation>
    </message>
    <message>
        <source>No category files available, exiting</source>
        <translation>Aucun fichier de catégorie disponible&#xa0;: le jeu va se fermer.</translation>
    </message>
    <message>
        <source>Hangman Error</source>
        <translation>Erreur de Wordrop</translation>
    </message>
    <message numerus="yes">
        <source>%n Categories selected, %1 words</source>
        <extracomment>%n is the number of categories checked, %1 the words they declare in all.</extracomment>
        <translation>
            <numerusform>%n catégorie cochée, %1 mots</numerusform>
            <numerusform>%n catégories cochées, %1 mots</numerusform>
        </translation>
    </message>
    <message>
        <source>Select at least one category!</source>
        <translation>Cochez au moins une catégorie&#xa0;!</translation>
    </message>
    <message>
        <source>Select Category</source>
        <translation>Choisir une catégorie</translation>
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
        <translation>Options du jeu</translation>
    </message>
    <message>
        <source>Time Check</source>
        <translation>Limite de temps</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Minimum Word Length</source>
        <translation>Longueur minimale des mots</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>On and Off choose whether the tab&apos;s option is used, on each of the three tabs.</extracomment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Set Time Limit (seconds)</source>
        <translation>Limite de temps (secondes)</translation>
    </message>
    <message>
        <source>Set Minimum Word Length</source>
        <translation>Longueur minimale (caractères)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Guess the word, letter by letter</source>
        <extracomment>The splash picture&apos;s tagline, under the game&apos;s name.</extracomment>
        <translation>Devinez le mot, lettre par lettre</translation>
    </message>
</context>
</TS>
