<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru">
<context>
    <name>GameTexts</name>
    <message numerus="yes">
        <source>%n карта</source>
        <comment>a count of cards, nominative</comment>
        <translation>
            <numerusform>%n карта</numerusform>
            <numerusform>%n карты</numerusform>
            <numerusform>%n карт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n карту</source>
        <comment>a count of cards, accusative</comment>
        <translation>
            <numerusform>%n карту</numerusform>
            <numerusform>%n карты</numerusform>
            <numerusform>%n карт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsTexts</name>
    <message numerus="yes">
        <source>%n победа</source>
        <comment>a streak</comment>
        <translation>
            <numerusform>%n победа</numerusform>
            <numerusform>%n победы</numerusform>
            <numerusform>%n побед</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n поражение</source>
        <comment>a streak</comment>
        <translation>
            <numerusform>%n поражение</numerusform>
            <numerusform>%n поражения</numerusform>
            <numerusform>%n поражений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ничья</source>
        <comment>a streak</comment>
        <translation>
            <numerusform>%n ничья</numerusform>
            <numerusform>%n ничьи</numerusform>
            <numerusform>%n ничьих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: доля побед за %n игру сначала %2, теперь %3.</source>
        <comment>an opponent, a count of games, two shares</comment>
        <translation>
            <numerusform>%1: доля побед за %n игру сначала %2, теперь %3.</numerusform>
            <numerusform>%1: доля побед за %n игры сначала %2, теперь %3.</numerusform>
            <numerusform>%1: доля побед за %n игр сначала %2, теперь %3.</numerusform>
        </translation>
    </message>
</context>
</TS>
