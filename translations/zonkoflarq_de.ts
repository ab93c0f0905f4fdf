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
        <source>Game Play - Puzzle game</source>
        <translation>Spielablauf – Puzzlespiel</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punktwertung</translation>
    </message>
    <message>
        <source>1 point per row you sink a block</source>
        <translation>1 Punkt für jede Reihe, um die du einen Block absenkst</translation>
    </message>
    <message>
        <source>5 points for destroyed pipe section</source>
        <translation>5 Punkte für jedes zerstörte Rohrstück</translation>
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
        <translation>Level wiederholen (Arcade)</translation>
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
    <message>
        <source>[%1]</source>
        <translation>[%1]</translation>
    </message>
    <message>
        <source>[%1] or [%2]</source>
        <translation>[%1] oder [%2]</translation>
    </message>
    <message>
        <source>Move, Sink</source>
        <translation>Bewegen, Absenken</translation>
    </message>
    <message>
        <source>[D-pad] or [left stick]</source>
        <translation>[Steuerkreuz] oder [linker Stick]</translation>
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
        <translation>Start, Pause</translation>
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
        <translation>Während des Spiels fallen Blöcke mit verschieden
vielen senkrechten oder waagerechten Rohren von
oben herab. Bringst du drei oder mehr Rohrstücke
in eine Reihe, entfernt ein Laserstrahl sie vom
Bildschirm. Entfernst du alle Rohrstücke eines
Blocks, verschwindet er, und die Blöcke darüber
rutschen nach und nehmen seinen Platz ein.
Mit der besonderen Zonko-Bombe lassen sich auch
Blöcke am Boden zerstören. Das Spiel ist vorbei,
wenn das Spielfeld mit Blöcken gefüllt ist.</translation>
    </message>
    <message>
        <source>You must remove the flashing block before the 
screen fills up. This is done by working your way
down to the block by lining up pipe sections
(see Original Game above) and then eliminating
it. Use the Zonko Bomb to destroy concrete 
walls and blocks with horisontal pipes only.</source>
        <translation>Du musst den blinkenden Block entfernen, bevor
der Bildschirm voll ist. Dazu arbeitest du dich
zu ihm hinunter, indem du Rohrstücke in Reihen
bringst (siehe Originalspiel oben), und zerstörst
ihn dann. Die Zonko-Bombe zerstört Betonmauern
und Blöcke, die nur waagerechte Rohre haben.</translation>
    </message>
    <message>
        <source>100 points for destroyed flashing block</source>
        <translation>100 Punkte für den zerstörten blinkenden Block</translation>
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
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Strg</translation>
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
        <translation>Feststell</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Pfeil oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Pfeil unten</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Sink</source>
        <translation>Absenken</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Fallen lassen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start / Resume / Next Level</source>
        <translation>Start / Weiter / Nächstes Level</translation>
    </message>
    <message>
        <source>Replay Level</source>
        <translation>Level wiederholen</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <source>Restart Level</source>
        <translation>Level neu starten</translation>
    </message>
    <message>
        <source>Music On/Off</source>
        <translation>Musik an/aus</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Taste drücken</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Click a key, then press the new key for it.</source>
        <translation>Eine Taste anklicken, dann die neue Taste dafür drücken.</translation>
    </message>
    <message>
        <source>Default Keys</source>
        <translation>Standardtasten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 is the key of &quot;%2&quot;. Give it to &quot;%3&quot; instead?</source>
        <translation>%1 ist die Taste für „%2“. Stattdessen „%3“ zuweisen?</translation>
    </message>
    <message>
        <source>Describe Board</source>
        <translation>Spielfeld beschreiben</translation>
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
        <translation>Start&amp;level</translation>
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
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Tasten...</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Lautstärke...</translation>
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
        <source>Are you sure you want to clear the high score list?</source>
        <translation>Willst du die Bestenliste wirklich leeren?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved: %1</source>
        <translation>Deine Punkte und Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved when the game ended last time: %1</source>
        <translation>Deine Punkte und Einstellungen konnten beim letzten Beenden des Spiels nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>the store was never read</source>
        <translation>der Speicher wurde nie gelesen</translation>
    </message>
    <message>
        <source>something other than a file stands there</source>
        <translation>dort steht etwas anderes als eine Datei</translation>
    </message>
    <message>
        <source>another copy of the game holds the store&apos;s lock</source>
        <translation>eine andere Kopie des Spiels hält die Sperre des Speichers</translation>
    </message>
    <message>
        <source>a damaged store cannot be kept aside</source>
        <translation>ein beschädigter Speicher kann nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>the store would be larger than the game can read</source>
        <translation>der Speicher würde größer, als das Spiel lesen kann</translation>
    </message>
    <message>
        <source>the lock file cannot be made</source>
        <translation>die Sperrdatei kann nicht angelegt werden</translation>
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
    <name>Speech</name>
    <message>
        <source>Resumed</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Game over. Final score %1, place %2 in the top ten.</source>
        <translation>Spiel vorbei. Endstand %1, Platz %2 der besten zehn.</translation>
    </message>
    <message>
        <source>Game over. Final score %1.</source>
        <translation>Spiel vorbei. Endstand %1.</translation>
    </message>
    <message>
        <source>Laser fired: %1 points</source>
        <translation>Laser gefeuert: %1 Punkte</translation>
    </message>
    <message>
        <source>a block without pipes</source>
        <translation>ein Block ohne Rohre</translation>
    </message>
    <message>
        <source>one vertical pipe</source>
        <translation>ein senkrechtes Rohr</translation>
    </message>
    <message>
        <source>two vertical pipes</source>
        <translation>zwei senkrechte Rohre</translation>
    </message>
    <message>
        <source>one horizontal pipe</source>
        <translation>ein waagerechtes Rohr</translation>
    </message>
    <message>
        <source>one horizontal pipe and one vertical</source>
        <translation>ein waagerechtes und ein senkrechtes Rohr</translation>
    </message>
    <message>
        <source>one horizontal pipe and two vertical</source>
        <translation>ein waagerechtes und zwei senkrechte Rohre</translation>
    </message>
    <message>
        <source>two horizontal pipes</source>
        <translation>zwei waagerechte Rohre</translation>
    </message>
    <message>
        <source>two horizontal pipes and one vertical</source>
        <translation>zwei waagerechte und ein senkrechtes Rohr</translation>
    </message>
    <message>
        <source>two horizontal pipes and two vertical</source>
        <translation>zwei waagerechte und zwei senkrechte Rohre</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>a bomb</source>
        <translation>eine Bombe</translation>
    </message>
    <message>
        <source>a concrete wall</source>
        <translation>eine Betonmauer</translation>
    </message>
    <message>
        <source>The game is paused.</source>
        <translation>Das Spiel ist angehalten.</translation>
    </message>
    <message>
        <source>Falling block: %1, column %2</source>
        <translation>Fallender Block: %1, Spalte %2</translation>
    </message>
    <message>
        <source>Column heights from left to right: %1</source>
        <translation>Spaltenhöhen von links nach rechts: %1</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, uncovered</source>
        <translation>Ziel: Spalte %1, Reihe %2, frei</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, under 1 block</source>
        <translation>Ziel: Spalte %1, Reihe %2, unter 1 Block</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, under %3 blocks</source>
        <translation>Ziel: Spalte %1, Reihe %2, unter %3 Blöcken</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Nächster Block: %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punkte %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Blocks %1</source>
        <translation>Blöcke %1</translation>
    </message>
    <message>
        <source>High score %1</source>
        <translation>Bestwert %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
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
<context>
    <name>Volume</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Lautstärke der Musik</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Lautstärke der Effekte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
