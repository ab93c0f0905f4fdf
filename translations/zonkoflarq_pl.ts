<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>About</name>
    <message>
        <source>About %1 v%2</source>
        <translation>O programie %1 v%2</translation>
    </message>
    <message>
        <source>The Zonko Flarq developers</source>
        <translation>Twórcy Zonko Flarq</translation>
    </message>
    <message>
        <source>Concept, Design and Programming</source>
        <translation>Pomysł, projekt i programowanie</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <translation>Muzyka: %1</translation>
    </message>
    <message>
        <source>Download more games at:</source>
        <translation>Więcej gier do pobrania na:</translation>
    </message>
    <message>
        <source>email: %1</source>
        <translation>e-mail: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>BrowserError</name>
    <message>
        <source>Could not launch the web browser.</source>
        <translation>Nie udało się uruchomić przeglądarki.</translation>
    </message>
    <message>
        <source>SOLUTION 1</source>
        <translation>ROZWIĄZANIE 1</translation>
    </message>
    <message>
        <source>1. Start the web browser (from the start menu)</source>
        <translation>1. Uruchom przeglądarkę internetową (z menu start)</translation>
    </message>
    <message>
        <source>2. Return to the game (Press &quot;Close&quot;) and try again</source>
        <translation>2. Wróć do gry (kliknij „Zamknij”) i spróbuj ponownie</translation>
    </message>
    <message>
        <source>ALTERNATIVE SOLUTION (IF SOLUTION 1 FAILED)</source>
        <translation>INNE ROZWIĄZANIE (JEŚLI ROZWIĄZANIE 1 ZAWIODŁO)</translation>
    </message>
    <message>
        <source>1. Copy the link below onto the clipboard</source>
        <translation>1. Skopiuj poniższy link do schowka</translation>
    </message>
    <message>
        <source>2. Start the web browser (from the start menu)</source>
        <translation>2. Uruchom przeglądarkę internetową (z menu start)</translation>
    </message>
    <message>
        <source>3. Paste the copied text into the adress (url) field in the web browser</source>
        <translation>3. Wklej skopiowany tekst w pasek adresu (URL) przeglądarki internetowej</translation>
    </message>
    <message>
        <source>Web browser error</source>
        <translation>Błąd przeglądarki</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A falling-block puzzle game: lay the pipes, fire the laser.</source>
        <translation>Gra logiczna ze spadającymi klockami: układaj rury, strzelaj laserem.</translation>
    </message>
    <message>
        <source>Seeds the random source with &lt;N&gt; (0 to 18446744073709551615), so that the same play gives the same blocks.</source>
        <translation>Inicjuje generator losowy wartością &lt;N&gt; (od 0 do 18446744073709551615), aby ta sama rozgrywka dawała te same klocki.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
</source>
        <translation>Nieoczekiwany argument „%1”.
</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615, not &apos;%1&apos;.
</source>
        <translation>Ziarno musi być liczbą całkowitą od 0 do 18446744073709551615, a nie „%1”.
</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Game Play - Original game</source>
        <translation>Zasady gry - Gra klasyczna</translation>
    </message>
    <message>
        <source>Game Play - Puzzle game</source>
        <translation>Zasady gry - Gra logiczna</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punktacja</translation>
    </message>
    <message>
        <source>1 point per row you sink a block</source>
        <translation>1 punkt za każdy rząd, o który opuścisz klocek</translation>
    </message>
    <message>
        <source>5 points for destroyed pipe section</source>
        <translation>5 punktów za zniszczony odcinek rury</translation>
    </message>
    <message>
        <source>50 points for 1 destroyed block </source>
        <translation>50 punktów za 1 zniszczony klocek</translation>
    </message>
    <message>
        <source>50 + 75 points for 2 simultaneously destroyed blocks</source>
        <translation>50 + 75 punktów za 2 klocki zniszczone naraz</translation>
    </message>
    <message>
        <source>50 + 75 + 100  points for 3 simult. destroyed blocks ...</source>
        <translation>50 + 75 + 100 punktów za 3 klocki zniszczone naraz...</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>[Cursor LEFT]</source>
        <translation>[Strzałka W LEWO]</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>[Cursor RIGHT]</source>
        <translation>[Strzałka W PRAWO]</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>[Cursor UP]</source>
        <translation>[Strzałka W GÓRĘ]</translation>
    </message>
    <message>
        <source>Sink</source>
        <translation>Opuść</translation>
    </message>
    <message>
        <source>[Cursor DOWN]</source>
        <translation>[Strzałka W DÓŁ]</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Zrzuć</translation>
    </message>
    <message>
        <source>[CONTROL] or [INSERT]</source>
        <translation>[CTRL] lub [INSERT]</translation>
    </message>
    <message>
        <source>Replay level (Arcade)</source>
        <translation>Powtórz poziom (Arcade)</translation>
    </message>
    <message>
        <source>[R]</source>
        <translation>[R]</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>[P]</source>
        <translation>[P]</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>Zasady gry</translation>
    </message>
    <message>
        <source>Key Control</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>[%1]</source>
        <translation>[%1]</translation>
    </message>
    <message>
        <source>[%1] or [%2]</source>
        <translation>[%1] lub [%2]</translation>
    </message>
    <message>
        <source>Move, Sink</source>
        <translation>Ruch, Opuść</translation>
    </message>
    <message>
        <source>[D-pad] or [left stick]</source>
        <translation>[Krzyżak] lub [lewa gałka]</translation>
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
        <translation>Start, Pauza</translation>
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
        <translation>Przez całą grę z góry ekranu spadają klocki
z różną liczbą pionowych lub poziomych rur.
Gdy ułożysz w linii trzy lub więcej odcinków
rury, strzał lasera usunie je z ekranu. Gdy
usuniesz wszystkie odcinki rur z danego klocka,
klocek znika, a klocki nad nim spadają w dół
i zajmują jego miejsce.
Specjalną bombą Zonko możesz zniszczyć klocki,
które już leżą na dnie. Gra kończy się, gdy
pole gry zapełni się klockami.</translation>
    </message>
    <message>
        <source>You must remove the flashing block before the 
screen fills up. This is done by working your way
down to the block by lining up pipe sections
(see Original Game above) and then eliminating
it. Use the Zonko Bomb to destroy concrete 
walls and blocks with horisontal pipes only.</source>
        <translation>Musisz usunąć migający klocek, zanim ekran się
zapełni. W tym celu przebij się w dół do klocka,
układając w linii odcinki rur (zob. Gra klasyczna
powyżej), a potem go usuń. Bomba Zonko niszczy
betonowe ściany i klocki, które mają tylko
poziome rury.</translation>
    </message>
    <message>
        <source>100 points for destroyed flashing block</source>
        <translation>100 punktów za zniszczenie migającego klocka</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Highscores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Start Level</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End Level</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Puzzle Game TOP 10</source>
        <translation>Gra logiczna TOP 10</translation>
    </message>
    <message>
        <source>Original Game TOP 10</source>
        <translation>Gra klasyczna TOP 10</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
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
        <translation>Spacja</translation>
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
        <translation>Strzałka w lewo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Strzałka w górę</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Strzałka w prawo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Strzałka w dół</translation>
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
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Sink</source>
        <translation>Opuść</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Upuść</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Start / Resume / Next Level</source>
        <translation>Start / Wznów / Następny poziom</translation>
    </message>
    <message>
        <source>Replay Level</source>
        <translation>Powtórz poziom</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Zakończ grę</translation>
    </message>
    <message>
        <source>Restart Level</source>
        <translation>Zacznij poziom od nowa</translation>
    </message>
    <message>
        <source>Music On/Off</source>
        <translation>Muzyka wł./wył.</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Naciśnij klawisz</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Click a key, then press the new key for it.</source>
        <translation>Kliknij klawisz, a potem naciśnij nowy klawisz.</translation>
    </message>
    <message>
        <source>Default Keys</source>
        <translation>Domyślne klawisze</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 is the key of &quot;%2&quot;. Give it to &quot;%3&quot; instead?</source>
        <translation>%1 to klawisz akcji „%2”. Przypisać go do „%3”?</translation>
    </message>
    <message>
        <source>Describe Board</source>
        <translation>Opisz planszę</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zonko Flarq - lay the pipes, fire the laser  </source>
        <translation>Zonko Flarq - układaj rury, strzelaj laserem  </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Original Game</source>
        <translation>Gra &amp;klasyczna</translation>
    </message>
    <message>
        <source>&amp;Puzzle Game</source>
        <translation>Gra &amp;logiczna</translation>
    </message>
    <message>
        <source>&amp;Replay level</source>
        <translation>&amp;Powtórz poziom</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;uza</translation>
    </message>
    <message>
        <source>&amp;Quit Current Game</source>
        <translation>&amp;Zakończ bieżącą grę</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Wyjście</translation>
    </message>
    <message>
        <source>&amp;Highscores</source>
        <translation>&amp;Najlepsze wyniki</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Start &amp;Level</source>
        <translation>&amp;Poziom startowy</translation>
    </message>
    <message>
        <source>Block &amp;Color</source>
        <translation>&amp;Kolor klocków</translation>
    </message>
    <message>
        <source>&amp;Blueberry</source>
        <translation>&amp;Borówka</translation>
    </message>
    <message>
        <source>&amp;Lime</source>
        <translation>&amp;Limonka</translation>
    </message>
    <message>
        <source>&amp;Kiwi</source>
        <translation>&amp;Kiwi</translation>
    </message>
    <message>
        <source>&amp;Plum</source>
        <translation>&amp;Śliwka</translation>
    </message>
    <message>
        <source>&amp;Grey</source>
        <translation>&amp;Szary</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>&amp;Sterowanie</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Klawiatura</translation>
    </message>
    <message>
        <source>&amp;Mouse</source>
        <translation>&amp;Mysz</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>&amp;Effects</source>
        <translation>&amp;Efekty</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Muzyka</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pełny &amp;ekran</translation>
    </message>
    <message>
        <source>Scale &amp;Everything</source>
        <translation>Skaluj &amp;wszystko</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>&amp;Game Play...</source>
        <translation>&amp;Zasady gry...</translation>
    </message>
    <message>
        <source>&amp;Key Control...</source>
        <translation>&amp;Sterowanie...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>&amp;Punktacja...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>K&amp;lawisze...</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Głośność...</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Are you sure you want to start a new game</source>
        <translation>Czy na pewno chcesz rozpocząć nową grę?</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be found.</source>
        <translation>Nie znaleziono pliku muzyki „%1”.</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be read.</source>
        <translation>Nie można odczytać pliku muzyki „%1”.</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be played: %2</source>
        <translation>Nie można odtworzyć pliku muzyki „%1”: %2</translation>
    </message>
    <message>
        <source>it is longer than %1 minutes</source>
        <translation>trwa dłużej niż %1 minut</translation>
    </message>
    <message>
        <source>its tag is larger than %1 kB</source>
        <translation>jej znacznik jest większy niż %1 kB</translation>
    </message>
    <message>
        <source>it holds no sound that can be played</source>
        <translation>nie zawiera dźwięku, który można odtworzyć</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the high score list?</source>
        <translation>Czy na pewno chcesz wyczyścić listę najlepszych wyników?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved: %1</source>
        <translation>Nie udało się zapisać wyników i opcji: %1</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved when the game ended last time: %1</source>
        <translation>Nie udało się zapisać wyników i opcji przy ostatnim zamknięciu gry: %1</translation>
    </message>
    <message>
        <source>the store was never read</source>
        <translation>ustawienia nigdy nie zostały wczytane</translation>
    </message>
    <message>
        <source>something other than a file stands there</source>
        <translation>w tym miejscu jest coś innego niż plik</translation>
    </message>
    <message>
        <source>another copy of the game holds the store&apos;s lock</source>
        <translation>inna kopia gry trzyma blokadę ustawień</translation>
    </message>
    <message>
        <source>a damaged store cannot be kept aside</source>
        <translation>uszkodzonych ustawień nie da się odłożyć na bok</translation>
    </message>
    <message>
        <source>the store would be larger than the game can read</source>
        <translation>ustawienia byłyby większe, niż gra potrafi wczytać</translation>
    </message>
    <message>
        <source>the lock file cannot be made</source>
        <translation>nie można utworzyć pliku blokady</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Press Enter</source>
        <translation>Naciśnij Enter</translation>
    </message>
    <message>
        <source>Click Mouse</source>
        <translation>Kliknij myszą</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>Remove the blinking block</source>
        <translation>Usuń migający klocek</translation>
    </message>
    <message>
        <source>%1 to Start</source>
        <translation>%1, aby zacząć</translation>
    </message>
    <message>
        <source>Level Completed</source>
        <translation>Poziom ukończony</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Resumed</source>
        <translation>Wznowiono</translation>
    </message>
    <message>
        <source>Game over. Final score %1, place %2 in the top ten.</source>
        <translation>Koniec gry. Wynik końcowy %1, miejsce %2 w pierwszej dziesiątce.</translation>
    </message>
    <message>
        <source>Game over. Final score %1.</source>
        <translation>Koniec gry. Wynik końcowy %1.</translation>
    </message>
    <message>
        <source>Laser fired: %1 points</source>
        <translation>Strzał lasera: punkty %1</translation>
    </message>
    <message>
        <source>a block without pipes</source>
        <translation>blok bez rur</translation>
    </message>
    <message>
        <source>one vertical pipe</source>
        <translation>jedna rura pionowa</translation>
    </message>
    <message>
        <source>two vertical pipes</source>
        <translation>dwie rury pionowe</translation>
    </message>
    <message>
        <source>one horizontal pipe</source>
        <translation>jedna rura pozioma</translation>
    </message>
    <message>
        <source>one horizontal pipe and one vertical</source>
        <translation>jedna rura pozioma i jedna pionowa</translation>
    </message>
    <message>
        <source>one horizontal pipe and two vertical</source>
        <translation>jedna rura pozioma i dwie pionowe</translation>
    </message>
    <message>
        <source>two horizontal pipes</source>
        <translation>dwie rury poziome</translation>
    </message>
    <message>
        <source>two horizontal pipes and one vertical</source>
        <translation>dwie rury poziome i jedna pionowa</translation>
    </message>
    <message>
        <source>two horizontal pipes and two vertical</source>
        <translation>dwie rury poziome i dwie pionowe</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>a bomb</source>
        <translation>bomba</translation>
    </message>
    <message>
        <source>a concrete wall</source>
        <translation>betonowy mur</translation>
    </message>
    <message>
        <source>The game is paused.</source>
        <translation>Gra jest wstrzymana.</translation>
    </message>
    <message>
        <source>Falling block: %1, column %2</source>
        <translation>Spadający blok: %1, kolumna %2</translation>
    </message>
    <message>
        <source>Column heights from left to right: %1</source>
        <translation>Wysokości kolumn od lewej do prawej: %1</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, uncovered</source>
        <translation>Cel: kolumna %1, rząd %2, odsłonięty</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, under 1 block</source>
        <translation>Cel: kolumna %1, rząd %2, pod 1 blokiem</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, under %3 blocks</source>
        <translation>Cel: kolumna %1, rząd %2, bloków nad nim: %3</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Następny blok: %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Wynik %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>Blocks %1</source>
        <translation>Bloki %1</translation>
    </message>
    <message>
        <source>High score %1</source>
        <translation>Rekord %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Blocks</source>
        <translation>Klocki</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>second word of High Score</comment>
        <translation>wynik</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Najlepszy</translation>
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
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Głośność muzyki</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Głośność efektów</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
