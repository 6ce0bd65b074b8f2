<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Application</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>%1 is the failure&apos;s number, %2 what it was.</extracomment>
        <translation>Error en tiempo de ejecución «%1»:

%2</translation>
    </message>
    <message>
        <source>Run-time error:

%1</source>
        <extracomment>%1 is the system&apos;s description of the failure.</extracomment>
        <translation>Error en tiempo de ejecución:

%1</translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation>Error en tiempo de ejecución</translation>
    </message>
</context>
<context>
    <name>CategoryCheck</name>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot be opened for reading</source>
        <translation>no se puede abrir para leerlo</translation>
    </message>
    <message>
        <source>the file is empty; a category file starts with ten header lines</source>
        <translation>el archivo está vacío; un archivo de categoría empieza con diez líneas de cabecera</translation>
    </message>
    <message>
        <source>the file ends after line %1; a category file starts with ten header lines</source>
        <extracomment>%1 is the number of the file&apos;s last line.</extracomment>
        <translation>el archivo termina tras la línea %1; un archivo de categoría empieza con diez líneas de cabecera</translation>
    </message>
    <message>
        <source>line %1: longer than %2 bytes, the most a header line may hold</source>
        <extracomment>%1 is a line number, %2 a number of bytes.</extracomment>
        <translation>línea %1: más de %2 bytes, lo máximo que cabe en una línea de cabecera</translation>
    </message>
    <message>
        <source>line %1: starts with the byte order mark of UTF-8 text; save the file as Windows-1252 text</source>
        <translation>línea %1: empieza con la marca de orden de bytes de un texto UTF-8; guarda el archivo como texto Windows-1252</translation>
    </message>
    <message>
        <source>line %1: expected the signature WORDROP, in capitals and alone on the line; found %2</source>
        <extracomment>WORDROP is what the file must hold and stays as it is. %2 is the line found, in quotes.</extracomment>
        <translation>línea %1: se esperaba la firma WORDROP, en mayúsculas y sola en la línea; se encontró %2</translation>
    </message>
    <message>
        <source>line %1: expected the number of words, a number other than 0 at the start of the line; found %2</source>
        <extracomment>%2 is the line found, in quotes.</extracomment>
        <translation>línea %1: se esperaba el número de palabras, un número distinto de 0 al principio de la línea; se encontró %2</translation>
    </message>
    <message>
        <source>ok: %1 word (declared %2)</source>
        <extracomment>The file holds a single word; %2 is the number its header declares.</extracomment>
        <translation>ok: %1 palabra (declaradas: %2)</translation>
    </message>
    <message>
        <source>ok: %1 words (declared %2)</source>
        <extracomment>%1 is the number of words found, %2 the number the file&apos;s header declares.</extracomment>
        <translation>ok: %1 palabras (declaradas: %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>The line found, in this language&apos;s quotation marks</extracomment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>No program could be started to open this file:
%1</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>No se pudo iniciar ningún programa para abrir este archivo:
%1</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Connection Error</source>
        <extracomment>Where a failure came from, shown before it in the error box.</extracomment>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Wordrop Error</source>
        <translation>Error de Wordrop</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>%1 says where the failure came from (as &quot;Connection Error&quot;), %2 what it was.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Error Number : %1</source>
        <extracomment>%1 is the failure&apos;s number, perhaps followed by what it means in brackets.</extracomment>
        <translation>Número de error: %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válido</translation>
    </message>
</context>
<context>
    <name>HostAddresses</name>
    <message>
        <source>This computer has no network address but loopback, so the other player cannot reach it. Connect it to a network, then try again.</source>
        <translation>Este ordenador no tiene más dirección de red que la de loopback, así que el otro jugador no puede conectarse a él. Conéctalo a una red y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The other player can join at one of these addresses (TCP port %1):</source>
        <extracomment>Above a list of this computer&apos;s network addresses; %1 is the port.</extracomment>
        <translation>El otro jugador puede conectarse a una de estas direcciones (puerto TCP %1):</translation>
    </message>
</context>
<context>
    <name>LetterButton</name>
    <message>
        <source>Letter %1</source>
        <translation>Letra %1</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>acierto</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>fallo</translation>
    </message>
</context>
<context>
    <name>MessageLog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>RoundTexts</name>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Player 1 : %1</source>
        <extracomment>A score, or a chat line as the other player sees it; %1 is the number or the message</extracomment>
        <translation>Jugador 1: %1</translation>
    </message>
    <message>
        <source>Player 2 : %1</source>
        <translation>Jugador 2: %1</translation>
    </message>
    <message>
        <source>%1% correct</source>
        <extracomment>%1 is the percentage, written with two decimals</extracomment>
        <translation>%1 % acertadas</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The clock when words have no time limit; keep it short</extracomment>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>Select New Game on menu to start a new game</source>
        <translation>Elige Juego › Nueva partida para empezar</translation>
    </message>
    <message>
        <source>Use keyboard or mouse to guess letters</source>
        <translation>Adivina las letras con el teclado o el ratón</translation>
    </message>
    <message>
        <source>Paused, click Resume to continue</source>
        <translation>En pausa, pulsa Seguir para continuar</translation>
    </message>
    <message>
        <source>Congratulations, you guessed the word correctly. Click Next or press Enter to continue</source>
        <translation>¡Enhorabuena, has adivinado la palabra! Pulsa Siguiente o Intro para seguir</translation>
    </message>
    <message>
        <source>Sorry, you lost this one. Click Next or press Enter to continue</source>
        <translation>Lo siento, has perdido esta palabra. Pulsa Siguiente o Intro para seguir</translation>
    </message>
    <message>
        <source>Waiting for Player 1 to start game ...</source>
        <translation>Esperando a que el jugador 1 empiece...</translation>
    </message>
    <message>
        <source>You&apos;re Player 1</source>
        <translation>Eres el jugador 1</translation>
    </message>
    <message>
        <source>You&apos;re Player 2</source>
        <translation>Eres el jugador 2</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left</source>
        <comment>In the status line, before the tries left</comment>
        <translation>
            <numerusform>Falta %n letra</numerusform>
            <numerusform>Faltan %n letras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left</source>
        <comment>In the status line, after the characters left</comment>
        <translation>
            <numerusform>queda %n intento</numerusform>
            <numerusform>quedan %n intentos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>Characters and tries left</comment>
        <extracomment>The status line: %1 is the characters left, %2 the tries left</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <comment>In the status line, after the tries left</comment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>Characters, tries and seconds left</comment>
        <extracomment>The status line: %1 is the characters left, %2 the tries left, %3 the seconds left</extracomment>
        <translation>%1, %2 y %3</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left</source>
        <translation>
            <numerusform>Falta %n letra</numerusform>
            <numerusform>Faltan %n letras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tries left</source>
        <translation>
            <numerusform>Queda %n intento</numerusform>
            <numerusform>Quedan %n intentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words attempted</source>
        <translation>
            <numerusform>%n palabra jugada</numerusform>
            <numerusform>%n palabras jugadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <translation>
            <numerusform>%n acertada</numerusform>
            <numerusform>%n acertadas</numerusform>
        </translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this catalogue&apos;s language: its numbers are written as that language writes them</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <extracomment>%1 is the game&apos;s name and version</extracomment>
        <translation>Bienvenido a %1</translation>
    </message>
</context>
<context>
    <name>TcpConnect</name>
    <message>
        <source>Socket is already in use</source>
        <translation>El socket ya está en uso</translation>
    </message>
    <message>
        <source>Socket is not connected</source>
        <translation>El socket no está conectado</translation>
    </message>
    <message>
        <source>No such connection request</source>
        <translation>No existe esa petición de conexión</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Word Finders</source>
        <extracomment>The groups the About box thanks, one at a time.</extracomment>
        <translation>Buscapalabras</translation>
    </message>
    <message>
        <source>Sound Studio</source>
        <translation>Estudio de sonido</translation>
    </message>
    <message>
        <source>Picture Makers</source>
        <translation>Dibujantes</translation>
    </message>
    <message>
        <source>Category Crew</source>
        <translation>Equipo de categorías</translation>
    </message>
    <message>
        <source>Play Testers</source>
        <translation>Jugadores de prueba</translation>
    </message>
    <message>
        <source>Network Desk</source>
        <translation>Equipo de red</translation>
    </message>
    <message>
        <source>Manual Writers</source>
        <translation>Autores del manual</translation>
    </message>
    <message>
        <source>About Wordrop</source>
        <translation>Acerca de Wordrop</translation>
    </message>
    <message>
        <source>a game by</source>
        <translation>un juego del equipo</translation>
    </message>
    <message>
        <source>Wordrop Team</source>
        <translation>Wordrop</translation>
    </message>
    <message>
        <source>special thanks to</source>
        <translation>agradecimiento especial a</translation>
    </message>
</context>
<context>
    <name>frmHangman</name>
    <message>
        <source>Sorry!<byte value="xd"/>
You have exhausted all the words in the play list.</source>
        <translation>¡Lo siento!<byte value="xd"/>
Se han acabado todas las palabras de la partida.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>%1 - Paused</source>
        <translation>%1 - En pausa</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>%1 - Playing</source>
        <translation>%1 - Jugando</translation>
    </message>
    <message>
        <source>%1 - Multiplayer Mode</source>
        <translation>%1 - Modo dos jugadores</translation>
    </message>
    <message>
        <source>Message longer than %1 characters</source>
        <translation>Mensaje de más de %1 caracteres</translation>
    </message>
    <message>
        <source>%1 more connection errors since.</source>
        <translation>%1 errores de conexión más desde entonces.</translation>
    </message>
    <message>
        <source>Incoming Message</source>
        <translation>Mensaje recibido</translation>
    </message>
    <message>
        <source>Game over; Player 1 may start a new one</source>
        <translation>Fin de partida; el jugador 1 puede iniciar otra</translation>
    </message>
    <message>
        <source>Enter Message to Send</source>
        <translation>Escribe el mensaje que quieres enviar</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Enviar mensaje</translation>
    </message>
    <message>
        <source>Multiplayer Connection Closed, Please Restart</source>
        <translation>Se ha cerrado la conexión con el otro jugador. Vuelve a abrir Wordrop.</translation>
    </message>
    <message>
        <source>Connection Closed</source>
        <translation>Conexión cerrada</translation>
    </message>
    <message>
        <source>The other player has not taken what was sent (over %1 bytes waiting)</source>
        <translation>El otro jugador no ha recogido lo enviado (más de %1 bytes en espera)</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <translation>Palabra: %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>hueco</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>Gallows, empty</source>
        <translation>Horca, vacía</translation>
    </message>
    <message>
        <source>Gallows, word lost</source>
        <translation>Horca, palabra perdida</translation>
    </message>
    <message>
        <source>Gallows, word won</source>
        <translation>Horca, palabra acertada</translation>
    </message>
    <message>
        <source>Gallows after 1 wrong guess</source>
        <translation>Horca tras 1 letra equivocada</translation>
    </message>
    <message>
        <source>Gallows after %1 wrong guesses</source>
        <translation>Horca tras %1 letras equivocadas</translation>
    </message>
    <message>
        <source>Mute Sound</source>
        <translation>Apagar el sonido</translation>
    </message>
    <message>
        <source>Turn on sound</source>
        <translation>Encender el sonido</translation>
    </message>
    <message>
        <source>Click here to set time limit</source>
        <translation>Haz clic aquí para poner un límite de tiempo</translation>
    </message>
    <message>
        <source>Number of unidentified characters left in current word</source>
        <translation>Número de letras que faltan por descubrir en esta palabra</translation>
    </message>
    <message>
        <source>Number of tries left</source>
        <translation>Número de intentos que quedan</translation>
    </message>
    <message>
        <source>Total words attempted</source>
        <translation>Total de palabras jugadas</translation>
    </message>
    <message>
        <source>Total words guessed correctly</source>
        <translation>Total de palabras acertadas</translation>
    </message>
    <message>
        <source>Percentage correct</source>
        <translation>Porcentaje de aciertos</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nueva partida...</translation>
    </message>
    <message>
        <source>&amp;Multiplayer...</source>
        <translation>&amp;Dos jugadores...</translation>
    </message>
    <message>
        <source>&amp;Send Message...</source>
        <translation>&amp;Enviar mensaje...</translation>
    </message>
    <message>
        <source>&amp;Abort Word</source>
        <translation>&amp;Abandonar palabra</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>Se&amp;guir</translation>
    </message>
    <message>
        <source>R&amp;eset Stats</source>
        <translation>&amp;Reiniciar estadísticas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Stantard</source>
        <translation>&amp;Estándar</translation>
    </message>
    <message>
        <source>&amp;Compact</source>
        <translation>&amp;Compacta</translation>
    </message>
    <message>
        <source>&amp;Minimal</source>
        <translation>&amp;Mínima</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Wordrop on the &amp;Web</source>
        <translation>Wordrop en la &amp;web</translation>
    </message>
    <message>
        <source>Wordrop &amp;Home Page</source>
        <translation>&amp;Página principal de Wordrop</translation>
    </message>
    <message>
        <source>&amp;About Wordrop...</source>
        <translation>&amp;Acerca de Wordrop...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so the game cannot keep its settings there. It starts with the default settings and will not save any changes.</source>
        <extracomment>%1 is the path of the settings file.</extracomment>
        <translation>%1 no es un archivo normal, así que el juego no puede guardar allí su configuración. Se inicia con la configuración predeterminada y no guardará ningún cambio.</translation>
    </message>
    <message>
        <source>Choose Game › New to start</source>
        <extracomment>The host&apos;s, after connecting. Game and New are the menu&apos;s names.</extracomment>
        <translation>Elige Juego › Nueva partida para empezar</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A zoom step, %1 is the percentage.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Player 1 starts the game</source>
        <translation>El jugador 1 empieza la partida</translation>
    </message>
    <message>
        <source>wait: it is Player 1&apos;s turn</source>
        <translation>turno del jugador 1</translation>
    </message>
    <message>
        <source>wait: it is Player 2&apos;s turn</source>
        <translation>turno del jugador 2</translation>
    </message>
    <message>
        <source>Player 1 solved the word</source>
        <translation>el jugador 1 acertó</translation>
    </message>
    <message>
        <source>Player 2 solved the word</source>
        <translation>el jugador 2 acertó</translation>
    </message>
    <message>
        <source>Player 1 lost the word</source>
        <translation>el jugador 1 falló</translation>
    </message>
    <message>
        <source>Player 2 lost the word</source>
        <translation>el jugador 2 falló</translation>
    </message>
    <message>
        <source>Player 1 ran out of time</source>
        <translation>el jugador 1 agotó el plazo</translation>
    </message>
    <message>
        <source>Player 2 ran out of time</source>
        <translation>el jugador 2 agotó el plazo</translation>
    </message>
    <message>
        <source>You are Player 1</source>
        <translation>Eres el jugador 1</translation>
    </message>
    <message>
        <source>You are Player 2</source>
        <translation>Eres el jugador 2</translation>
    </message>
</context>
<context>
    <name>frmLoad</name>
    <message>
        <source>Loading Categories</source>
        <translation>Cargando categorías</translation>
    </message>
    <message>
        <source>Reading category %1 of %2</source>
        <extracomment>%1 counts the categories being read, %2 is how many there are.</extracomment>
        <translation>Leyendo categoría %1 de %2</translation>
    </message>
    <message>
        <source>Reading category file %1</source>
        <extracomment>%1 is the category&apos;s name as the New Game list shows it.</extracomment>
        <translation>Leyendo archivo de categoría %1</translation>
    </message>
</context>
<context>
    <name>frmMulti</name>
    <message>
        <source>Could not reach &quot;%1&quot; on TCP port %2.</source>
        <extracomment>%1 is the host typed, %2 the port.</extracomment>
        <translation>No se pudo conectar con «%1» en el puerto TCP %2.</translation>
    </message>
    <message>
        <source>Check the address, and ask the other player to press &quot;Wait&quot; first and to allow TCP port %1 through their firewall.</source>
        <extracomment>%1 is the port. &quot;Wait&quot; is the host&apos;s button, as this dialog names it.</extracomment>
        <translation>Revisa la dirección y pide al otro jugador que pulse primero «Esperar» y que deje pasar el puerto TCP %1 por su cortafuegos.</translation>
    </message>
    <message>
        <source>Start Multiplayer Game</source>
        <translation>Partida de dos jugadores</translation>
    </message>
    <message>
        <source>Host Game</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Join Game</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Enter IP address or Host name</source>
        <translation>Dirección IP o nombre del ordenador</translation>
    </message>
    <message>
        <source>Addresses of this computer</source>
        <translation>Direcciones de este ordenador</translation>
    </message>
    <message>
        <source>Wait</source>
        <extracomment>The host&apos;s button: wait for the other player to join.</extracomment>
        <translation>Esperar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Waiting for Other Player ...</source>
        <translation>Esperando al otro jugador...</translation>
    </message>
    <message>
        <source>Connecting to remote host ...</source>
        <translation>Conectando con el anfitrión...</translation>
    </message>
</context>
<context>
    <name>frmNew</name>
    <message>
        <source>Select the categories with which you want to play</source>
        <translation>Marca las categorías con las que quieres jugar</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Select Categories</source>
        <translation>Elige categorías</translation>
    </message>
    <message>
        <source>Category Info</source>
        <translation>Sobre la categoría</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Version number</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Date of creation</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Sample word</source>
        <translation>Palabra de ejemplo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Number of Words in Category</source>
        <translation>Número de palabras</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 is not a category file, so the game&apos;s own file of that name is listed instead.
%2</source>
        <extracomment>%1 is the path of the player&apos;s file, %2 the reason it was passed over.</extracomment>
        <translation>%1 no es un archivo de categoría, así que se muestra en su lugar el archivo del juego con ese nombre.
%2</translation>
    </message>
    <message>
        <source>No category files available, exiting</source>
        <translation>No hay ningún archivo de categoría; el juego se cierra</translation>
    </message>
    <message>
        <source>Hangman Error</source>
        <translation>Error de Wordrop</translation>
    </message>
    <message numerus="yes">
        <source>%n Categories selected, %1 words</source>
        <extracomment>%n is the number of categories checked, %1 the words they declare in all.</extracomment>
        <translation>
            <numerusform>%n categoría marcada, %1 palabras</numerusform>
            <numerusform>%n categorías marcadas, %1 palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>Select at least one category!</source>
        <translation>¡Marca al menos una categoría!</translation>
    </message>
    <message>
        <source>Select Category</source>
        <translation>Elige una categoría</translation>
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
        <translation>Opciones de juego</translation>
    </message>
    <message>
        <source>Time Check</source>
        <translation>Límite de tiempo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Minimum Word Length</source>
        <translation>Longitud mínima de palabra</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>On and Off choose whether the tab&apos;s option is used, on each of the three tabs.</extracomment>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Set Time Limit (seconds)</source>
        <translation>Límite de tiempo (segundos)</translation>
    </message>
    <message>
        <source>Set Minimum Word Length</source>
        <translation>Longitud mínima de palabra</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Guess the word, letter by letter</source>
        <extracomment>The splash picture&apos;s tagline, under the game&apos;s name.</extracomment>
        <translation>Adivina la palabra, letra a letra</translation>
    </message>
</context>
</TS>
