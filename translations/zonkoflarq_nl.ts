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
        <source>Throughout the game, blocks containing different</source>
        <translation>Tijdens het spel vallen er blokken met een wisselend</translation>
    </message>
    <message>
        <source>numbers of vertical or horizontal pipes fall from</source>
        <translation>aantal verticale of horizontale buizen van boven</translation>
    </message>
    <message>
        <source>the top of the screen. When you line up three or</source>
        <translation>in beeld. Als je drie of meer buisdelen op één lijn</translation>
    </message>
    <message>
        <source>more pipe sections, a laser blast removes them</source>
        <translation>zet, haalt een laserstraal ze van het scherm.</translation>
    </message>
    <message>
        <source>from the screen. If you remove all the pipe</source>
        <translation>Haal je alle buisdelen uit een blok weg, dan</translation>
    </message>
    <message>
        <source>sections from a given block, it disappears and the</source>
        <translation>verdwijnt het en zakken de blokken erboven naar</translation>
    </message>
    <message>
        <source>blocks above it fall down to take its place.</source>
        <translation>beneden om zijn plaats in te nemen.</translation>
    </message>
    <message>
        <source>With the special Zonko Bomb, blocks already on</source>
        <translation>Met de speciale Zonko-bom kun je ook blokken</translation>
    </message>
    <message>
        <source>the ground can be destroyed. The game is over</source>
        <translation>vernietigen die al op de bodem liggen. Het spel is</translation>
    </message>
    <message>
        <source>when the game area is filled with blocks.</source>
        <translation>afgelopen als het speelveld vol blokken ligt.</translation>
    </message>
    <message>
        <source>Game Play - Puzzle game</source>
        <translation>Spelverloop - Puzzelspel</translation>
    </message>
    <message>
        <source>You must remove the flashing block before the </source>
        <translation>Je moet het knipperende blok weghalen voordat het</translation>
    </message>
    <message>
        <source>screen fills up. This is done by working your way</source>
        <translation>scherm vol is. Dat doe je door je een weg naar het</translation>
    </message>
    <message>
        <source>down to the block by lining up pipe sections</source>
        <translation>blok te banen door buisdelen op één lijn te zetten</translation>
    </message>
    <message>
        <source>(see Original Game above) and then eliminating</source>
        <translation>(zie Origineel spel hierboven) en het blok dan</translation>
    </message>
    <message>
        <source>it. Use the Zonko Bomb to destroy concrete </source>
        <translation>weg te halen. Met de Zonko-bom vernietig je betonnen</translation>
    </message>
    <message>
        <source>walls and blocks with horisontal pipes only.</source>
        <translation>muren en blokken met alleen horizontale buizen.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Puntentelling</translation>
    </message>
    <message>
        <source>1 point per row you sink a block</source>
        <translation>1 punt per rij die je een blok laat zakken</translation>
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
        <source>1000 points for destroyed flashing block</source>
        <translation>1000 punten voor het vernietigde knipperende blok</translation>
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
        <translation>A&amp;fsluiten</translation>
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
        <translation>Start-&amp;level</translation>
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
        <translation>M&amp;uziek</translation>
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
        <source>the file is too large</source>
        <translation>het bestand is te groot</translation>
    </message>
    <message>
        <source>only 16-bit PCM WAVE files with one or two channels can be played</source>
        <translation>alleen 16-bits PCM WAVE-bestanden met een of twee kanalen kunnen worden afgespeeld</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the high score list?</source>
        <translation>Weet je zeker dat je de lijst met topscores wilt wissen?</translation>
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
        <translation>Volgend</translation>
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
</TS>
