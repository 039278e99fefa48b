<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de_DE">
<context>
    <name>Hero_name</name>
    <message>
        <source>Alexander</source>
        <translation>Alexander</translation>
    </message>
</context>
<context>
    <name>Spell_name</name>
    <message>
        <source>Fireball</source>
        <translation>Feuerball</translation>
    </message>
</context>
</TS>
