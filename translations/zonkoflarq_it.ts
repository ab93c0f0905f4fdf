<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>About %1 v%2</source>
        <translation>Informazioni su %1 v%2</translation>
    </message>
    <message>
        <source>The Zonko Flarq developers</source>
        <translation>Gli sviluppatori di Zonko Flarq</translation>
    </message>
    <message>
        <source>Concept, Design and Programming</source>
        <translation>Ideazione, design e programmazione</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <translation>Musica: %1</translation>
    </message>
    <message>
        <source>Download more games at:</source>
        <translation>Scarica altri giochi su:</translation>
    </message>
    <message>
        <source>email: %1</source>
        <translation>e-mail: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>BrowserError</name>
    <message>
        <source>Could not launch the web browser.</source>
        <translation>Impossibile avviare il browser web.</translation>
    </message>
    <message>
        <source>SOLUTION 1</source>
        <translation>SOLUZIONE 1</translation>
    </message>
    <message>
        <source>1. Start the web browser (from the start menu)</source>
        <translation>1. Avvia il browser web (dal menu Start)</translation>
    </message>
    <message>
        <source>2. Return to the game (Press &quot;Close&quot;) and try again</source>
        <translation>2. Torna al gioco (premi «Chiudi») e riprova</translation>
    </message>
    <message>
        <source>ALTERNATIVE SOLUTION (IF SOLUTION 1 FAILED)</source>
        <translation>ALTERNATIVA (SE LA SOLUZIONE 1 NON HA FUNZIONATO)</translation>
    </message>
    <message>
        <source>1. Copy the link below onto the clipboard</source>
        <translation>1. Copia negli appunti il link qui sotto</translation>
    </message>
    <message>
        <source>2. Start the web browser (from the start menu)</source>
        <translation>2. Avvia il browser web (dal menu Start)</translation>
    </message>
    <message>
        <source>3. Paste the copied text into the adress (url) field in the web browser</source>
        <translation>3. Incolla il testo copiato nella barra degli indirizzi (URL) del browser</translation>
    </message>
    <message>
        <source>Web browser error</source>
        <translation>Errore del browser web</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A falling-block puzzle game: lay the pipes, fire the laser.</source>
        <translation>Un rompicapo a blocchi che cadono: posa i tubi, spara il laser.</translation>
    </message>
    <message>
        <source>Seeds the random source with &lt;N&gt; (0 to 18446744073709551615), so that the same play gives the same blocks.</source>
        <translation>Inizializza il generatore casuale con &lt;N&gt; (da 0 a 18446744073709551615), così la stessa partita dà gli stessi blocchi.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
</source>
        <translation>Argomento inatteso «%1».
</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615, not &apos;%1&apos;.
</source>
        <translation>Il seme deve essere un numero intero da 0 a 18446744073709551615, non «%1».
</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Game Play - Original game</source>
        <translation>Come si gioca - Gioco originale</translation>
    </message>
    <message>
        <source>Game Play - Puzzle game</source>
        <translation>Come si gioca - Gioco rompicapo</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>1 point per row you sink a block</source>
        <translation>1 punto per ogni riga di cui fai scendere un blocco</translation>
    </message>
    <message>
        <source>5 points for destroyed pipe section</source>
        <translation>5 punti per ogni sezione di tubo distrutta</translation>
    </message>
    <message>
        <source>50 points for 1 destroyed block </source>
        <translation>50 punti per 1 blocco distrutto</translation>
    </message>
    <message>
        <source>50 + 75 points for 2 simultaneously destroyed blocks</source>
        <translation>50 + 75 punti per 2 blocchi distrutti insieme</translation>
    </message>
    <message>
        <source>50 + 75 + 100  points for 3 simult. destroyed blocks ...</source>
        <translation>50 + 75 + 100 punti per 3 blocchi distrutti insieme...</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>[Cursor LEFT]</source>
        <translation>[Freccia SINISTRA]</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>[Cursor RIGHT]</source>
        <translation>[Freccia DESTRA]</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>[Cursor UP]</source>
        <translation>[Freccia SU]</translation>
    </message>
    <message>
        <source>Sink</source>
        <translation>Abbassa</translation>
    </message>
    <message>
        <source>[Cursor DOWN]</source>
        <translation>[Freccia GIÙ]</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Lascia cadere</translation>
    </message>
    <message>
        <source>[CONTROL] or [INSERT]</source>
        <translation>[CTRL] o [INS]</translation>
    </message>
    <message>
        <source>Replay level (Arcade)</source>
        <translation>Rigioca il livello (Arcade)</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Key Control</source>
        <translation>Comandi</translation>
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
        <translation>Muovi, Scendi</translation>
    </message>
    <message>
        <source>[D-pad] or [left stick]</source>
        <translation>[Croce] o [levetta sinistra]</translation>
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
        <translation>Inizia, Pausa</translation>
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
        <translation>Gamepad</translation>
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
        <translation>Durante la partita, dall&apos;alto dello schermo cadono
blocchi con un numero variabile di tubi verticali
o orizzontali. Quando allinei tre o più sezioni
di tubo, un colpo di laser le elimina dallo
schermo. Se elimini tutte le sezioni di tubo di
un blocco, questo scompare e i blocchi sopra di
esso cadono giù a prenderne il posto.
Con la speciale bomba Zonko puoi distruggere
anche i blocchi già a terra. La partita finisce
quando l&apos;area di gioco è piena di blocchi.</translation>
    </message>
    <message>
        <source>You must remove the flashing block before the 
screen fills up. This is done by working your way
down to the block by lining up pipe sections
(see Original Game above) and then eliminating
it. Use the Zonko Bomb to destroy concrete 
walls and blocks with horisontal pipes only.</source>
        <translation>Devi eliminare il blocco lampeggiante prima che
lo schermo si riempia. Per farlo, apriti la strada
fino al blocco allineando sezioni di tubo (vedi
Gioco originale qui sopra) e poi eliminalo.
Usa la bomba Zonko per distruggere i muri di
cemento e i blocchi con soli tubi orizzontali.</translation>
    </message>
    <message>
        <source>100 points for destroyed flashing block</source>
        <translation>100 punti per il blocco lampeggiante distrutto</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Highscores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Start Level</source>
        <translation>Livello iniziale</translation>
    </message>
    <message>
        <source>End Level</source>
        <translation>Livello finale</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota lista</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Puzzle Game TOP 10</source>
        <translation>Gioco rompicapo TOP 10</translation>
    </message>
    <message>
        <source>Original Game TOP 10</source>
        <translation>Gioco originale TOP 10</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ctrl</translation>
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
        <translation>Bloc Maiusc</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pag su</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pag giù</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Freccia sinistra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Freccia su</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Freccia destra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Freccia giù</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Canc</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Sink</source>
        <translation>Scendi</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Lascia cadere</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Start / Resume / Next Level</source>
        <translation>Inizia / Riprendi / Livello successivo</translation>
    </message>
    <message>
        <source>Replay Level</source>
        <translation>Rigioca livello</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Abbandona partita</translation>
    </message>
    <message>
        <source>Restart Level</source>
        <translation>Ricomincia livello</translation>
    </message>
    <message>
        <source>Music On/Off</source>
        <translation>Musica sì/no</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Premi un tasto</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Click a key, then press the new key for it.</source>
        <translation>Fai clic su un tasto, poi premi il nuovo tasto.</translation>
    </message>
    <message>
        <source>Default Keys</source>
        <translation>Tasti predefiniti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 is the key of &quot;%2&quot;. Give it to &quot;%3&quot; instead?</source>
        <translation>%1 è il tasto di «%2». Assegnarlo invece a «%3»?</translation>
    </message>
    <message>
        <source>Describe Board</source>
        <translation>Descrivi il campo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zonko Flarq - lay the pipes, fire the laser  </source>
        <translation>Zonko Flarq - posa i tubi, spara il laser  </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Inizia</translation>
    </message>
    <message>
        <source>&amp;Original Game</source>
        <translation>Gioco &amp;originale</translation>
    </message>
    <message>
        <source>&amp;Puzzle Game</source>
        <translation>Gioco &amp;rompicapo</translation>
    </message>
    <message>
        <source>&amp;Replay level</source>
        <translation>Rigioca &amp;livello</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Quit Current Game</source>
        <translation>&amp;Abbandona partita</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Highscores</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Start &amp;Level</source>
        <translation>&amp;Livello iniziale</translation>
    </message>
    <message>
        <source>Block &amp;Color</source>
        <translation>&amp;Colore blocchi</translation>
    </message>
    <message>
        <source>&amp;Blueberry</source>
        <translation>&amp;Mirtillo</translation>
    </message>
    <message>
        <source>&amp;Lime</source>
        <translation>&amp;Lime</translation>
    </message>
    <message>
        <source>&amp;Kiwi</source>
        <translation>&amp;Kiwi</translation>
    </message>
    <message>
        <source>&amp;Plum</source>
        <translation>&amp;Prugna</translation>
    </message>
    <message>
        <source>&amp;Grey</source>
        <translation>&amp;Grigio</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>Co&amp;mandi</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Tastiera</translation>
    </message>
    <message>
        <source>&amp;Mouse</source>
        <translation>&amp;Mouse</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>&amp;Effects</source>
        <translation>&amp;Effetti</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musica</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Schermo &amp;intero</translation>
    </message>
    <message>
        <source>Scale &amp;Everything</source>
        <translation>&amp;Ridimensiona tutto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>&amp;Game Play...</source>
        <translation>&amp;Come si gioca...</translation>
    </message>
    <message>
        <source>&amp;Key Control...</source>
        <translation>Co&amp;mandi...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>&amp;Punteggio...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Tasti...</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Volume...</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Are you sure you want to start a new game</source>
        <translation>Vuoi davvero iniziare una nuova partita?</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be found.</source>
        <translation>Impossibile trovare il file musicale «%1».</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be read.</source>
        <translation>Impossibile leggere il file musicale «%1».</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be played: %2</source>
        <translation>Impossibile riprodurre il file musicale «%1»: %2</translation>
    </message>
    <message>
        <source>it is longer than %1 minutes</source>
        <translation>dura più di %1 minuti</translation>
    </message>
    <message>
        <source>its tag is larger than %1 kB</source>
        <translation>il suo tag supera i %1 kB</translation>
    </message>
    <message>
        <source>it holds no sound that can be played</source>
        <translation>non contiene alcun suono riproducibile</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the high score list?</source>
        <translation>Vuoi davvero svuotare la lista dei record?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved: %1</source>
        <translation>Non è stato possibile salvare punteggi e opzioni: %1</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved when the game ended last time: %1</source>
        <translation>Non è stato possibile salvare punteggi e opzioni all’ultima chiusura del gioco: %1</translation>
    </message>
    <message>
        <source>the store was never read</source>
        <translation>le impostazioni non sono mai state lette</translation>
    </message>
    <message>
        <source>something other than a file stands there</source>
        <translation>lì c’è qualcosa che non è un file</translation>
    </message>
    <message>
        <source>another copy of the game holds the store&apos;s lock</source>
        <translation>un’altra copia del gioco tiene il blocco delle impostazioni</translation>
    </message>
    <message>
        <source>a damaged store cannot be kept aside</source>
        <translation>impostazioni danneggiate non possono essere messe da parte</translation>
    </message>
    <message>
        <source>the store would be larger than the game can read</source>
        <translation>le impostazioni sarebbero più grandi di quanto il gioco sappia leggere</translation>
    </message>
    <message>
        <source>the lock file cannot be made</source>
        <translation>il file di blocco non può essere creato</translation>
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
        <translation>Game Over</translation>
    </message>
    <message>
        <source>Press Enter</source>
        <translation>Premi Invio</translation>
    </message>
    <message>
        <source>Click Mouse</source>
        <translation>Fai clic</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Remove the blinking block</source>
        <translation>Elimina il blocco lampeggiante</translation>
    </message>
    <message>
        <source>%1 to Start</source>
        <translation>%1 per iniziare</translation>
    </message>
    <message>
        <source>Level Completed</source>
        <translation>Livello completato</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Resumed</source>
        <translation>Ripreso</translation>
    </message>
    <message>
        <source>Game over. Final score %1, place %2 in the top ten.</source>
        <translation>Partita finita. Punteggio finale %1, posto %2 tra i migliori dieci.</translation>
    </message>
    <message>
        <source>Game over. Final score %1.</source>
        <translation>Partita finita. Punteggio finale %1.</translation>
    </message>
    <message>
        <source>Laser fired: %1 points</source>
        <translation>Laser sparato: %1 punti</translation>
    </message>
    <message>
        <source>a block without pipes</source>
        <translation>un blocco senza tubi</translation>
    </message>
    <message>
        <source>one vertical pipe</source>
        <translation>un tubo verticale</translation>
    </message>
    <message>
        <source>two vertical pipes</source>
        <translation>due tubi verticali</translation>
    </message>
    <message>
        <source>one horizontal pipe</source>
        <translation>un tubo orizzontale</translation>
    </message>
    <message>
        <source>one horizontal pipe and one vertical</source>
        <translation>un tubo orizzontale e uno verticale</translation>
    </message>
    <message>
        <source>one horizontal pipe and two vertical</source>
        <translation>un tubo orizzontale e due verticali</translation>
    </message>
    <message>
        <source>two horizontal pipes</source>
        <translation>due tubi orizzontali</translation>
    </message>
    <message>
        <source>two horizontal pipes and one vertical</source>
        <translation>due tubi orizzontali e uno verticale</translation>
    </message>
    <message>
        <source>two horizontal pipes and two vertical</source>
        <translation>due tubi orizzontali e due verticali</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>a bomb</source>
        <translation>una bomba</translation>
    </message>
    <message>
        <source>a concrete wall</source>
        <translation>un muro di cemento</translation>
    </message>
    <message>
        <source>The game is paused.</source>
        <translation>Il gioco è in pausa.</translation>
    </message>
    <message>
        <source>Falling block: %1, column %2</source>
        <translation>Blocco in caduta: %1, colonna %2</translation>
    </message>
    <message>
        <source>Column heights from left to right: %1</source>
        <translation>Altezza delle colonne da sinistra a destra: %1</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, uncovered</source>
        <translation>Obiettivo: colonna %1, riga %2, scoperto</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, under 1 block</source>
        <translation>Obiettivo: colonna %1, riga %2, sotto 1 blocco</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, under %3 blocks</source>
        <translation>Obiettivo: colonna %1, riga %2, sotto %3 blocchi</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Prossimo blocco: %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punteggio %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Blocks %1</source>
        <translation>Blocchi %1</translation>
    </message>
    <message>
        <source>High score %1</source>
        <translation>Record %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Campo di gioco</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Blocks</source>
        <translation>Blocchi</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>second word of High Score</comment>
        <translation>risultato</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Prossimo</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Miglior</translation>
    </message>
</context>
<context>
    <name>Volume</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume della musica</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Volume degli effetti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
