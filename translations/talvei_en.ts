<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Студия «Тальвеи»</source>
        <translation>Talvei Studio</translation>
    </message>
    <message>
        <source>Москва, 2026</source>
        <translation>Moscow, 2026</translation>
    </message>
</context>
<context>
    <name>AppTitle</name>
    <message>
        <source>Тальвеи ver.2</source>
        <translation>Talvei ver.2</translation>
    </message>
</context>
<context>
    <name>CardIndices</name>
    <message>
        <source>В</source>
        <comment>corner letter of a jack, on the designs that print letters</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>Д</source>
        <comment>corner letter of a queen, on the designs that print letters</comment>
        <translation>Q</translation>
    </message>
    <message>
        <source>К</source>
        <comment>corner letter of a king, on the designs that print letters</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>Т</source>
        <comment>corner letter of an ace, on the designs that print letters</comment>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>шестёрка</source>
        <comment>rank, nominative</comment>
        <translation>six</translation>
    </message>
    <message>
        <source>семёрка</source>
        <comment>rank, nominative</comment>
        <translation>seven</translation>
    </message>
    <message>
        <source>восьмёрка</source>
        <comment>rank, nominative</comment>
        <translation>eight</translation>
    </message>
    <message>
        <source>девятка</source>
        <comment>rank, nominative</comment>
        <translation>nine</translation>
    </message>
    <message>
        <source>десятка</source>
        <comment>rank, nominative</comment>
        <translation>ten</translation>
    </message>
    <message>
        <source>валет</source>
        <comment>rank, nominative</comment>
        <translation>jack</translation>
    </message>
    <message>
        <source>дама</source>
        <comment>rank, nominative</comment>
        <translation>queen</translation>
    </message>
    <message>
        <source>король</source>
        <comment>rank, nominative</comment>
        <translation>king</translation>
    </message>
    <message>
        <source>туз</source>
        <comment>rank, nominative</comment>
        <translation>ace</translation>
    </message>
    <message>
        <source>шестёркой</source>
        <comment>rank, instrumental</comment>
        <translation>six</translation>
    </message>
    <message>
        <source>семёркой</source>
        <comment>rank, instrumental</comment>
        <translation>seven</translation>
    </message>
    <message>
        <source>восьмёркой</source>
        <comment>rank, instrumental</comment>
        <translation>eight</translation>
    </message>
    <message>
        <source>девяткой</source>
        <comment>rank, instrumental</comment>
        <translation>nine</translation>
    </message>
    <message>
        <source>десяткой</source>
        <comment>rank, instrumental</comment>
        <translation>ten</translation>
    </message>
    <message>
        <source>валетом</source>
        <comment>rank, instrumental</comment>
        <translation>jack</translation>
    </message>
    <message>
        <source>дамой</source>
        <comment>rank, instrumental</comment>
        <translation>queen</translation>
    </message>
    <message>
        <source>королём</source>
        <comment>rank, instrumental</comment>
        <translation>king</translation>
    </message>
    <message>
        <source>тузом</source>
        <comment>rank, instrumental</comment>
        <translation>ace</translation>
    </message>
    <message>
        <source>шестёрку</source>
        <comment>rank, accusative</comment>
        <translation>six</translation>
    </message>
    <message>
        <source>семёрку</source>
        <comment>rank, accusative</comment>
        <translation>seven</translation>
    </message>
    <message>
        <source>восьмёрку</source>
        <comment>rank, accusative</comment>
        <translation>eight</translation>
    </message>
    <message>
        <source>девятку</source>
        <comment>rank, accusative</comment>
        <translation>nine</translation>
    </message>
    <message>
        <source>десятку</source>
        <comment>rank, accusative</comment>
        <translation>ten</translation>
    </message>
    <message>
        <source>валета</source>
        <comment>rank, accusative</comment>
        <translation>jack</translation>
    </message>
    <message>
        <source>даму</source>
        <comment>rank, accusative</comment>
        <translation>queen</translation>
    </message>
    <message>
        <source>короля</source>
        <comment>rank, accusative</comment>
        <translation>king</translation>
    </message>
    <message>
        <source>туза</source>
        <comment>rank, accusative</comment>
        <translation>ace</translation>
    </message>
    <message>
        <source>червей</source>
        <comment>suit of a card</comment>
        <translation>hearts</translation>
    </message>
    <message>
        <source>бубен</source>
        <comment>suit of a card</comment>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>треф</source>
        <comment>suit of a card</comment>
        <translation>clubs</translation>
    </message>
    <message>
        <source>пик</source>
        <comment>suit of a card</comment>
        <translation>spades</translation>
    </message>
    <message>
        <source>черви</source>
        <comment>trump suit</comment>
        <translation>hearts</translation>
    </message>
    <message>
        <source>бубны</source>
        <comment>trump suit</comment>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>трефы</source>
        <comment>trump suit</comment>
        <translation>clubs</translation>
    </message>
    <message>
        <source>пики</source>
        <comment>trump suit</comment>
        <translation>spades</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>rank and suit of a card</comment>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>%1 побит %2</source>
        <comment>a masculine card, beaten by a card in the instrumental</comment>
        <translation>%1 beaten by the %2</translation>
    </message>
    <message>
        <source>%1 побита %2</source>
        <comment>a feminine card, beaten by a card in the instrumental</comment>
        <translation>%1 beaten by the %2</translation>
    </message>
    <message>
        <source>%1 не побит</source>
        <comment>a masculine card</comment>
        <translation>%1 not beaten</translation>
    </message>
    <message>
        <source>%1 не побита</source>
        <comment>a feminine card</comment>
        <translation>%1 not beaten</translation>
    </message>
    <message>
        <source>На столе: %1.</source>
        <comment>the pairs of cards in play, separated by semicolons</comment>
        <translation>On the table: %1.</translation>
    </message>
    <message>
        <source>Козыри — %1.</source>
        <translation>Trumps are %1.</translation>
    </message>
    <message>
        <source>Козыри — %1, под колодой %2.</source>
        <comment>the trump suit and the card under the deck</comment>
        <translation>Trumps are %1, the %2 under the deck.</translation>
    </message>
    <message>
        <source>Новая игра (F5)</source>
        <translation>New game (F5)</translation>
    </message>
    <message>
        <source>Ваш ход...</source>
        <translation>Your move...</translation>
    </message>
    <message>
        <source>Ход противника. Отбивайтесь...</source>
        <translation>The computer attacks. Defend...</translation>
    </message>
    <message>
        <source>Беру. Добавляйте...</source>
        <comment>the computer speaks: it takes the table</comment>
        <translation>I take them. Add more...</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Бито</source>
        <comment>button: the bout is beaten off</comment>
        <translation>Done</translation>
    </message>
    <message>
        <source>Беру</source>
        <comment>button: the player takes the table</comment>
        <translation>Take</translation>
    </message>
    <message>
        <source>Всё, нету...</source>
        <comment>button: the player has nothing more to add</comment>
        <translation>No more...</translation>
    </message>
    <message>
        <source>&quot;Тальвеи&quot;</source>
        <comment>the banner on the table before the first game</comment>
        <translation>&quot;Talvei&quot;</translation>
    </message>
    <message>
        <source>Ничья!!!</source>
        <translation>Draw!!!</translation>
    </message>
    <message>
        <source>Проигрыш!!!</source>
        <translation>Defeat!!!</translation>
    </message>
    <message>
        <source>Победа!!!</source>
        <translation>Victory!!!</translation>
    </message>
    <message>
        <source>Игра в &quot;Тальвеи&quot; ver.%1</source>
        <comment>%1 is the version</comment>
        <translation>&quot;Talvei&quot; card game ver.%1</translation>
    </message>
    <message>
        <source>%1 Счёт - %2:%3</source>
        <comment>the game&apos;s title, then the wins and the losses</comment>
        <translation>%1 Score - %2:%3</translation>
    </message>
    <message>
        <source>Стол</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>На столе пусто.</source>
        <translation>The table is empty.</translation>
    </message>
    <message>
        <source>У противника нет карт.</source>
        <translation>The computer has no cards.</translation>
    </message>
    <message>
        <source>У противника %1.</source>
        <comment>a count of cards</comment>
        <translation>The computer has %1.</translation>
    </message>
    <message>
        <source>Колода кончилась.</source>
        <translation>The deck is used up.</translation>
    </message>
    <message>
        <source>В колоде %1.</source>
        <comment>a count of cards</comment>
        <translation>The deck has %1.</translation>
    </message>
    <message>
        <source>%1. Карты противника: %2.</source>
        <comment>the banner&apos;s words, then the computer&apos;s cards</comment>
        <translation>%1. The computer&apos;s cards: %2.</translation>
    </message>
    <message>
        <source>Новая игра. Козыри — %1, под колодой %2.</source>
        <comment>the trump suit and the card under the deck</comment>
        <translation>New game. Trumps are %1, the %2 under the deck.</translation>
    </message>
    <message>
        <source>Противник ходит: %1.</source>
        <translation>The computer leads: %1.</translation>
    </message>
    <message>
        <source>Противник подкидывает: %1.</source>
        <translation>The computer adds: %1.</translation>
    </message>
    <message>
        <source>Противник бьёт %1.</source>
        <comment>a card in the instrumental</comment>
        <translation>The computer beats it with the %1.</translation>
    </message>
    <message>
        <source>Противник берёт.</source>
        <translation>The computer takes.</translation>
    </message>
    <message>
        <source>Противник забрал %1.</source>
        <comment>a count of cards in the accusative</comment>
        <translation>The computer took %1.</translation>
    </message>
    <message>
        <source>Вы забрали %1.</source>
        <comment>a count of cards in the accusative</comment>
        <translation>You took %1.</translation>
    </message>
    <message>
        <source>Противник подкидывает: %1. Вы забрали %2.</source>
        <comment>the cards the computer added, then a count of cards in the accusative</comment>
        <translation>The computer adds: %1. You took %2.</translation>
    </message>
    <message>
        <source>Бито.</source>
        <comment>spoken: the bout is beaten off</comment>
        <translation>Beaten off.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Your move.</translation>
    </message>
    <message>
        <source>Отбивайтесь.</source>
        <translation>Defend.</translation>
    </message>
    <message>
        <source>Ничья.</source>
        <translation>Draw.</translation>
    </message>
    <message>
        <source>Проигрыш.</source>
        <translation>You lose.</translation>
    </message>
    <message>
        <source>Победа! Карты противника: %1.</source>
        <translation>You win! The computer&apos;s cards: %1.</translation>
    </message>
    <message>
        <source>%1 Счёт: побед %2, поражений %3.</source>
        <comment>the game&apos;s result, then the wins and the losses of the run</comment>
        <translation>%1 Score: won %2, lost %3.</translation>
    </message>
    <message>
        <source>Поднят.</source>
        <comment>a masculine card</comment>
        <translation>Lifted.</translation>
    </message>
    <message>
        <source>Поднята.</source>
        <comment>a feminine card</comment>
        <translation>Lifted.</translation>
    </message>
    <message>
        <source>Эта карта не подходит.</source>
        <translation>This card cannot be played.</translation>
    </message>
    <message>
        <source>Подсказка: нажмите «%1».</source>
        <comment>the action button&apos;s caption</comment>
        <translation>Hint: press “%1”.</translation>
    </message>
    <message>
        <source>Подсказка: ходите %1.</source>
        <comment>a card in the instrumental</comment>
        <translation>Hint: lead the %1.</translation>
    </message>
    <message>
        <source>Подсказка: бейте %1.</source>
        <comment>a card in the instrumental</comment>
        <translation>Hint: beat it with the %1.</translation>
    </message>
    <message>
        <source>Подсказка: подкиньте %1.</source>
        <comment>a card in the accusative</comment>
        <translation>Hint: add the %1.</translation>
    </message>
    <message>
        <source>Сброс пуст.</source>
        <translation>No cards are discarded.</translation>
    </message>
    <message>
        <source>В сбросе %1: %2.</source>
        <comment>a count of cards, then the cards</comment>
        <translation>Discarded, %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n карта</source>
        <comment>a count of cards, nominative</comment>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n карту</source>
        <comment>a count of cards, accusative</comment>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>Козырь: %1. Колода кончилась</source>
        <translation>Trumps: %1. The deck is used up</translation>
    </message>
    <message>
        <source>Козырь: %1. В колоде: %2</source>
        <comment>the trump suit, then a count of cards</comment>
        <translation>Trumps: %1. In the deck: %2</translation>
    </message>
    <message>
        <source>У противника %1</source>
        <comment>a count of cards</comment>
        <translation>The computer has %1</translation>
    </message>
    <message>
        <source>%1, бьёт карту «%2»</source>
        <comment>a card, then the card it beats</comment>
        <translation>%1, beating the %2</translation>
    </message>
    <message>
        <source>Игра не идёт: «Старт» или F5 начинает новую</source>
        <translation>No game is on: “Start” or F5 begins a new one</translation>
    </message>
    <message>
        <source>Вы нападаете: кладите карту; «Бито» — когда всё на столе побито</source>
        <translation>You attack: lay a card; “Done” once everything on the table is beaten</translation>
    </message>
    <message>
        <source>Противник нападает: побейте его последнюю карту или возьмите всё («Беру»)</source>
        <translation>The computer attacks: beat its last card or take everything (“Take”)</translation>
    </message>
    <message>
        <source>Противник берёт: можно подкинуть карты того же достоинства; «Всё, нету...» — хватит</source>
        <translation>The computer takes: you may add cards of the same ranks; “No more...” when you are done</translation>
    </message>
    <message>
        <source>Последний ход</source>
        <comment>the window with the last bout of the game</comment>
        <translation>Last bout</translation>
    </message>
    <message>
        <source>Вы пошли %1.</source>
        <comment>a card in the instrumental</comment>
        <translation>You led the %1.</translation>
    </message>
    <message>
        <source>Противник пошёл %1.</source>
        <comment>a card in the instrumental</comment>
        <translation>The computer led the %1.</translation>
    </message>
    <message>
        <source>Вы подкинули %1.</source>
        <comment>a card in the accusative</comment>
        <translation>You added the %1.</translation>
    </message>
    <message>
        <source>Противник подкинул %1.</source>
        <comment>a card in the accusative</comment>
        <translation>The computer added the %1.</translation>
    </message>
    <message>
        <source>Вы побили %1 %2.</source>
        <comment>the card beaten in the accusative, then the card it was beaten with in the instrumental</comment>
        <translation>You beat the %1 with the %2.</translation>
    </message>
    <message>
        <source>Противник побил %1 %2.</source>
        <comment>the card beaten in the accusative, then the card it was beaten with in the instrumental</comment>
        <translation>The computer beat the %1 with the %2.</translation>
    </message>
    <message>
        <source>В этой игре ещё ни один ход не закончен.</source>
        <translation>No bout of this game has ended yet.</translation>
    </message>
    <message>
        <source>Бито: карты ушли в сброс.</source>
        <translation>Beaten off: the cards went to the discards.</translation>
    </message>
    <message>
        <source>Вдогонку противник подкинул: %1.</source>
        <comment>the cards thrown in</comment>
        <translation>The computer threw in after them: %1.</translation>
    </message>
    <message>
        <source>На этом игра закончилась.</source>
        <translation>With that the game ended.</translation>
    </message>
    <message>
        <source>Противник переводит %1.</source>
        <comment>passes the attack on with a card in the instrumental</comment>
        <translation>The computer passes the attack on with the %1.</translation>
    </message>
    <message>
        <source>Вы перевели %1.</source>
        <comment>passed the attack on with a card in the instrumental</comment>
        <translation>You passed the attack on with the %1.</translation>
    </message>
    <message>
        <source>Подсказка: переведите %1.</source>
        <comment>pass the attack on with a card in the instrumental</comment>
        <translation>Hint: pass the attack on with the %1.</translation>
    </message>
    <message>
        <source>Противник перевёл %1.</source>
        <comment>passed the attack on with a card in the instrumental</comment>
        <translation>The computer passed the attack on with the %1.</translation>
    </message>
    <message>
        <source>Противник нападает: побейте последнюю непобитую карту, переведите картой того же достоинства, пока ничего не побито, или возьмите всё («Беру»)</source>
        <translation>The computer attacks: beat the last unbeaten card, pass the attack on with a card of the same rank while nothing is beaten, or take everything (“Take”)</translation>
    </message>
    <message>
        <source>Отбивайтесь или переводите...</source>
        <translation>Defend or pass it on...</translation>
    </message>
    <message>
        <source>Подсказка: переведите %1 (с Shift).</source>
        <comment>pass the attack on with a card in the instrumental, the card played with Shift held (it could also beat)</comment>
        <translation>Hint: pass the attack on with the %1 (hold Shift).</translation>
    </message>
</context>
<context>
    <name>ScriptHelp</name>
    <message>
        <source>Использование: talvei-script [параметры]
Играет в Тальвеи без окна: читает команды со стандартного ввода, по одной в строке,
и отвечает на каждую одной строкой JSON на стандартный вывод.

Команды: deal D1 ... D36, new SEED, play N, pass N, press, rules classic|passing,
sound on|off, animation on|off, opponent classic|strong|master, hint, state,
save FILE, load FILE [N];
пустая строка или комментарий # остаются без ответа. Ответы одни и те же
на любом языке.
Протокол описан в talvei-script(6).

Параметры:
  -h, --help     Показать эту справку и выйти.
  -v, --version  Показать версию и выйти.
</source>
        <translation>Usage: talvei-script [options]
Plays Talvei without a window: reads commands from standard input, one a line,
and answers each with one line of JSON on standard output.

Commands: deal D1 ... D36, new SEED, play N, pass N, press, rules classic|passing,
sound on|off, animation on|off, opponent classic|strong|master, hint, state,
save FILE, load FILE [N];
a blank line or a # comment gets no answer. The answers are the same in every
language.
The protocol is described in talvei-script(6).

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.
</translation>
    </message>
</context>
<context>
    <name>StatisticsTexts</name>
    <message>
        <source>Обычный</source>
        <comment>an opponent</comment>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Сильный</source>
        <comment>an opponent</comment>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Мастер</source>
        <comment>an opponent</comment>
        <translation>Master</translation>
    </message>
    <message>
        <source>Классические</source>
        <comment>the rule set</comment>
        <translation>Classic</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a share in per cent</comment>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%n победа</source>
        <comment>a streak</comment>
        <translation>
            <numerusform>%n win</numerusform>
            <numerusform>%n wins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n поражение</source>
        <comment>a streak</comment>
        <translation>
            <numerusform>%n loss</numerusform>
            <numerusform>%n losses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ничья</source>
        <comment>a streak</comment>
        <translation>
            <numerusform>%n draw</numerusform>
            <numerusform>%n draws</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: доля побед за %n игру сначала %2, теперь %3.</source>
        <comment>an opponent, a count of games, two shares</comment>
        <translation>
            <numerusform>%1: share of wins over %n game at first %2, now %3.</numerusform>
            <numerusform>%1: share of wins over %n games at first %2, now %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: побед %2.</source>
        <comment>an opponent, then a share</comment>
        <translation>%1: %2 won.</translation>
    </message>
    <message>
        <source>Законченных игр пока нет.</source>
        <translation>No game finished yet.</translation>
    </message>
    <message>
        <source>С переводом</source>
        <comment>the rule set: passing the attack on</comment>
        <translation>Passing</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>e-mail автора (ваши пожелания и посылания):</source>
        <translation>The author&apos;s e-mail (your wishes and grumbles):</translation>
    </message>
    <message>
        <source>Дополнительная информация на сайте:</source>
        <translation>More information on the website:</translation>
    </message>
    <message>
        <source>Выход на сайт</source>
        <translation>Visit the site</translation>
    </message>
</context>
<context>
    <name>TDiscardsWindow</name>
    <message>
        <source>Сброшенные карты</source>
        <translation>Discarded cards</translation>
    </message>
</context>
<context>
    <name>TMainFrm</name>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Новая игра (F5)</source>
        <translation>New game (F5)</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Параметры</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Противник</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Сброшенные...</source>
        <translation>Discards...</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Цветной стол</source>
        <translation>Coloured table</translation>
    </message>
    <message>
        <source>Случайный выбор</source>
        <translation>Random design</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Колода № 1</source>
        <translation>Deck No. 1</translation>
    </message>
    <message>
        <source>Колода № 2</source>
        <translation>Deck No. 2</translation>
    </message>
    <message>
        <source>Колода № 3</source>
        <translation>Deck No. 3</translation>
    </message>
    <message>
        <source>Колода № 4</source>
        <translation>Deck No. 4</translation>
    </message>
    <message>
        <source>Колода № 5</source>
        <translation>Deck No. 5</translation>
    </message>
    <message>
        <source>Обычный</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Сильный</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Не найден рисунок фона - файл &quot;Desk.bmp&quot;</source>
        <translation>The table picture was not found - the file &quot;Desk.bmp&quot;</translation>
    </message>
    <message>
        <source>Последний ход</source>
        <translation>Last bout</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>125 %</source>
        <translation>125%</translation>
    </message>
    <message>
        <source>150 %</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>200 %</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>Статистика…</source>
        <translation>Statistics…</translation>
    </message>
    <message>
        <source>Перевод</source>
        <translation>Passing</translation>
    </message>
</context>
<context>
    <name>TRecordKeeper</name>
    <message>
        <source>Файл статистики %1 не читается, и его не удаётся переименовать. Он оставлен как есть; статистика этого запуска не сохранится.</source>
        <translation>The statistics file %1 cannot be read, and it cannot be renamed. It is left as it is; the statistics of this run will not be kept.</translation>
    </message>
    <message>
        <source>Файл статистики повреждён или записан другой версией игры. Он сохранён как %1, статистика начата заново.</source>
        <translation>The statistics file is damaged or was written by another version of the game. It has been kept as %1, and the statistics start anew.</translation>
    </message>
    <message>
        <source>Статистику не удаётся записать в папку %1. Игра продолжается, но статистика этого запуска не сохранится.</source>
        <translation>The statistics cannot be written to the folder %1. The game goes on, but the statistics of this run will not be kept.</translation>
    </message>
    <message>
        <source>На месте файла статистики %1 оказался не файл. Он переименован в %2, статистика начата заново.</source>
        <translation>Something other than a file was found where the statistics file %1 should be. It has been renamed to %2, and the statistics start anew.</translation>
    </message>
    <message>
        <source>Файл статистики %1 нельзя прочитать: нет прав на чтение. Он переименован в %2, статистика начата заново.</source>
        <translation>The statistics file %1 cannot be read: there is no permission to read it. It has been renamed to %2, and the statistics start anew.</translation>
    </message>
    <message>
        <source>На диске не осталось места.</source>
        <translation>There is no space left on the disk.</translation>
    </message>
    <message>
        <source>Нет прав на запись.</source>
        <translation>There is no permission to write.</translation>
    </message>
    <message>
        <source>На месте файла %1 оказался не файл.</source>
        <translation>Something other than a file is where the file %1 should be.</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Статистика по противникам</source>
        <translation>Statistics by opponent</translation>
    </message>
    <message>
        <source>Противник</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Сыграно</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>Победы</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>Поражения</source>
        <translation>Losses</translation>
    </message>
    <message>
        <source>Ничьи</source>
        <translation>Draws</translation>
    </message>
    <message>
        <source>Брошено</source>
        <translation>Abandoned</translation>
    </message>
    <message>
        <source>Доля побед</source>
        <translation>Share of wins</translation>
    </message>
    <message>
        <source>Серия</source>
        <translation>Streak</translation>
    </message>
    <message>
        <source>Лучшая серия</source>
        <translation>Longest winning streak</translation>
    </message>
    <message>
        <source>Брошенная игра (новая игра или выход посреди игры) не считается ни победой, ни поражением, но прерывает серию.</source>
        <translation>An abandoned game (a new game or leaving in the middle of one) counts neither as a win nor as a loss, but it ends a streak.</translation>
    </message>
    <message>
        <source>Доля побед: всего и по последним играм (каждая точка — 10 игр)</source>
        <translation>Share of wins: in all, and over the last games (each point covers 10 games)</translation>
    </message>
    <message>
        <source>Диаграмма доли побед</source>
        <translation>Chart of the share of wins</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Статистика хранится в файле %1.</source>
        <translation>The statistics are kept in the file %1.</translation>
    </message>
    <message>
        <source>В этом запуске статистика не сохраняется: она ведётся только до выхода из игры.</source>
        <translation>In this run the statistics are not saved: they are kept only until you leave the game.</translation>
    </message>
    <message>
        <source>Статистику не удаётся записать в файл %1: она ведётся только до выхода из игры.</source>
        <translation>The statistics cannot be written to the file %1: they are kept only until you leave the game.</translation>
    </message>
    <message>
        <source>Стереть всю статистику? Это нельзя отменить.</source>
        <translation>Clear all the statistics? This cannot be undone.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>Играть на этот раз на языке LANGUAGE: %1. По умолчанию — язык рабочего стола, если он из них, а для любого другого — русский.</source>
        <translation>Play in LANGUAGE for this run: %1. By default the desktop&apos;s language when it is one of these, and Russian for any other.</translation>
    </message>
    <message>
        <source>Тальвеи: карточная игра «нападение и защита» для одного человека против компьютера.
Клавиши: F5 новая игра, F2 сброшенные карты, F3 прочитать стол, F4 подсказка,
F6 последний ход, Ctrl+плюс, Ctrl+минус и Ctrl+0 масштаб, Esc выход. Фон стола
Desk.bmp и звуки читаются из текущей папки. Принимаются и параметры самого Qt
(-platform NAME, -style NAME, ...). Подробнее в talvei(6).</source>
        <translation>Talvei: an attack-and-defence card game for one player against the computer.
Keys: F5 new game, F2 discarded cards, F3 read the table, F4 hint, F6 last bout,
Ctrl+Plus, Ctrl+Minus and Ctrl+0 scale, Esc exit. The table tile Desk.bmp and the
sound cues are read from the current folder. Qt&apos;s own options (-platform NAME,
-style NAME, ...) are taken too. More in talvei(6).</translation>
    </message>
    <message>
        <source>Не читать и не записывать статистику игр ($XDG_DATA_HOME/talvei/record.json): статистика этого запуска ведётся до его конца. Так же, когда задана переменная окружения %1 (не пустая и не 0).</source>
        <translation>Neither read nor write the record of games ($XDG_DATA_HOME/talvei/record.json): the statistics of this run are kept until it ends. The same when the environment variable %1 is set (to anything but 0).</translation>
    </message>
</context>
</TS>
