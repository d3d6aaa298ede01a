<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="ru">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Студия «Тальвеи»</source>
        <translation>Studio Talvei</translation>
    </message>
    <message>
        <source>Москва, 2026</source>
        <translation>Moskau, 2026</translation>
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
        <translation>B</translation>
    </message>
    <message>
        <source>Д</source>
        <comment>corner letter of a queen, on the designs that print letters</comment>
        <translation>D</translation>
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
        <translation>Sechs</translation>
    </message>
    <message>
        <source>семёрка</source>
        <comment>rank, nominative</comment>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>восьмёрка</source>
        <comment>rank, nominative</comment>
        <translation>Acht</translation>
    </message>
    <message>
        <source>девятка</source>
        <comment>rank, nominative</comment>
        <translation>Neun</translation>
    </message>
    <message>
        <source>десятка</source>
        <comment>rank, nominative</comment>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>валет</source>
        <comment>rank, nominative</comment>
        <translation>Bube</translation>
    </message>
    <message>
        <source>дама</source>
        <comment>rank, nominative</comment>
        <translation>Dame</translation>
    </message>
    <message>
        <source>король</source>
        <comment>rank, nominative</comment>
        <translation>König</translation>
    </message>
    <message>
        <source>туз</source>
        <comment>rank, nominative</comment>
        <translation>Ass</translation>
    </message>
    <message>
        <source>шестёркой</source>
        <comment>rank, instrumental</comment>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>семёркой</source>
        <comment>rank, instrumental</comment>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>восьмёркой</source>
        <comment>rank, instrumental</comment>
        <translation>Acht</translation>
    </message>
    <message>
        <source>девяткой</source>
        <comment>rank, instrumental</comment>
        <translation>Neun</translation>
    </message>
    <message>
        <source>десяткой</source>
        <comment>rank, instrumental</comment>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>валетом</source>
        <comment>rank, instrumental</comment>
        <translation>Buben</translation>
    </message>
    <message>
        <source>дамой</source>
        <comment>rank, instrumental</comment>
        <translation>Dame</translation>
    </message>
    <message>
        <source>королём</source>
        <comment>rank, instrumental</comment>
        <translation>König</translation>
    </message>
    <message>
        <source>тузом</source>
        <comment>rank, instrumental</comment>
        <translation>Ass</translation>
    </message>
    <message>
        <source>шестёрку</source>
        <comment>rank, accusative</comment>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>семёрку</source>
        <comment>rank, accusative</comment>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>восьмёрку</source>
        <comment>rank, accusative</comment>
        <translation>Acht</translation>
    </message>
    <message>
        <source>девятку</source>
        <comment>rank, accusative</comment>
        <translation>Neun</translation>
    </message>
    <message>
        <source>десятку</source>
        <comment>rank, accusative</comment>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>валета</source>
        <comment>rank, accusative</comment>
        <translation>Buben</translation>
    </message>
    <message>
        <source>даму</source>
        <comment>rank, accusative</comment>
        <translation>Dame</translation>
    </message>
    <message>
        <source>короля</source>
        <comment>rank, accusative</comment>
        <translation>König</translation>
    </message>
    <message>
        <source>туза</source>
        <comment>rank, accusative</comment>
        <translation>Ass</translation>
    </message>
    <message>
        <source>червей</source>
        <comment>suit of a card</comment>
        <translation>Herz</translation>
    </message>
    <message>
        <source>бубен</source>
        <comment>suit of a card</comment>
        <translation>Karo</translation>
    </message>
    <message>
        <source>треф</source>
        <comment>suit of a card</comment>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>пик</source>
        <comment>suit of a card</comment>
        <translation>Pik</translation>
    </message>
    <message>
        <source>черви</source>
        <comment>trump suit</comment>
        <translation>Herz</translation>
    </message>
    <message>
        <source>бубны</source>
        <comment>trump suit</comment>
        <translation>Karo</translation>
    </message>
    <message>
        <source>трефы</source>
        <comment>trump suit</comment>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>пики</source>
        <comment>trump suit</comment>
        <translation>Pik</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>rank and suit of a card</comment>
        <translation>%2-%1</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>%1 побит %2</source>
        <comment>a masculine card, beaten by a card in the instrumental</comment>
        <translation>%1 geschlagen mit %2</translation>
    </message>
    <message>
        <source>%1 побита %2</source>
        <comment>a feminine card, beaten by a card in the instrumental</comment>
        <translation>%1 geschlagen mit %2</translation>
    </message>
    <message>
        <source>%1 не побит</source>
        <comment>a masculine card</comment>
        <translation>%1 nicht geschlagen</translation>
    </message>
    <message>
        <source>%1 не побита</source>
        <comment>a feminine card</comment>
        <translation>%1 nicht geschlagen</translation>
    </message>
    <message>
        <source>На столе: %1.</source>
        <comment>the pairs of cards in play, separated by semicolons</comment>
        <translation>Auf dem Tisch: %1.</translation>
    </message>
    <message>
        <source>Козыри — %1.</source>
        <translation>Trumpf ist %1.</translation>
    </message>
    <message>
        <source>Козыри — %1, под колодой %2.</source>
        <comment>the trump suit and the card under the deck</comment>
        <translation>Trumpf ist %1, unter dem Stapel liegt %2.</translation>
    </message>
    <message>
        <source>Новая игра (F5)</source>
        <translation>Neues Spiel (F5)</translation>
    </message>
    <message>
        <source>Ваш ход...</source>
        <translation>Sie sind am Zug...</translation>
    </message>
    <message>
        <source>Ход противника. Отбивайтесь...</source>
        <translation>Der Computer greift an. Wehren Sie sich...</translation>
    </message>
    <message>
        <source>Беру. Добавляйте...</source>
        <comment>the computer speaks: it takes the table</comment>
        <translation>Ich nehme. Legen Sie nach...</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Бито</source>
        <comment>button: the bout is beaten off</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Беру</source>
        <comment>button: the player takes the table</comment>
        <translation>Nehmen</translation>
    </message>
    <message>
        <source>Всё, нету...</source>
        <comment>button: the player has nothing more to add</comment>
        <translation>Keine mehr...</translation>
    </message>
    <message>
        <source>&quot;Тальвеи&quot;</source>
        <comment>the banner on the table before the first game</comment>
        <translation>&quot;Talvei&quot;</translation>
    </message>
    <message>
        <source>Ничья!!!</source>
        <translation>Unentschieden!!!</translation>
    </message>
    <message>
        <source>Проигрыш!!!</source>
        <translation>Verloren!!!</translation>
    </message>
    <message>
        <source>Победа!!!</source>
        <translation>Gewonnen!!!</translation>
    </message>
    <message>
        <source>Игра в &quot;Тальвеи&quot; ver.%1</source>
        <comment>%1 is the version</comment>
        <translation>Kartenspiel &quot;Talvei&quot; ver.%1</translation>
    </message>
    <message>
        <source>%1 Счёт - %2:%3</source>
        <comment>the game&apos;s title, then the wins and the losses</comment>
        <translation>%1 Stand - %2:%3</translation>
    </message>
    <message>
        <source>Стол</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>На столе пусто.</source>
        <translation>Der Tisch ist leer.</translation>
    </message>
    <message>
        <source>У противника нет карт.</source>
        <translation>Der Computer hat keine Karten.</translation>
    </message>
    <message>
        <source>У противника %1.</source>
        <comment>a count of cards</comment>
        <translation>Der Computer hat %1.</translation>
    </message>
    <message>
        <source>Колода кончилась.</source>
        <translation>Der Stapel ist aufgebraucht.</translation>
    </message>
    <message>
        <source>В колоде %1.</source>
        <comment>a count of cards</comment>
        <translation>Im Stapel: %1.</translation>
    </message>
    <message>
        <source>%1. Карты противника: %2.</source>
        <comment>the banner&apos;s words, then the computer&apos;s cards</comment>
        <translation>%1. Die Karten des Computers: %2.</translation>
    </message>
    <message>
        <source>Новая игра. Козыри — %1, под колодой %2.</source>
        <comment>the trump suit and the card under the deck</comment>
        <translation>Neues Spiel. Trumpf ist %1, unter dem Stapel liegt %2.</translation>
    </message>
    <message>
        <source>Противник ходит: %1.</source>
        <translation>Der Computer spielt aus: %1.</translation>
    </message>
    <message>
        <source>Противник подкидывает: %1.</source>
        <translation>Der Computer legt nach: %1.</translation>
    </message>
    <message>
        <source>Противник бьёт %1.</source>
        <comment>a card in the instrumental</comment>
        <translation>Der Computer schlägt mit %1.</translation>
    </message>
    <message>
        <source>Противник берёт.</source>
        <translation>Der Computer nimmt.</translation>
    </message>
    <message>
        <source>Противник забрал %1.</source>
        <comment>a count of cards in the accusative</comment>
        <translation>Der Computer hat %1 genommen.</translation>
    </message>
    <message>
        <source>Вы забрали %1.</source>
        <comment>a count of cards in the accusative</comment>
        <translation>Sie haben %1 genommen.</translation>
    </message>
    <message>
        <source>Противник подкидывает: %1. Вы забрали %2.</source>
        <comment>the cards the computer added, then a count of cards in the accusative</comment>
        <translation>Der Computer legt nach: %1. Sie haben %2 genommen.</translation>
    </message>
    <message>
        <source>Бито.</source>
        <comment>spoken: the bout is beaten off</comment>
        <translation>Abgewehrt.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Sie sind am Zug.</translation>
    </message>
    <message>
        <source>Отбивайтесь.</source>
        <translation>Wehren Sie sich.</translation>
    </message>
    <message>
        <source>Ничья.</source>
        <translation>Unentschieden.</translation>
    </message>
    <message>
        <source>Проигрыш.</source>
        <translation>Verloren.</translation>
    </message>
    <message>
        <source>Победа! Карты противника: %1.</source>
        <translation>Gewonnen! Die Karten des Computers: %1.</translation>
    </message>
    <message>
        <source>%1 Счёт: побед %2, поражений %3.</source>
        <comment>the game&apos;s result, then the wins and the losses of the run</comment>
        <translation>%1 Stand: %2 gewonnen, %3 verloren.</translation>
    </message>
    <message>
        <source>Поднят.</source>
        <comment>a masculine card</comment>
        <translation>Angehoben.</translation>
    </message>
    <message>
        <source>Поднята.</source>
        <comment>a feminine card</comment>
        <translation>Angehoben.</translation>
    </message>
    <message>
        <source>Эта карта не подходит.</source>
        <translation>Diese Karte passt nicht.</translation>
    </message>
    <message>
        <source>Подсказка: нажмите «%1».</source>
        <comment>the action button&apos;s caption</comment>
        <translation>Tipp: Drücken Sie „%1“.</translation>
    </message>
    <message>
        <source>Подсказка: ходите %1.</source>
        <comment>a card in the instrumental</comment>
        <translation>Tipp: Spielen Sie %1 aus.</translation>
    </message>
    <message>
        <source>Подсказка: бейте %1.</source>
        <comment>a card in the instrumental</comment>
        <translation>Tipp: Schlagen Sie mit %1.</translation>
    </message>
    <message>
        <source>Подсказка: подкиньте %1.</source>
        <comment>a card in the accusative</comment>
        <translation>Tipp: Legen Sie %1 nach.</translation>
    </message>
    <message>
        <source>Сброс пуст.</source>
        <translation>Es wurden keine Karten abgelegt.</translation>
    </message>
    <message>
        <source>В сбросе %1: %2.</source>
        <comment>a count of cards, then the cards</comment>
        <translation>Abgelegt, %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n карта</source>
        <comment>a count of cards, nominative</comment>
        <translation>
            <numerusform>%n Karte</numerusform>
            <numerusform>%n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n карту</source>
        <comment>a count of cards, accusative</comment>
        <translation>
            <numerusform>%n Karte</numerusform>
            <numerusform>%n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>Козырь: %1. Колода кончилась</source>
        <translation>Trumpf: %1. Der Stapel ist aufgebraucht</translation>
    </message>
    <message>
        <source>Козырь: %1. В колоде: %2</source>
        <comment>the trump suit, then a count of cards</comment>
        <translation>Trumpf: %1. Im Stapel: %2</translation>
    </message>
    <message>
        <source>У противника %1</source>
        <comment>a count of cards</comment>
        <translation>Der Computer hat %1</translation>
    </message>
    <message>
        <source>%1, бьёт карту «%2»</source>
        <comment>a card, then the card it beats</comment>
        <translation>%1, schlägt %2</translation>
    </message>
    <message>
        <source>Игра не идёт: «Старт» или F5 начинает новую</source>
        <translation>Kein Spiel läuft: „Start“ oder F5 beginnt ein neues</translation>
    </message>
    <message>
        <source>Вы нападаете: кладите карту; «Бито» — когда всё на столе побито</source>
        <translation>Sie greifen an: legen Sie eine Karte; „Fertig“, sobald alles auf dem Tisch geschlagen ist</translation>
    </message>
    <message>
        <source>Противник нападает: побейте его последнюю карту или возьмите всё («Беру»)</source>
        <translation>Der Computer greift an: Schlagen Sie seine letzte Karte oder nehmen Sie alles („Nehmen“)</translation>
    </message>
    <message>
        <source>Противник берёт: можно подкинуть карты того же достоинства; «Всё, нету...» — хватит</source>
        <translation>Der Computer nimmt: Sie können Karten gleichen Werts nachlegen; „Keine mehr...“, wenn Sie fertig sind</translation>
    </message>
    <message>
        <source>Последний ход</source>
        <comment>the window with the last bout of the game</comment>
        <translation>Letzte Runde</translation>
    </message>
    <message>
        <source>Вы пошли %1.</source>
        <comment>a card in the instrumental</comment>
        <translation>Sie haben %1 ausgespielt.</translation>
    </message>
    <message>
        <source>Противник пошёл %1.</source>
        <comment>a card in the instrumental</comment>
        <translation>Der Computer hat %1 ausgespielt.</translation>
    </message>
    <message>
        <source>Вы подкинули %1.</source>
        <comment>a card in the accusative</comment>
        <translation>Sie haben %1 nachgelegt.</translation>
    </message>
    <message>
        <source>Противник подкинул %1.</source>
        <comment>a card in the accusative</comment>
        <translation>Der Computer hat %1 nachgelegt.</translation>
    </message>
    <message>
        <source>Вы побили %1 %2.</source>
        <comment>the card beaten in the accusative, then the card it was beaten with in the instrumental</comment>
        <translation>Sie haben %1 mit %2 geschlagen.</translation>
    </message>
    <message>
        <source>Противник побил %1 %2.</source>
        <comment>the card beaten in the accusative, then the card it was beaten with in the instrumental</comment>
        <translation>Der Computer hat %1 mit %2 geschlagen.</translation>
    </message>
    <message>
        <source>В этой игре ещё ни один ход не закончен.</source>
        <translation>In diesem Spiel ist noch keine Runde zu Ende.</translation>
    </message>
    <message>
        <source>Бито: карты ушли в сброс.</source>
        <translation>Abgewehrt: Die Karten sind abgelegt.</translation>
    </message>
    <message>
        <source>Вдогонку противник подкинул: %1.</source>
        <comment>the cards thrown in</comment>
        <translation>Hinterher legte der Computer nach: %1.</translation>
    </message>
    <message>
        <source>На этом игра закончилась.</source>
        <translation>Damit war das Spiel zu Ende.</translation>
    </message>
    <message>
        <source>Противник переводит %1.</source>
        <comment>passes the attack on with a card in the instrumental</comment>
        <translation>Der Computer schiebt mit %1 weiter.</translation>
    </message>
    <message>
        <source>Вы перевели %1.</source>
        <comment>passed the attack on with a card in the instrumental</comment>
        <translation>Sie haben mit %1 weitergeschoben.</translation>
    </message>
    <message>
        <source>Подсказка: переведите %1.</source>
        <comment>pass the attack on with a card in the instrumental</comment>
        <translation>Tipp: Schieben Sie mit %1 weiter.</translation>
    </message>
    <message>
        <source>Противник перевёл %1.</source>
        <comment>passed the attack on with a card in the instrumental</comment>
        <translation>Der Computer hat mit %1 weitergeschoben.</translation>
    </message>
    <message>
        <source>Противник нападает: побейте последнюю непобитую карту, переведите картой того же достоинства, пока ничего не побито, или возьмите всё («Беру»)</source>
        <translation>Der Computer greift an: Schlagen Sie die letzte ungeschlagene Karte, schieben Sie mit einer Karte gleichen Werts weiter, solange nichts geschlagen ist, oder nehmen Sie alles („Nehmen“)</translation>
    </message>
    <message>
        <source>Отбивайтесь или переводите...</source>
        <translation>Wehren Sie sich oder schieben Sie weiter...</translation>
    </message>
    <message>
        <source>Подсказка: переведите %1 (с Shift).</source>
        <comment>pass the attack on with a card in the instrumental, the card played with Shift held (it could also beat)</comment>
        <translation>Tipp: Schieben Sie mit %1 weiter (mit Umschalttaste).</translation>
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
        <translation>Aufruf: talvei-script [Optionen]
Spielt Talvei ohne Fenster: liest Befehle von der Standardeingabe, einen je Zeile,
und beantwortet jeden mit einer Zeile JSON auf der Standardausgabe.

Befehle: deal D1 ... D36, new SEED, play N, pass N, press, rules classic|passing,
sound on|off, animation on|off, opponent classic|strong|master, hint, state,
save FILE, load FILE [N];
eine leere Zeile oder ein Kommentar mit # bleibt ohne Antwort. Die Antworten
sind in jeder Sprache gleich.
Das Protokoll beschreibt talvei-script(6).

Optionen:
  -h, --help     Diese Hilfe zeigen und beenden.
  -v, --version  Die Version zeigen und beenden.
</translation>
    </message>
</context>
<context>
    <name>StatisticsTexts</name>
    <message>
        <source>Обычный</source>
        <comment>an opponent</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Сильный</source>
        <comment>an opponent</comment>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Мастер</source>
        <comment>an opponent</comment>
        <translation>Meister</translation>
    </message>
    <message>
        <source>Классические</source>
        <comment>the rule set</comment>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a share in per cent</comment>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%n победа</source>
        <comment>a streak</comment>
        <translation>
            <numerusform>%n Sieg</numerusform>
            <numerusform>%n Siege</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n поражение</source>
        <comment>a streak</comment>
        <translation>
            <numerusform>%n Niederlage</numerusform>
            <numerusform>%n Niederlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ничья</source>
        <comment>a streak</comment>
        <translation>
            <numerusform>%n Unentschieden</numerusform>
            <numerusform>%n Unentschieden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: доля побед за %n игру сначала %2, теперь %3.</source>
        <comment>an opponent, a count of games, two shares</comment>
        <translation>
            <numerusform>%1: Siegquote über %n Spiel zuerst %2, jetzt %3.</numerusform>
            <numerusform>%1: Siegquote über %n Spiele zuerst %2, jetzt %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: побед %2.</source>
        <comment>an opponent, then a share</comment>
        <translation>%1: %2 gewonnen.</translation>
    </message>
    <message>
        <source>Законченных игр пока нет.</source>
        <translation>Noch kein Spiel beendet.</translation>
    </message>
    <message>
        <source>С переводом</source>
        <comment>the rule set: passing the attack on</comment>
        <translation>Mit Weiterschieben</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>О программе</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>e-mail автора (ваши пожелания и посылания):</source>
        <translation>E-Mail des Autors (Ihre Wünsche und Beschwerden):</translation>
    </message>
    <message>
        <source>Дополнительная информация на сайте:</source>
        <translation>Mehr dazu auf der Website:</translation>
    </message>
    <message>
        <source>Выход на сайт</source>
        <translation>Zur Website</translation>
    </message>
</context>
<context>
    <name>TDiscardsWindow</name>
    <message>
        <source>Сброшенные карты</source>
        <translation>Abgelegte Karten</translation>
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
        <translation>Neues Spiel (F5)</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Параметры</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Противник</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Сброшенные...</source>
        <translation>Abgelegte...</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Цветной стол</source>
        <translation>Farbiger Tisch</translation>
    </message>
    <message>
        <source>Случайный выбор</source>
        <translation>Zufälliges Blatt</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>Über das Programm...</translation>
    </message>
    <message>
        <source>Колода № 1</source>
        <translation>Blatt Nr. 1</translation>
    </message>
    <message>
        <source>Колода № 2</source>
        <translation>Blatt Nr. 2</translation>
    </message>
    <message>
        <source>Колода № 3</source>
        <translation>Blatt Nr. 3</translation>
    </message>
    <message>
        <source>Колода № 4</source>
        <translation>Blatt Nr. 4</translation>
    </message>
    <message>
        <source>Колода № 5</source>
        <translation>Blatt Nr. 5</translation>
    </message>
    <message>
        <source>Обычный</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Сильный</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>Не найден рисунок фона - файл &quot;Desk.bmp&quot;</source>
        <translation>Das Tischbild wurde nicht gefunden - die Datei &quot;Desk.bmp&quot;</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Последний ход</source>
        <translation>Letzte Runde</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Normale Größe</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>125 %</source>
        <translation>125 %</translation>
    </message>
    <message>
        <source>150 %</source>
        <translation>150 %</translation>
    </message>
    <message>
        <source>200 %</source>
        <translation>200 %</translation>
    </message>
    <message>
        <source>Статистика…</source>
        <translation>Statistik…</translation>
    </message>
    <message>
        <source>Перевод</source>
        <translation>Weiterschieben</translation>
    </message>
</context>
<context>
    <name>TRecordKeeper</name>
    <message>
        <source>Файл статистики %1 не читается, и его не удаётся переименовать. Он оставлен как есть; статистика этого запуска не сохранится.</source>
        <translation>Die Statistikdatei %1 ist nicht lesbar und lässt sich nicht umbenennen. Sie bleibt, wie sie ist; die Statistik dieses Starts wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Файл статистики повреждён или записан другой версией игры. Он сохранён как %1, статистика начата заново.</source>
        <translation>Die Statistikdatei ist beschädigt oder stammt von einer anderen Version des Spiels. Sie wurde als %1 aufbewahrt, die Statistik beginnt neu.</translation>
    </message>
    <message>
        <source>Статистику не удаётся записать в папку %1. Игра продолжается, но статистика этого запуска не сохранится.</source>
        <translation>Die Statistik lässt sich nicht im Ordner %1 speichern. Das Spiel geht weiter, aber die Statistik dieses Starts wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>На месте файла статистики %1 оказался не файл. Он переименован в %2, статистика начата заново.</source>
        <translation>An der Stelle der Statistikdatei %1 stand etwas, das keine Datei ist. Es wurde in %2 umbenannt, die Statistik beginnt neu.</translation>
    </message>
    <message>
        <source>Файл статистики %1 нельзя прочитать: нет прав на чтение. Он переименован в %2, статистика начата заново.</source>
        <translation>Die Statistikdatei %1 lässt sich nicht lesen: Es fehlt die Leseberechtigung. Sie wurde in %2 umbenannt, die Statistik beginnt neu.</translation>
    </message>
    <message>
        <source>На диске не осталось места.</source>
        <translation>Auf dem Datenträger ist kein Platz mehr frei.</translation>
    </message>
    <message>
        <source>Нет прав на запись.</source>
        <translation>Es fehlt die Schreibberechtigung.</translation>
    </message>
    <message>
        <source>На месте файла %1 оказался не файл.</source>
        <translation>An der Stelle der Datei %1 steht etwas, das keine Datei ist.</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Статистика</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Статистика по противникам</source>
        <translation>Statistik nach Gegnern</translation>
    </message>
    <message>
        <source>Противник</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Сыграно</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Победы</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Поражения</source>
        <translation>Niederlagen</translation>
    </message>
    <message>
        <source>Ничьи</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Брошено</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Доля побед</source>
        <translation>Siegquote</translation>
    </message>
    <message>
        <source>Серия</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Лучшая серия</source>
        <translation>Längste Siegesserie</translation>
    </message>
    <message>
        <source>Брошенная игра (новая игра или выход посреди игры) не считается ни победой, ни поражением, но прерывает серию.</source>
        <translation>Ein abgebrochenes Spiel (ein neues Spiel oder Beenden mitten im Spiel) zählt weder als Sieg noch als Niederlage, beendet aber eine Serie.</translation>
    </message>
    <message>
        <source>Доля побед: всего и по последним играм (каждая точка — 10 игр)</source>
        <translation>Siegquote: insgesamt und über die letzten Spiele (jeder Punkt — 10 Spiele)</translation>
    </message>
    <message>
        <source>Диаграмма доли побед</source>
        <translation>Diagramm der Siegquote</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Статистика хранится в файле %1.</source>
        <translation>Die Statistik steht in der Datei %1.</translation>
    </message>
    <message>
        <source>В этом запуске статистика не сохраняется: она ведётся только до выхода из игры.</source>
        <translation>In diesem Start wird die Statistik nicht gespeichert: Sie gilt nur, bis Sie das Spiel verlassen.</translation>
    </message>
    <message>
        <source>Статистику не удаётся записать в файл %1: она ведётся только до выхода из игры.</source>
        <translation>Die Statistik lässt sich nicht in die Datei %1 schreiben: Sie gilt nur, bis Sie das Spiel verlassen.</translation>
    </message>
    <message>
        <source>Стереть всю статистику? Это нельзя отменить.</source>
        <translation>Die ganze Statistik löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Играть на этот раз на языке LANGUAGE: %1. По умолчанию — язык рабочего стола, если он из них, а для любого другого — русский.</source>
        <translation>Diesmal in der Sprache LANGUAGE spielen: %1. Vorgabe ist die Sprache des Desktops, wenn sie dazugehört, sonst Russisch.</translation>
    </message>
    <message>
        <source>Тальвеи: карточная игра «нападение и защита» для одного человека против компьютера.
Клавиши: F5 новая игра, F2 сброшенные карты, F3 прочитать стол, F4 подсказка,
F6 последний ход, Ctrl+плюс, Ctrl+минус и Ctrl+0 масштаб, Esc выход. Фон стола
Desk.bmp и звуки читаются из текущей папки. Принимаются и параметры самого Qt
(-platform NAME, -style NAME, ...). Подробнее в talvei(6).</source>
        <translation>Talvei: ein Kartenspiel mit Angriff und Verteidigung für einen Spieler gegen den Computer.
Tasten: F5 neues Spiel, F2 abgelegte Karten, F3 Tisch vorlesen, F4 Tipp, F6 letzte Runde,
Strg+Plus, Strg+Minus und Strg+0 Größe, Esc beenden. Das Tischbild Desk.bmp und die
Klänge werden aus dem aktuellen Ordner gelesen. Qts eigene Optionen (-platform NAME,
-style NAME, ...) werden ebenfalls angenommen. Mehr in talvei(6).</translation>
    </message>
    <message>
        <source>Не читать и не записывать статистику игр ($XDG_DATA_HOME/talvei/record.json): статистика этого запуска ведётся до его конца. Так же, когда задана переменная окружения %1 (не пустая и не 0).</source>
        <translation>Die Spielstatistik weder lesen noch schreiben ($XDG_DATA_HOME/talvei/record.json): Die Statistik dieses Starts gilt bis zu seinem Ende. Ebenso, wenn die Umgebungsvariable %1 gesetzt ist (nicht leer und nicht 0).</translation>
    </message>
</context>
</TS>
