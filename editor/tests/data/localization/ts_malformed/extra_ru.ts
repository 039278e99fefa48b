<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Town_name</name>
    <message>
        <source>Alexander</source>
        <translation>Александрия</translation>
    </message>
</context>
</TS>
