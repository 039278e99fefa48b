<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Hero_name</name>
    <message>
        <source>Alexander</source>
        <translation>Александр</translation>
    </message>
    <message>
        <source>Unfinished but written</source>
        <translation type="unfinished">Начатое</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No translation element</source>
    </message>
    <message>
        <source>Alexander</source>
        <translation>Второй Александр</translation>
    </message>
</context>
<context>
    <name>Town_name</name>
    <message>
        <source>Alexander</source>
        <translation>Александрия</translation>
    </message>
    <message numerus="yes">
        <source>%n towns</source>
        <translation>
            <numerusform>%n город</numerusform>
            <numerusform>%n города</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Town</name>
    <message>
        <source>name_Alexander</source>
        <translation>Ловушка</translation>
    </message>
</context>
</TS>
