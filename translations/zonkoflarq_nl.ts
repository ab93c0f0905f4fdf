<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>About</name>
    <message>
        <source>About %1 v%2</source>
        <translation>Over %1 v%2</translation>
    </message>
    <message>
        <source>The Zonko Flarq developers</source>
        <translation>De makers van Zonko Flarq</translation>
    </message>
    <message>
        <source>Concept, Design and Programming</source>
        <translation>Concept, ontwerp en programmering</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <translation>Muziek: %1</translation>
    </message>
    <message>
        <source>Download more games at:</source>
        <translation>Meer spellen downloaden op:</translation>
    </message>
    <message>
        <source>email: %1</source>
        <translation>e-mail: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>BrowserError</name>
    <message>
        <source>Could not launch the web browser.</source>
        <translation>De webbrowser kon niet worden gestart.</translation>
    </message>
    <message>
        <source>SOLUTION 1</source>
        <translation>OPLOSSING 1</translation>
    </message>
    <message>
        <source>1. Start the web browser (from the start menu)</source>
        <translation>1. Start de webbrowser (vanuit het startmenu)</translation>
    </message>
    <message>
        <source>2. Return to the game (Press &quot;Close&quot;) and try again</source>
        <translation>2. Ga terug naar het spel (klik op &quot;Sluiten&quot;) en probeer het opnieuw</translation>
    </message>
    <message>
        <source>ALTERNATIVE SOLUTION (IF SOLUTION 1 FAILED)</source>
        <translation>ANDERE OPLOSSING (ALS OPLOSSING 1 NIET WERKTE)</translation>
    </message>
    <message>
        <source>1. Copy the link below onto the clipboard</source>
        <translation>1. Kopieer de link hieronder naar het klembord</translation>
    </message>
    <message>
        <source>2. Start the web browser (from the start menu)</source>
        <translation>2. Start de webbrowser (vanuit het startmenu)</translation>
    </message>
    <message>
        <source>3. Paste the copied text into the adress (url) field in the web browser</source>
        <translation>3. Plak de gekopieerde tekst in de adresbalk (URL) van de webbrowser</translation>
    </message>
    <message>
        <source>Web browser error</source>
        <translation>Fout met de webbrowser</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A falling-block puzzle game: lay the pipes, fire the laser.</source>
        <translation>Een puzzelspel met vallende blokken: leg de buizen, vuur de laser af.</translation>
    </message>
    <message>
        <source>Seeds the random source with &lt;N&gt; (0 to 18446744073709551615), so that the same play gives the same blocks.</source>
        <translation>Start de toevalsgenerator met &lt;N&gt; (0 tot en met 18446744073709551615), zodat hetzelfde spel dezelfde blokken geeft.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
</source>
        <translation>Onverwacht argument &apos;%1&apos;.
</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615, not &apos;%1&apos;.
</source>
        <translation>De startwaarde moet een geheel getal van 0 tot en met 18446744073709551615 zijn, niet &apos;%1&apos;.
</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Game Play - Original game</source>
        <translation>Spelverloop - Origineel spel</translation>
    </message>
    <message>
        <source>Game Play - Puzzle game</source>
        <translation>Spelverloop - Puzzelspel</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Puntentelling</translation>
    </message>
    <message>
        <source>1 point per row you sink a block</source>
        <translation>1 punt voor elke rij die je een blok laat zakken</translation>
    </message>
    <message>
        <source>5 points for destroyed pipe section</source>
        <translation>5 punten per vernietigd buisdeel</translation>
    </message>
    <message>
        <source>50 points for 1 destroyed block </source>
        <translation>50 punten voor 1 vernietigd blok</translation>
    </message>
    <message>
        <source>50 + 75 points for 2 simultaneously destroyed blocks</source>
        <translation>50 + 75 punten voor 2 tegelijk vernietigde blokken</translation>
    </message>
    <message>
        <source>50 + 75 + 100  points for 3 simult. destroyed blocks ...</source>
        <translation>50 + 75 + 100 punten voor 3 tegelijk vernietigde blokken ...</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Naar links</translation>
    </message>
    <message>
        <source>[Cursor LEFT]</source>
        <translation>[Pijl LINKS]</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Naar rechts</translation>
    </message>
    <message>
        <source>[Cursor RIGHT]</source>
        <translation>[Pijl RECHTS]</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>[Cursor UP]</source>
        <translation>[Pijl OMHOOG]</translation>
    </message>
    <message>
        <source>Sink</source>
        <translation>Laten zakken</translation>
    </message>
    <message>
        <source>[Cursor DOWN]</source>
        <translation>[Pijl OMLAAG]</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Laten vallen</translation>
    </message>
    <message>
        <source>[CONTROL] or [INSERT]</source>
        <translation>[CTRL] of [INSERT]</translation>
    </message>
    <message>
        <source>Replay level (Arcade)</source>
        <translation>Level opnieuw (Arcade)</translation>
    </message>
    <message>
        <source>[R]</source>
        <translation>[R]</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>[P]</source>
        <translation>[P]</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>Spelverloop</translation>
    </message>
    <message>
        <source>Key Control</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>[%1]</source>
        <translation>[%1]</translation>
    </message>
    <message>
        <source>[%1] or [%2]</source>
        <translation>[%1] of [%2]</translation>
    </message>
    <message>
        <source>Move, Sink</source>
        <translation>Bewegen, Zakken</translation>
    </message>
    <message>
        <source>[D-pad] or [left stick]</source>
        <translation>[D-pad] of [linkerstick]</translation>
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
        <translation>Starten, Pauze</translation>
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
        <translation>Tijdens het spel vallen er blokken met een wisselend
aantal verticale of horizontale buizen van boven
in beeld. Als je drie of meer buisdelen op één lijn
zet, haalt een laserstraal ze van het scherm.
Haal je alle buisdelen uit een blok weg, dan
verdwijnt het en zakken de blokken erboven naar
beneden om zijn plaats in te nemen.
Met de speciale Zonko-bom kun je ook blokken
vernietigen die al op de bodem liggen. Het spel is
afgelopen als het speelveld vol blokken ligt.</translation>
    </message>
    <message>
        <source>You must remove the flashing block before the 
screen fills up. This is done by working your way
down to the block by lining up pipe sections
(see Original Game above) and then eliminating
it. Use the Zonko Bomb to destroy concrete 
walls and blocks with horisontal pipes only.</source>
        <translation>Je moet het knipperende blok weghalen voordat het
scherm vol is. Dat doe je door je een weg naar het
blok te banen door buisdelen op één lijn te zetten
(zie Origineel spel hierboven) en het blok dan
weg te halen. Met de Zonko-bom vernietig je betonnen
muren en blokken met alleen horizontale buizen.</translation>
    </message>
    <message>
        <source>100 points for destroyed flashing block</source>
        <translation>100 punten voor het vernietigde knipperende blok</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Highscores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Start Level</source>
        <translation>Start-level</translation>
    </message>
    <message>
        <source>End Level</source>
        <translation>Eind-level</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Puzzle Game TOP 10</source>
        <translation>Puzzelspel TOP 10</translation>
    </message>
    <message>
        <source>Original Game TOP 10</source>
        <translation>Origineel spel TOP 10</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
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
        <translation>Enter</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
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
        <translation>Pause</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Pijl links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Pijl omhoog</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Pijl rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Pijl omlaag</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Naar links</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Naar rechts</translation>
    </message>
    <message>
        <source>Sink</source>
        <translation>Zakken</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Laten vallen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Start / Resume / Next Level</source>
        <translation>Starten / Hervatten / Volgend level</translation>
    </message>
    <message>
        <source>Replay Level</source>
        <translation>Level herhalen</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Spel stoppen</translation>
    </message>
    <message>
        <source>Restart Level</source>
        <translation>Level opnieuw</translation>
    </message>
    <message>
        <source>Music On/Off</source>
        <translation>Muziek aan/uit</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Druk op een toets</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Click a key, then press the new key for it.</source>
        <translation>Klik op een toets en druk dan op de nieuwe toets.</translation>
    </message>
    <message>
        <source>Default Keys</source>
        <translation>Standaardtoetsen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 is the key of &quot;%2&quot;. Give it to &quot;%3&quot; instead?</source>
        <translation>%1 is de toets van &quot;%2&quot;. In plaats daarvan aan &quot;%3&quot; geven?</translation>
    </message>
    <message>
        <source>Describe Board</source>
        <translation>Speelveld beschrijven</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zonko Flarq - lay the pipes, fire the laser  </source>
        <translation>Zonko Flarq - leg de buizen, vuur de laser af  </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Original Game</source>
        <translation>&amp;Origineel spel</translation>
    </message>
    <message>
        <source>&amp;Puzzle Game</source>
        <translation>&amp;Puzzelspel</translation>
    </message>
    <message>
        <source>&amp;Replay level</source>
        <translation>Level &amp;herhalen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pau&amp;ze</translation>
    </message>
    <message>
        <source>&amp;Quit Current Game</source>
        <translation>Spel s&amp;toppen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Highscores</source>
        <translation>&amp;Topscores</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Start &amp;Level</source>
        <translation>Start&amp;level</translation>
    </message>
    <message>
        <source>Block &amp;Color</source>
        <translation>Blok&amp;kleur</translation>
    </message>
    <message>
        <source>&amp;Blueberry</source>
        <translation>&amp;Bosbes</translation>
    </message>
    <message>
        <source>&amp;Lime</source>
        <translation>&amp;Limoen</translation>
    </message>
    <message>
        <source>&amp;Kiwi</source>
        <translation>&amp;Kiwi</translation>
    </message>
    <message>
        <source>&amp;Plum</source>
        <translation>&amp;Pruim</translation>
    </message>
    <message>
        <source>&amp;Grey</source>
        <translation>&amp;Grijs</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>&amp;Besturing</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Toetsenbord</translation>
    </message>
    <message>
        <source>&amp;Mouse</source>
        <translation>&amp;Muis</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>&amp;Effects</source>
        <translation>&amp;Effecten</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Muziek</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Volledig scherm</translation>
    </message>
    <message>
        <source>Scale &amp;Everything</source>
        <translation>&amp;Alles schalen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>&amp;Game Play...</source>
        <translation>&amp;Spelverloop...</translation>
    </message>
    <message>
        <source>&amp;Key Control...</source>
        <translation>&amp;Besturing...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>&amp;Puntentelling...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Toetsen...</translation>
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
        <translation>Weet je zeker dat je een nieuw spel wilt beginnen?</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be found.</source>
        <translation>Het muziekbestand &quot;%1&quot; is niet gevonden.</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be read.</source>
        <translation>Het muziekbestand &quot;%1&quot; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be played: %2</source>
        <translation>Het muziekbestand &quot;%1&quot; kan niet worden afgespeeld: %2</translation>
    </message>
    <message>
        <source>it is longer than %1 minutes</source>
        <translation>het duurt langer dan %1 minuten</translation>
    </message>
    <message>
        <source>its tag is larger than %1 kB</source>
        <translation>de ID3-tag is groter dan %1 kB</translation>
    </message>
    <message>
        <source>it holds no sound that can be played</source>
        <translation>het bevat geen geluid dat kan worden afgespeeld</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the high score list?</source>
        <translation>Weet je zeker dat je de lijst met topscores wilt wissen?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved: %1</source>
        <translation>Je scores en opties konden niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved when the game ended last time: %1</source>
        <translation>Je scores en opties konden niet worden opgeslagen toen het spel de vorige keer stopte: %1</translation>
    </message>
    <message>
        <source>the store was never read</source>
        <translation>de instellingen zijn nooit gelezen</translation>
    </message>
    <message>
        <source>something other than a file stands there</source>
        <translation>daar staat iets anders dan een bestand</translation>
    </message>
    <message>
        <source>another copy of the game holds the store&apos;s lock</source>
        <translation>een ander exemplaar van het spel houdt de vergrendeling van de instellingen vast</translation>
    </message>
    <message>
        <source>a damaged store cannot be kept aside</source>
        <translation>beschadigde instellingen kunnen niet opzij worden gezet</translation>
    </message>
    <message>
        <source>the store would be larger than the game can read</source>
        <translation>de instellingen zouden groter worden dan het spel kan lezen</translation>
    </message>
    <message>
        <source>the lock file cannot be made</source>
        <translation>het vergrendelingsbestand kan niet worden gemaakt</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Paused</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Press Enter</source>
        <translation>Druk op Enter</translation>
    </message>
    <message>
        <source>Click Mouse</source>
        <translation>Klik met de muis</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Remove the blinking block</source>
        <translation>Haal het knipperende blok weg</translation>
    </message>
    <message>
        <source>%1 to Start</source>
        <translation>%1 om te starten</translation>
    </message>
    <message>
        <source>Level Completed</source>
        <translation>Level voltooid</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Resumed</source>
        <translation>Hervat</translation>
    </message>
    <message>
        <source>Game over. Final score %1, place %2 in the top ten.</source>
        <translation>Spel voorbij. Eindscore %1, plaats %2 in de top tien.</translation>
    </message>
    <message>
        <source>Game over. Final score %1.</source>
        <translation>Spel voorbij. Eindscore %1.</translation>
    </message>
    <message>
        <source>Laser fired: %1 points</source>
        <translation>Laser afgevuurd: %1 punten</translation>
    </message>
    <message>
        <source>a block without pipes</source>
        <translation>een blok zonder buizen</translation>
    </message>
    <message>
        <source>one vertical pipe</source>
        <translation>één verticale buis</translation>
    </message>
    <message>
        <source>two vertical pipes</source>
        <translation>twee verticale buizen</translation>
    </message>
    <message>
        <source>one horizontal pipe</source>
        <translation>één horizontale buis</translation>
    </message>
    <message>
        <source>one horizontal pipe and one vertical</source>
        <translation>één horizontale en één verticale buis</translation>
    </message>
    <message>
        <source>one horizontal pipe and two vertical</source>
        <translation>één horizontale en twee verticale buizen</translation>
    </message>
    <message>
        <source>two horizontal pipes</source>
        <translation>twee horizontale buizen</translation>
    </message>
    <message>
        <source>two horizontal pipes and one vertical</source>
        <translation>twee horizontale en één verticale buis</translation>
    </message>
    <message>
        <source>two horizontal pipes and two vertical</source>
        <translation>twee horizontale en twee verticale buizen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>a bomb</source>
        <translation>een bom</translation>
    </message>
    <message>
        <source>a concrete wall</source>
        <translation>een betonnen muur</translation>
    </message>
    <message>
        <source>The game is paused.</source>
        <translation>Het spel is gepauzeerd.</translation>
    </message>
    <message>
        <source>Falling block: %1, column %2</source>
        <translation>Vallend blok: %1, kolom %2</translation>
    </message>
    <message>
        <source>Column heights from left to right: %1</source>
        <translation>Kolomhoogten van links naar rechts: %1</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, uncovered</source>
        <translation>Doel: kolom %1, rij %2, vrij</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, under 1 block</source>
        <translation>Doel: kolom %1, rij %2, onder 1 blok</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, under %3 blocks</source>
        <translation>Doel: kolom %1, rij %2, onder %3 blokken</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Volgend blok: %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Blocks %1</source>
        <translation>Blokken %1</translation>
    </message>
    <message>
        <source>High score %1</source>
        <translation>Topscore %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelveld</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Blocks</source>
        <translation>Blokken</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>second word of High Score</comment>
        <translation>score</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Top</translation>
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
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effecten</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Muziekvolume</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Effectenvolume</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
