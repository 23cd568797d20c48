<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>RoundWords</name>
    <message numerus="yes">
        <source>%n карт на руке</source>
        <comment>reason</comment>
        <extracomment>Why a hand scored what it did: the cards left in it.</extracomment>
        <translation>
            <numerusform>%n карта на руке</numerusform>
            <numerusform>%n карты на руке</numerusform>
            <numerusform>%n карт на руке</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 очков</source>
        <comment>points</comment>
        <extracomment>A number of points, in the score&apos;s tooltips and the game&apos;s result: %1 the number, which may be below 0 (the form is chosen by its size).</extracomment>
        <translation>
            <numerusform>%1 очко</numerusform>
            <numerusform>%1 очка</numerusform>
            <numerusform>%1 очков</numerusform>
        </translation>
    </message>
</context>
</TS>
