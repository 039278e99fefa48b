<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru_RU">
<context>
    <name>Spell_name</name>
    <message>
        <source>Decoy</source>
        <translation>Обманка</translation>
    </message>
    <message>
        <source>Only in Russian</source>
        <translation>Только по-русски</translation>
    </message>
</context>
</TS>
