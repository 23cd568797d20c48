<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AdviceWords</name>
    <message>
        <source>шестерку</source>
        <comment>advice: rank</comment>
        <extracomment>The card the hint names, after &quot;положить&quot;: the rank&apos;s accusative.</extracomment>
        <translation>six</translation>
    </message>
    <message>
        <source>семерку</source>
        <comment>advice: rank</comment>
        <translation>seven</translation>
    </message>
    <message>
        <source>восьмерку</source>
        <comment>advice: rank</comment>
        <translation>eight</translation>
    </message>
    <message>
        <source>девятку</source>
        <comment>advice: rank</comment>
        <translation>nine</translation>
    </message>
    <message>
        <source>десятку</source>
        <comment>advice: rank</comment>
        <translation>ten</translation>
    </message>
    <message>
        <source>вальта</source>
        <comment>advice: rank</comment>
        <translation>jack</translation>
    </message>
    <message>
        <source>даму</source>
        <comment>advice: rank</comment>
        <translation>queen</translation>
    </message>
    <message>
        <source>короля</source>
        <comment>advice: rank</comment>
        <translation>king</translation>
    </message>
    <message>
        <source>туза</source>
        <comment>advice: rank</comment>
        <translation>ace</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>advice: card</comment>
        <extracomment>The card the hint names: %1 the rank&apos;s accusative, %2 the suit as a card&apos;s name ends.</extracomment>
        <translation>the %1 of %2</translation>
    </message>
    <message>
        <source>положить %1</source>
        <translation>lay %1</translation>
    </message>
    <message>
        <source>взять карту из колоды</source>
        <translation>draw a card from the stock</translation>
    </message>
    <message>
        <source>заказать %1: щелкайте по значку масти, пока они не покажутся</source>
        <translation>order %1: click the suit icon until they show</translation>
    </message>
    <message>
        <source>передать ход, заказаны %1</source>
        <translation>pass, %1 ordered</translation>
    </message>
    <message>
        <source>передать ход</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>другого хода нет</source>
        <translation>there is no other move</translation>
    </message>
    <message>
        <source>подходит только эта карта</source>
        <translation>no other card fits</translation>
    </message>
    <message>
        <source>это последняя карта, раунд кончается</source>
        <translation>it is the last card: the round ends</translation>
    </message>
    <message>
        <source>выход на даме: минус 20 очков</source>
        <translation>going out on a queen: minus 20 points</translation>
    </message>
    <message>
        <source>выход на даме пик: минус 40 очков</source>
        <translation>going out on the queen of spades: minus 40 points</translation>
    </message>
    <message>
        <source>дама остается, чтобы выйти ею</source>
        <translation>the queen stays to go out on</translation>
    </message>
    <message>
        <source>дама пик остается, чтобы выйти ею за минус 40</source>
        <translation>the queen of spades stays to go out on for minus 40</translation>
    </message>
    <message>
        <source>следующий возьмет две карты и пропустит ход</source>
        <translation>the next player draws two cards and misses the turn</translation>
    </message>
    <message>
        <source>следующий возьмет четыре карты и пропустит ход</source>
        <translation>the next player draws four cards and misses the turn</translation>
    </message>
    <message>
        <source>следующий пропустит ход</source>
        <translation>the next player misses the turn</translation>
    </message>
    <message>
        <source>шестерка оставляет ход за вами</source>
        <translation>a six keeps the turn with you</translation>
    </message>
    <message>
        <source>с руки уходит больше всего очков</source>
        <translation>the most points leave your hand</translation>
    </message>
    <message>
        <source>эта масть выгоднее всего для вашей руки</source>
        <translation>this suit serves your hand best</translation>
    </message>
    <message>
        <source>ни одна карта не подходит</source>
        <translation>no card fits</translation>
    </message>
    <message>
        <source>взятая карта может пригодиться больше тех, что подходят сейчас</source>
        <translation>a card drawn may serve better than those that fit now</translation>
    </message>
    <message>
        <source>выгоднее передать ход, чем класть подходящую карту</source>
        <translation>passing serves better than laying a card that fits</translation>
    </message>
    <message>
        <source>в колоде почти не осталось карт</source>
        <translation>the stock is nearly out</translation>
    </message>
    <message>
        <source>у следующего игрока одна карта</source>
        <translation>the next player has one card left</translation>
    </message>
    <message>
        <source>Совет: %1.</source>
        <translation>Hint: %1.</translation>
    </message>
    <message>
        <source>Совет: %1 — %2.</source>
        <extracomment>The advised move, then its reasons joined by &quot;; &quot;.</extracomment>
        <translation>Hint: %1 — %2.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Компьютеры играют сильно: каждый ход взвешивают, разыгрывая раунд до конца много раз.</source>
        <translation>The computers play strong: they weigh every move by playing the round out many times.</translation>
    </message>
    <message>
        <source>Компьютеры играют как обычно: кладут старшую подходящую карту, даму — последней.</source>
        <translation>The computers play the usual way: the highest card that fits, a queen last.</translation>
    </message>
</context>
<context>
    <name>DialogWords</name>
    <message>
        <source>Предупреждение</source>
        <extracomment>The caption of every warning and question of the game.</extracomment>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу игроков</source>
        <translation>Could not read the player table</translation>
    </message>
    <message>
        <source>%1:
%2</source>
        <extracomment>A failure with the table file: %1 what failed, %2 the reason.</extracomment>
        <translation>%1:
%2</translation>
    </message>
</context>
<context>
    <name>ErrorWords</name>
    <message>
        <source>Недостаточно памяти.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>Ошибка: %1.</source>
        <translation>Error: %1.</translation>
    </message>
    <message>
        <source>Внутренняя ошибка программы.</source>
        <translation>An internal error of the program.</translation>
    </message>
    <message>
        <source>Неизвестная ошибка.</source>
        <translation>An unknown error.</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>Сохраненная неоконченная игра повреждена, ее нельзя продолжить.</source>
        <translation>The saved unfinished game is damaged and cannot be continued.</translation>
    </message>
    <message>
        <source>Неоконченная игра сохранена более новой версией Vistra, эта версия не может ее продолжить.</source>
        <translation>The unfinished game was saved by a newer version of Vistra; this version cannot continue it.</translation>
    </message>
    <message>
        <source>Сохраненная неоконченная игра изменена вне игры, ее нельзя продолжить.</source>
        <translation>The saved unfinished game was changed outside the game and cannot be continued.</translation>
    </message>
    <message>
        <source>Неоконченную игру нельзя продолжить: игрока %1 больше нет в таблице игроков.</source>
        <translation>The unfinished game cannot be continued: the player %1 is no longer in the player table.</translation>
    </message>
    <message>
        <source>Неоконченную игру нельзя продолжить: запись игрока %1 в таблице игроков теперь носит другое имя.</source>
        <translation>The unfinished game cannot be continued: the record of the player %1 in the player table now has another name.</translation>
    </message>
    <message>
        <source>Неоконченную игру нельзя продолжить: рейтинг игрока %1 в таблице игроков изменился вне этой игры.</source>
        <translation>The unfinished game cannot be continued: the rating of the player %1 in the player table has changed outside this game.</translation>
    </message>
    <message>
        <source>%1
Она сохранена отдельно и больше не предлагается.</source>
        <translation>%1
It is kept apart and will not be offered again.</translation>
    </message>
    <message>
        <source>Игру не удалось сохранить: если окно закроется, продолжить ее будет нельзя.</source>
        <translation>The game could not be saved: if the window closes, it cannot be continued.</translation>
    </message>
    <message>
        <source>Начать новую игру? Неоконченная игра будет потеряна.</source>
        <translation>Start a new game? The unfinished game will be lost.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Правила игры</source>
        <extracomment>Help topic 1, its title. [[N]] in the topics&apos; texts links to topic N.</extracomment>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>Vistra — карточная игра, в которой побеждает тот, кто быстрее избавится от карт. Вы играете против одного, двух или трёх компьютерных соперников: Egor, Vadim и Nina. В колоде 36 карт: от шестёрки до туза в четырёх мастях (пики, трефы, бубны, черви).</source>
        <translation>Vistra is a card game won by whoever gets rid of their cards first. You play against one, two or three computer opponents: Egor, Vadim and Nina. The deck has 36 cards: six to ace in four suits (spades, clubs, diamonds, hearts).</translation>
    </message>
    <message>
        <source>Раздача</source>
        <translation>The deal</translation>
    </message>
    <message>
        <source>Каждый игрок получает по четыре карты; остальные карты лежат колодой рубашкой вверх. Тот, кто начинает раздачу, сразу открывает последнюю полученную карту: она ложится в сброс, и её действие выполняется, как при обычном ходе. Первую раздачу игры начинает случайный игрок, каждую следующую — тот, кто первым избавился от карт в прошлой.</source>
        <translation>Every player gets four cards; the rest lie face down as the stock. The player who leads the deal turns up the last card they were dealt at once: it goes to the pile and takes effect as in an ordinary turn. The first deal of a game is led by a player chosen at random, every later one by whoever went out first in the deal before.</translation>
    </message>
    <message>
        <source>Ход переходит по кругу: от вас (вы сидите внизу) к сопернику слева, затем к сопернику сверху и к сопернику справа.</source>
        <translation>The turn goes round: from you (you sit at the bottom) to the opponent on the left, then to the one at the top and to the one on the right.</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>A turn</translation>
    </message>
    <message>
        <source>Положите одну карту того же достоинства или той же масти, что и верхняя карта сброса.</source>
        <translation>Lay one card of the same rank or the same suit as the top card of the pile.</translation>
    </message>
    <message>
        <source>Даму можно положить на любую карту. Дама заказывает масть: следующей кладут карту этой масти или снова даму. Масть выбирает тот, кто положил даму (как выбрать масть мышью, сказано в разделе [[2]]).</source>
        <translation>A queen may be laid on any card. A queen orders a suit: the next card laid must be of that suit, or another queen. The suit is chosen by whoever laid the queen (topic [[2]] tells how to choose it with the mouse).</translation>
    </message>
    <message>
        <source>Если положить нечего (или не хочется), возьмите одну карту из колоды. После этого можно положить подходящую карту или пропустить ход.</source>
        <translation>If you have nothing to lay (or would rather not), draw one card from the stock. Then you may lay a matching card or pass.</translation>
    </message>
    <message>
        <source>Когда колода кончается, её составляют заново из сброса: все карты, кроме верхней, перемешиваются и становятся колодой.</source>
        <translation>When the stock runs out, it is made again from the pile: every card but the top one is shuffled and becomes the stock.</translation>
    </message>
    <message>
        <source>Особые карты</source>
        <translation>Special cards</translation>
    </message>
    <message>
        <source>Шестёрка: кто её положил, тот должен её и покрыть, то есть положить ещё одну карту. Если покрыть нечем, он берёт из колоды по карте, пока не сможет.</source>
        <translation>Six: whoever laid it must cover it too, that is, lay another card. With nothing to cover it, they draw from the stock one card at a time until they can.</translation>
    </message>
    <message>
        <source>Семёрка: следующий игрок берёт две карты и пропускает ход. После семёрки пик он берёт четыре карты.</source>
        <translation>Seven: the next player takes two cards and misses a turn. After the seven of spades they take four.</translation>
    </message>
    <message>
        <source>Туз: следующий игрок пропускает ход.</source>
        <translation>Ace: the next player misses a turn.</translation>
    </message>
    <message>
        <source>Дама: заказывает масть. Любая другая карта отменяет заказанную масть.</source>
        <translation>Queen: orders a suit. Any other card cancels the ordered suit.</translation>
    </message>
    <message>
        <source>При игре вдвоём после семёрки или туза ход возвращается к тому, кто их положил.</source>
        <translation>With two players, after a seven or an ace the turn comes back to whoever laid it.</translation>
    </message>
    <message>
        <source>Конец раздачи</source>
        <translation>End of a deal</translation>
    </message>
    <message>
        <source>Раздача кончается, когда игрок кладёт свою последнюю карту и это не шестёрка (шестёрку ещё надо покрыть). Каждый получает очки за карты, оставшиеся у него на руках:</source>
        <translation>A deal ends when a player lays their last card and it is not a six (a six still has to be covered). Everyone then scores the cards left in their hand:</translation>
    </message>
    <message>
        <source>туз — 11, десятка — 10, восьмёрка — 8, семёрка — 7, шестёрка — 6, король — 4, дама — 3, валет — 2, девятка — 0;</source>
        <translation>ace 11, ten 10, eight 8, seven 7, six 6, king 4, queen 3, jack 2, nine 0;</translation>
    </message>
    <message>
        <source>если на руках осталась одна-единственная дама, она стоит 20 очков, а дама пик — 40;</source>
        <translation>a queen left alone in the hand counts 20 points, the queen of spades 40;</translation>
    </message>
    <message>
        <source>кто вышел, положив последней картой даму, получает −20 очков, а за даму пик −40.</source>
        <translation>whoever goes out on a queen scores −20 points, on the queen of spades −40.</translation>
    </message>
    <message>
        <source>Очки складываются в таблице счёта справа от стола. Если сумма игрока становится ровно 100, она сбрасывается до 0.</source>
        <translation>The points add up on the score sheet right of the table. A player&apos;s total of exactly 100 drops back to 0.</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <translation>End of the game</translation>
    </message>
    <message>
        <source>Игра кончается после раздачи, в которой чья-нибудь сумма стала больше 100. Побеждает тот, у кого сумма меньше всех. При равных суммах побеждает тот, кто раньше по кругу, начиная с вас.</source>
        <translation>The game ends after a deal in which someone&apos;s total went past 100. The lowest total wins. On equal totals the player who comes first in turn order, counting from you, wins.</translation>
    </message>
    <message>
        <source>Если соперники, ходя без вас, начнут без конца повторять одно и то же положение на столе, игра прекращается с сообщением об этом, и можно начать новую.</source>
        <translation>Should the opponents, playing without you, start repeating the same position on the table for ever, the game is stopped with a message saying so, and a new one can be started.</translation>
    </message>
    <message>
        <source>Рейтинг</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>У каждого игрока есть рейтинг — столбец «Очки» в окне выбора игрока ([[3]]). Очки каждой раздачи сразу вычитаются из рейтинга. За всю игру рейтинг победителя вырастает на сумму разниц между счётом каждого соперника и его собственным счётом. Проигравший, у которого к концу игры не больше 101 очка, возвращается к рейтингу, который был у него до игры; у остальных проигравших рейтинг за игру падает на их итоговый счёт. Если выйти из игры, не доиграв, каждый рейтинг остаётся ниже на текущий счёт игрока. Рейтинги хранятся в файле Table.Vistra в папке, из которой запущена игра.</source>
        <translation>Every player has a rating: the “Points” column of the player selection window ([[3]]). The points of each deal are taken off the rating at once. Over the whole game the winner&apos;s rating goes up by the sum of the differences between each opponent&apos;s total and the winner&apos;s own. A loser with no more than 101 points at the end of the game gets back the rating they had before it; every other loser&apos;s rating falls by their final total over the game. If you leave a game unfinished, every rating stays lower by that player&apos;s current total. The ratings are kept in the file Table.Vistra in the folder the game was started from.</translation>
    </message>
    <message>
        <source>Игра мышью</source>
        <translation>Playing with the mouse</translation>
    </message>
    <message>
        <source>Всё в игре делается левой кнопкой мыши.</source>
        <translation>Everything in the game is done with the left mouse button.</translation>
    </message>
    <message>
        <source>Стол</source>
        <translation>The table</translation>
    </message>
    <message>
        <source>Ваши карты лежат внизу, лицом вверх. Карты соперников лежат рубашкой вверх: слева, сверху и справа.</source>
        <translation>Your cards lie at the bottom, face up. The opponents&apos; cards lie face down: on the left, at the top and on the right.</translation>
    </message>
    <message>
        <source>В середине стола — колода (рубашкой вверх; полоска слева от неё показывает, сколько в ней карт) и справа от неё сброс с открытой верхней картой.</source>
        <translation>In the middle of the table lie the stock (face down; the strip on its left shows how many cards it holds) and, right of it, the pile with its top card face up.</translation>
    </message>
    <message>
        <source>Маркер хода — золотой кружок со звездой — лежит у карт того, чей сейчас ход. Когда ходите вы, он лежит над вашими картами.</source>
        <translation>The turn marker, a gold disc with a star, lies by the cards of whoever is to play. When it is your turn it lies above your cards.</translation>
    </message>
    <message>
        <source>Значок масти над промежутком между колодой и сбросом показывает заказанную масть, пока она заказана.</source>
        <translation>The suit icon above the gap between the stock and the pile shows the ordered suit while a suit is ordered.</translation>
    </message>
    <message>
        <source>Справа — таблица счёта, строка «Ходит …» с именем того, чей ход, портрет этого игрока и журнал ходов текущей раздачи.</source>
        <translation>On the right are the score sheet, the line “… to play” with the name of whoever is to play, that player&apos;s portrait and the log of the moves of the current deal.</translation>
    </message>
    <message>
        <source>Ваш ход</source>
        <translation>Your turn</translation>
    </message>
    <message>
        <source>Щелчок по своей карте кладёт её, если она подходит. Щелчок по неподходящей карте ничего не делает — выберите другую.</source>
        <translation>A click on one of your cards lays it if it matches. A click on a card that does not match does nothing: choose another.</translation>
    </message>
    <message>
        <source>Щелчок по колоде берёт одну карту. Обычно за ход можно взять только одну карту. Если сверху лежит ваша шестёрка, каждый щелчок по колоде даёт ещё одну карту: берите, пока не найдётся, чем её покрыть.</source>
        <translation>A click on the stock draws one card. Usually only one card may be drawn in a turn. While your own six lies on top, every click on the stock draws another card: draw until you find one to cover it with.</translation>
    </message>
    <message>
        <source>Взяв карту, вы можете положить подходящую карту или пропустить ход щелчком по своему маркеру. В журнале появится строка о том, что вы пропускаете ход.</source>
        <translation>Having drawn a card, you may lay a matching card or pass by clicking your marker. The log then gets a line saying that you miss your turn.</translation>
    </message>
    <message>
        <source>Положив даму (если после неё у вас остались карты), вы заказываете масть: появляется значок пик. Каждый щелчок по значку меняет масть по кругу: пики, трефы, бубны, черви. Выбрав масть, щёлкните по своему маркеру, и ход перейдёт дальше. До этого щелчки по картам и колоде не действуют.</source>
        <translation>When you lay a queen (and still have cards left after it), you order a suit: the spades icon appears. Each click on the icon changes the suit in turn: spades, clubs, diamonds, hearts. Once you have chosen, click your marker and the turn moves on. Until then clicks on the cards and the stock do nothing.</translation>
    </message>
    <message>
        <source>Свою шестёрку надо покрыть: пока она лежит сверху, маркер не действует.</source>
        <translation>Your own six must be covered: while it lies on top, the marker does nothing.</translation>
    </message>
    <message>
        <source>Если колода пуста и в сбросе нет ничего, кроме верхней карты, взять нечего. Тогда ход можно закончить щелчком по маркеру.</source>
        <translation>If the stock is empty and the pile holds nothing but its top card, there is nothing to draw. The turn can then be ended by a click on the marker.</translation>
    </message>
    <message>
        <source>Между раздачами и ходы соперников</source>
        <translation>Between deals, and the opponents&apos; turns</translation>
    </message>
    <message>
        <source>Когда раздача кончилась, в строке хода написано «Нужна раздача карт», все карты открыты, а портрет показывает того, кто вышел. Щелчок в любом месте стола сдаёт следующую раздачу.</source>
        <translation>When a deal is over, the turn line reads “Time to deal”, all the cards are face up, and the portrait shows whoever went out. A click anywhere on the table deals the next round.</translation>
    </message>
    <message>
        <source>Когда игра кончилась, таблица счёта остаётся на экране. Следующий щелчок очищает стол; новую игру начинает пункт «Menu» &gt; «Game».</source>
        <translation>When the game is over, the score sheet stays on the screen. The next click clears the table; “Menu” &gt; “Game” starts a new game.</translation>
    </message>
    <message>
        <source>Если включено «Manual (Click)», каждый щелчок по столу во время хода соперника делает одно его действие. С «Automaticaly» соперники ходят сами. Об этом — раздел [[5]].</source>
        <translation>With “Manual (Click)” on, every click on the table during an opponent&apos;s turn makes one action of theirs. With “Automatically” the opponents play by themselves. Topic [[5]] tells more.</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>F1 открывает справку: во время раздачи этот раздел, в остальное время — [[1]].</source>
        <translation>F1 opens the help: during a deal at this topic, at other times at [[1]].</translation>
    </message>
    <message>
        <source>Escape сворачивает окно игры; сама игра при этом не меняется.</source>
        <translation>Escape minimises the game&apos;s window; the game itself does not change.</translation>
    </message>
    <message>
        <source>Выбор игроков</source>
        <translation>Choosing players</translation>
    </message>
    <message>
        <source>Окно «Выберите игрока» открывается перед каждой новой игрой пунктом «Menu» &gt; «Game».</source>
        <translation>The “Choose a player” window opens before every new game, from “Menu” &gt; “Game”.</translation>
    </message>
    <message>
        <source>В списке — все игроки и их рейтинг (столбцы «Имя Игрока» и «Очки»). Выберите строку со своим именем. Первые три строки — компьютерные соперники Egor, Vadim и Nina; играть за них нельзя.</source>
        <translation>The list holds every player and their rating (the columns “Player name” and “Points”). Choose the row with your name. The first three rows are the computer opponents Egor, Vadim and Nina; you cannot play as them.</translation>
    </message>
    <message>
        <source>Если вас ещё нет в списке, нажмите «Новый игрок» ([[4]]). Новый игрок появится в конце списка.</source>
        <translation>If you are not on the list yet, press “New player” ([[4]]). The new player appears at the end of the list.</translation>
    </message>
    <message>
        <source>В полях «Оппонент 1», «Оппонент 2» и «Оппонент 3» выберите соперников: Egor, Vadim, Nina или Empty (никого). Поля с Empty пропускаются, а соперник, выбранный дважды, садится за стол один раз. Если не выбран ни один соперник, с вами играет Vadim.</source>
        <translation>In the boxes “Opponent 1”, “Opponent 2” and “Opponent 3” choose the opponents: Egor, Vadim, Nina or Empty (nobody). Boxes with Empty are skipped, and an opponent chosen twice sits at the table once. With no opponent chosen, Vadim plays against you.</translation>
    </message>
    <message>
        <source>Соперники садятся в порядке полей: первый — слева от вас, второй — сверху, третий — справа. После нажатия «Далее&gt;&gt;» поля показывают выбор именно в этом порядке, а Empty — внизу.</source>
        <translation>The opponents sit in the order of the boxes: the first on your left, the second at the top, the third on your right. Once you press “Next&gt;&gt;” the boxes show the choice in just that order, with Empty at the bottom.</translation>
    </message>
    <message>
        <source>«Далее&gt;&gt;» открывает проверку пароля выбранного игрока ([[4]]). Если пароль верен, игра начинается; если нет, можно выбрать другую строку или попробовать снова.</source>
        <translation>“Next&gt;&gt;” opens the password check of the chosen player ([[4]]). If the password is right, the game begins; if not, you can choose another row or try again.</translation>
    </message>
    <message>
        <source>«Cancel» или крестик закрывают окно, и новая игра не начинается.</source>
        <translation>“Cancel” or the close box closes the window, and no new game begins.</translation>
    </message>
    <message>
        <source>Выбрать можно одну из первых 32767 строк списка. Строки дальше видны, но не выбираются (всплывающая подсказка над ними говорит почему), и новых игроков после 32767-й строки игра не создаёт.</source>
        <translation>One of the first 32767 rows of the list can be chosen. Later rows show but cannot be chosen (their tooltip says why), and the game creates no new players after row 32767.</translation>
    </message>
    <message>
        <source>Окно помнит выбранную строку и соперников до следующей игры. F1 в этом окне открывает этот раздел.</source>
        <translation>The window remembers the chosen row and the opponents until the next game. F1 in this window opens this topic.</translation>
    </message>
    <message>
        <source>Новый игрок и пароль</source>
        <translation>New player and password</translation>
    </message>
    <message>
        <source>Новый игрок</source>
        <translation>New player</translation>
    </message>
    <message>
        <source>Окно «Новый игрок» открывается кнопкой «Новый игрок» в окне выбора игрока ([[3]]).</source>
        <translation>The “New player” window opens from the “New player” button of the player selection window ([[3]]).</translation>
    </message>
    <message>
        <source>«Имя» — не больше 8 знаков, «Пароль» — не больше 4 знаков; вместо знаков пароля видны точки, по одной на знак. Пароль можно оставить пустым.</source>
        <translation>“Name” takes at most 8 characters, “Password” at most 4; the password&apos;s characters show as dots, one for each. The password may be left empty.</translation>
    </message>
    <message>
        <source>Вводить можно русские и латинские буквы, цифры и обычные знаки. Знаки, которых нет в кодировке Windows-1251 (например, эмодзи), в поля не вводятся.</source>
        <translation>Russian and Latin letters, digits and the usual signs can be typed. Characters the Windows-1251 code page lacks (emoji, for instance) do not go into the boxes.</translation>
    </message>
    <message>
        <source>«Ок» или Enter в любом поле создаёт игрока с рейтингом 0. Если имя пустое, игра переспросит: «Да» создаст игрока без имени, «Нет» вернёт в окно.</source>
        <translation>“OK” or Enter in either box creates the player with a rating of 0. If the name is empty, the game asks first: “Yes” creates a player with no name, “No” goes back to the window.</translation>
    </message>
    <message>
        <source>Escape в поле имени закрывает окно, ничего не создавая; Escape в поле пароля стирает только пароль. Крестик тоже закрывает окно без изменений.</source>
        <translation>Escape in the name box closes the window and creates nothing; Escape in the password box erases only the password. The close box too closes the window and changes nothing.</translation>
    </message>
    <message>
        <source>Имена могут повторяться. Окно помнит введённые имя и пароль до следующего открытия, так что следующее «Ок» создаст ещё одного такого же игрока.</source>
        <translation>Names may repeat. The window remembers the name and the password typed until it opens again, so the next “OK” creates one more player just like it.</translation>
    </message>
    <message>
        <source>Проверка пароля</source>
        <translation>Password check</translation>
    </message>
    <message>
        <source>После «Далее&gt;&gt;» в окне выбора игрока открывается окно «Проверка пароля».</source>
        <translation>After “Next&gt;&gt;” in the player selection window the “Password check” window opens.</translation>
    </message>
    <message>
        <source>Введите пароль выбранного игрока и нажмите Enter. Большие и маленькие буквы различаются. Если пароль пустой, просто нажмите Enter.</source>
        <translation>Type the chosen player&apos;s password and press Enter. Capital and small letters differ. For an empty password just press Enter.</translation>
    </message>
    <message>
        <source>Если пароль неверен, появится сообщение «Вы Ввели Неверный Пароль!!!!»: «Повторить» оставляет введённое, чтобы его исправить, «Отмена» возвращает к выбору игрока.</source>
        <translation>If the password is wrong, the message “The password is wrong.” appears: “Retry” keeps what you typed so that you can correct it, “Cancel” goes back to choosing a player.</translation>
    </message>
    <message>
        <source>Escape отменяет проверку и возвращает к выбору игрока.</source>
        <translation>Escape cancels the check and goes back to choosing a player.</translation>
    </message>
    <message>
        <source>Пароль нужен, чтобы никто не сыграл под вашим именем по ошибке: рейтинг меняется у того игрока, чей пароль введён.</source>
        <translation>The password keeps anyone from playing under your name by mistake: the rating changes for the player whose password was typed.</translation>
    </message>
    <message>
        <source>Темп игры соперников</source>
        <translation>The opponents&apos; pace</translation>
    </message>
    <message>
        <source>Окно «Configure Game» открывается пунктом «Option» &gt; «Configure Game». В нём задаётся, как ходят компьютерные соперники.</source>
        <translation>The “Configure Game” window opens from “Option” &gt; “Configure Game”. It sets how the computer opponents play.</translation>
    </message>
    <message>
        <source>«Automaticaly» — соперники ходят сами: одно действие (положить карту или взять карту) через каждые «Delay» миллисекунд.</source>
        <translation>“Automatically”: the opponents play by themselves, one action (laying a card or drawing one) every “Delay” milliseconds.</translation>
    </message>
    <message>
        <source>«Delay» — пауза между действиями соперников, от 500 до 5000 мс (сначала 2000). Поле действует, когда включено «Automaticaly».</source>
        <translation>“Delay”: the pause between the opponents&apos; actions, from 500 to 5000 ms (2000 at first). The box counts while “Automatically” is on.</translation>
    </message>
    <message>
        <source>«Manual (Click)» — каждый щелчок по столу во время хода соперника делает одно его действие.</source>
        <translation>“Manual (Click)”: every click on the table during an opponent&apos;s turn makes one action of theirs.</translation>
    </message>
    <message>
        <source>Можно включить оба режима: тогда соперники ходят сами, а щелчок по столу их поторапливает. Выключить оба нельзя: если снять одну галочку, когда другая уже снята, другая ставится сама.</source>
        <translation>Both can be on: the opponents then play by themselves, and a click on the table hurries them on. Both cannot be off: clearing one box while the other is already clear checks the other by itself.</translation>
    </message>
    <message>
        <source>Окно закрывается крестиком. Если включено «Automaticaly», а в поле «Delay» не число от 500 до 5000, игра предложит заменить его на 2000: «Да» заменит значение и закроет окно, «Нет» оставит окно открытым, чтобы исправить число. Escape окно не закрывает.</source>
        <translation>The window is closed by its close box. If “Automatically” is on and “Delay” holds no number from 500 to 5000, the game offers to put 2000 in its place: “Yes” puts it there and closes the window, “No” leaves the window open to correct the number. Escape does not close the window.</translation>
    </message>
    <message>
        <source>Если включить «Automaticaly» во время хода соперника, после закрытия окна он продолжит ходить сам. Если выключить его во время ходов соперников, они доходят сами до вашего хода.</source>
        <translation>Turned on during an opponent&apos;s turn, “Automatically” lets that opponent go on by itself once the window is closed. Turned off during the opponents&apos; moves, it lets them play on by themselves up to your turn.</translation>
    </message>
    <message>
        <source>F1 в этом окне открывает этот раздел.</source>
        <translation>F1 in this window opens this topic.</translation>
    </message>
    <message>
        <source>Настройки сохраняются сразу, как только окно закрыто, и следующий запуск начинается с них. Первый запуск, как и запуск с ключом --defaults, начинается с «Manual (Click)» и паузы 2000 мс.</source>
        <translation>The settings are kept as soon as the window is closed, and the next start begins with them. A first start, like a start with --defaults, begins with “Manual (Click)” and a pause of 2000 ms.</translation>
    </message>
    <message>
        <source>Если закрыть окно посреди игры, игра сохраняется после каждого хода. При следующем запуске пункт «Menu» &gt; «Continue» после вашего пароля продолжит её с того же места; пункт «Menu» &gt; «Game» спросит, начать ли вместо неё новую.</source>
        <translation>If the window is closed in the middle of a game, the game is kept after every move. At the next start “Menu” &gt; “Continue”, after your password, takes it up where it was; “Menu” &gt; “Game” asks whether to start a new one in its place.</translation>
    </message>
</context>
<context>
    <name>HelpWords</name>
    <message>
        <source>Справка Vistra</source>
        <translation>Vistra Help</translation>
    </message>
    <message>
        <source>Справка Vistra — %1</source>
        <extracomment>The help window&apos;s caption: %1 the topic&apos;s title.</extracomment>
        <translation>Vistra Help — %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Раздела справки с номером %1 нет.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Выберите раздел в списке слева.&lt;/p&gt;</source>
        <extracomment>The page of a topic the help does not have: %1 its number.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;The help has no topic number %1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Choose a topic in the list on the left.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Назад</source>
        <extracomment>The help window&apos;s buttons, with an arrow each, and their accessible names without it.</extracomment>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Текст справки</source>
        <translation>Help text</translation>
    </message>
</context>
<context>
    <name>HistoryMessages</name>
    <message>
        <source>Файл %1 оказался не историей партий Vistra: он сохранен как %2, и история партий начата заново.</source>
        <translation>The file %1 turned out not to be a Vistra game history: it was kept as %2, and a new game history has begun.</translation>
    </message>
    <message>
        <source>Файл истории партий %1 был поврежден: он сохранен как %2, и история партий начата заново.</source>
        <translation>The game history file %1 was damaged: it was kept as %2, and a new game history has begun.</translation>
    </message>
    <message>
        <source>нет права писать в папку %1</source>
        <translation>there is no right to write to the folder %1</translation>
    </message>
    <message>
        <source>на диске нет места для истории партий</source>
        <translation>the disk has no room for the game history</translation>
    </message>
    <message>
        <source>файл истории партий поврежден, и отложить его не удалось</source>
        <translation>the game history file is damaged, and it could not be put aside</translation>
    </message>
    <message>
        <source>под именем истории партий лежит файл другой программы, и отложить его не удалось</source>
        <translation>a file of another program has the game history&apos;s name, and it could not be put aside</translation>
    </message>
    <message>
        <source>файл %1 записан более новой версией Vistra и оставлен как есть</source>
        <translation>the file %1 was written by a newer version of Vistra and is left as it is</translation>
    </message>
    <message>
        <source>файл истории партий занят другой программой</source>
        <translation>another program holds the game history file</translation>
    </message>
    <message>
        <source>файл истории партий не удалось записать</source>
        <translation>the game history file could not be written</translation>
    </message>
    <message>
        <source>История партий в этот раз не ведется: %1.
Игра идет как обычно, и рейтинги записываются в Table.Vistra.</source>
        <translation>No game history is kept this time: %1.
The game goes on as usual, and the ratings are written to Table.Vistra.</translation>
    </message>
</context>
<context>
    <name>KeptSettings</name>
    <message>
        <source>Файл настроек %1 поврежден или не читается: игра начинается с настроек по умолчанию. Прежний файл сохранен как %2.</source>
        <translation>The settings file %1 is damaged or cannot be read: the game starts with the default settings. The old file was kept as %2.</translation>
    </message>
    <message>
        <source>Файл настроек %1 поврежден или не читается: игра начинается с настроек по умолчанию.</source>
        <translation>The settings file %1 is damaged or cannot be read: the game starts with the default settings.</translation>
    </message>
    <message>
        <source>Настройки не удалось записать в файл %1: изменения будут действовать только до выхода из игры.</source>
        <translation>The settings could not be written to the file %1: the changes last only until the game is closed.</translation>
    </message>
</context>
<context>
    <name>LanguageWords</name>
    <message>
        <source>vistra: --language ждет один из языков %1, а не «%2»</source>
        <extracomment>A bad value of the command line&apos;s --language option: %1 the languages&apos; codes, %2 what was given.</extracomment>
        <translation>vistra: --language takes one of the languages %1, not “%2”</translation>
    </message>
    <message>
        <source>vistra: после --language нужен язык: %1</source>
        <extracomment>%1 the languages&apos; codes.</extracomment>
        <translation>vistra: --language needs a language after it: %1</translation>
    </message>
</context>
<context>
    <name>MoveWords</name>
    <message>
        <source>шестерку </source>
        <comment>log: rank</comment>
        <extracomment>The log&apos;s rank of a card played (&quot;Egor бросает даму пик&quot;): the rank&apos;s accusative, ending in a blank; the suit&apos;s word follows.</extracomment>
        <translation>six</translation>
    </message>
    <message>
        <source>семерку </source>
        <comment>log: rank</comment>
        <translation>seven</translation>
    </message>
    <message>
        <source>восьмерку </source>
        <comment>log: rank</comment>
        <translation>eight</translation>
    </message>
    <message>
        <source>девятку </source>
        <comment>log: rank</comment>
        <translation>nine</translation>
    </message>
    <message>
        <source>десятку </source>
        <comment>log: rank</comment>
        <translation>ten</translation>
    </message>
    <message>
        <source>вальта </source>
        <comment>log: rank</comment>
        <translation>jack</translation>
    </message>
    <message>
        <source>даму </source>
        <comment>log: rank</comment>
        <translation>queen</translation>
    </message>
    <message>
        <source>короля </source>
        <comment>log: rank</comment>
        <translation>king</translation>
    </message>
    <message>
        <source>туза </source>
        <comment>log: rank</comment>
        <translation>ace</translation>
    </message>
    <message>
        <source>пик</source>
        <comment>log: suit</comment>
        <extracomment>The log&apos;s suit of a card played, after its rank (&quot;даму пик&quot;).</extracomment>
        <translation>spades</translation>
    </message>
    <message>
        <source>треф</source>
        <comment>log: suit</comment>
        <translation>clubs</translation>
    </message>
    <message>
        <source>бубн</source>
        <comment>log: suit</comment>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>червей</source>
        <comment>log: suit</comment>
        <translation>hearts</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>log: rank and suit</comment>
        <translation>the %1 of %2</translation>
    </message>
    <message>
        <source>%1 бросает %2</source>
        <extracomment>A log line: %1 the player&apos;s name, %2 the card played.</extracomment>
        <translation>%1 plays %2</translation>
    </message>
    <message>
        <source>%1 берет %2 карты и пропускает ход</source>
        <extracomment>A log line: %1 the player&apos;s name, %2 the number of cards taken (2 or 4).</extracomment>
        <translation>%1 takes %2 cards and misses a turn</translation>
    </message>
    <message>
        <source>%1 пропускает ход</source>
        <extracomment>A log line: %1 the player&apos;s name.</extracomment>
        <translation>%1 misses a turn</translation>
    </message>
    <message>
        <source>Нужна раздача карт</source>
        <extracomment>The turn caption between rounds.</extracomment>
        <translation>Time to deal</translation>
    </message>
    <message>
        <source>Ходит %1</source>
        <extracomment>The turn caption: %1 the name of the player to move.</extracomment>
        <translation>%1 to play</translation>
    </message>
    <message>
        <source>шестерка</source>
        <comment>card: rank</comment>
        <extracomment>A rank as a card&apos;s name begins (&quot;дама пик&quot;), and alone.</extracomment>
        <translation>six</translation>
    </message>
    <message>
        <source>семерка</source>
        <comment>card: rank</comment>
        <translation>seven</translation>
    </message>
    <message>
        <source>восьмерка</source>
        <comment>card: rank</comment>
        <translation>eight</translation>
    </message>
    <message>
        <source>девятка</source>
        <comment>card: rank</comment>
        <translation>nine</translation>
    </message>
    <message>
        <source>десятка</source>
        <comment>card: rank</comment>
        <translation>ten</translation>
    </message>
    <message>
        <source>валет</source>
        <comment>card: rank</comment>
        <translation>jack</translation>
    </message>
    <message>
        <source>дама</source>
        <comment>card: rank</comment>
        <translation>queen</translation>
    </message>
    <message>
        <source>король</source>
        <comment>card: rank</comment>
        <translation>king</translation>
    </message>
    <message>
        <source>туз</source>
        <comment>card: rank</comment>
        <translation>ace</translation>
    </message>
    <message>
        <source>пик</source>
        <comment>card: suit</comment>
        <extracomment>A suit as a card&apos;s name ends (&quot;дама пик&quot;), and as the suit a card must have.</extracomment>
        <translation>spades</translation>
    </message>
    <message>
        <source>треф</source>
        <comment>card: suit</comment>
        <translation>clubs</translation>
    </message>
    <message>
        <source>бубен</source>
        <comment>card: suit</comment>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>червей</source>
        <comment>card: suit</comment>
        <translation>hearts</translation>
    </message>
    <message>
        <source>пики</source>
        <comment>ordered suit</comment>
        <extracomment>The suit a queen orders (&quot;заказаны пики&quot;).</extracomment>
        <translation>spades</translation>
    </message>
    <message>
        <source>трефы</source>
        <comment>ordered suit</comment>
        <translation>clubs</translation>
    </message>
    <message>
        <source>бубны</source>
        <comment>ordered suit</comment>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>червы</source>
        <comment>ordered suit</comment>
        <translation>hearts</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>card: rank and suit</comment>
        <extracomment>A card&apos;s name: %1 its rank, %2 its suit (&quot;дама пик&quot;).</extracomment>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>RoundWords</name>
    <message numerus="yes">
        <source>%n карт на руке</source>
        <comment>reason</comment>
        <extracomment>Why a hand scored what it did: the cards left in it.</extracomment>
        <translation>
            <numerusform>%n card in hand</numerusform>
            <numerusform>%n cards in hand</numerusform>
        </translation>
    </message>
    <message>
        <source>одна дама на руке</source>
        <translation>a lone queen in hand</translation>
    </message>
    <message>
        <source>одна дама пик на руке</source>
        <translation>the queen of spades alone in hand</translation>
    </message>
    <message>
        <source>карт на руке не осталось</source>
        <translation>no cards left</translation>
    </message>
    <message>
        <source>последней картой сыграна дама</source>
        <translation>went out on a queen</translation>
    </message>
    <message>
        <source>последней картой сыграна дама пик</source>
        <translation>went out on the queen of spades</translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <extracomment>A seat&apos;s part of a round: %1 its name, %2 its points, %3 why.</extracomment>
        <translation>%1: %2 — %3</translation>
    </message>
    <message>
        <source>; ровно 100 в сумме, счет снова 0</source>
        <extracomment>Added to a seat&apos;s part of a round whose total came to exactly 100.</extracomment>
        <translation>; a total of exactly 100 starts again at 0</translation>
    </message>
    <message>
        <source>Начало игры: у всех 0 очков</source>
        <extracomment>The tooltip of the score sheet&apos;s first row of zeros.</extracomment>
        <translation>Start of the game: 0 points each</translation>
    </message>
    <message>
        <source>Раунд %1:</source>
        <extracomment>The first line of a score sheet row&apos;s tooltip: %1 the round&apos;s number.</extracomment>
        <translation>Round %1:</translation>
    </message>
    <message>
        <source>Щелчок по столу раздает карты следующего раунда.</source>
        <extracomment>The deal caption&apos;s tooltip.</extracomment>
        <translation>A click on the table deals the next round.</translation>
    </message>
    <message>
        <source>У %1 не осталось карт.</source>
        <extracomment>The deal caption&apos;s tooltip begins: %1 the name of the player who went out.</extracomment>
        <translation>%1 has no cards left.</translation>
    </message>
    <message>
        <source>Победитель: %1</source>
        <extracomment>The game&apos;s result in the turn caption&apos;s place: %1 the winner&apos;s name.</extracomment>
        <translation>Winner: %1</translation>
    </message>
    <message>
        <source>при равном счете</source>
        <extracomment>Below the winner when another seat had as few points.</extracomment>
        <translation>on equal totals</translation>
    </message>
    <message>
        <source>Победитель: %1, %2.</source>
        <extracomment>The result as the screen reader says it: %1 the winner&apos;s name, %2 its points.</extracomment>
        <translation>Winner: %1, %2.</translation>
    </message>
    <message>
        <source>Победитель: %1.</source>
        <translation>Winner: %1.</translation>
    </message>
    <message>
        <source>Столько же у %1: при равном счете побеждает тот, кто раньше по порядку мест.</source>
        <extracomment>Said after the winner when others had as few points: %1 their names.</extracomment>
        <translation>The same total: %1. On equal totals the seat nearer the first wins.</translation>
    </message>
    <message>
        <source>%1: %2, рейтинг %3</source>
        <extracomment>A seat&apos;s line of the game&apos;s result: %1 its name, %2 its final points, %3 the change of its rating over the game.</extracomment>
        <translation>%1: %2, rating %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 очков</source>
        <comment>points</comment>
        <extracomment>A number of points, in the score&apos;s tooltips and the game&apos;s result: %1 the number, which may be below 0 (the form is chosen by its size).</extracomment>
        <translation>
            <numerusform>%1 point</numerusform>
            <numerusform>%1 points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SideControlWords</name>
    <message>
        <source>Счет игры</source>
        <extracomment>The accessible names of the right-hand column&apos;s controls.</extracomment>
        <translation>Score sheet</translation>
    </message>
    <message>
        <source>Чей ход</source>
        <translation>Whose turn</translation>
    </message>
    <message>
        <source>Ход игры</source>
        <translation>Move log</translation>
    </message>
</context>
<context>
    <name>StartWords</name>
    <message>
        <source>vistra: окно игры открыть негде: дисплей не задан (переменные DISPLAY и WAYLAND_DISPLAY пусты). Запустите игру в графическом сеансе.</source>
        <extracomment>The one line on the terminal when the game starts without a display.</extracomment>
        <translation>vistra: there is nowhere to open the game&apos;s window: no display is set (DISPLAY and WAYLAND_DISPLAY are empty). Start the game in a graphical session.</translation>
    </message>
    <message>
        <source>vistra: окно игры открыть негде: нет связи с дисплеем %1. Запустите игру в графическом сеансе.</source>
        <extracomment>The one line on the terminal when the display the game is given does not answer: %1 it.</extracomment>
        <translation>vistra: there is nowhere to open the game&apos;s window: the display %1 does not answer. Start the game in a graphical session.</translation>
    </message>
</context>
<context>
    <name>TableFileWords</name>
    <message>
        <source>на диске нет места</source>
        <extracomment>The system&apos;s reasons a read or write of the player table failed.</extracomment>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>превышена дисковая квота</source>
        <translation>the disk quota is exceeded</translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>нет доступа</source>
        <translation>access is denied</translation>
    </message>
    <message>
        <source>превышен предельный размер файла</source>
        <translation>the file size limit is exceeded</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>an input/output error</translation>
    </message>
    <message>
        <source>нет такого файла или папки</source>
        <translation>there is no such file or folder</translation>
    </message>
    <message>
        <source>часть пути не является папкой</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>на месте файла находится папка</source>
        <translation>a folder stands in the place of the file</translation>
    </message>
    <message>
        <source>на месте файла находится символическая ссылка</source>
        <translation>a symbolic link stands in the place of the file</translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <extracomment>Any other error number: %1 the number.</extracomment>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>файл игроков не открыт</source>
        <extracomment>Why a read or write of the player table failed.</extracomment>
        <translation>the player table is not open</translation>
    </message>
    <message>
        <source>в файле нет записи этого игрока (файл стал короче)</source>
        <translation>the file has no record of this player (the file got shorter)</translation>
    </message>
    <message>
        <source>запись игрока в файле повреждена</source>
        <translation>the player&apos;s record in the file is damaged</translation>
    </message>
    <message>
        <source>файл закончился раньше, чем ожидалось</source>
        <translation>the file ended sooner than expected</translation>
    </message>
    <message>
        <source>в файл не записан ни один байт</source>
        <translation>not a single byte was written to the file</translation>
    </message>
    <message>
        <source>недостаточно памяти</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>файл заменен другой программой, и до конца этого запуска игра в него не пишет</source>
        <translation>another program replaced the file, and the game writes nothing to it until it is started again</translation>
    </message>
    <message>
        <source>все имена для копии файла заняты</source>
        <translation>every name for a copy of the file is taken</translation>
    </message>
    <message>
        <source>на месте файла находится не обычный файл</source>
        <translation>something that is not a plain file stands in the place of the file</translation>
    </message>
    <message>
        <source>на месте файла находится сокет</source>
        <translation>a socket stands in the place of the file</translation>
    </message>
    <message>
        <source>на месте файла находится именованный канал</source>
        <translation>a named pipe stands in the place of the file</translation>
    </message>
    <message>
        <source>на месте файла находится устройство</source>
        <translation>a device stands in the place of the file</translation>
    </message>
    <message>
        <source>причина неизвестна</source>
        <translation>the reason is unknown</translation>
    </message>
    <message>
        <source>Файл игроков %1 был поврежден и создан заново с компьютерными игроками.
Копия старого файла сохранена как %2.</source>
        <extracomment>%1 the table file&apos;s name, %2 the name of the copy of the damaged one.</extracomment>
        <translation>The player table %1 was damaged and has been made anew with the computer players.
A copy of the old file was kept as %2.</translation>
    </message>
    <message>
        <source>Файла игроков %1 в папке не было, но рядом с ним лежала его полная копия: игру остановили, когда она возвращала файл на место.
Файл восстановлен из этой копии со всеми игроками и рейтингами.</source>
        <translation>The player table %1 was missing from the folder, but a whole copy of it lay beside it: the game was stopped while it was putting the file back.
The file has been restored from that copy with every player and rating.</translation>
    </message>
    <message>
        <source>Файл игроков %1 в этой папке занят другой запущенной копией Vistra.
Закройте ее или запустите игру из другой папки.</source>
        <translation>The player table %1 in this folder is held by another running copy of Vistra.
Close it, or start the game from another folder.</translation>
    </message>
    <message>
        <source>Не удалось открыть или создать файл игроков %1: %2.</source>
        <extracomment>%1 the table file&apos;s name, %2 the reason.</extracomment>
        <translation>The player table %1 could be neither opened nor created: %2.</translation>
    </message>
    <message>
        <source>Файл игроков %1 поврежден, а восстановить его не удалось: %2.</source>
        <translation>The player table %1 is damaged, and it could not be made anew: %2.</translation>
    </message>
    <message>
        <source>Копия поврежденного файла сохранена как %1.</source>
        <translation>A copy of the damaged file was kept as %1.</translation>
    </message>
    <message>
        <source>Файл игроков %1 в этой папке — символическая ссылка, а не файл. Игра не открывает файл игроков по ссылке и ничего не изменила.
Положите на место ссылки сам файл или запустите игру из другой папки.</source>
        <translation>The player table %1 in this folder is a symbolic link, not a file. The game does not open a player table through a link and has changed nothing.
Put the file itself in the place of the link, or start the game from another folder.</translation>
    </message>
    <message>
        <source>Запустите игру из другой папки.</source>
        <translation>Start the game from another folder.</translation>
    </message>
    <message>
        <source>Освободите место на диске или запустите игру из другой папки.</source>
        <translation>Free some disk space, or start the game from another folder.</translation>
    </message>
    <message>
        <source>Освободите место в пределах дисковой квоты или запустите игру из другой папки.</source>
        <translation>Free some space within your disk quota, or start the game from another folder.</translation>
    </message>
    <message>
        <source>Снимите ограничение на размер файлов (ulimit -f) или запустите игру из другой папки.</source>
        <translation>Lift the limit on file sizes (ulimit -f), or start the game from another folder.</translation>
    </message>
    <message>
        <source>Не удалось создать файл игроков %1: %2.</source>
        <translation>The player table %1 could not be created: %2.</translation>
    </message>
    <message>
        <source>Файл игроков %1 был удален из папки во время игры. Игра восстановила его из открытого файла, со всеми рейтингами, и продолжает записывать в него.</source>
        <translation>The player table %1 was deleted from the folder during the game. The game has written it back from the open file, with every rating, and goes on writing to it.</translation>
    </message>
    <message>
        <source>Файл игроков %1 заменен другой программой. Игра не трогает новый файл: до конца этого запуска рейтинги не записываются и новые игроки не создаются.
Закройте игру и запустите ее снова, чтобы она открыла новый файл.</source>
        <translation>Another program replaced the player table %1. The game leaves the new file alone: until it is started again no rating is written and no player is created.
Close the game and start it again to open the new file.</translation>
    </message>
    <message>
        <source>Не удалось записать расчет за игру в файл игроков %1: %2.
Игра продолжается, но пока причина не устранена, расчеты за игру в рейтинг не записываются: ни этот, ни следующие. Когда запись снова получится, игра скажет об этом.</source>
        <extracomment>A failed write of a game&apos;s settlement: %1 the table file&apos;s name, %2 the reason.</extracomment>
        <translation>The game&apos;s settlement could not be written to the player table %1: %2.
The game goes on, but until the cause is gone no settlement reaches the ratings, neither this one nor the next. The game will say so when writing works again.</translation>
    </message>
    <message>
        <source>Не удалось записать очки раунда в файл игроков %1: %2.
Игра продолжается, но пока причина не устранена, очки раундов в рейтинг не записываются: ни эти, ни следующие. Когда запись снова получится, игра скажет об этом.</source>
        <extracomment>A failed write of a round&apos;s points: %1 the table file&apos;s name, %2 the reason.</extracomment>
        <translation>The round&apos;s points could not be written to the player table %1: %2.
The game goes on, but until the cause is gone no round&apos;s points reach the ratings, neither these nor the next. The game will say so when writing works again.</translation>
    </message>
    <message>
        <source>Расчеты за игру снова записываются в файл игроков %1.</source>
        <translation>Games&apos; settlements are written to the player table %1 again.</translation>
    </message>
    <message>
        <source>Очки раундов снова записываются в файл игроков %1.</source>
        <translation>Rounds&apos; points are written to the player table %1 again.</translation>
    </message>
    <message>
        <source>Файл, с которым игра работала, больше нигде не лежал: он со всеми игроками и рейтингами сохранен как %1.</source>
        <extracomment>The file the game held had no name left when another took its place: %1 its copy.</extracomment>
        <translation>The file the game was using was kept nowhere else: it has been saved, with every player and rating, as %1.</translation>
    </message>
</context>
<context>
    <name>TableViewWords</name>
    <message>
        <source>Игровой стол</source>
        <extracomment>The table&apos;s accessible name.</extracomment>
        <translation>Card table</translation>
    </message>
    <message>
        <source>Ходит %1</source>
        <extracomment>The parts of the table&apos;s spoken description, said one after another.</extracomment>
        <translation>%1 to play</translation>
    </message>
    <message>
        <source>Сверху сброса: %1</source>
        <translation>On the pile: %1</translation>
    </message>
    <message>
        <source>Заказаны %1</source>
        <translation>Ordered: %1</translation>
    </message>
    <message>
        <source>В колоде карт: %1</source>
        <translation>Cards in the stock: %1</translation>
    </message>
    <message>
        <source>У вас нет карт</source>
        <translation>You have no cards</translation>
    </message>
    <message>
        <source>Ваши карты слева направо: %1</source>
        <translation>Your cards from left to right: %1</translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message>
        <source>Карта не подходит: нужна масть %1 или ранг «%2», либо дама</source>
        <extracomment>A card of the human&apos;s that does not match the pile: %1 the suit it would need, %2 the rank.</extracomment>
        <translation>The card does not match: it needs %1 or the rank “%2”, or a queen</translation>
    </message>
    <message>
        <source>Карта не подходит: заказаны %1, нужна масть %2, либо дама</source>
        <extracomment>A card of the human&apos;s that is not of the ordered suit: %1 the suit as ordered, %2 the suit a card must have.</extracomment>
        <translation>The card does not match: %1 are ordered, so it needs %2 or a queen</translation>
    </message>
    <message>
        <source>Ваша дама уже лежит: выберите масть щелчком по значку масти и передайте ход звездой</source>
        <extracomment>The star is the human&apos;s turn marker.</extracomment>
        <translation>Your queen is down: choose the suit by clicking the suit icon, then pass the turn with the star</translation>
    </message>
    <message>
        <source>Карта в этот ход уже взята: положите подходящую карту или передайте ход звездой</source>
        <translation>You have drawn a card this turn: lay a matching card or pass the turn with the star</translation>
    </message>
    <message>
        <source>Сначала покройте шестерку: положите карту или возьмите из колоды</source>
        <translation>Cover your six first: lay a card or draw from the stock</translation>
    </message>
    <message>
        <source>Передать ход можно только после того, как взята карта из колоды</source>
        <translation>You can pass the turn only after drawing a card from the stock</translation>
    </message>
    <message>
        <source>Щелчок по столу делает следующий ход компьютера</source>
        <extracomment>What a click on the table&apos;s felt does now.</extracomment>
        <translation>A click on the table makes the computer&apos;s next move</translation>
    </message>
    <message>
        <source>Нужна раздача карт, щелчок по столу сдает</source>
        <translation>Time to deal: a click on the table deals</translation>
    </message>
    <message>
        <source>Игра окончена, щелчок по столу убирает счет</source>
        <translation>The game is over: a click on the table clears the score</translation>
    </message>
    <message>
        <source>Игра не начата; новая игра: меню Menu, пункт Game</source>
        <translation>No game yet; for a new game choose Menu &gt; Game</translation>
    </message>
    <message>
        <source>Заказаны %1: дама игрока %2</source>
        <extracomment>The ordered suit&apos;s icon: %1 the suit, %2 the player whose queen ordered it.</extracomment>
        <translation>Ordered by %2&apos;s queen: %1</translation>
    </message>
    <message>
        <source>Заказаны %1</source>
        <translation>Ordered: %1</translation>
    </message>
    <message>
        <source>ваша метка</source>
        <extracomment>The places of the table the keyboard&apos;s focus can stand on, as a screen reader says them.</extracomment>
        <translation>your marker</translation>
    </message>
    <message>
        <source>колода</source>
        <translation>stock</translation>
    </message>
    <message>
        <source>масть: %1</source>
        <extracomment>%1 the ordered suit.</extracomment>
        <translation>suit: %1</translation>
    </message>
    <message>
        <source>%1, доступно</source>
        <extracomment>A place of the table and whether a click on it acts now: %1 the place.</extracomment>
        <translation>%1, available</translation>
    </message>
    <message>
        <source>%1, недоступно</source>
        <translation>%1, not available</translation>
    </message>
</context>
<context>
    <name>vistra::GameResultPanels</name>
    <message>
        <source>Итоги игры</source>
        <extracomment>The accessible name of the game&apos;s result in the move log&apos;s place.</extracomment>
        <translation>Game result</translation>
    </message>
</context>
<context>
    <name>vistra::GameRoundsDialog</name>
    <message>
        <source>карт на руке: %1</source>
        <translation>cards in hand: %1</translation>
    </message>
    <message>
        <source>одна дама на руке</source>
        <translation>a lone queen in hand</translation>
    </message>
    <message>
        <source>одна дама пик на руке</source>
        <translation>a lone queen of spades in hand</translation>
    </message>
    <message>
        <source>вышел</source>
        <translation>went out</translation>
    </message>
    <message>
        <source>вышел на даме</source>
        <translation>went out on a queen</translation>
    </message>
    <message>
        <source>вышел на даме пик</source>
        <translation>went out on the queen of spades</translation>
    </message>
    <message>
        <source>; ровно 100, счет снова 0</source>
        <translation>; exactly 100, the total back to 0</translation>
    </message>
    <message>
        <source>; в рейтинг не записано</source>
        <translation>; not written to the rating</translation>
    </message>
    <message>
        <source>Партия %1</source>
        <translation>Game of %1</translation>
    </message>
    <message>
        <source>Раунд</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Начинал</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Вышел</source>
        <translation>Went out</translation>
    </message>
    <message>
        <source>Раунд %1</source>
        <translation>Round %1</translation>
    </message>
    <message>
        <source>Начинал: %1</source>
        <translation>Led: %1</translation>
    </message>
    <message>
        <source>Вышел: %1</source>
        <translation>Went out: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>%1: %2 очков, %3, всего %4</source>
        <translation>%1: %2 points, %3, total %4</translation>
    </message>
    <message>
        <source>Расчет</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>Рейтинг</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Рейтинг до и после партии</source>
        <translation>Rating before and after the game</translation>
    </message>
    <message>
        <source>%1, расчет: %2</source>
        <translation>%1, settlement: %2</translation>
    </message>
    <message>
        <source>%1, рейтинг до партии %2, после %3</source>
        <translation>%1, rating before the game %2, after %3</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>vistra::NameScoreGrid</name>
    <message>
        <source>Имя Игрока</source>
        <extracomment>The player list&apos;s column captions.</extracomment>
        <translation>Player name</translation>
    </message>
    <message>
        <source>Очки</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Эту строку нельзя выбрать: для игры выбирают одну из первых %1 строк списка.</source>
        <extracomment>The tooltip of a player list&apos;s row past the last that can be chosen: %1 that row&apos;s number.</extracomment>
        <translation>This row cannot be chosen: a game takes one of the first %1 rows of the list.</translation>
    </message>
    <message>
        <source>Строка %1 из %2: %3, очки: %4</source>
        <extracomment>What a screen reader hears of the player list&apos;s row with the focus: %1 the row&apos;s number, %2 how many rows there are, %3 the name, %4 the rating.</extracomment>
        <translation>Row %1 of %2: %3, points: %4</translation>
    </message>
</context>
<context>
    <name>vistra::StatisticsWindow</name>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Соперники</source>
        <translation>Opponents</translation>
    </message>
    <message>
        <source>Очки</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Место</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Рейтинг</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>остановлена без конца</source>
        <translation>stopped as endless</translation>
    </message>
    <message>
        <source>победа</source>
        <translation>won</translation>
    </message>
    <message>
        <source>сыграна</source>
        <translation>played</translation>
    </message>
    <message>
        <source>не окончена</source>
        <translation>unfinished</translation>
    </message>
    <message>
        <source>брошена</source>
        <translation>abandoned</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>&amp;Игроки</source>
        <translation>&amp;Players</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Партий</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Побед</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Доля
побед</source>
        <translation>Share
won</translation>
    </message>
    <message>
        <source>Среднее
место</source>
        <translation>Average
place</translation>
    </message>
    <message>
        <source>Очков
за раунд</source>
        <translation>Points
a round</translation>
    </message>
    <message>
        <source>Лучший
итог</source>
        <translation>Best
total</translation>
    </message>
    <message>
        <source>Худший
итог</source>
        <translation>Worst
total</translation>
    </message>
    <message>
        <source>Побед
подряд</source>
        <translation>Wins
in a row</translation>
    </message>
    <message>
        <source>Игроки</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Партии</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>&amp;Сохранить в CSV…</source>
        <translation>&amp;Save as CSV…</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>%1, против %2: итог %3, рейтинг %4</source>
        <translation>%1, against %2: total %3, rating %4</translation>
    </message>
    <message>
        <source>&amp;Рейтинг игрока %1 после каждой партии</source>
        <translation>&amp;Rating of %1 after each game</translation>
    </message>
    <message>
        <source>П&amp;артии игрока %1, последние сверху</source>
        <translation>&amp;Games of %1, newest first</translation>
    </message>
    <message>
        <source>Партий на графике: %1</source>
        <translation>Games on the chart: %1</translation>
    </message>
    <message>
        <source>, рейтинг от %1 до %2, после последней %3</source>
        <translation>, rating from %1 to %2, after the last %3</translation>
    </message>
    <message>
        <source>Сохранить историю партий</source>
        <translation>Save the game history</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>История партий не сохранена в %1: %2</source>
        <translation>The game history was not saved to %1: %2</translation>
    </message>
    <message>
        <source>История партий сохранена в %1</source>
        <translation>The game history was saved to %1</translation>
    </message>
</context>
<context>
    <name>vistra::TConfigGame</name>
    <message>
        <source>Configure Game</source>
        <translation>Configure Game</translation>
    </message>
    <message>
        <source>Next Turn</source>
        <translation>Next Turn</translation>
    </message>
    <message>
        <source>Automaticaly</source>
        <extracomment>Automatic pacing of the computer players; misspelt in Russian as the dialog always had it.</extracomment>
        <translation>Automatically</translation>
    </message>
    <message>
        <source>Manual (Click)</source>
        <translation>Manual (Click)</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>Milliseconds, after the delay.</extracomment>
        <translation>ms</translation>
    </message>
    <message>
        <source>Ошибка при вводе значения задержки хода</source>
        <extracomment>The caption and the text of the box a delay out of range brings on closing; Yes puts 2000 in its place, No goes back to the dialog. The Russian is the dialog&apos;s own, misspelling included.</extracomment>
        <translation>Wrong move delay</translation>
    </message>
    <message>
        <source>Значение не находиться в пределах 500..5000 и будет заменено на 2000</source>
        <translation>The delay must be from 500 to 5000 ms. Put 2000 in its place?</translation>
    </message>
</context>
<context>
    <name>vistra::TForm1</name>
    <message>
        <source>Menu</source>
        <extracomment>The menu bar&apos;s accessible name.</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Configure Game</source>
        <translation>Configure Game</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Strong opponents</source>
        <translation>Strong opponents</translation>
    </message>
    <message>
        <source>Партия остановлена: компьютерные игроки повторяли одни и те же ходы, и игра никогда бы не закончилась.
Новая игра: меню Menu, пункт Game.</source>
        <translation>The game was stopped: the computer players kept repeating the same moves, and it would never have ended.
For a new game choose Menu &gt; Game.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Неоконченная игра ждет: меню Menu, пункт Continue.</source>
        <translation>An unfinished game is waiting: Menu &gt; Continue.</translation>
    </message>
</context>
<context>
    <name>vistra::TForm2</name>
    <message>
        <source>Выберите игрока</source>
        <extracomment>The player selection dialog&apos;s caption.</extracomment>
        <translation>Choose a player</translation>
    </message>
    <message>
        <source>Новый игрок</source>
        <translation>New player</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The player selection dialog&apos;s button that leaves without a choice; English in Russian too.</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Далее&gt;&gt;</source>
        <translation>Next&gt;&gt;</translation>
    </message>
    <message>
        <source>Оппонент %1</source>
        <extracomment>The label of an opponent box: %1 its number, 1 to 3.</extracomment>
        <translation>Opponent %1</translation>
    </message>
    <message>
        <source>Empty</source>
        <extracomment>The opponent boxes&apos; last entry: no opponent. English in Russian too.</extracomment>
        <translation>Empty</translation>
    </message>
</context>
<context>
    <name>vistra::TForm3</name>
    <message>
        <source>Vistra Game</source>
        <translation>Vistra Game</translation>
    </message>
    <message>
        <source>Vesion 1.0</source>
        <extracomment>The About box&apos;s version line, misspelt in Russian as the box always had it; correct it here.</extracomment>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Code and art © 2026 the Vistra authors</source>
        <translation>Code and art © 2026 the Vistra authors</translation>
    </message>
    <message>
        <source>Built with C++ and Qt 6</source>
        <translation>Built with C++ and Qt 6</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>News on web page</source>
        <translation>News on web page</translation>
    </message>
    <message>
        <source>Mail to me</source>
        <translation>Mail to me</translation>
    </message>
</context>
<context>
    <name>vistra::TNewPlayerForm</name>
    <message>
        <source>Новый игрок</source>
        <extracomment>The new player dialog&apos;s caption, and the selection dialog&apos;s button that opens it.</extracomment>
        <translation>New player</translation>
    </message>
    <message>
        <source>Ок</source>
        <extracomment>The new player dialog&apos;s button that creates the player.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Новый игрок не создан</source>
        <translation>No new player was created</translation>
    </message>
    <message>
        <source>в таблице игроков уже %1 строк, а выбрать в списке можно только одну из первых %1</source>
        <extracomment>Why no new player is created: %1 the last row of the list that can be chosen.</extracomment>
        <translation>the player table already has %1 rows, and only one of the first %1 can be chosen in the list</translation>
    </message>
    <message>
        <source>Поле &apos;Имя&apos; пустое</source>
        <translation>The name is empty. Create a player without a name?</translation>
    </message>
    <message>
        <source>Не удалось записать нового игрока</source>
        <translation>Could not write the new player</translation>
    </message>
</context>
<context>
    <name>vistra::TPassCheck</name>
    <message>
        <source>Проверка пароля</source>
        <extracomment>The password check dialog&apos;s caption.</extracomment>
        <translation>Password check</translation>
    </message>
    <message>
        <source>Введите пароль</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>Вы Ввели Неверный Пароль!!!!</source>
        <extracomment>A wrong password: Retry keeps what was typed, Cancel gives up.</extracomment>
        <translation>The password is wrong.</translation>
    </message>
</context>
</TS>
