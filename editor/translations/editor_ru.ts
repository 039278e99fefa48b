<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message>
        <source>Select the %1 language</source>
        <translation>Выбрать язык: %1</translation>
    </message>
    <message>
        <source>Edit map specifications</source>
        <translation>Изменить параметры карты</translation>
    </message>
    <message>
        <source>Spell Details</source>
        <translation>Подробности заклинания</translation>
    </message>
    <message>
        <source>Primary Skill Details</source>
        <translation>Подробности первичного навыка</translation>
    </message>
    <message>
        <source>Secondary Skill Details</source>
        <translation>Подробности вторичного навыка</translation>
    </message>
    <message>
        <source>Building Details</source>
        <translation>Подробности постройки</translation>
    </message>
    <message>
        <source>Edit %1 at (%2, %3)</source>
        <translation>Изменить %1 в (%2, %3)</translation>
    </message>
    <message>
        <source>Quenmar Map Editor</source>
        <translation>Редактор карт Quenmar</translation>
    </message>
    <message>
        <source>Remove objects</source>
        <translation>Удалить объекты</translation>
    </message>
    <message>
        <source>Remove %1 at (%2, %3)</source>
        <translation>Удалить %1 в (%2, %3)</translation>
    </message>
    <message>
        <source>Automatically place obstacles</source>
        <translation>Расставить препятствия автоматически</translation>
    </message>
    <message>
        <source>Clear marked obstacles area</source>
        <translation>Очистить отмеченную область препятствий</translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation>Подробности объекта</translation>
    </message>
    <message>
        <source>Cannot copy object.</source>
        <translation>Не удаётся скопировать объект.</translation>
    </message>
    <message>
        <source>Copy %1 from (%2, %3) to (%4, %5)</source>
        <translation>Копировать %1 из (%2, %3) в (%4, %5)</translation>
    </message>
    <message>
        <source>Erase area</source>
        <translation>Стереть область</translation>
    </message>
    <message>
        <source>Mark obstacles area</source>
        <translation>Отметить область препятствий</translation>
    </message>
    <message>
        <source>Move %1 from (%2, %3) to (%4, %5)</source>
        <translation>Переместить %1 из (%2, %3) в (%4, %5)</translation>
    </message>
    <message>
        <source>Place %1 at (%2, %3)</source>
        <translation>Разместить %1 в (%2, %3)</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Размещение:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удаление:</translation>
    </message>
    <message>
        <source>Rivers</source>
        <translation>реки</translation>
    </message>
    <message>
        <source>Roads</source>
        <translation>дороги</translation>
    </message>
    <message>
        <source>There are no more available heroes of that class!</source>
        <translation>Героев этого класса больше не осталось!</translation>
    </message>
    <message>
        <source>There is a maximum of 24 towns in any map!</source>
        <translation>На карте может быть не больше 24 городов!</translation>
    </message>
    <message>
        <source>There is a maximum of 8 heroes per player!</source>
        <translation>У игрока может быть не больше 8 героев!</translation>
    </message>
    <message>
        <source>You must first select a player in the &quot;Player&quot; menu before placing a hero!</source>
        <translation>Прежде чем ставить героя, выберите игрока в меню «Игрок»!</translation>
    </message>
</context>
<context>
    <name>Form_about</name>
    <message>
        <source>About Map Editor</source>
        <translation>О редакторе карт</translation>
    </message>
    <message>
        <source>Quenmar Map Editor</source>
        <translation>Редактор карт Quenmar</translation>
    </message>
    <message>
        <source>Editor Version</source>
        <translation>Версия редактора</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>Game Version</source>
        <translation>Версия игры</translation>
    </message>
    <message>
        <source>0.08</source>
        <translation>0.08</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Korvane editor team. Free to use and share.</source>
        <translation>Copyright (C) 2026 команда редактора Korvane. Можно свободно использовать и распространять.</translation>
    </message>
    <message>
        <source>Flag icons designed by</source>
        <translation>Автор значков флагов</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://korvane.example.org/flags&quot;&gt;https://korvane.example.org/flags&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://korvane.example.org/flags&quot;&gt;https://korvane.example.org/flags&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Form_add_language</name>
    <message>
        <source>Add Language</source>
        <translation>Добавить язык</translation>
    </message>
    <message>
        <source>Substring To Search</source>
        <translation>Искать по части названия</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>Form_edit_map_event</name>
    <message>
        <source>Edit Timed Event</source>
        <translation>Событие по времени</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Players to which event applies</source>
        <translation>Игроки, для которых действует событие</translation>
    </message>
    <message>
        <source>Player 1 (red)</source>
        <translation>Игрок 1 (красный)</translation>
    </message>
    <message>
        <source>Player 3 (green)</source>
        <translation>Игрок 3 (зелёный)</translation>
    </message>
    <message>
        <source>Player 2 (blue)</source>
        <translation>Игрок 2 (синий)</translation>
    </message>
    <message>
        <source>Player 4 (yellow)</source>
        <translation>Игрок 4 (жёлтый)</translation>
    </message>
    <message>
        <source>Playability</source>
        <translation>Кто играет</translation>
    </message>
    <message>
        <source>Human or Computer</source>
        <translation>Человек или компьютер</translation>
    </message>
    <message>
        <source>Human only</source>
        <translation>Только человек</translation>
    </message>
    <message>
        <source>Computer only</source>
        <translation>Только компьютер</translation>
    </message>
    <message>
        <source>Day of first occurrence</source>
        <translation>День первого наступления</translation>
    </message>
    <message>
        <source>Subsequent occurrences</source>
        <translation>Повторения</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ресурсы</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Камень</translation>
    </message>
    <message>
        <source>Give</source>
        <translation>Дать</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Отнять</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Ртуть</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Сера</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Кристаллы</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Каждый день</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Каждые 2 дня</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Каждые 3 дня</translation>
    </message>
    <message>
        <source>Every 4 days</source>
        <translation>Каждые 4 дня</translation>
    </message>
    <message>
        <source>Every 5 days</source>
        <translation>Каждые 5 дней</translation>
    </message>
    <message>
        <source>Every 6 days</source>
        <translation>Каждые 6 дней</translation>
    </message>
    <message>
        <source>Every 7 days</source>
        <translation>Каждые 7 дней</translation>
    </message>
    <message>
        <source>Every 14 days</source>
        <translation>Каждые 14 дней</translation>
    </message>
    <message>
        <source>Every 21 days</source>
        <translation>Каждый 21 день</translation>
    </message>
    <message>
        <source>Every 28 days</source>
        <translation>Каждые 28 дней</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_event</name>
    <message>
        <source>Event Properties</source>
        <translation>Свойства события</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Players allowed to trigger event</source>
        <translation>Игроки, которые могут вызвать событие</translation>
    </message>
    <message>
        <source>Player 1 (red)</source>
        <translation>Игрок 1 (красный)</translation>
    </message>
    <message>
        <source>Player 3 (green)</source>
        <translation>Игрок 3 (зелёный)</translation>
    </message>
    <message>
        <source>Player 2 (blue)</source>
        <translation>Игрок 2 (синий)</translation>
    </message>
    <message>
        <source>Player 4 (yellow)</source>
        <translation>Игрок 4 (жёлтый)</translation>
    </message>
    <message>
        <source>Allow computer opponent to trigger event</source>
        <translation>Компьютерный противник тоже может вызвать событие</translation>
    </message>
    <message>
        <source>Cancel event after first visit</source>
        <translation>Отменить событие после первого посещения</translation>
    </message>
    <message>
        <source>Guardians</source>
        <translation>Стражи</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>Ячейка 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>Ячейка 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Ячейка 3</translation>
    </message>
    <message>
        <source>Slot 4</source>
        <translation>Ячейка 4</translation>
    </message>
    <message>
        <source>Slot 5</source>
        <translation>Ячейка 5</translation>
    </message>
    <message>
        <source>Slot 6</source>
        <translation>Ячейка 6</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Раздел</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Опыт</translation>
    </message>
    <message>
        <source>Spell points</source>
        <translation>Очки магии</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ресурсы</translation>
    </message>
    <message>
        <source>Experience bonus</source>
        <translation>Прибавка опыта</translation>
    </message>
    <message>
        <source>Spell points bonus</source>
        <translation>Прибавка очков магии</translation>
    </message>
    <message>
        <source>Give</source>
        <translation>Дать</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Отнять</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Камень</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Ртуть</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Сера</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Кристаллы</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_hero</name>
    <message>
        <source>Hero Properties</source>
        <translation>Свойства героя</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Личность</translation>
    </message>
    <message>
        <source>Creatures</source>
        <translation>Существа</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>Ячейка 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>Ячейка 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Ячейка 3</translation>
    </message>
    <message>
        <source>Slot 4</source>
        <translation>Ячейка 4</translation>
    </message>
    <message>
        <source>Slot 5</source>
        <translation>Ячейка 5</translation>
    </message>
    <message>
        <source>Slot 6</source>
        <translation>Ячейка 6</translation>
    </message>
    <message>
        <source>Primary Skills</source>
        <translation>Первичные навыки</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Primary Skill Name 1</source>
        <translation>Первичный навык 1</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>Primary Skill Name 2</source>
        <translation>Первичный навык 2</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>Primary Skill Name 3</source>
        <translation>Первичный навык 3</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>Primary Skill Name 4</source>
        <translation>Первичный навык 4</translation>
    </message>
    <message>
        <source>P5</source>
        <translation>P5</translation>
    </message>
    <message>
        <source>Primary Skill Name 5</source>
        <translation>Первичный навык 5</translation>
    </message>
    <message>
        <source>P6</source>
        <translation>P6</translation>
    </message>
    <message>
        <source>Primary Skill Name 6</source>
        <translation>Первичный навык 6</translation>
    </message>
    <message>
        <source>P7</source>
        <translation>P7</translation>
    </message>
    <message>
        <source>Primary Skill Name 7</source>
        <translation>Первичный навык 7</translation>
    </message>
    <message>
        <source>P8</source>
        <translation>P8</translation>
    </message>
    <message>
        <source>Primary Skill Name 8</source>
        <translation>Первичный навык 8</translation>
    </message>
    <message>
        <source>Press and hold right mouse button on the primary skill name to view primary skill details</source>
        <translation>Нажмите и удерживайте правую кнопку мыши на названии первичного навыка, чтобы увидеть подробности</translation>
    </message>
    <message>
        <source>Spells</source>
        <translation>Заклинания</translation>
    </message>
    <message>
        <source>Press and hold right mouse button on the spell name to view spell details</source>
        <translation>Нажмите и удерживайте правую кнопку мыши на названии заклинания, чтобы увидеть подробности</translation>
    </message>
    <message>
        <source>Secondary Skills</source>
        <translation>Вторичные навыки</translation>
    </message>
    <message>
        <source>Secondary Skill Name 1</source>
        <translation>Вторичный навык 1</translation>
    </message>
    <message>
        <source>Secondary Skill Name 2</source>
        <translation>Вторичный навык 2</translation>
    </message>
    <message>
        <source>Secondary Skill Name 3</source>
        <translation>Вторичный навык 3</translation>
    </message>
    <message>
        <source>Secondary Skill Name 4</source>
        <translation>Вторичный навык 4</translation>
    </message>
    <message>
        <source>Secondary Skill Name 5</source>
        <translation>Вторичный навык 5</translation>
    </message>
    <message>
        <source>Secondary Skill Name 6</source>
        <translation>Вторичный навык 6</translation>
    </message>
    <message>
        <source>Secondary Skill Name 7</source>
        <translation>Вторичный навык 7</translation>
    </message>
    <message>
        <source>Secondary Skill Name 8</source>
        <translation>Вторичный навык 8</translation>
    </message>
    <message>
        <source>P9</source>
        <translation>P9</translation>
    </message>
    <message>
        <source>Secondary Skill Name 9</source>
        <translation>Вторичный навык 9</translation>
    </message>
    <message>
        <source>P10</source>
        <translation>P10</translation>
    </message>
    <message>
        <source>Secondary Skill Name 10</source>
        <translation>Вторичный навык 10</translation>
    </message>
    <message>
        <source>P11</source>
        <translation>P11</translation>
    </message>
    <message>
        <source>Secondary Skill Name 11</source>
        <translation>Вторичный навык 11</translation>
    </message>
    <message>
        <source>P12</source>
        <translation>P12</translation>
    </message>
    <message>
        <source>Secondary Skill Name 12</source>
        <translation>Вторичный навык 12</translation>
    </message>
    <message>
        <source>Press and hold right mouse button on the secondary skill name to view secondary skill details</source>
        <translation>Нажмите и удерживайте правую кнопку мыши на названии вторичного навыка, чтобы увидеть подробности</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Биография</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The game texts cannot be read.</source>
        <translation>Не удаётся прочитать тексты игры.</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_lighthouse</name>
    <message>
        <source>Lighthouse Properties</source>
        <translation>Свойства маяка</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_monster</name>
    <message>
        <source>Monster Properties</source>
        <translation>Свойства монстра</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайно</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Disposition</source>
        <translation>Характер</translation>
    </message>
    <message>
        <source>Compliant (will always join hero)</source>
        <translation>Покорный (всегда присоединится к герою)</translation>
    </message>
    <message>
        <source>Friendly (likely to join hero)</source>
        <translation>Дружелюбный (скорее всего присоединится к герою)</translation>
    </message>
    <message>
        <source>Aggressive (may join hero)</source>
        <translation>Агрессивный (может присоединиться к герою)</translation>
    </message>
    <message>
        <source>Hostile (unlikely to join hero)</source>
        <translation>Враждебный (вряд ли присоединится к герою)</translation>
    </message>
    <message>
        <source>Savage (will never join hero)</source>
        <translation>Свирепый (никогда не присоединится к герою)</translation>
    </message>
    <message>
        <source>Monster never flees</source>
        <translation>Монстр никогда не убегает</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_owned</name>
    <message>
        <source>Owned Properties</source>
        <translation>Свойства владения</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_sign</name>
    <message>
        <source>Sign Properties</source>
        <translation>Свойства указателя</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_town</name>
    <message>
        <source>Town Properties</source>
        <translation>Свойства города</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Garrison</source>
        <translation>Гарнизон</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>Ячейка 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>Ячейка 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Ячейка 3</translation>
    </message>
    <message>
        <source>Slot 4</source>
        <translation>Ячейка 4</translation>
    </message>
    <message>
        <source>Slot 5</source>
        <translation>Ячейка 5</translation>
    </message>
    <message>
        <source>Slot 6</source>
        <translation>Ячейка 6</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Постройки</translation>
    </message>
    <message>
        <source>Building Name 1</source>
        <translation>Название постройки 1</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Разрешено</translation>
    </message>
    <message>
        <source>Built</source>
        <translation>Построено</translation>
    </message>
    <message>
        <source>Building Name 2</source>
        <translation>Название постройки 2</translation>
    </message>
    <message>
        <source>Building Name 3</source>
        <translation>Название постройки 3</translation>
    </message>
    <message>
        <source>Building Name 4</source>
        <translation>Название постройки 4</translation>
    </message>
    <message>
        <source>Building Name 5</source>
        <translation>Название постройки 5</translation>
    </message>
    <message>
        <source>Building Name 6</source>
        <translation>Название постройки 6</translation>
    </message>
    <message>
        <source>Building Name 7</source>
        <translation>Название постройки 7</translation>
    </message>
    <message>
        <source>Building Name 8</source>
        <translation>Название постройки 8</translation>
    </message>
    <message>
        <source>Building Name 9</source>
        <translation>Название постройки 9</translation>
    </message>
    <message>
        <source>Building Name 10</source>
        <translation>Название постройки 10</translation>
    </message>
    <message>
        <source>Building Name 11</source>
        <translation>Название постройки 11</translation>
    </message>
    <message>
        <source>Building Name 12</source>
        <translation>Название постройки 12</translation>
    </message>
    <message>
        <source>Press and hold right mouse button on the building name to view building details</source>
        <translation>Нажмите и удерживайте правую кнопку мыши на названии постройки, чтобы увидеть подробности</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Town name cannot be empty</source>
        <translation>Название города не может быть пустым</translation>
    </message>
    <message>
        <source>This town name already exists</source>
        <translation>Город с таким названием уже есть</translation>
    </message>
</context>
<context>
    <name>Form_eraser_tool</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Кисть</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>Form_localization</name>
    <message>
        <source>Localization</source>
        <translation>Локализация</translation>
    </message>
    <message>
        <source>Source Language</source>
        <translation>Исходный язык</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Язык перевода</translation>
    </message>
    <message>
        <source>Source Text</source>
        <translation>Исходный текст</translation>
    </message>
    <message>
        <source>Target Text</source>
        <translation>Текст перевода</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add Language</source>
        <translation>Добавить язык</translation>
    </message>
    <message>
        <source>Remove Language</source>
        <translation>Удалить язык</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Перевести</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Cannot import %1: line %2 is longer than 65535 characters.</source>
        <translation>Не удаётся импортировать %1: строка %2 длиннее 65535 символов.</translation>
    </message>
    <message>
        <source>Cannot import %1: line %2 is not valid UTF-8.</source>
        <translation>Не удаётся импортировать %1: строка %2 не является допустимым текстом UTF-8.</translation>
    </message>
    <message>
        <source>Cannot open file for export</source>
        <translation>Не удаётся открыть файл для экспорта</translation>
    </message>
    <message>
        <source>Cannot open file for import</source>
        <translation>Не удаётся открыть файл для импорта</translation>
    </message>
    <message>
        <source>Cannot write file for export</source>
        <translation>Не удаётся записать файл экспорта</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Текстовые файлы</translation>
    </message>
    <message>
        <source>Cannot import %1: line %2 cannot be read.</source>
        <translation>Не удаётся импортировать %1: строку %2 невозможно прочитать.</translation>
    </message>
</context>
<context>
    <name>Form_main</name>
    <message>
        <source>Korvane 2.5 Map Editor</source>
        <translation>Редактор карт Korvane 2.5</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>Make The Map Screenshot</source>
        <translation>Снимок карты</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>И&amp;грок</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Создать...</translation>
    </message>
    <message>
        <source>Create a new map</source>
        <translation>Создать новую карту</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Open an existing map</source>
        <translation>Открыть существующую карту</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save the current map</source>
        <translation>Сохранить текущую карту</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Отменить последнее действие</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Повторить отменённое действие</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom in the view of the map</source>
        <translation>Увеличить изображение карты</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom out the view of the map</source>
        <translation>Уменьшить изображение карты</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Terrain Tool</source>
        <translation>Местность</translation>
    </message>
    <message>
        <source>Place terrain</source>
        <translation>Рисовать местность</translation>
    </message>
    <message>
        <source>River Tool</source>
        <translation>Реки</translation>
    </message>
    <message>
        <source>Place rivers</source>
        <translation>Прокладывать реки</translation>
    </message>
    <message>
        <source>1x1-Tile Brush</source>
        <translation>Кисть 1x1</translation>
    </message>
    <message>
        <source>2x2-Tile Brush</source>
        <translation>Кисть 2x2</translation>
    </message>
    <message>
        <source>4x4-Tile Brush</source>
        <translation>Кисть 4x4</translation>
    </message>
    <message>
        <source>Area Brush</source>
        <translation>Кисть-область</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Пляж</translation>
    </message>
    <message>
        <source>Dead</source>
        <translation>Пустыня</translation>
    </message>
    <message>
        <source>Dirt</source>
        <translation>Грязь</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Трава</translation>
    </message>
    <message>
        <source>Volcanic</source>
        <translation>Вулкан</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Снег</translation>
    </message>
    <message>
        <source>Swamp</source>
        <translation>Болото</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Горы</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Океан</translation>
    </message>
    <message>
        <source>Clear Rivers</source>
        <translation>Чистые реки</translation>
    </message>
    <message>
        <source>Icy Rivers</source>
        <translation>Ледяные реки</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Display the tile grid</source>
        <translation>Показать сетку клеток</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Passability</source>
        <translation>Проходимость</translation>
    </message>
    <message>
        <source>Display the passability of the objects on the map</source>
        <translation>Показать проходимость объектов на карте</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>Animate the map</source>
        <translation>Оживить карту</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Save the current map with a new name</source>
        <translation>Сохранить текущую карту под новым именем</translation>
    </message>
    <message>
        <source>No Player</source>
        <translation>Без игрока</translation>
    </message>
    <message>
        <source>Select no player</source>
        <translation>Не выбирать игрока</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Player 2 (blue)</source>
        <translation>Игрок 2 (синий)</translation>
    </message>
    <message>
        <source>Select the blue player</source>
        <translation>Выбрать синего игрока</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Player 3 (green)</source>
        <translation>Игрок 3 (зелёный)</translation>
    </message>
    <message>
        <source>Select the green player</source>
        <translation>Выбрать зелёного игрока</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Player 1 (red)</source>
        <translation>Игрок 1 (красный)</translation>
    </message>
    <message>
        <source>Select the red player</source>
        <translation>Выбрать красного игрока</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Player 4 (yellow)</source>
        <translation>Игрок 4 (жёлтый)</translation>
    </message>
    <message>
        <source>Select the yellow player</source>
        <translation>Выбрать жёлтого игрока</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Muddy Rivers</source>
        <translation>Грязные реки</translation>
    </message>
    <message>
        <source>Lava Rivers</source>
        <translation>Лавовые реки</translation>
    </message>
    <message>
        <source>River Eraser</source>
        <translation>Ластик рек</translation>
    </message>
    <message>
        <source>Dirt Roads</source>
        <translation>Грунтовые дороги</translation>
    </message>
    <message>
        <source>Gravel Roads</source>
        <translation>Гравийные дороги</translation>
    </message>
    <message>
        <source>Cobblestone Roads</source>
        <translation>Мощёные дороги</translation>
    </message>
    <message>
        <source>Road Eraser</source>
        <translation>Ластик дорог</translation>
    </message>
    <message>
        <source>Road Tool</source>
        <translation>Дороги</translation>
    </message>
    <message>
        <source>Place roads</source>
        <translation>Прокладывать дороги</translation>
    </message>
    <message>
        <source>Map Specifications...</source>
        <translation>Параметры карты...</translation>
    </message>
    <message>
        <source>Modify map specifications</source>
        <translation>Изменить параметры карты</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Erase objects</source>
        <translation>Стирать объекты</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Разделы справки</translation>
    </message>
    <message>
        <source>List help topics</source>
        <translation>Показать разделы справки</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>About Map Editor...</source>
        <translation>О редакторе карт...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Показать сведения о программе, номер версии и авторские права</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Quit the map editor</source>
        <translation>Закрыть редактор карт</translation>
    </message>
    <message>
        <source>Sen&amp;d To Phone...</source>
        <translation>&amp;Отправить на телефон...</translation>
    </message>
    <message>
        <source>Copy the map to a phone</source>
        <translation>Скопировать карту на телефон</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Obstacle Tool</source>
        <translation>Инструмент препятствий</translation>
    </message>
    <message>
        <source>Automatically place obstacles</source>
        <translation>Расставить препятствия автоматически</translation>
    </message>
    <message>
        <source>1x1-Tile Solid Brush</source>
        <translation>Сплошная кисть 1x1</translation>
    </message>
    <message>
        <source>2x2-Tile Solid Brush</source>
        <translation>Сплошная кисть 2x2</translation>
    </message>
    <message>
        <source>4x4-Tile Solid Brush</source>
        <translation>Сплошная кисть 4x4</translation>
    </message>
    <message>
        <source>Solid Area Brush</source>
        <translation>Сплошная кисть-область</translation>
    </message>
    <message>
        <source>Place Obstacles</source>
        <translation>Расставить препятствия</translation>
    </message>
    <message>
        <source>Clear Marked Obstacles Area</source>
        <translation>Очистить отмеченную область</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Параметры...</translation>
    </message>
    <message>
        <source>Recent Maps</source>
        <translation>Последние карты</translation>
    </message>
    <message>
        <source>The list of recently opened maps</source>
        <translation>Список недавно открытых карт</translation>
    </message>
    <message>
        <source>Localization...</source>
        <translation>Локализация...</translation>
    </message>
    <message>
        <source>Localize the map</source>
        <translation>Перевести тексты карты</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Open Application Data Folder...</source>
        <translation>Открыть папку данных программы...</translation>
    </message>
    <message>
        <source>Open Application Data Folder</source>
        <translation>Открыть папку данных программы</translation>
    </message>
    <message>
        <source>Entire Map</source>
        <translation>Вся карта</translation>
    </message>
    <message>
        <source>Make the screenshot of the entire map. The screenshot will be placed to the &apos;Screenshots&apos; subfolder of the application data folder.</source>
        <translation>Сделать снимок всей карты. Снимок будет помещён в подпапку &apos;Screenshots&apos; папки данных программы.</translation>
    </message>
    <message>
        <source>Visible Area</source>
        <translation>Видимая область</translation>
    </message>
    <message>
        <source>Make the screenshot of the visible area of the map. The screenshot will be placed to the &apos;Screenshots&apos; subfolder of the application data folder.</source>
        <translation>Сделать снимок видимой области карты. Снимок будет помещён в подпапку &apos;Screenshots&apos; папки данных программы.</translation>
    </message>
    <message>
        <source>Make The Map Archive</source>
        <translation>Создать архив карты</translation>
    </message>
    <message>
        <source>Make the map archive. The archive will be placed to the &apos;Archives&apos; subfolder of the application data folder.</source>
        <translation>Создать архив карты. Архив будет помещён в подпапку &apos;Archives&apos; папки данных программы.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>There are no editable properties for this object.</source>
        <translation>У этого объекта нет изменяемых свойств.</translation>
    </message>
    <message>
        <source>The map %1 cannot be opened.
%2</source>
        <translation>Не удаётся открыть карту %1.
%2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Безымянная</translation>
    </message>
    <message>
        <source>.map</source>
        <translation>.map</translation>
    </message>
    <message>
        <source>The screenshot is being made...</source>
        <translation>Создаётся снимок...</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.
%1</source>
        <translation>Не удалось сохранить снимок.
%1</translation>
    </message>
    <message>
        <source>The screenshot has been made sucessfully</source>
        <translation>Снимок успешно создан</translation>
    </message>
    <message>
        <source>The map archive is being made...</source>
        <translation>Создаётся архив карты...</translation>
    </message>
    <message>
        <source>The map archive could not be made.
%1</source>
        <translation>Не удалось создать архив карты.
%1</translation>
    </message>
    <message>
        <source>The map archive has been made sucessfully</source>
        <translation>Архив карты успешно создан</translation>
    </message>
    <message>
        <source>Please save the map on the disk first</source>
        <translation>Сначала сохраните карту на диск</translation>
    </message>
    <message>
        <source>Please install the game and connect your phone to the PC</source>
        <translation>Установите игру и подключите телефон к компьютеру</translation>
    </message>
    <message>
        <source>The map was successfully copied</source>
        <translation>Карта успешно скопирована</translation>
    </message>
    <message>
        <source>Copying failed</source>
        <translation>Не удалось скопировать карту</translation>
    </message>
    <message>
        <source>Save changes to </source>
        <translation>Сохранить изменения в </translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>The map %1 cannot be saved.
%2</source>
        <translation>Не удаётся сохранить карту %1.
%2</translation>
    </message>
    <message>
        <source>Quenmar Map Files</source>
        <translation>Файлы карт Quenmar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>This map cannot be opened because the file doesn&apos;t exist.
The map will be removed from the list of recently opened maps.</source>
        <translation>Эту карту нельзя открыть: файла больше нет.
Карта будет удалена из списка последних карт.</translation>
    </message>
    <message>
        <source>The interface language cannot be kept in %1.
%2</source>
        <translation>Не удаётся сохранить язык интерфейса в %1.
%2</translation>
    </message>
    <message>
        <source>You must restart the application for the changes to take effect</source>
        <translation>Перезапустите программу, чтобы изменения вступили в силу</translation>
    </message>
    <message>
        <source>[*] - </source>
        <translation>[*] - </translation>
    </message>
    <message numerus="yes">
        <source>%n object(s) placed</source>
        <translation>
            <numerusform>%n объект размещён</numerusform>
            <numerusform>%n объекта размещено</numerusform>
            <numerusform>%n объектов размещено</numerusform>
        </translation>
    </message>
    <message>
        <source>The graphics catalogue %1 cannot be read.
%2</source>
        <translation>Не удаётся прочитать каталог графики %1.
%2</translation>
    </message>
    <message>
        <source>The graphics root must be a folder named Korvane2 or Ovyx.</source>
        <translation>Корневая папка графики должна называться Korvane2 или Ovyx.</translation>
    </message>
    <message>
        <source>%1 at (%2, %3): biography</source>
        <translation>%1 в (%2, %3): биография</translation>
    </message>
    <message>
        <source>%1 at (%2, %3): message</source>
        <translation>%1 в (%2, %3): сообщение</translation>
    </message>
    <message>
        <source>%1 at (%2, %3): name</source>
        <translation>%1 в (%2, %3): название</translation>
    </message>
    <message>
        <source>Edit localization</source>
        <translation>Изменить локализацию</translation>
    </message>
    <message>
        <source>Map event: message</source>
        <translation>Событие карты: сообщение</translation>
    </message>
    <message>
        <source>Map event: name</source>
        <translation>Событие карты: название</translation>
    </message>
    <message>
        <source>Map: description</source>
        <translation>Карта: описание</translation>
    </message>
    <message>
        <source>Map: name</source>
        <translation>Карта: название</translation>
    </message>
    <message>
        <source>The list of recent maps cannot be kept in %1.
%2</source>
        <translation>Не удаётся сохранить список последних карт в %1.
%2</translation>
    </message>
    <message>
        <source>The help viewer is missing: %1 cannot be started.
On Debian it comes with the package assistant-qt6.</source>
        <translation>Программа просмотра справки отсутствует: не удаётся запустить %1.
В Debian она входит в пакет assistant-qt6.</translation>
    </message>
    <message>
        <source>The help viewer %1 cannot be started: %2</source>
        <translation>Не удаётся запустить программу просмотра справки %1: %2</translation>
    </message>
    <message>
        <source>Automatic obstacle placement goes on without obstacles.
%1</source>
        <translation>Автоматическая расстановка препятствий продолжает работу без препятствий.
%1</translation>
    </message>
    <message>
        <source>Automatic obstacle placement goes on without these obstacles:
%1</source>
        <translation>Автоматическая расстановка препятствий продолжает работу без этих препятствий:
%1</translation>
    </message>
    <message>
        <source>The map %1 names object views that the graphics catalogue cannot give. Their objects are kept, drawn as placeholders, and saved as they were read.
%2</source>
        <translation>Карта %1 ссылается на виды объектов, которых нет в графическом каталоге. Их объекты сохранены, нарисованы как заглушки и будут записаны в том виде, в каком были прочитаны.
%2</translation>
    </message>
    <message>
        <source>These game text files cannot be read; their texts are left empty:</source>
        <translation>Эти файлы текстов игры не удаётся прочитать; их тексты остаются пустыми:</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; in %2 is longer than the %3 characters a map file holds: shorten it, then save again.</source>
        <translation>Текст «%1» на языке %2 длиннее %3 символов, которые вмещает файл карты: сократите его и сохраните снова.</translation>
    </message>
    <message>
        <source>The screenshot %1 was saved, but its preview was not.
%2</source>
        <translation>Снимок %1 сохранён, но его миниатюра — нет.
%2</translation>
    </message>
    <message>
        <source>The screenshot %1 was saved, but not synced to the disk, and its preview was not saved.
%2</source>
        <translation>Снимок %1 сохранён, но не записан на диск окончательно, а его миниатюра не сохранена.
%2</translation>
    </message>
    <message>
        <source>The screenshot %1 and its preview were saved, but the preview was not synced to the disk.
%2</source>
        <translation>Снимок %1 и его миниатюра сохранены, но миниатюра не записана на диск окончательно.
%2</translation>
    </message>
    <message>
        <source>The maps folder could not be made.
%1</source>
        <translation>Не удалось создать папку карт.
%1</translation>
    </message>
</context>
<context>
    <name>Form_map_specifications</name>
    <message>
        <source>Map Specifications</source>
        <translation>Параметры карты</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Сложность</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Лёгкая</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Трудная</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Эксперт</translation>
    </message>
    <message>
        <source>Impossible</source>
        <translation>Невозможная</translation>
    </message>
    <message>
        <source>Player Specs</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Playability</source>
        <translation>Кто играет</translation>
    </message>
    <message>
        <source>Human or Computer</source>
        <translation>Человек или компьютер</translation>
    </message>
    <message>
        <source>Human only</source>
        <translation>Только человек</translation>
    </message>
    <message>
        <source>Computer only</source>
        <translation>Только компьютер</translation>
    </message>
    <message>
        <source>Timed Events</source>
        <translation>События по времени</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Добавить...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Выше</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Re&amp;move All</source>
        <translation>Удалить в&amp;се</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>&amp;Ниже</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No players on map</source>
        <translation>На карте нет игроков</translation>
    </message>
    <message>
        <source>Day %1 - %2</source>
        <translation>День %1 - %2</translation>
    </message>
</context>
<context>
    <name>Form_new_map</name>
    <message>
        <source>New Map</source>
        <translation>Новая карта</translation>
    </message>
    <message>
        <source>Map size</source>
        <translation>Размер карты</translation>
    </message>
    <message>
        <source>32x32</source>
        <translation>32x32</translation>
    </message>
    <message>
        <source>48x48</source>
        <translation>48x48</translation>
    </message>
    <message>
        <source>64x64</source>
        <translation>64x64</translation>
    </message>
    <message>
        <source>96x96</source>
        <translation>96x96</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Form_object_details</name>
    <message>
        <source>Object Details</source>
        <translation>Подробности объекта</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Object Name&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Название объекта&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Form_object_tool</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>The object palette goes on without these views:
%1</source>
        <translation>Палитра объектов продолжает работу без этих видов:
%1</translation>
    </message>
</context>
<context>
    <name>Form_obstacle_tool</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Кисть</translation>
    </message>
</context>
<context>
    <name>Form_obstacles_placement_options</name>
    <message>
        <source>Obstacles Placement Options</source>
        <translation>Параметры расстановки препятствий</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Расставлять</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Dense</source>
        <translation>Плотно</translation>
    </message>
    <message>
        <source>Half Dense</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Sparse</source>
        <translation>Редко</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Form_river_tool</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>River Type</source>
        <translation>Тип реки</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>Form_road_tool</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Road Type</source>
        <translation>Тип дороги</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>Form_terrain_tool</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Кисть</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Terrain Type</source>
        <translation>Тип местности</translation>
    </message>
</context>
<context>
    <name>Form_translate</name>
    <message>
        <source>Translate</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>Translating...</source>
        <translation>Перевод...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No translation service is set up in Config.xml.</source>
        <translation>В Config.xml не указана служба перевода.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The language code &quot;%1&quot; cannot be sent to the translation service.</source>
        <translation>Код языка «%1» нельзя отправить службе перевода.</translation>
    </message>
    <message>
        <source>The reply of the translation service is larger than 1 MiB.</source>
        <translation>Ответ службы перевода больше 1 МиБ.</translation>
    </message>
    <message>
        <source>The translation service did not answer within %1 seconds.</source>
        <translation>Служба перевода не ответила за %1 с.</translation>
    </message>
    <message>
        <source>The translation service answered with HTTP status %1.</source>
        <translation>Служба перевода ответила кодом HTTP %1.</translation>
    </message>
    <message>
        <source>The translation is longer than 65535 characters.</source>
        <translation>Перевод длиннее 65535 символов.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The reply of the translation service is not a whole JSON document.</source>
        <translation>Ответ службы перевода не является полным документом JSON.</translation>
    </message>
    <message>
        <source>The reply of the translation service holds no translation.</source>
        <translation>Ответ службы перевода не содержит перевода.</translation>
    </message>
    <message>
        <source>The translation service closed the connection without an answer.</source>
        <translation>Служба перевода закрыла соединение, не ответив.</translation>
    </message>
</context>
<context>
    <name>Form_translation</name>
    <message>
        <source>Translations</source>
        <translation>Переводы</translation>
    </message>
    <message>
        <source>Current Text</source>
        <translation>Текущий текст</translation>
    </message>
</context>
<context>
    <name>Message_box</name>
    <message>
        <source>The whole list is in the details.</source>
        <translation>Полный список приведён в подробностях.</translation>
    </message>
</context>
<context>
    <name>Message_reporter</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Не удаётся прочитать файл.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>The object view %1 is missing: its file %2 does not exist.</source>
        <translation>Вид объекта %1 отсутствует: его файла %2 не существует.</translation>
    </message>
    <message>
        <source>The object view %1 cannot be read from its file %2.
%3</source>
        <translation>Вид объекта %1 не удаётся прочитать из его файла %2.
%3</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (строка %2, столбец %3)</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
</context>
<context>
    <name>Object_view</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>ShowTranslationsHelper</name>
    <message>
        <source>Show Translations</source>
        <translation>Показать переводы</translation>
    </message>
</context>
<context>
    <name>Town_name</name>
    <message>
        <source>Town %1</source>
        <translation>Город %1</translation>
    </message>
</context>
</TS>
