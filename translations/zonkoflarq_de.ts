<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>About %1 v%2</source>
        <translation>Über %1 v%2</translation>
    </message>
    <message>
        <source>The Zonko Flarq developers</source>
        <translation>Die Zonko-Flarq-Entwickler</translation>
    </message>
    <message>
        <source>Concept, Design and Programming</source>
        <translation>Konzept, Design und Programmierung</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <translation>Musik: %1</translation>
    </message>
    <message>
        <source>Download more games at:</source>
        <translation>Weitere Spiele gibt es auf:</translation>
    </message>
    <message>
        <source>email: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>BrowserError</name>
    <message>
        <source>Could not launch the web browser.</source>
        <translation>Der Webbrowser ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>SOLUTION 1</source>
        <translation>LÖSUNG 1</translation>
    </message>
    <message>
        <source>1. Start the web browser (from the start menu)</source>
        <translation>1. Starte den Webbrowser (über das Startmenü)</translation>
    </message>
    <message>
        <source>2. Return to the game (Press &quot;Close&quot;) and try again</source>
        <translation>2. Kehre zum Spiel zurück („Schließen“) und versuche es erneut</translation>
    </message>
    <message>
        <source>ALTERNATIVE SOLUTION (IF SOLUTION 1 FAILED)</source>
        <translation>ANDERE LÖSUNG (FALLS LÖSUNG 1 NICHT KLAPPT)</translation>
    </message>
    <message>
        <source>1. Copy the link below onto the clipboard</source>
        <translation>1. Kopiere den Link unten in die Zwischenablage</translation>
    </message>
    <message>
        <source>2. Start the web browser (from the start menu)</source>
        <translation>2. Starte den Webbrowser (über das Startmenü)</translation>
    </message>
    <message>
        <source>3. Paste the copied text into the adress (url) field in the web browser</source>
        <translation>3. Füge den kopierten Text in die Adresszeile (URL) des Webbrowsers ein</translation>
    </message>
    <message>
        <source>Web browser error</source>
        <translation>Webbrowser-Fehler</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A falling-block puzzle game: lay the pipes, fire the laser.</source>
        <translation>Ein Puzzlespiel mit fallenden Blöcken: Rohre legen, Laser abfeuern.</translation>
    </message>
    <message>
        <source>Seeds the random source with &lt;N&gt; (0 to 18446744073709551615), so that the same play gives the same blocks.</source>
        <translation>Startet den Zufallsgenerator mit &lt;N&gt; (0 bis 18446744073709551615), damit dieselben Züge dieselben Blöcke bringen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
</source>
        <translation>Unerwartetes Argument „%1“.
</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615, not &apos;%1&apos;.
</source>
        <translation>Der Startwert muss eine ganze Zahl von 0 bis 18446744073709551615 sein, nicht „%1“.
</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Game Play - Original game</source>
        <translation>Spielablauf – Originalspiel</translation>
    </message>
    <message>
        <source>Throughout the game, blocks containing different</source>
        <translation>Während des Spiels fallen Blöcke mit verschieden</translation>
    </message>
    <message>
        <source>numbers of vertical or horizontal pipes fall from</source>
        <translation>vielen senkrechten oder waagerechten Rohren von</translation>
    </message>
    <message>
        <source>the top of the screen. When you line up three or</source>
        <translation>oben herab. Bringst du drei oder mehr Rohrstücke</translation>
    </message>
    <message>
        <source>more pipe sections, a laser blast removes them</source>
        <translation>in eine Reihe, entfernt ein Laserstrahl sie vom</translation>
    </message>
    <message>
        <source>from the screen. If you remove all the pipe</source>
        <translation>Bildschirm. Entfernst du alle Rohrstücke eines</translation>
    </message>
    <message>
        <source>sections from a given block, it disappears and the</source>
        <translation>Blocks, verschwindet er, und die Blöcke darüber</translation>
    </message>
    <message>
        <source>blocks above it fall down to take its place.</source>
        <translation>rutschen nach und nehmen seinen Platz ein.</translation>
    </message>
    <message>
        <source>With the special Zonko Bomb, blocks already on</source>
        <translation>Mit der besonderen Zonko-Bombe lassen sich auch</translation>
    </message>
    <message>
        <source>the ground can be destroyed. The game is over</source>
        <translation>Blöcke am Boden zerstören. Das Spiel ist vorbei,</translation>
    </message>
    <message>
        <source>when the game area is filled with blocks.</source>
        <translation>wenn das Spielfeld mit Blöcken gefüllt ist.</translation>
    </message>
    <message>
        <source>Game Play - Puzzle game</source>
        <translation>Spielablauf – Puzzlespiel</translation>
    </message>
    <message>
        <source>You must remove the flashing block before the </source>
        <translation>Du musst den blinkenden Block entfernen, bevor</translation>
    </message>
    <message>
        <source>screen fills up. This is done by working your way</source>
        <translation>der Bildschirm voll ist. Dazu arbeitest du dich</translation>
    </message>
    <message>
        <source>down to the block by lining up pipe sections</source>
        <translation>zu ihm hinunter, indem du Rohrstücke in Reihen</translation>
    </message>
    <message>
        <source>(see Original Game above) and then eliminating</source>
        <translation>bringst (siehe Originalspiel oben), und zerstörst</translation>
    </message>
    <message>
        <source>it. Use the Zonko Bomb to destroy concrete </source>
        <translation>ihn dann. Die Zonko-Bombe zerstört Betonmauern</translation>
    </message>
    <message>
        <source>walls and blocks with horisontal pipes only.</source>
        <translation>und Blöcke, die nur waagerechte Rohre haben.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punktwertung</translation>
    </message>
    <message>
        <source>1 point per row you sink a block</source>
        <translation>1 Punkt pro Reihe, die du einen Block absenkst</translation>
    </message>
    <message>
        <source>5 points for destroyed pipe section</source>
        <translation>5 Punkte pro zerstörtem Rohrstück</translation>
    </message>
    <message>
        <source>50 points for 1 destroyed block </source>
        <translation>50 Punkte für 1 zerstörten Block</translation>
    </message>
    <message>
        <source>50 + 75 points for 2 simultaneously destroyed blocks</source>
        <translation>50 + 75 Punkte für 2 gleichzeitig zerstörte Blöcke</translation>
    </message>
    <message>
        <source>50 + 75 + 100  points for 3 simult. destroyed blocks ...</source>
        <translation>50 + 75 + 100 Punkte für 3 gleichz. zerstörte Blöcke ...</translation>
    </message>
    <message>
        <source>1000 points for destroyed flashing block</source>
        <translation>1000 Punkte für den zerstörten blinkenden Block</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>[Cursor LEFT]</source>
        <translation>[Pfeil LINKS]</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>[Cursor RIGHT]</source>
        <translation>[Pfeil RECHTS]</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>[Cursor UP]</source>
        <translation>[Pfeil HOCH]</translation>
    </message>
    <message>
        <source>Sink</source>
        <translation>Absenken</translation>
    </message>
    <message>
        <source>[Cursor DOWN]</source>
        <translation>[Pfeil RUNTER]</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Fallen lassen</translation>
    </message>
    <message>
        <source>[CONTROL] or [INSERT]</source>
        <translation>[STRG] oder [EINFG]</translation>
    </message>
    <message>
        <source>Replay level (Arcade)</source>
        <translation>Level neu (Arcade)</translation>
    </message>
    <message>
        <source>[R]</source>
        <translation>[R]</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>[P]</source>
        <translation>[P]</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>Spielablauf</translation>
    </message>
    <message>
        <source>Key Control</source>
        <translation>Tastensteuerung</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Highscores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Start Level</source>
        <translation>Start-Level</translation>
    </message>
    <message>
        <source>End Level</source>
        <translation>End-Level</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Puzzle Game TOP 10</source>
        <translation>Puzzlespiel TOP 10</translation>
    </message>
    <message>
        <source>Original Game TOP 10</source>
        <translation>Originalspiel TOP 10</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zonko Flarq - lay the pipes, fire the laser  </source>
        <translation>Zonko Flarq – Rohre legen, Laser feuern  </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Original Game</source>
        <translation>&amp;Originalspiel</translation>
    </message>
    <message>
        <source>&amp;Puzzle Game</source>
        <translation>&amp;Puzzlespiel</translation>
    </message>
    <message>
        <source>&amp;Replay level</source>
        <translation>Level &amp;wiederholen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>P&amp;ause</translation>
    </message>
    <message>
        <source>&amp;Quit Current Game</source>
        <translation>Laufendes Spiel &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Highscores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Start &amp;Level</source>
        <translation>Start-&amp;Level</translation>
    </message>
    <message>
        <source>Block &amp;Color</source>
        <translation>Block&amp;farbe</translation>
    </message>
    <message>
        <source>&amp;Blueberry</source>
        <translation>&amp;Blaubeere</translation>
    </message>
    <message>
        <source>&amp;Lime</source>
        <translation>&amp;Limette</translation>
    </message>
    <message>
        <source>&amp;Kiwi</source>
        <translation>&amp;Kiwi</translation>
    </message>
    <message>
        <source>&amp;Plum</source>
        <translation>&amp;Pflaume</translation>
    </message>
    <message>
        <source>&amp;Grey</source>
        <translation>&amp;Grau</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>&amp;Steuerung</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Tastatur</translation>
    </message>
    <message>
        <source>&amp;Mouse</source>
        <translation>&amp;Maus</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>&amp;Effects</source>
        <translation>&amp;Effekte</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Scale &amp;Everything</source>
        <translation>&amp;Alles skalieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>&amp;Game Play...</source>
        <translation>&amp;Spielablauf...</translation>
    </message>
    <message>
        <source>&amp;Key Control...</source>
        <translation>&amp;Tastensteuerung...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>&amp;Punktwertung...</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Are you sure you want to start a new game</source>
        <translation>Willst du wirklich ein neues Spiel starten?</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be found.</source>
        <translation>Die Musikdatei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be read.</source>
        <translation>Die Musikdatei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be played: %2</source>
        <translation>Die Musikdatei „%1“ kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>it is longer than %1 minutes</source>
        <translation>sie ist länger als %1 Minuten</translation>
    </message>
    <message>
        <source>its tag is larger than %1 kB</source>
        <translation>ihr ID3-Tag ist größer als %1 kB</translation>
    </message>
    <message>
        <source>it holds no sound that can be played</source>
        <translation>sie enthält keinen abspielbaren Ton</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>only 16-bit PCM WAVE files with one or two channels can be played</source>
        <translation>abspielbar sind nur 16-Bit-PCM-WAVE-Dateien mit einem oder zwei Kanälen</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the high score list?</source>
        <translation>Willst du die Bestenliste wirklich leeren?</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Press Enter</source>
        <translation>Enter drücken</translation>
    </message>
    <message>
        <source>Click Mouse</source>
        <translation>Maus klicken</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Remove the blinking block</source>
        <translation>Entferne den blinkenden Block</translation>
    </message>
    <message>
        <source>%1 to Start</source>
        <translation>Zum Starten %1</translation>
    </message>
    <message>
        <source>Level Completed</source>
        <translation>Level geschafft</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>second word of High Score</comment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Rekord</translation>
    </message>
</context>
</TS>
