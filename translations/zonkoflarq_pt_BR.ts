<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>About %1 v%2</source>
        <translation>Sobre o %1 v%2</translation>
    </message>
    <message>
        <source>The Zonko Flarq developers</source>
        <translation>A equipe do Zonko Flarq</translation>
    </message>
    <message>
        <source>Concept, Design and Programming</source>
        <translation>Conceito, design e programação</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <translation>Música: %1</translation>
    </message>
    <message>
        <source>Download more games at:</source>
        <translation>Baixe mais jogos em:</translation>
    </message>
    <message>
        <source>email: %1</source>
        <translation>e-mail: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>BrowserError</name>
    <message>
        <source>Could not launch the web browser.</source>
        <translation>Não foi possível abrir o navegador.</translation>
    </message>
    <message>
        <source>SOLUTION 1</source>
        <translation>SOLUÇÃO 1</translation>
    </message>
    <message>
        <source>1. Start the web browser (from the start menu)</source>
        <translation>1. Abra o navegador (pelo menu iniciar)</translation>
    </message>
    <message>
        <source>2. Return to the game (Press &quot;Close&quot;) and try again</source>
        <translation>2. Volte ao jogo (clique em &quot;Fechar&quot;) e tente de novo</translation>
    </message>
    <message>
        <source>ALTERNATIVE SOLUTION (IF SOLUTION 1 FAILED)</source>
        <translation>OUTRA SOLUÇÃO (SE A SOLUÇÃO 1 NÃO DEU CERTO)</translation>
    </message>
    <message>
        <source>1. Copy the link below onto the clipboard</source>
        <translation>1. Copie o link abaixo para a área de transferência</translation>
    </message>
    <message>
        <source>2. Start the web browser (from the start menu)</source>
        <translation>2. Abra o navegador (pelo menu iniciar)</translation>
    </message>
    <message>
        <source>3. Paste the copied text into the adress (url) field in the web browser</source>
        <translation>3. Cole o texto copiado na barra de endereços (URL) do navegador</translation>
    </message>
    <message>
        <source>Web browser error</source>
        <translation>Erro do navegador</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A falling-block puzzle game: lay the pipes, fire the laser.</source>
        <translation>Um jogo de quebra-cabeça com blocos que caem: monte os canos, dispare o laser.</translation>
    </message>
    <message>
        <source>Seeds the random source with &lt;N&gt; (0 to 18446744073709551615), so that the same play gives the same blocks.</source>
        <translation>Inicializa o gerador aleatório com &lt;N&gt; (de 0 a 18446744073709551615), para que a mesma partida gere os mesmos blocos.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
</source>
        <translation>Argumento inesperado &quot;%1&quot;.
</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615, not &apos;%1&apos;.
</source>
        <translation>A semente deve ser um número inteiro de 0 a 18446744073709551615, não &quot;%1&quot;.
</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Game Play - Original game</source>
        <translation>Como jogar - Jogo original</translation>
    </message>
    <message>
        <source>Game Play - Puzzle game</source>
        <translation>Como jogar - Jogo quebra-cabeça</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>1 point per row you sink a block</source>
        <translation>1 ponto por linha que você faz o bloco descer</translation>
    </message>
    <message>
        <source>5 points for destroyed pipe section</source>
        <translation>5 pontos por trecho de cano destruído</translation>
    </message>
    <message>
        <source>50 points for 1 destroyed block </source>
        <translation>50 pontos por 1 bloco destruído</translation>
    </message>
    <message>
        <source>50 + 75 points for 2 simultaneously destroyed blocks</source>
        <translation>50 + 75 pontos por 2 blocos destruídos de uma vez</translation>
    </message>
    <message>
        <source>50 + 75 + 100  points for 3 simult. destroyed blocks ...</source>
        <translation>50 + 75 + 100 pontos por 3 blocos destruídos juntos...</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>[Cursor LEFT]</source>
        <translation>[Seta ESQUERDA]</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>[Cursor RIGHT]</source>
        <translation>[Seta DIREITA]</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>[Cursor UP]</source>
        <translation>[Seta PARA CIMA]</translation>
    </message>
    <message>
        <source>Sink</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>[Cursor DOWN]</source>
        <translation>[Seta PARA BAIXO]</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>[CONTROL] or [INSERT]</source>
        <translation>[CTRL] ou [INSERT]</translation>
    </message>
    <message>
        <source>Replay level (Arcade)</source>
        <translation>Repetir fase (Arcade)</translation>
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
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>Como jogar</translation>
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
        <translation>[%1] ou [%2]</translation>
    </message>
    <message>
        <source>Move, Sink</source>
        <translation>Mover, Descer</translation>
    </message>
    <message>
        <source>[D-pad] or [left stick]</source>
        <translation>[Direcional] ou [analógico esquerdo]</translation>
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
        <translation>Iniciar, Pausar</translation>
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
        <translation>Controle</translation>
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
        <translation>Durante todo o jogo, blocos com diferentes
quantidades de canos verticais ou horizontais
caem do alto da tela. Quando você alinha três ou
mais trechos de cano, um disparo de laser os
remove da tela. Se você remover todos os trechos
de cano de um bloco, ele some e os blocos acima
dele caem para ocupar o seu lugar.
Com a bomba Zonko especial, você pode destruir
blocos que já estão no chão. O jogo acaba
quando a área de jogo fica cheia de blocos.</translation>
    </message>
    <message>
        <source>You must remove the flashing block before the 
screen fills up. This is done by working your way
down to the block by lining up pipe sections
(see Original Game above) and then eliminating
it. Use the Zonko Bomb to destroy concrete 
walls and blocks with horisontal pipes only.</source>
        <translation>Você precisa remover o bloco que pisca antes que
a tela se encha. Para isso, abra caminho até o
bloco alinhando trechos de cano (veja Jogo
original acima) e depois elimine o bloco.
Use a bomba Zonko para destruir paredes de
concreto e blocos só com canos horizontais.</translation>
    </message>
    <message>
        <source>100 points for destroyed flashing block</source>
        <translation>100 pontos por destruir o bloco que pisca</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Highscores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Start Level</source>
        <translation>Fase inicial</translation>
    </message>
    <message>
        <source>End Level</source>
        <translation>Fase final</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Puzzle Game TOP 10</source>
        <translation>Quebra-cabeça TOP 10</translation>
    </message>
    <message>
        <source>Original Game TOP 10</source>
        <translation>Jogo original TOP 10</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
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
        <translation>Espaço</translation>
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
        <translation>Seta esquerda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Seta para cima</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Seta direita</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Seta para baixo</translation>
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
        <translation>Girar</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Sink</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Start / Resume / Next Level</source>
        <translation>Iniciar / Continuar / Próxima fase</translation>
    </message>
    <message>
        <source>Replay Level</source>
        <translation>Repetir fase</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Encerrar partida</translation>
    </message>
    <message>
        <source>Restart Level</source>
        <translation>Reiniciar fase</translation>
    </message>
    <message>
        <source>Music On/Off</source>
        <translation>Música liga/desliga</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Pressione uma tecla</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Click a key, then press the new key for it.</source>
        <translation>Clique em uma tecla e pressione a nova tecla.</translation>
    </message>
    <message>
        <source>Default Keys</source>
        <translation>Teclas padrão</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 is the key of &quot;%2&quot;. Give it to &quot;%3&quot; instead?</source>
        <translation>%1 é a tecla de “%2”. Passar para “%3”?</translation>
    </message>
    <message>
        <source>Describe Board</source>
        <translation>Descrever o tabuleiro</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zonko Flarq - lay the pipes, fire the laser  </source>
        <translation>Zonko Flarq - monte os canos, dispare o laser  </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Original Game</source>
        <translation>Jogo &amp;original</translation>
    </message>
    <message>
        <source>&amp;Puzzle Game</source>
        <translation>&amp;Quebra-cabeça</translation>
    </message>
    <message>
        <source>&amp;Replay level</source>
        <translation>&amp;Repetir fase</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Quit Current Game</source>
        <translation>&amp;Encerrar partida atual</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Highscores</source>
        <translation>&amp;Recordes</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Start &amp;Level</source>
        <translation>&amp;Fase inicial</translation>
    </message>
    <message>
        <source>Block &amp;Color</source>
        <translation>&amp;Cor dos blocos</translation>
    </message>
    <message>
        <source>&amp;Blueberry</source>
        <translation>&amp;Mirtilo</translation>
    </message>
    <message>
        <source>&amp;Lime</source>
        <translation>&amp;Limão</translation>
    </message>
    <message>
        <source>&amp;Kiwi</source>
        <translation>&amp;Kiwi</translation>
    </message>
    <message>
        <source>&amp;Plum</source>
        <translation>&amp;Ameixa</translation>
    </message>
    <message>
        <source>&amp;Grey</source>
        <translation>&amp;Cinza</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>C&amp;ontrole</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Teclado</translation>
    </message>
    <message>
        <source>&amp;Mouse</source>
        <translation>&amp;Mouse</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>&amp;Effects</source>
        <translation>&amp;Efeitos</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Tela cheia</translation>
    </message>
    <message>
        <source>Scale &amp;Everything</source>
        <translation>&amp;Escalar tudo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>&amp;Game Play...</source>
        <translation>&amp;Como jogar...</translation>
    </message>
    <message>
        <source>&amp;Key Control...</source>
        <translation>C&amp;ontroles...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>&amp;Pontuação...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>Tec&amp;las...</translation>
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
        <translation>Tem certeza de que quer começar um novo jogo?</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be found.</source>
        <translation>O arquivo de música &quot;%1&quot; não foi encontrado.</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be read.</source>
        <translation>O arquivo de música &quot;%1&quot; não pode ser lido.</translation>
    </message>
    <message>
        <source>The music file &quot;%1&quot; cannot be played: %2</source>
        <translation>O arquivo de música &quot;%1&quot; não pode ser tocado: %2</translation>
    </message>
    <message>
        <source>it is longer than %1 minutes</source>
        <translation>ele dura mais de %1 minutos</translation>
    </message>
    <message>
        <source>its tag is larger than %1 kB</source>
        <translation>a tag ID3 dele tem mais de %1 kB</translation>
    </message>
    <message>
        <source>it holds no sound that can be played</source>
        <translation>ele não contém nenhum som que possa ser tocado</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the high score list?</source>
        <translation>Tem certeza de que quer limpar a lista de recordes?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved: %1</source>
        <translation>Não foi possível salvar suas pontuações e opções: %1</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved when the game ended last time: %1</source>
        <translation>Não foi possível salvar suas pontuações e opções quando o jogo foi fechado da última vez: %1</translation>
    </message>
    <message>
        <source>the store was never read</source>
        <translation>as configurações nunca foram lidas</translation>
    </message>
    <message>
        <source>something other than a file stands there</source>
        <translation>há algo que não é um arquivo nesse lugar</translation>
    </message>
    <message>
        <source>another copy of the game holds the store&apos;s lock</source>
        <translation>outra cópia do jogo está com a trava das configurações</translation>
    </message>
    <message>
        <source>a damaged store cannot be kept aside</source>
        <translation>configurações danificadas não podem ser postas de lado</translation>
    </message>
    <message>
        <source>the store would be larger than the game can read</source>
        <translation>as configurações ficariam maiores do que o jogo consegue ler</translation>
    </message>
    <message>
        <source>the lock file cannot be made</source>
        <translation>o arquivo de trava não pode ser criado</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>Press Enter</source>
        <translation>Pressione Enter</translation>
    </message>
    <message>
        <source>Click Mouse</source>
        <translation>Clique</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Fase %1</translation>
    </message>
    <message>
        <source>Remove the blinking block</source>
        <translation>Remova o bloco que pisca</translation>
    </message>
    <message>
        <source>%1 to Start</source>
        <translation>%1 para começar</translation>
    </message>
    <message>
        <source>Level Completed</source>
        <translation>Fase concluída</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Resumed</source>
        <translation>Retomado</translation>
    </message>
    <message>
        <source>Game over. Final score %1, place %2 in the top ten.</source>
        <translation>Fim de jogo. Pontuação final %1, %2º lugar entre os dez melhores.</translation>
    </message>
    <message>
        <source>Game over. Final score %1.</source>
        <translation>Fim de jogo. Pontuação final %1.</translation>
    </message>
    <message>
        <source>Laser fired: %1 points</source>
        <translation>Laser disparado: %1 pontos</translation>
    </message>
    <message>
        <source>a block without pipes</source>
        <translation>um bloco sem canos</translation>
    </message>
    <message>
        <source>one vertical pipe</source>
        <translation>um cano vertical</translation>
    </message>
    <message>
        <source>two vertical pipes</source>
        <translation>dois canos verticais</translation>
    </message>
    <message>
        <source>one horizontal pipe</source>
        <translation>um cano horizontal</translation>
    </message>
    <message>
        <source>one horizontal pipe and one vertical</source>
        <translation>um cano horizontal e um vertical</translation>
    </message>
    <message>
        <source>one horizontal pipe and two vertical</source>
        <translation>um cano horizontal e dois verticais</translation>
    </message>
    <message>
        <source>two horizontal pipes</source>
        <translation>dois canos horizontais</translation>
    </message>
    <message>
        <source>two horizontal pipes and one vertical</source>
        <translation>dois canos horizontais e um vertical</translation>
    </message>
    <message>
        <source>two horizontal pipes and two vertical</source>
        <translation>dois canos horizontais e dois verticais</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>a bomb</source>
        <translation>uma bomba</translation>
    </message>
    <message>
        <source>a concrete wall</source>
        <translation>um muro de concreto</translation>
    </message>
    <message>
        <source>The game is paused.</source>
        <translation>O jogo está pausado.</translation>
    </message>
    <message>
        <source>Falling block: %1, column %2</source>
        <translation>Bloco caindo: %1, coluna %2</translation>
    </message>
    <message>
        <source>Column heights from left to right: %1</source>
        <translation>Alturas das colunas da esquerda para a direita: %1</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, uncovered</source>
        <translation>Alvo: coluna %1, linha %2, descoberto</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, under 1 block</source>
        <translation>Alvo: coluna %1, linha %2, sob 1 bloco</translation>
    </message>
    <message>
        <source>Target: column %1, row %2, under %3 blocks</source>
        <translation>Alvo: coluna %1, linha %2, sob %3 blocos</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Próximo bloco: %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Pontos %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>Blocks %1</source>
        <translation>Blocos %1</translation>
    </message>
    <message>
        <source>High score %1</source>
        <translation>Recorde %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Blocks</source>
        <translation>Blocos</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>second word of High Score</comment>
        <translation>resultado</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Melhor</translation>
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
        <translation>Música</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume da música</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Volume dos efeitos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
