<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="ru">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Студия «Тальвеи»</source>
        <translation>Студія «Тальвеї»</translation>
    </message>
    <message>
        <source>Москва, 2026</source>
        <translation>Москва, 2026</translation>
    </message>
</context>
<context>
    <name>AppTitle</name>
    <message>
        <source>Тальвеи ver.2</source>
        <translation>Тальвеї ver.2</translation>
    </message>
</context>
<context>
    <name>CardIndices</name>
    <message>
        <source>В</source>
        <comment>corner letter of a jack, on the designs that print letters</comment>
        <translation>В</translation>
    </message>
    <message>
        <source>Д</source>
        <comment>corner letter of a queen, on the designs that print letters</comment>
        <translation>Д</translation>
    </message>
    <message>
        <source>К</source>
        <comment>corner letter of a king, on the designs that print letters</comment>
        <translation>К</translation>
    </message>
    <message>
        <source>Т</source>
        <comment>corner letter of an ace, on the designs that print letters</comment>
        <translation>Т</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>шестёрка</source>
        <comment>rank, nominative</comment>
        <translation>шістка</translation>
    </message>
    <message>
        <source>семёрка</source>
        <comment>rank, nominative</comment>
        <translation>сімка</translation>
    </message>
    <message>
        <source>восьмёрка</source>
        <comment>rank, nominative</comment>
        <translation>вісімка</translation>
    </message>
    <message>
        <source>девятка</source>
        <comment>rank, nominative</comment>
        <translation>дев’ятка</translation>
    </message>
    <message>
        <source>десятка</source>
        <comment>rank, nominative</comment>
        <translation>десятка</translation>
    </message>
    <message>
        <source>валет</source>
        <comment>rank, nominative</comment>
        <translation>валет</translation>
    </message>
    <message>
        <source>дама</source>
        <comment>rank, nominative</comment>
        <translation>дама</translation>
    </message>
    <message>
        <source>король</source>
        <comment>rank, nominative</comment>
        <translation>король</translation>
    </message>
    <message>
        <source>туз</source>
        <comment>rank, nominative</comment>
        <translation>туз</translation>
    </message>
    <message>
        <source>шестёркой</source>
        <comment>rank, instrumental</comment>
        <translation>шісткою</translation>
    </message>
    <message>
        <source>семёркой</source>
        <comment>rank, instrumental</comment>
        <translation>сімкою</translation>
    </message>
    <message>
        <source>восьмёркой</source>
        <comment>rank, instrumental</comment>
        <translation>вісімкою</translation>
    </message>
    <message>
        <source>девяткой</source>
        <comment>rank, instrumental</comment>
        <translation>дев’яткою</translation>
    </message>
    <message>
        <source>десяткой</source>
        <comment>rank, instrumental</comment>
        <translation>десяткою</translation>
    </message>
    <message>
        <source>валетом</source>
        <comment>rank, instrumental</comment>
        <translation>валетом</translation>
    </message>
    <message>
        <source>дамой</source>
        <comment>rank, instrumental</comment>
        <translation>дамою</translation>
    </message>
    <message>
        <source>королём</source>
        <comment>rank, instrumental</comment>
        <translation>королем</translation>
    </message>
    <message>
        <source>тузом</source>
        <comment>rank, instrumental</comment>
        <translation>тузом</translation>
    </message>
    <message>
        <source>шестёрку</source>
        <comment>rank, accusative</comment>
        <translation>шістку</translation>
    </message>
    <message>
        <source>семёрку</source>
        <comment>rank, accusative</comment>
        <translation>сімку</translation>
    </message>
    <message>
        <source>восьмёрку</source>
        <comment>rank, accusative</comment>
        <translation>вісімку</translation>
    </message>
    <message>
        <source>девятку</source>
        <comment>rank, accusative</comment>
        <translation>дев’ятку</translation>
    </message>
    <message>
        <source>десятку</source>
        <comment>rank, accusative</comment>
        <translation>десятку</translation>
    </message>
    <message>
        <source>валета</source>
        <comment>rank, accusative</comment>
        <translation>валета</translation>
    </message>
    <message>
        <source>даму</source>
        <comment>rank, accusative</comment>
        <translation>даму</translation>
    </message>
    <message>
        <source>короля</source>
        <comment>rank, accusative</comment>
        <translation>короля</translation>
    </message>
    <message>
        <source>туза</source>
        <comment>rank, accusative</comment>
        <translation>туза</translation>
    </message>
    <message>
        <source>червей</source>
        <comment>suit of a card</comment>
        <translation>чирв</translation>
    </message>
    <message>
        <source>бубен</source>
        <comment>suit of a card</comment>
        <translation>бубон</translation>
    </message>
    <message>
        <source>треф</source>
        <comment>suit of a card</comment>
        <translation>треф</translation>
    </message>
    <message>
        <source>пик</source>
        <comment>suit of a card</comment>
        <translation>пік</translation>
    </message>
    <message>
        <source>черви</source>
        <comment>trump suit</comment>
        <translation>чирви</translation>
    </message>
    <message>
        <source>бубны</source>
        <comment>trump suit</comment>
        <translation>бубни</translation>
    </message>
    <message>
        <source>трефы</source>
        <comment>trump suit</comment>
        <translation>трефи</translation>
    </message>
    <message>
        <source>пики</source>
        <comment>trump suit</comment>
        <translation>піки</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>rank and suit of a card</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>%1 побит %2</source>
        <comment>a masculine card, beaten by a card in the instrumental</comment>
        <translation>%1 побитий %2</translation>
    </message>
    <message>
        <source>%1 побита %2</source>
        <comment>a feminine card, beaten by a card in the instrumental</comment>
        <translation>%1 побита %2</translation>
    </message>
    <message>
        <source>%1 не побит</source>
        <comment>a masculine card</comment>
        <translation>%1 не побитий</translation>
    </message>
    <message>
        <source>%1 не побита</source>
        <comment>a feminine card</comment>
        <translation>%1 не побита</translation>
    </message>
    <message>
        <source>На столе: %1.</source>
        <comment>the pairs of cards in play, separated by semicolons</comment>
        <translation>На столі: %1.</translation>
    </message>
    <message>
        <source>Козыри — %1.</source>
        <translation>Козирі — %1.</translation>
    </message>
    <message>
        <source>Козыри — %1, под колодой %2.</source>
        <comment>the trump suit and the card under the deck</comment>
        <translation>Козирі — %1, під колодою %2.</translation>
    </message>
    <message>
        <source>Новая игра (F5)</source>
        <translation>Нова гра (F5)</translation>
    </message>
    <message>
        <source>Ваш ход...</source>
        <translation>Ваш хід...</translation>
    </message>
    <message>
        <source>Ход противника. Отбивайтесь...</source>
        <translation>Хід суперника. Відбивайтеся...</translation>
    </message>
    <message>
        <source>Беру. Добавляйте...</source>
        <comment>the computer speaks: it takes the table</comment>
        <translation>Беру. Підкидайте...</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Бито</source>
        <comment>button: the bout is beaten off</comment>
        <translation>Відбій</translation>
    </message>
    <message>
        <source>Беру</source>
        <comment>button: the player takes the table</comment>
        <translation>Беру</translation>
    </message>
    <message>
        <source>Всё, нету...</source>
        <comment>button: the player has nothing more to add</comment>
        <translation>Усе, нема...</translation>
    </message>
    <message>
        <source>&quot;Тальвеи&quot;</source>
        <comment>the banner on the table before the first game</comment>
        <translation>&quot;Тальвеї&quot;</translation>
    </message>
    <message>
        <source>Ничья!!!</source>
        <translation>Нічия!!!</translation>
    </message>
    <message>
        <source>Проигрыш!!!</source>
        <translation>Програш!!!</translation>
    </message>
    <message>
        <source>Победа!!!</source>
        <translation>Перемога!!!</translation>
    </message>
    <message>
        <source>Игра в &quot;Тальвеи&quot; ver.%1</source>
        <comment>%1 is the version</comment>
        <translation>Гра в &quot;Тальвеї&quot; ver.%1</translation>
    </message>
    <message>
        <source>%1 Счёт - %2:%3</source>
        <comment>the game&apos;s title, then the wins and the losses</comment>
        <translation>%1 Рахунок - %2:%3</translation>
    </message>
    <message>
        <source>Стол</source>
        <translation>Стіл</translation>
    </message>
    <message>
        <source>На столе пусто.</source>
        <translation>На столі порожньо.</translation>
    </message>
    <message>
        <source>У противника нет карт.</source>
        <translation>У суперника немає карт.</translation>
    </message>
    <message>
        <source>У противника %1.</source>
        <comment>a count of cards</comment>
        <translation>У суперника %1.</translation>
    </message>
    <message>
        <source>Колода кончилась.</source>
        <translation>Колода скінчилася.</translation>
    </message>
    <message>
        <source>В колоде %1.</source>
        <comment>a count of cards</comment>
        <translation>У колоді %1.</translation>
    </message>
    <message>
        <source>%1. Карты противника: %2.</source>
        <comment>the banner&apos;s words, then the computer&apos;s cards</comment>
        <translation>%1. Карти суперника: %2.</translation>
    </message>
    <message>
        <source>Новая игра. Козыри — %1, под колодой %2.</source>
        <comment>the trump suit and the card under the deck</comment>
        <translation>Нова гра. Козирі — %1, під колодою %2.</translation>
    </message>
    <message>
        <source>Противник ходит: %1.</source>
        <translation>Суперник ходить: %1.</translation>
    </message>
    <message>
        <source>Противник подкидывает: %1.</source>
        <translation>Суперник підкидає: %1.</translation>
    </message>
    <message>
        <source>Противник бьёт %1.</source>
        <comment>a card in the instrumental</comment>
        <translation>Суперник б’є %1.</translation>
    </message>
    <message>
        <source>Противник берёт.</source>
        <translation>Суперник бере.</translation>
    </message>
    <message>
        <source>Противник забрал %1.</source>
        <comment>a count of cards in the accusative</comment>
        <translation>Суперник забрав %1.</translation>
    </message>
    <message>
        <source>Вы забрали %1.</source>
        <comment>a count of cards in the accusative</comment>
        <translation>Ви забрали %1.</translation>
    </message>
    <message>
        <source>Противник подкидывает: %1. Вы забрали %2.</source>
        <comment>the cards the computer added, then a count of cards in the accusative</comment>
        <translation>Суперник підкидає: %1. Ви забрали %2.</translation>
    </message>
    <message>
        <source>Бито.</source>
        <comment>spoken: the bout is beaten off</comment>
        <translation>Відбій.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Ваш хід.</translation>
    </message>
    <message>
        <source>Отбивайтесь.</source>
        <translation>Відбивайтеся.</translation>
    </message>
    <message>
        <source>Ничья.</source>
        <translation>Нічия.</translation>
    </message>
    <message>
        <source>Проигрыш.</source>
        <translation>Програш.</translation>
    </message>
    <message>
        <source>Победа! Карты противника: %1.</source>
        <translation>Перемога! Карти суперника: %1.</translation>
    </message>
    <message>
        <source>%1 Счёт: побед %2, поражений %3.</source>
        <comment>the game&apos;s result, then the wins and the losses of the run</comment>
        <translation>%1 Рахунок: перемог %2, поразок %3.</translation>
    </message>
    <message>
        <source>Поднят.</source>
        <comment>a masculine card</comment>
        <translation>Піднятий.</translation>
    </message>
    <message>
        <source>Поднята.</source>
        <comment>a feminine card</comment>
        <translation>Піднята.</translation>
    </message>
    <message>
        <source>Эта карта не подходит.</source>
        <translation>Ця карта не підходить.</translation>
    </message>
    <message>
        <source>Подсказка: нажмите «%1».</source>
        <comment>the action button&apos;s caption</comment>
        <translation>Підказка: натисніть «%1».</translation>
    </message>
    <message>
        <source>Подсказка: ходите %1.</source>
        <comment>a card in the instrumental</comment>
        <translation>Підказка: ходіть %1.</translation>
    </message>
    <message>
        <source>Подсказка: бейте %1.</source>
        <comment>a card in the instrumental</comment>
        <translation>Підказка: бийте %1.</translation>
    </message>
    <message>
        <source>Подсказка: подкиньте %1.</source>
        <comment>a card in the accusative</comment>
        <translation>Підказка: підкиньте %1.</translation>
    </message>
    <message>
        <source>Сброс пуст.</source>
        <translation>Скинутих карт немає.</translation>
    </message>
    <message>
        <source>В сбросе %1: %2.</source>
        <comment>a count of cards, then the cards</comment>
        <translation>Скинуто %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n карта</source>
        <comment>a count of cards, nominative</comment>
        <translation>
            <numerusform>%n карта</numerusform>
            <numerusform>%n карти</numerusform>
            <numerusform>%n карт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n карту</source>
        <comment>a count of cards, accusative</comment>
        <translation>
            <numerusform>%n карту</numerusform>
            <numerusform>%n карти</numerusform>
            <numerusform>%n карт</numerusform>
        </translation>
    </message>
    <message>
        <source>Козырь: %1. Колода кончилась</source>
        <translation>Козир: %1. Колода скінчилася</translation>
    </message>
    <message>
        <source>Козырь: %1. В колоде: %2</source>
        <comment>the trump suit, then a count of cards</comment>
        <translation>Козир: %1. У колоді: %2</translation>
    </message>
    <message>
        <source>У противника %1</source>
        <comment>a count of cards</comment>
        <translation>У суперника %1</translation>
    </message>
    <message>
        <source>%1, бьёт карту «%2»</source>
        <comment>a card, then the card it beats</comment>
        <translation>%1, б’є карту «%2»</translation>
    </message>
    <message>
        <source>Игра не идёт: «Старт» или F5 начинает новую</source>
        <translation>Гра не йде: «Старт» або F5 починає нову</translation>
    </message>
    <message>
        <source>Вы нападаете: кладите карту; «Бито» — когда всё на столе побито</source>
        <translation>Ви нападаєте: кладіть карту; «Відбій» — коли все на столі побито</translation>
    </message>
    <message>
        <source>Противник нападает: побейте его последнюю карту или возьмите всё («Беру»)</source>
        <translation>Суперник нападає: побийте його останню карту або візьміть усе («Беру»)</translation>
    </message>
    <message>
        <source>Противник берёт: можно подкинуть карты того же достоинства; «Всё, нету...» — хватит</source>
        <translation>Суперник бере: можна підкинути карти того ж значення; «Усе, нема...» — досить</translation>
    </message>
    <message>
        <source>Последний ход</source>
        <comment>the window with the last bout of the game</comment>
        <translation>Останній хід</translation>
    </message>
    <message>
        <source>Вы пошли %1.</source>
        <comment>a card in the instrumental</comment>
        <translation>Ви пішли %1.</translation>
    </message>
    <message>
        <source>Противник пошёл %1.</source>
        <comment>a card in the instrumental</comment>
        <translation>Суперник пішов %1.</translation>
    </message>
    <message>
        <source>Вы подкинули %1.</source>
        <comment>a card in the accusative</comment>
        <translation>Ви підкинули %1.</translation>
    </message>
    <message>
        <source>Противник подкинул %1.</source>
        <comment>a card in the accusative</comment>
        <translation>Суперник підкинув %1.</translation>
    </message>
    <message>
        <source>Вы побили %1 %2.</source>
        <comment>the card beaten in the accusative, then the card it was beaten with in the instrumental</comment>
        <translation>Ви побили %1 %2.</translation>
    </message>
    <message>
        <source>Противник побил %1 %2.</source>
        <comment>the card beaten in the accusative, then the card it was beaten with in the instrumental</comment>
        <translation>Суперник побив %1 %2.</translation>
    </message>
    <message>
        <source>В этой игре ещё ни один ход не закончен.</source>
        <translation>У цій грі ще жоден хід не закінчився.</translation>
    </message>
    <message>
        <source>Бито: карты ушли в сброс.</source>
        <translation>Відбій: карти пішли в скид.</translation>
    </message>
    <message>
        <source>Вдогонку противник подкинул: %1.</source>
        <comment>the cards thrown in</comment>
        <translation>Навздогін суперник підкинув: %1.</translation>
    </message>
    <message>
        <source>На этом игра закончилась.</source>
        <translation>На цьому гра скінчилася.</translation>
    </message>
    <message>
        <source>Противник переводит %1.</source>
        <comment>passes the attack on with a card in the instrumental</comment>
        <translation>Суперник переводить %1.</translation>
    </message>
    <message>
        <source>Вы перевели %1.</source>
        <comment>passed the attack on with a card in the instrumental</comment>
        <translation>Ви перевели %1.</translation>
    </message>
    <message>
        <source>Подсказка: переведите %1.</source>
        <comment>pass the attack on with a card in the instrumental</comment>
        <translation>Підказка: переведіть %1.</translation>
    </message>
    <message>
        <source>Противник перевёл %1.</source>
        <comment>passed the attack on with a card in the instrumental</comment>
        <translation>Суперник перевів %1.</translation>
    </message>
    <message>
        <source>Противник нападает: побейте последнюю непобитую карту, переведите картой того же достоинства, пока ничего не побито, или возьмите всё («Беру»)</source>
        <translation>Суперник нападає: побийте останню непобиту карту, переведіть картою того ж значення, поки нічого не побито, або візьміть усе («Беру»)</translation>
    </message>
    <message>
        <source>Отбивайтесь или переводите...</source>
        <translation>Відбивайтеся або переводьте...</translation>
    </message>
    <message>
        <source>Подсказка: переведите %1 (с Shift).</source>
        <comment>pass the attack on with a card in the instrumental, the card played with Shift held (it could also beat)</comment>
        <translation>Підказка: переведіть %1 (із Shift).</translation>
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
        <translation>Використання: talvei-script [параметри]
Грає в Тальвеї без вікна: читає команди зі стандартного введення, по одній у рядку,
і відповідає на кожну одним рядком JSON у стандартне виведення.

Команди: deal D1 ... D36, new SEED, play N, pass N, press, rules classic|passing,
sound on|off, animation on|off, opponent classic|strong|master, hint, state,
save FILE, load FILE [N];
порожній рядок чи коментар # лишаються без відповіді. Відповіді однакові
будь-якою мовою.
Протокол описано в talvei-script(6).

Параметри:
  -h, --help     Показати цю довідку й вийти.
  -v, --version  Показати версію й вийти.
</translation>
    </message>
</context>
<context>
    <name>StatisticsTexts</name>
    <message>
        <source>Обычный</source>
        <comment>an opponent</comment>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Сильный</source>
        <comment>an opponent</comment>
        <translation>Сильний</translation>
    </message>
    <message>
        <source>Мастер</source>
        <comment>an opponent</comment>
        <translation>Майстер</translation>
    </message>
    <message>
        <source>Классические</source>
        <comment>the rule set</comment>
        <translation>Класичні</translation>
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
            <numerusform>%n перемога</numerusform>
            <numerusform>%n перемоги</numerusform>
            <numerusform>%n перемог</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n поражение</source>
        <comment>a streak</comment>
        <translation>
            <numerusform>%n поразка</numerusform>
            <numerusform>%n поразки</numerusform>
            <numerusform>%n поразок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ничья</source>
        <comment>a streak</comment>
        <translation>
            <numerusform>%n нічия</numerusform>
            <numerusform>%n нічиї</numerusform>
            <numerusform>%n нічиїх</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: доля побед за %n игру сначала %2, теперь %3.</source>
        <comment>an opponent, a count of games, two shares</comment>
        <translation>
            <numerusform>%1: частка перемог за %n гру спершу %2, тепер %3.</numerusform>
            <numerusform>%1: частка перемог за %n гри спершу %2, тепер %3.</numerusform>
            <numerusform>%1: частка перемог за %n ігор спершу %2, тепер %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: побед %2.</source>
        <comment>an opponent, then a share</comment>
        <translation>%1: перемог %2.</translation>
    </message>
    <message>
        <source>Законченных игр пока нет.</source>
        <translation>Закінчених ігор поки немає.</translation>
    </message>
    <message>
        <source>С переводом</source>
        <comment>the rule set: passing the attack on</comment>
        <translation>З переведенням</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>О программе</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>e-mail автора (ваши пожелания и посылания):</source>
        <translation>e-mail автора (ваші побажання й нарікання):</translation>
    </message>
    <message>
        <source>Дополнительная информация на сайте:</source>
        <translation>Докладніше — на сайті:</translation>
    </message>
    <message>
        <source>Выход на сайт</source>
        <translation>Перейти на сайт</translation>
    </message>
</context>
<context>
    <name>TDiscardsWindow</name>
    <message>
        <source>Сброшенные карты</source>
        <translation>Скинуті карти</translation>
    </message>
</context>
<context>
    <name>TMainFrm</name>
    <message>
        <source>Старт</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Новая игра (F5)</source>
        <translation>Нова гра (F5)</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;Параметры</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>Противник</source>
        <translation>Суперник</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Сброшенные...</source>
        <translation>Скинуті...</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation>Анімація</translation>
    </message>
    <message>
        <source>Цветной стол</source>
        <translation>Кольоровий стіл</translation>
    </message>
    <message>
        <source>Случайный выбор</source>
        <translation>Випадковий вибір</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>Про програму...</translation>
    </message>
    <message>
        <source>Колода № 1</source>
        <translation>Колода № 1</translation>
    </message>
    <message>
        <source>Колода № 2</source>
        <translation>Колода № 2</translation>
    </message>
    <message>
        <source>Колода № 3</source>
        <translation>Колода № 3</translation>
    </message>
    <message>
        <source>Колода № 4</source>
        <translation>Колода № 4</translation>
    </message>
    <message>
        <source>Колода № 5</source>
        <translation>Колода № 5</translation>
    </message>
    <message>
        <source>Обычный</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Сильный</source>
        <translation>Сильний</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Майстер</translation>
    </message>
    <message>
        <source>Не найден рисунок фона - файл &quot;Desk.bmp&quot;</source>
        <translation>Не знайдено малюнок тла - файл &quot;Desk.bmp&quot;</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Последний ход</source>
        <translation>Останній хід</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Більше</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Менше</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Звичайний розмір</translation>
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
        <translation>Статистика…</translation>
    </message>
    <message>
        <source>Перевод</source>
        <translation>Переведення</translation>
    </message>
</context>
<context>
    <name>TRecordKeeper</name>
    <message>
        <source>Файл статистики %1 не читается, и его не удаётся переименовать. Он оставлен как есть; статистика этого запуска не сохранится.</source>
        <translation>Файл статистики %1 не читається, і його не вдається перейменувати. Його залишено як є; статистику цього запуску не буде збережено.</translation>
    </message>
    <message>
        <source>Файл статистики повреждён или записан другой версией игры. Он сохранён как %1, статистика начата заново.</source>
        <translation>Файл статистики пошкоджено або записано іншою версією гри. Його збережено як %1, статистику розпочато заново.</translation>
    </message>
    <message>
        <source>Статистику не удаётся записать в папку %1. Игра продолжается, но статистика этого запуска не сохранится.</source>
        <translation>Статистику не вдається записати в теку %1. Гра триває, але статистику цього запуску не буде збережено.</translation>
    </message>
    <message>
        <source>На месте файла статистики %1 оказался не файл. Он переименован в %2, статистика начата заново.</source>
        <translation>На місці файлу статистики %1 опинився не файл. Його перейменовано на %2, статистику розпочато заново.</translation>
    </message>
    <message>
        <source>Файл статистики %1 нельзя прочитать: нет прав на чтение. Он переименован в %2, статистика начата заново.</source>
        <translation>Файл статистики %1 не вдається прочитати: немає прав на читання. Його перейменовано на %2, статистику розпочато заново.</translation>
    </message>
    <message>
        <source>На диске не осталось места.</source>
        <translation>На диску не залишилося місця.</translation>
    </message>
    <message>
        <source>Нет прав на запись.</source>
        <translation>Немає прав на запис.</translation>
    </message>
    <message>
        <source>На месте файла %1 оказался не файл.</source>
        <translation>На місці файлу %1 опинився не файл.</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Статистика</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Статистика по противникам</source>
        <translation>Статистика за суперниками</translation>
    </message>
    <message>
        <source>Противник</source>
        <translation>Суперник</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Сыграно</source>
        <translation>Зіграно</translation>
    </message>
    <message>
        <source>Победы</source>
        <translation>Перемоги</translation>
    </message>
    <message>
        <source>Поражения</source>
        <translation>Поразки</translation>
    </message>
    <message>
        <source>Ничьи</source>
        <translation>Нічиї</translation>
    </message>
    <message>
        <source>Брошено</source>
        <translation>Покинуто</translation>
    </message>
    <message>
        <source>Доля побед</source>
        <translation>Частка перемог</translation>
    </message>
    <message>
        <source>Серия</source>
        <translation>Серія</translation>
    </message>
    <message>
        <source>Лучшая серия</source>
        <translation>Найкраща серія</translation>
    </message>
    <message>
        <source>Брошенная игра (новая игра или выход посреди игры) не считается ни победой, ни поражением, но прерывает серию.</source>
        <translation>Покинута гра (нова гра або вихід посеред гри) не вважається ні перемогою, ні поразкою, але перериває серію.</translation>
    </message>
    <message>
        <source>Доля побед: всего и по последним играм (каждая точка — 10 игр)</source>
        <translation>Частка перемог: загалом і за останніми іграми (кожна точка — 10 ігор)</translation>
    </message>
    <message>
        <source>Диаграмма доли побед</source>
        <translation>Діаграма частки перемог</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Статистика хранится в файле %1.</source>
        <translation>Статистика зберігається у файлі %1.</translation>
    </message>
    <message>
        <source>В этом запуске статистика не сохраняется: она ведётся только до выхода из игры.</source>
        <translation>У цьому запуску статистика не зберігається: вона ведеться лише до виходу з гри.</translation>
    </message>
    <message>
        <source>Статистику не удаётся записать в файл %1: она ведётся только до выхода из игры.</source>
        <translation>Статистику не вдається записати у файл %1: вона ведеться лише до виходу з гри.</translation>
    </message>
    <message>
        <source>Стереть всю статистику? Это нельзя отменить.</source>
        <translation>Стерти всю статистику? Це не можна скасувати.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Показати цю довідку й вийти.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Показати версію й вийти.</translation>
    </message>
    <message>
        <source>Играть на этот раз на языке LANGUAGE: %1. По умолчанию — язык рабочего стола, если он из них, а для любого другого — русский.</source>
        <translation>Цього разу грати мовою LANGUAGE: %1. Типово — мова робочого столу, якщо вона серед них, а для будь-якої іншої — російська.</translation>
    </message>
    <message>
        <source>Тальвеи: карточная игра «нападение и защита» для одного человека против компьютера.
Клавиши: F5 новая игра, F2 сброшенные карты, F3 прочитать стол, F4 подсказка,
F6 последний ход, Ctrl+плюс, Ctrl+минус и Ctrl+0 масштаб, Esc выход. Фон стола
Desk.bmp и звуки читаются из текущей папки. Принимаются и параметры самого Qt
(-platform NAME, -style NAME, ...). Подробнее в talvei(6).</source>
        <translation>Тальвеї: карткова гра «напад і захист» для однієї людини проти комп’ютера.
Клавіші: F5 нова гра, F2 скинуті карти, F3 прочитати стіл, F4 підказка,
F6 останній хід, Ctrl+плюс, Ctrl+мінус і Ctrl+0 масштаб, Esc вихід. Тло столу
Desk.bmp і звуки читаються з поточної теки. Приймаються й параметри самого Qt
(-platform NAME, -style NAME, ...). Докладніше — у talvei(6).</translation>
    </message>
    <message>
        <source>Не читать и не записывать статистику игр ($XDG_DATA_HOME/talvei/record.json): статистика этого запуска ведётся до его конца. Так же, когда задана переменная окружения %1 (не пустая и не 0).</source>
        <translation>Не читати й не записувати статистику ігор ($XDG_DATA_HOME/talvei/record.json): статистика цього запуску ведеться до його кінця. Так само, коли задано змінну оточення %1 (не порожню й не 0).</translation>
    </message>
</context>
</TS>
