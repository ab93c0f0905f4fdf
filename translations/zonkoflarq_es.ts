<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>About %1 v%2</source>
        <translation>Acerca de %1 v%2</translation>
    </message>
    <message>
        <source>The Zonko Flarq developers</source>
        <translation>El equipo de Zonko Flarq</translation>
    </message>
    <message>
        <source>Concept, Design and Programming</source>
        <translation>Concepto, diseño y programación</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <translation>Música: %1</translation>
    </message>
    <message>
        <source>Download more games at:</source>
        <translation>Descarga más juegos en:</translation>
    </message>
    <message>
        <source>email: %1</source>
        <translation>correo: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>BrowserError</name>
    <message>
        <source>Could not launch the web browser.</source>
        <translation>No se pudo abrir el navegador web.</translation>
    </message>
    <message>
        <source>SOLUTION 1</source>
        <translation>SOLUCIÓN 1</translation>
    </message>
    <message>
        <source>1. Start the web browser (from the start menu)</source>
        <translation>1. Abre el navegador web (desde el menú de inicio)</translation>
    </message>
    <message>
        <source>2. Return to the game (Press &quot;Close&quot;) and try again</source>
        <translation>2. Vuelve al juego (pulsa «Cerrar») e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>ALTERNATIVE SOLUTION (IF SOLUTION 1 FAILED)</source>
        <translation>OTRA SOLUCIÓN (SI LA SOLUCIÓN 1 NO FUNCIONÓ)</translation>
    </message>
    <message>
        <source>1. Copy the link below onto the clipboard</source>
        <translation>1. Copia el enlace de abajo al portapapeles</translation>
    </message>
    <message>
        <source>2. Start the web browser (from the start menu)</source>
        <translation>2. Abre el navegador web (desde el menú de inicio)</translation>
    </message>
    <message>
        <source>3. Paste the copied text into the adress (url) field in the web browser</source>
        <translation>3. Pega el texto copiado en la barra de direcciones (URL) del navegador</translation>
    </message>
    <message>
        <source>Web browser error</source>
        <translation>Error del navegador web</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A falling-block puzzle game: lay the pipes, fire the laser.</source>
        <translation>Un juego de puzles con bloques que caen: coloca las tuberías, dispara el láser.</translation>
    </message>
    <message>
        <source>Seeds the random source with &lt;N&gt; (0 to 18446744073709551615), so that the same play gives the same blocks.</source>
        <translation>Inicia el generador aleatorio con &lt;N&gt; (de 0 a 18446744073709551615), para que la misma partida dé los mismos bloques.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
</source>
        <translation>Argumento inesperado «%1».
</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615, not &apos;%1&apos;.
</source>
        <translation>La semilla debe ser un número entero de 0 a 18446744073709551615, no «%1».
</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Game Play - Original game</source>
        <translation>Cómo jugar - Juego original</translation>
    </message>
    <message>
        <source>Game Play - Puzzle game</source>
        <translation>Cómo jugar - Juego de puzle</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>1 point per row you sink a block</source>
        <translation>1 punto por cada fila que haces bajar un bloque</translation>
    </message>
    <message>
        <source>5 points for destroyed pipe section</source>
        <translation>5 puntos por tramo de tubería destruido</translation>
    </message>
    <message>
        <source>50 points for 1 destroyed block </source>
        <translation>50 puntos por 1 bloque destruido</translation>
    </message>
    <message>
        <source>50 + 75 points for 2 simultaneously destroyed blocks</source>
        <translation>50 + 75 puntos por 2 bloques destruidos a la vez</translation>
    </message>
    <message>
        <source>50 + 75 + 100  points for 3 simult. destroyed blocks ...</source>
        <translation>50 + 75 + 100 puntos por 3 bloques destruidos a la vez...</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>[Cursor LEFT]</source>
        <translation>[Flecha IZQUIERDA]</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>[Cursor RIGHT]</source>
        <translation>[Flecha DERECHA]</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>[Cursor UP]</source>
        <translation>[Flecha ARRIBA]</translation>
    </message>
    <message>
        <source>Sink</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>[Cursor DOWN]</source>
        <translation>[Flecha ABAJO]</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>[CONTROL] or [INSERT]</source>
        <translation>[CONTROL] o [INSERT]</translation>
    </message>
    <message>
        <source>Replay level (Arcade)</source>
        <translation>Repetir nivel (Arcade)</translation>
    </message>
    <message>
        <source>[R]</source>
        <translation>[R]</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>[P]</source>
        <translation>[P]</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Key Control</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>[%1]</source>
        <translation>[%1]</translation>
    </message>
    <message>
        <source>[%1] or [%2]</source>
        <translation>[%1] o [%2]</translation>
    </message>
    <message>
        <source>Move, Sink</source>
        <translation>Mover, Bajar</translation>
    </message>
    <message>
        <source>[D-pad] or [left stick]</source>
        <translation>[Cruceta] o [stick izquierdo]</translation>
    </message>
    <message>
        <source>[A]</source>
        <translation>[A]</translation>
    </message>
    <message>
        <source>[B]</source>
        <translation>[B]</translation>
    </message>
    <message>
        <source>Start, Pause</source>
        <translation>Empezar, Pausa</translation>
    </message>
    <message>
        <source>[Start]</source>
        <translation>[Start]</translation>
    </message>
    <message>
        <source>[Back]</source>
        <translation>[Back]</translation>
    </message>
    <message>
        <source>Game Pad</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Throughout the game, blocks containing different
numbers of vertical or horizontal pipes fall from
the top of the screen. When you line up three or
more pipe sections, a laser blast removes them
from the screen. If you remove all the pipe
sections from a given block, it disappears and the
blocks above it fall down to take its place.
With the special Zonko Bomb, blocks already on
the ground can be destroyed. The game is over
when the game area is filled with blocks.</source>
        <translation>Durante la partida caen desde lo alto de la pantalla
bloques con distinto número de tuberías verticales
u horizontales. Cuando alineas tres o más tramos
de tubería, un disparo láser los elimina de la
pantalla. Si eliminas todos los tramos de tubería
de un bloque, este desaparece y los bloques que
tiene encima caen para ocupar su lugar.
Con la bomba Zonko especial puedes destruir
bloques que ya están en el suelo. La partida
termina cuando el área de juego se llena de bloques.</translation>
    </message>
    <message>
        <source>You must remove the flashing block before the 
screen fills up. This is done by working your way
down to the block by lining up pipe sections
(see Original Game above) and then eliminating
it. Use the Zonko Bomb to destroy concrete 
walls and blocks with horisontal pipes only.</source>
        <translation>Debes eliminar el bloque que parpadea antes de
que se llene la pantalla. Para ello, abre camino
hasta el bloque alineando tramos de tubería
(consulta Juego original más arriba) y luego
elimínalo. Usa la bomba Zonko para destruir muros
de hormigón y bloques con solo tuberías horizontales.</translation>
    </message>
    <message>
        <source>100 points for destroyed flashing block</source>
        <translation>100 puntos por destruir el bloque que parpadea</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Highscores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Start Level</source>
        <translation>Nivel inicial</translation>
    </message>
    <message>
        <source>End Level</source>
        <translation>Nivel final</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Borrar lista</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Puzzle Game TOP 10</source>
        <translation>Juego de puzle TOP 10</translation>
    </message>
    <message>
        <source>Original Game TOP 10</source>
        <translation>Juego original TOP 10</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloq Mayús</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Flecha izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Flecha arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Flecha derecha</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Flecha abajo</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Sink</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Start / Resume / Next Level</source>
        <translation>Empezar / Continuar / Siguiente nivel</translation>
    </message>
    <message>
        <source>Replay Level</source>
        <translation>Repetir nivel</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Abandonar partida</translation>
    </message>
    <message>
        <source>Restart Level</source>
        <translation>Reiniciar nivel</translation>
    </message>
    <message>
        <source>Music On/Off</source>
        <translation>Música sí/no</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Pulse una tecla</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Click a key, then press the new key for it.</source>
        <translation>Haga clic en una tecla y pulse la tecla nueva.</translation>
    </message>
    <message>
        <source>Default Keys</source>
        <translation>Teclas por defecto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 is the key of &quot;%2&quot;. Give it to &quot;%3&quot; instead?</source>
        <translation>%1 es la tecla de «%2». ¿Dársela a «%3»?</translation>
    </message>
    <message>
        <source>Describe Board</source>
        <translation>Describir tablero</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zonko Flarq - lay the pipes, fire the laser  </source>
        <translation>Zonko Flarq - coloca las tuberías, dispara el láser  </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>&amp;Original Game</source>
        <translation>Juego &amp;original</translation>
    </message>
    <message>
        <source>&amp;Puzzle Game</source>
        <translation>Juego de &amp;puzle</translation>
    </message>
    <message>
        <source>&amp;Replay level</source>
        <translation>&amp;Repetir nivel</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>&amp;Quit Current Game</source>
        <translation>&amp;Abandonar partida</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Highscores</source>
        <translation>&amp;Récords</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Start &amp;Level</source>
        <translation>&amp;Nivel inicial</translation>
    </message>
    <message>
        <source>Block &amp;Color</source>
        <translation>&amp;Color de bloques</translation>
    </message>
    <message>
        <source>&amp;Blueberry</source>
        <translation>&amp;Arándano</translation>
    </message>
    <message>
        <source>&amp;Lime</source>
        <translation>&amp;Lima</translation>
    </message>
    <message>
        <source>&amp;Kiwi</source>
        <translation>&amp;Kiwi</translation>
    </message>
    <message>
        <source>&amp;Plum</source>
        <translation>&amp;Ciruela</translation>
    </message>
    <message>
        <source>&amp;Grey</source>
        <translation>&amp;Gris</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>C&amp;ontrol</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Teclado</translation>
    </message>
    <message>
        <source>&amp;Mouse</source>
        <translation>&amp;Ratón</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>&amp;Effects</source>
        <translation>&amp;Efectos</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>Scale &amp;Everything</source>
        <translation>&amp;Escalar todo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Game Play...</source>
        <translation>&amp;Cómo jugar...</translation>
    </message>
    <message>
        <source>&amp;Key Control...</source>
        <translation>C&amp;ontroles...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>&amp;Puntuación...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Teclas...</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Volumen...</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Are you sure you want to start a new game</source>
        <translation>¿Seguro que quieres empezar una partida nueva?</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be found.</source>
        <translation>No se encuentra el archivo de música «%1».</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer el archivo de música «%1».</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be played: %2</source>
        <translation>No se puede reproducir el archivo de música «%1»: %2</translation>
    </message>
    <message>
        <source>it is longer than %1 minutes</source>
        <translation>dura más de %1 minutos</translation>
    </message>
    <message>
        <source>its tag is larger than %1 kB</source>
        <translation>su etiqueta ocupa más de %1 kB</translation>
    </message>
    <message>
        <source>it holds no sound that can be played</source>
        <translation>no contiene ningún sonido reproducible</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the high score list?</source>
        <translation>¿Seguro que quieres borrar la lista de récords?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved: %1</source>
        <translation>No se han podido guardar tus puntuaciones y opciones: %1</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved when the game ended last time: %1</source>
        <translation>No se pudieron guardar tus puntuaciones y opciones la última vez que se cerró el juego: %1</translation>
    </message>
    <message>
        <source>the store was never read</source>
        <translation>los ajustes nunca se leyeron</translation>
    </message>
    <message>
        <source>something other than a file stands there</source>
        <translation>ahí hay algo que no es un archivo</translation>
    </message>
    <message>
        <source>another copy of the game holds the store&apos;s lock</source>
        <translation>otra copia del juego tiene el bloqueo de los ajustes</translation>
    </message>
    <message>
        <source>a damaged store cannot be kept aside</source>
        <translation>no se pueden apartar unos ajustes dañados</translation>
    </message>
    <message>
        <source>the store would be larger than the game can read</source>
        <translation>los ajustes serían más grandes de lo que el juego puede leer</translation>
    </message>
    <message>
        <source>the lock file cannot be made</source>
        <translation>no se puede crear el archivo de bloqueo</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Paused</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin del juego</translation>
    </message>
    <message>
        <source>Press Enter</source>
        <translation>Pulsa Intro</translation>
    </message>
    <message>
        <source>Click Mouse</source>
        <translation>Haz clic</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Remove the blinking block</source>
        <translation>Elimina el bloque que parpadea</translation>
    </message>
    <message>
        <source>%1 to Start</source>
        <translation>%1 para empezar</translation>
    </message>
    <message>
        <source>Level Completed</source>
        <translation>Nivel superado</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Resumed</source>
        <translation>Reanudado</translation>
    </message>
    <message>
        <source>Game over. Final score %1, place %2 in the top ten.</source>
        <translation>Fin del juego. Puntuación final %1, puesto %2 entre los diez mejores.</translation>
    </message>
    <message>
        <source>Game over. Final score %1.</source>
        <translation>Fin del juego. Puntuación final %1.</translation>
    </message>
    <message>
        <source>Laser fired: %1 points</source>
        <translation>Láser disparado: %1 puntos</translation>
    </message>
    <message>
        <source>a block without pipes</source>
        <translation>un bloque sin tuberías</translation>
    </message>
    <message>
        <source>one vertical pipe</source>
        <translation>una tubería vertical</translation>
    </message>
    <message>
        <source>two vertical pipes</source>
        <translation>dos tuberías verticales</translation>
    </message>
    <message>
        <source>one horizontal pipe</source>
        <translation>una tubería horizontal</translation>
    </message>
    <message>
        <source>one horizontal pipe and one vertical</source>
        <translation>una tubería horizontal y una vertical</translation>
    </message>
    <message>
        <source>one horizontal pipe and two vertical</source>
        <translation>una tubería horizontal y dos verticales</translation>
    </message>
    <message>
        <source>two horizontal pipes</source>
        <translation>dos tuberías horizontales</translation>
    </message>
    <message>
        <source>two horizontal pipes and one vertical</source>
        <translation>dos tuberías horizontales y una vertical</translation>
    </message>
    <message>
        <source>two horizontal pipes and two vertical</source>
        <translation>dos tuberías horizontales y dos verticales</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>a bomb</source>
        <translation>una bomba</translation>
    </message>
    <message>
        <source>a concrete wall</source>
        <translation>un muro de hormigón</translation>
    </message>
    <message>
        <source>The game is paused.</source>
        <translation>El juego está en pausa.</translation>
    </message>
    <message>
        <source>Falling block: %1, column %2</source>
        <translation>Bloque que cae: %1, columna %2</translation>
    </message>
    <message>
        <source>Column heights from left to right: %1</source>
        <translation>Alturas de las columnas de izquierda a derecha: %1</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, uncovered</source>
        <translation>Objetivo: columna %1, fila %2, al descubierto</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, under 1 block</source>
        <translation>Objetivo: columna %1, fila %2, bajo 1 bloque</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, under %3 blocks</source>
        <translation>Objetivo: columna %1, fila %2, bajo %3 bloques</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Siguiente bloque: %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Puntos %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Blocks %1</source>
        <translation>Bloques %1</translation>
    </message>
    <message>
        <source>High score %1</source>
        <translation>Récord %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Blocks</source>
        <translation>Bloques</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>second word of High Score</comment>
        <translation>marca</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Mejor</translation>
    </message>
</context>
<context>
    <name>Volume</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volumen de la música</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Volumen de los efectos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
