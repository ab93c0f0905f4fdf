<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About %1 v%2</source>
        <translation>À propos de %1 v%2</translation>
    </message>
    <message>
        <source>The Zonko Flarq developers</source>
        <translation>L’équipe Zonko Flarq</translation>
    </message>
    <message>
        <source>Concept, Design and Programming</source>
        <translation>Concept, design et programmation</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <translation>Musique : %1</translation>
    </message>
    <message>
        <source>Download more games at:</source>
        <translation>D’autres jeux à télécharger sur :</translation>
    </message>
    <message>
        <source>email: %1</source>
        <translation>e-mail : %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>BrowserError</name>
    <message>
        <source>Could not launch the web browser.</source>
        <translation>Impossible de lancer le navigateur web.</translation>
    </message>
    <message>
        <source>SOLUTION 1</source>
        <translation>SOLUTION 1</translation>
    </message>
    <message>
        <source>1. Start the web browser (from the start menu)</source>
        <translation>1. Lancez le navigateur web (depuis le menu Démarrer)</translation>
    </message>
    <message>
        <source>2. Return to the game (Press &quot;Close&quot;) and try again</source>
        <translation>2. Revenez au jeu (cliquez sur « Fermer ») et réessayez</translation>
    </message>
    <message>
        <source>ALTERNATIVE SOLUTION (IF SOLUTION 1 FAILED)</source>
        <translation>AUTRE SOLUTION (SI LA SOLUTION 1 A ÉCHOUÉ)</translation>
    </message>
    <message>
        <source>1. Copy the link below onto the clipboard</source>
        <translation>1. Copiez le lien ci-dessous dans le presse-papiers</translation>
    </message>
    <message>
        <source>2. Start the web browser (from the start menu)</source>
        <translation>2. Lancez le navigateur web (depuis le menu Démarrer)</translation>
    </message>
    <message>
        <source>3. Paste the copied text into the adress (url) field in the web browser</source>
        <translation>3. Collez le texte copié dans la barre d’adresse (URL) du navigateur web</translation>
    </message>
    <message>
        <source>Web browser error</source>
        <translation>Erreur du navigateur web</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A falling-block puzzle game: lay the pipes, fire the laser.</source>
        <translation>Un jeu de réflexion à blocs qui tombent : posez les tuyaux, tirez au laser.</translation>
    </message>
    <message>
        <source>Seeds the random source with &lt;N&gt; (0 to 18446744073709551615), so that the same play gives the same blocks.</source>
        <translation>Initialise le générateur aléatoire avec &lt;N&gt; (0 à 18446744073709551615), pour qu’une même partie donne les mêmes blocs.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
</source>
        <translation>Argument inattendu « %1 ».
</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615, not &apos;%1&apos;.
</source>
        <translation>La graine doit être un nombre entier de 0 à 18446744073709551615, et non « %1 ».
</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Game Play - Original game</source>
        <translation>Règles du jeu - Jeu original</translation>
    </message>
    <message>
        <source>Game Play - Puzzle game</source>
        <translation>Règles du jeu - Jeu de réflexion</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>1 point per row you sink a block</source>
        <translation>1 point par ligne quand vous faites descendre un bloc</translation>
    </message>
    <message>
        <source>5 points for destroyed pipe section</source>
        <translation>5 points par section de tuyau détruite</translation>
    </message>
    <message>
        <source>50 points for 1 destroyed block </source>
        <translation>50 points pour 1 bloc détruit</translation>
    </message>
    <message>
        <source>50 + 75 points for 2 simultaneously destroyed blocks</source>
        <translation>50 + 75 points pour 2 blocs détruits en même temps</translation>
    </message>
    <message>
        <source>50 + 75 + 100  points for 3 simult. destroyed blocks ...</source>
        <translation>50 + 75 + 100 points pour 3 blocs détruits ensemble...</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>[Cursor LEFT]</source>
        <translation>[Flèche GAUCHE]</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>[Cursor RIGHT]</source>
        <translation>[Flèche DROITE]</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>[Cursor UP]</source>
        <translation>[Flèche HAUT]</translation>
    </message>
    <message>
        <source>Sink</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>[Cursor DOWN]</source>
        <translation>[Flèche BAS]</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Lâcher</translation>
    </message>
    <message>
        <source>[CONTROL] or [INSERT]</source>
        <translation>[CTRL] ou [INSER]</translation>
    </message>
    <message>
        <source>Replay level (Arcade)</source>
        <translation>Rejouer le niveau</translation>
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
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>Key Control</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>[%1]</source>
        <translation>[%1]</translation>
    </message>
    <message>
        <source>[%1] or [%2]</source>
        <translation>[%1] ou [%2]</translation>
    </message>
    <message>
        <source>Move, Sink</source>
        <translation>Déplacer, Descendre</translation>
    </message>
    <message>
        <source>[D-pad] or [left stick]</source>
        <translation>[Croix] ou [stick gauche]</translation>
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
        <translation>Démarrer, Pause</translation>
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
        <translation>Manette</translation>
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
        <translation>Tout au long de la partie, des blocs contenant un
nombre variable de tuyaux verticaux ou horizontaux
tombent du haut de l’écran. Quand vous alignez trois
sections de tuyau ou plus, un tir de laser les fait
disparaître de l’écran. Si vous éliminez toutes les
sections de tuyau d’un bloc, il disparaît et les blocs
situés au-dessus tombent pour prendre sa place.
La bombe spéciale Zonko permet de détruire des
blocs déjà posés au sol. La partie est terminée
quand l’aire de jeu est remplie de blocs.</translation>
    </message>
    <message>
        <source>You must remove the flashing block before the 
screen fills up. This is done by working your way
down to the block by lining up pipe sections
(see Original Game above) and then eliminating
it. Use the Zonko Bomb to destroy concrete 
walls and blocks with horisontal pipes only.</source>
        <translation>Vous devez éliminer le bloc clignotant avant que
l’écran soit plein. Pour cela, frayez-vous un
chemin jusqu’au bloc en alignant des sections de
tuyau (voir Jeu original ci-dessus), puis éliminez-le.
Utilisez la bombe Zonko pour détruire les murs de
béton et les blocs qui n’ont que des tuyaux horizontaux.</translation>
    </message>
    <message>
        <source>100 points for destroyed flashing block</source>
        <translation>100 points pour le bloc clignotant détruit</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Highscores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Start Level</source>
        <translation>Niv. départ</translation>
    </message>
    <message>
        <source>End Level</source>
        <translation>Niv. fin</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Puzzle Game TOP 10</source>
        <translation>TOP 10 Jeu de réflexion</translation>
    </message>
    <message>
        <source>Original Game TOP 10</source>
        <translation>TOP 10 Jeu original</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ton nom</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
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
        <translation>Verr. Maj</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn</source>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Sink</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Lâcher</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start / Resume / Next Level</source>
        <translation>Démarrer / Reprendre / Niveau suivant</translation>
    </message>
    <message>
        <source>Replay Level</source>
        <translation>Rejouer le niveau</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Abandonner la partie</translation>
    </message>
    <message>
        <source>Restart Level</source>
        <translation>Recommencer le niveau</translation>
    </message>
    <message>
        <source>Music On/Off</source>
        <translation>Musique oui/non</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Appuyez sur une touche</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Click a key, then press the new key for it.</source>
        <translation>Cliquez sur une touche, puis appuyez sur la nouvelle touche.</translation>
    </message>
    <message>
        <source>Default Keys</source>
        <translation>Touches par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 is the key of &quot;%2&quot;. Give it to &quot;%3&quot; instead?</source>
        <translation>%1 est la touche de « %2 ». La donner plutôt à « %3 » ?</translation>
    </message>
    <message>
        <source>Describe Board</source>
        <translation>Décrire le plateau</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zonko Flarq - lay the pipes, fire the laser  </source>
        <translation>Zonko Flarq - posez les tuyaux, tirez au laser  </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Original Game</source>
        <translation>Jeu &amp;original</translation>
    </message>
    <message>
        <source>&amp;Puzzle Game</source>
        <translation>Jeu de &amp;réflexion</translation>
    </message>
    <message>
        <source>&amp;Replay level</source>
        <translation>Re&amp;jouer le niveau</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Quit Current Game</source>
        <translation>&amp;Abandonner la partie</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Highscores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Start &amp;Level</source>
        <translation>&amp;Niveau de départ</translation>
    </message>
    <message>
        <source>Block &amp;Color</source>
        <translation>&amp;Couleur des blocs</translation>
    </message>
    <message>
        <source>&amp;Blueberry</source>
        <translation>&amp;Myrtille</translation>
    </message>
    <message>
        <source>&amp;Lime</source>
        <translation>&amp;Citron vert</translation>
    </message>
    <message>
        <source>&amp;Kiwi</source>
        <translation>&amp;Kiwi</translation>
    </message>
    <message>
        <source>&amp;Plum</source>
        <translation>&amp;Prune</translation>
    </message>
    <message>
        <source>&amp;Grey</source>
        <translation>&amp;Gris</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>Co&amp;mmandes</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Clavier</translation>
    </message>
    <message>
        <source>&amp;Mouse</source>
        <translation>&amp;Souris</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>&amp;Effects</source>
        <translation>&amp;Effets</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musique</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>Scale &amp;Everything</source>
        <translation>&amp;Tout à l’échelle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;À propos...</translation>
    </message>
    <message>
        <source>&amp;Game Play...</source>
        <translation>&amp;Règles du jeu...</translation>
    </message>
    <message>
        <source>&amp;Key Control...</source>
        <translation>&amp;Touches...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>&amp;Points...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>Choix des to&amp;uches...</translation>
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
        <translation>Voulez-vous vraiment commencer une nouvelle partie ?</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be found.</source>
        <translation>Le fichier musical « %1 » est introuvable.</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be read.</source>
        <translation>Le fichier musical « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be played: %2</source>
        <translation>Le fichier musical « %1 » ne peut pas être joué : %2</translation>
    </message>
    <message>
        <source>it is longer than %1 minutes</source>
        <translation>il dure plus de %1 minutes</translation>
    </message>
    <message>
        <source>its tag is larger than %1 kB</source>
        <translation>son étiquette dépasse %1 ko</translation>
    </message>
    <message>
        <source>it holds no sound that can be played</source>
        <translation>il ne contient aucun son lisible</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the high score list?</source>
        <translation>Voulez-vous vraiment effacer la liste des meilleurs scores ?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved: %1</source>
        <translation>Vos scores et options n’ont pas pu être enregistrés : %1</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved when the game ended last time: %1</source>
        <translation>Vos scores et options n’ont pas pu être enregistrés à la dernière fermeture du jeu : %1</translation>
    </message>
    <message>
        <source>the store was never read</source>
        <translation>les réglages n’ont jamais été lus</translation>
    </message>
    <message>
        <source>something other than a file stands there</source>
        <translation>autre chose qu’un fichier se trouve à cet endroit</translation>
    </message>
    <message>
        <source>another copy of the game holds the store&apos;s lock</source>
        <translation>une autre copie du jeu détient le verrou des réglages</translation>
    </message>
    <message>
        <source>a damaged store cannot be kept aside</source>
        <translation>des réglages endommagés ne peuvent pas être mis de côté</translation>
    </message>
    <message>
        <source>the store would be larger than the game can read</source>
        <translation>les réglages dépasseraient la taille que le jeu sait lire</translation>
    </message>
    <message>
        <source>the lock file cannot be made</source>
        <translation>le fichier de verrou ne peut pas être créé</translation>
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
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Press Enter</source>
        <translation>Appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Click Mouse</source>
        <translation>Cliquez</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Remove the blinking block</source>
        <translation>Éliminez le bloc clignotant</translation>
    </message>
    <message>
        <source>%1 to Start</source>
        <translation>%1 pour commencer</translation>
    </message>
    <message>
        <source>Level Completed</source>
        <translation>Niveau terminé</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Resumed</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>Game over. Final score %1, place %2 in the top ten.</source>
        <translation>Partie terminée. Score final %1, %2e place du top 10.</translation>
    </message>
    <message>
        <source>Game over. Final score %1.</source>
        <translation>Partie terminée. Score final %1.</translation>
    </message>
    <message>
        <source>Laser fired: %1 points</source>
        <translation>Laser tiré : %1 points</translation>
    </message>
    <message>
        <source>a block without pipes</source>
        <translation>un bloc sans tuyau</translation>
    </message>
    <message>
        <source>one vertical pipe</source>
        <translation>un tuyau vertical</translation>
    </message>
    <message>
        <source>two vertical pipes</source>
        <translation>deux tuyaux verticaux</translation>
    </message>
    <message>
        <source>one horizontal pipe</source>
        <translation>un tuyau horizontal</translation>
    </message>
    <message>
        <source>one horizontal pipe and one vertical</source>
        <translation>un tuyau horizontal et un vertical</translation>
    </message>
    <message>
        <source>one horizontal pipe and two vertical</source>
        <translation>un tuyau horizontal et deux verticaux</translation>
    </message>
    <message>
        <source>two horizontal pipes</source>
        <translation>deux tuyaux horizontaux</translation>
    </message>
    <message>
        <source>two horizontal pipes and one vertical</source>
        <translation>deux tuyaux horizontaux et un vertical</translation>
    </message>
    <message>
        <source>two horizontal pipes and two vertical</source>
        <translation>deux tuyaux horizontaux et deux verticaux</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>a bomb</source>
        <translation>une bombe</translation>
    </message>
    <message>
        <source>a concrete wall</source>
        <translation>un mur de béton</translation>
    </message>
    <message>
        <source>The game is paused.</source>
        <translation>Le jeu est en pause.</translation>
    </message>
    <message>
        <source>Falling block: %1, column %2</source>
        <translation>Bloc qui tombe : %1, colonne %2</translation>
    </message>
    <message>
        <source>Column heights from left to right: %1</source>
        <translation>Hauteur des colonnes de gauche à droite : %1</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, uncovered</source>
        <translation>Cible : colonne %1, rangée %2, dégagée</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, under 1 block</source>
        <translation>Cible : colonne %1, rangée %2, sous 1 bloc</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, under %3 blocks</source>
        <translation>Cible : colonne %1, rangée %2, sous %3 blocs</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Bloc suivant : %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Blocks %1</source>
        <translation>Blocs %1</translation>
    </message>
    <message>
        <source>High score %1</source>
        <translation>Meilleur score %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Blocks</source>
        <translation>Blocs</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>second word of High Score</comment>
        <translation>score</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Meilleur</translation>
    </message>
</context>
<context>
    <name>Volume</name>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume de la musique</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Volume des effets</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
