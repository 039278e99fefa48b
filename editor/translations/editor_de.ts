<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message>
        <source>Select the %1 language</source>
        <translation>Sprache %1 wählen</translation>
    </message>
    <message>
        <source>Edit map specifications</source>
        <translation>Karteneigenschaften bearbeiten</translation>
    </message>
    <message>
        <source>Quenmar Map Editor</source>
        <translation>Quenmar-Karteneditor</translation>
    </message>
    <message>
        <source>Spell Details</source>
        <translation>Zauberdetails</translation>
    </message>
    <message>
        <source>Primary Skill Details</source>
        <translation>Details der Primärfertigkeit</translation>
    </message>
    <message>
        <source>Secondary Skill Details</source>
        <translation>Details der Sekundärfertigkeit</translation>
    </message>
    <message>
        <source>Building Details</source>
        <translation>Gebäudedetails</translation>
    </message>
    <message>
        <source>Remove objects</source>
        <translation>Objekte entfernen</translation>
    </message>
    <message>
        <source>Remove %1 at (%2, %3)</source>
        <translation>%1 bei (%2, %3) entfernen</translation>
    </message>
    <message>
        <source>Automatically place obstacles</source>
        <translation>Hindernisse automatisch platzieren</translation>
    </message>
    <message>
        <source>Clear marked obstacles area</source>
        <translation>Markierte Hindernisfläche leeren</translation>
    </message>
    <message>
        <source>Edit %1 at (%2, %3)</source>
        <translation>%1 bei (%2, %3) bearbeiten</translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation>Objektdetails</translation>
    </message>
    <message>
        <source>Cannot copy object.</source>
        <translation>Das Objekt kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Copy %1 from (%2, %3) to (%4, %5)</source>
        <translation>%1 von (%2, %3) nach (%4, %5) kopieren</translation>
    </message>
    <message>
        <source>Erase area</source>
        <translation>Bereich radieren</translation>
    </message>
    <message>
        <source>Mark obstacles area</source>
        <translation>Hindernisfläche markieren</translation>
    </message>
    <message>
        <source>Move %1 from (%2, %3) to (%4, %5)</source>
        <translation>%1 von (%2, %3) nach (%4, %5) verschieben</translation>
    </message>
    <message>
        <source>Place %1 at (%2, %3)</source>
        <translation>%1 bei (%2, %3) platzieren</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platzieren:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen:</translation>
    </message>
    <message>
        <source>Rivers</source>
        <translation>Flüsse</translation>
    </message>
    <message>
        <source>Roads</source>
        <translation>Straßen</translation>
    </message>
    <message>
        <source>There are no more available heroes of that class!</source>
        <translation>Es sind keine Helden dieser Klasse mehr verfügbar!</translation>
    </message>
    <message>
        <source>There is a maximum of 24 towns in any map!</source>
        <translation>Eine Karte kann höchstens 24 Städte haben!</translation>
    </message>
    <message>
        <source>There is a maximum of 8 heroes per player!</source>
        <translation>Ein Spieler kann höchstens 8 Helden haben!</translation>
    </message>
    <message>
        <source>You must first select a player in the &quot;Player&quot; menu before placing a hero!</source>
        <translation>Wählen Sie zuerst im Menü „Spieler“ einen Spieler, bevor Sie einen Helden setzen!</translation>
    </message>
</context>
<context>
    <name>Form_about</name>
    <message>
        <source>About Map Editor</source>
        <translation>Über den Karteneditor</translation>
    </message>
    <message>
        <source>Quenmar Map Editor</source>
        <translation>Quenmar-Karteneditor</translation>
    </message>
    <message>
        <source>Editor Version</source>
        <translation>Editorversion</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>Game Version</source>
        <translation>Spielversion</translation>
    </message>
    <message>
        <source>0.08</source>
        <translation>0.08</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Korvane editor team. Free to use and share.</source>
        <translation>Copyright (C) 2026 das Team des Korvane-Editors. Frei zu nutzen und weiterzugeben.</translation>
    </message>
    <message>
        <source>Flag icons designed by</source>
        <translation>Flaggensymbole gestaltet von</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://korvane.example.org/flags&quot;&gt;https://korvane.example.org/flags&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://korvane.example.org/flags&quot;&gt;https://korvane.example.org/flags&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Form_add_language</name>
    <message>
        <source>Add Language</source>
        <translation>Sprache hinzufügen</translation>
    </message>
    <message>
        <source>Substring To Search</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>Form_edit_map_event</name>
    <message>
        <source>Edit Timed Event</source>
        <translation>Zeitereignis bearbeiten</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Players to which event applies</source>
        <translation>Spieler, für die das Ereignis gilt</translation>
    </message>
    <message>
        <source>Player 1 (red)</source>
        <translation>Spieler 1 (rot)</translation>
    </message>
    <message>
        <source>Player 3 (green)</source>
        <translation>Spieler 3 (grün)</translation>
    </message>
    <message>
        <source>Player 2 (blue)</source>
        <translation>Spieler 2 (blau)</translation>
    </message>
    <message>
        <source>Player 4 (yellow)</source>
        <translation>Spieler 4 (gelb)</translation>
    </message>
    <message>
        <source>Playability</source>
        <translation>Spielbarkeit</translation>
    </message>
    <message>
        <source>Human or Computer</source>
        <translation>Mensch oder Computer</translation>
    </message>
    <message>
        <source>Human only</source>
        <translation>Nur Mensch</translation>
    </message>
    <message>
        <source>Computer only</source>
        <translation>Nur Computer</translation>
    </message>
    <message>
        <source>Day of first occurrence</source>
        <translation>Tag des ersten Eintretens</translation>
    </message>
    <message>
        <source>Subsequent occurrences</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Rohstoffe</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>Give</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Nehmen</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Quecksilber</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Schwefel</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Kristall</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Alle 2 Tage</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Alle 3 Tage</translation>
    </message>
    <message>
        <source>Every 4 days</source>
        <translation>Alle 4 Tage</translation>
    </message>
    <message>
        <source>Every 5 days</source>
        <translation>Alle 5 Tage</translation>
    </message>
    <message>
        <source>Every 6 days</source>
        <translation>Alle 6 Tage</translation>
    </message>
    <message>
        <source>Every 7 days</source>
        <translation>Alle 7 Tage</translation>
    </message>
    <message>
        <source>Every 14 days</source>
        <translation>Alle 14 Tage</translation>
    </message>
    <message>
        <source>Every 21 days</source>
        <translation>Alle 21 Tage</translation>
    </message>
    <message>
        <source>Every 28 days</source>
        <translation>Alle 28 Tage</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_event</name>
    <message>
        <source>Event Properties</source>
        <translation>Ereigniseigenschaften</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Players allowed to trigger event</source>
        <translation>Spieler, die das Ereignis auslösen dürfen</translation>
    </message>
    <message>
        <source>Player 1 (red)</source>
        <translation>Spieler 1 (rot)</translation>
    </message>
    <message>
        <source>Player 3 (green)</source>
        <translation>Spieler 3 (grün)</translation>
    </message>
    <message>
        <source>Player 2 (blue)</source>
        <translation>Spieler 2 (blau)</translation>
    </message>
    <message>
        <source>Player 4 (yellow)</source>
        <translation>Spieler 4 (gelb)</translation>
    </message>
    <message>
        <source>Allow computer opponent to trigger event</source>
        <translation>Computergegner dürfen das Ereignis auslösen</translation>
    </message>
    <message>
        <source>Cancel event after first visit</source>
        <translation>Ereignis nach dem ersten Besuch aufheben</translation>
    </message>
    <message>
        <source>Guardians</source>
        <translation>Wächter</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>Platz 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>Platz 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Platz 3</translation>
    </message>
    <message>
        <source>Slot 4</source>
        <translation>Platz 4</translation>
    </message>
    <message>
        <source>Slot 5</source>
        <translation>Platz 5</translation>
    </message>
    <message>
        <source>Slot 6</source>
        <translation>Platz 6</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Erfahrung</translation>
    </message>
    <message>
        <source>Spell points</source>
        <translation>Zauberpunkte</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Rohstoffe</translation>
    </message>
    <message>
        <source>Experience bonus</source>
        <translation>Erfahrungsbonus</translation>
    </message>
    <message>
        <source>Spell points bonus</source>
        <translation>Zauberpunktebonus</translation>
    </message>
    <message>
        <source>Give</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Nehmen</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Quecksilber</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Schwefel</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Kristall</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_hero</name>
    <message>
        <source>Hero Properties</source>
        <translation>Heldeneigenschaften</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identität</translation>
    </message>
    <message>
        <source>Creatures</source>
        <translation>Kreaturen</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>Platz 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>Platz 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Platz 3</translation>
    </message>
    <message>
        <source>Slot 4</source>
        <translation>Platz 4</translation>
    </message>
    <message>
        <source>Slot 5</source>
        <translation>Platz 5</translation>
    </message>
    <message>
        <source>Slot 6</source>
        <translation>Platz 6</translation>
    </message>
    <message>
        <source>Primary Skills</source>
        <translation>Primärfertigkeiten</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Primary Skill Name 1</source>
        <translation>Primärfertigkeit 1</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>Primary Skill Name 2</source>
        <translation>Primärfertigkeit 2</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>Primary Skill Name 3</source>
        <translation>Primärfertigkeit 3</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>Primary Skill Name 4</source>
        <translation>Primärfertigkeit 4</translation>
    </message>
    <message>
        <source>P5</source>
        <translation>P5</translation>
    </message>
    <message>
        <source>Primary Skill Name 5</source>
        <translation>Primärfertigkeit 5</translation>
    </message>
    <message>
        <source>P6</source>
        <translation>P6</translation>
    </message>
    <message>
        <source>Primary Skill Name 6</source>
        <translation>Primärfertigkeit 6</translation>
    </message>
    <message>
        <source>P7</source>
        <translation>P7</translation>
    </message>
    <message>
        <source>Primary Skill Name 7</source>
        <translation>Primärfertigkeit 7</translation>
    </message>
    <message>
        <source>P8</source>
        <translation>P8</translation>
    </message>
    <message>
        <source>Primary Skill Name 8</source>
        <translation>Primärfertigkeit 8</translation>
    </message>
    <message>
        <source>Press and hold right mouse button on the primary skill name to view primary skill details</source>
        <translation>Halten Sie die rechte Maustaste auf dem Namen einer Primärfertigkeit gedrückt, um ihre Details zu sehen</translation>
    </message>
    <message>
        <source>Spells</source>
        <translation>Zauber</translation>
    </message>
    <message>
        <source>Press and hold right mouse button on the spell name to view spell details</source>
        <translation>Halten Sie die rechte Maustaste auf dem Namen eines Zaubers gedrückt, um seine Details zu sehen</translation>
    </message>
    <message>
        <source>Secondary Skills</source>
        <translation>Sekundärfertigkeiten</translation>
    </message>
    <message>
        <source>Secondary Skill Name 1</source>
        <translation>Sekundärfertigkeit 1</translation>
    </message>
    <message>
        <source>Secondary Skill Name 2</source>
        <translation>Sekundärfertigkeit 2</translation>
    </message>
    <message>
        <source>Secondary Skill Name 3</source>
        <translation>Sekundärfertigkeit 3</translation>
    </message>
    <message>
        <source>Secondary Skill Name 4</source>
        <translation>Sekundärfertigkeit 4</translation>
    </message>
    <message>
        <source>Secondary Skill Name 5</source>
        <translation>Sekundärfertigkeit 5</translation>
    </message>
    <message>
        <source>Secondary Skill Name 6</source>
        <translation>Sekundärfertigkeit 6</translation>
    </message>
    <message>
        <source>Secondary Skill Name 7</source>
        <translation>Sekundärfertigkeit 7</translation>
    </message>
    <message>
        <source>Secondary Skill Name 8</source>
        <translation>Sekundärfertigkeit 8</translation>
    </message>
    <message>
        <source>P9</source>
        <translation>P9</translation>
    </message>
    <message>
        <source>Secondary Skill Name 9</source>
        <translation>Sekundärfertigkeit 9</translation>
    </message>
    <message>
        <source>P10</source>
        <translation>P10</translation>
    </message>
    <message>
        <source>Secondary Skill Name 10</source>
        <translation>Sekundärfertigkeit 10</translation>
    </message>
    <message>
        <source>P11</source>
        <translation>P11</translation>
    </message>
    <message>
        <source>Secondary Skill Name 11</source>
        <translation>Sekundärfertigkeit 11</translation>
    </message>
    <message>
        <source>P12</source>
        <translation>P12</translation>
    </message>
    <message>
        <source>Secondary Skill Name 12</source>
        <translation>Sekundärfertigkeit 12</translation>
    </message>
    <message>
        <source>Press and hold right mouse button on the secondary skill name to view secondary skill details</source>
        <translation>Halten Sie die rechte Maustaste auf dem Namen einer Sekundärfertigkeit gedrückt, um ihre Details zu sehen</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biografie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The game texts cannot be read.</source>
        <translation>Die Spieltexte können nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_lighthouse</name>
    <message>
        <source>Lighthouse Properties</source>
        <translation>Leuchtturmeigenschaften</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_monster</name>
    <message>
        <source>Monster Properties</source>
        <translation>Monstereigenschaften</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Festgelegt</translation>
    </message>
    <message>
        <source>Disposition</source>
        <translation>Gesinnung</translation>
    </message>
    <message>
        <source>Compliant (will always join hero)</source>
        <translation>Gefügig (schließt sich dem Helden immer an)</translation>
    </message>
    <message>
        <source>Friendly (likely to join hero)</source>
        <translation>Freundlich (schließt sich dem Helden wahrscheinlich an)</translation>
    </message>
    <message>
        <source>Aggressive (may join hero)</source>
        <translation>Aggressiv (schließt sich dem Helden vielleicht an)</translation>
    </message>
    <message>
        <source>Hostile (unlikely to join hero)</source>
        <translation>Feindselig (schließt sich dem Helden kaum an)</translation>
    </message>
    <message>
        <source>Savage (will never join hero)</source>
        <translation>Wild (schließt sich dem Helden nie an)</translation>
    </message>
    <message>
        <source>Monster never flees</source>
        <translation>Monster flieht nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_owned</name>
    <message>
        <source>Owned Properties</source>
        <translation>Besitzeigenschaften</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_sign</name>
    <message>
        <source>Sign Properties</source>
        <translation>Schildeigenschaften</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_town</name>
    <message>
        <source>Town Properties</source>
        <translation>Stadteigenschaften</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Garrison</source>
        <translation>Garnison</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>Platz 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>Platz 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Platz 3</translation>
    </message>
    <message>
        <source>Slot 4</source>
        <translation>Platz 4</translation>
    </message>
    <message>
        <source>Slot 5</source>
        <translation>Platz 5</translation>
    </message>
    <message>
        <source>Slot 6</source>
        <translation>Platz 6</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <source>Building Name 1</source>
        <translation>Gebäudename 1</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Built</source>
        <translation>Gebaut</translation>
    </message>
    <message>
        <source>Building Name 2</source>
        <translation>Gebäudename 2</translation>
    </message>
    <message>
        <source>Building Name 3</source>
        <translation>Gebäudename 3</translation>
    </message>
    <message>
        <source>Building Name 4</source>
        <translation>Gebäudename 4</translation>
    </message>
    <message>
        <source>Building Name 5</source>
        <translation>Gebäudename 5</translation>
    </message>
    <message>
        <source>Building Name 6</source>
        <translation>Gebäudename 6</translation>
    </message>
    <message>
        <source>Building Name 7</source>
        <translation>Gebäudename 7</translation>
    </message>
    <message>
        <source>Building Name 8</source>
        <translation>Gebäudename 8</translation>
    </message>
    <message>
        <source>Building Name 9</source>
        <translation>Gebäudename 9</translation>
    </message>
    <message>
        <source>Building Name 10</source>
        <translation>Gebäudename 10</translation>
    </message>
    <message>
        <source>Building Name 11</source>
        <translation>Gebäudename 11</translation>
    </message>
    <message>
        <source>Building Name 12</source>
        <translation>Gebäudename 12</translation>
    </message>
    <message>
        <source>Press and hold right mouse button on the building name to view building details</source>
        <translation>Halten Sie die rechte Maustaste auf dem Namen eines Gebäudes gedrückt, um seine Details zu sehen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Town name cannot be empty</source>
        <translation>Der Stadtname darf nicht leer sein</translation>
    </message>
    <message>
        <source>This town name already exists</source>
        <translation>Diesen Stadtnamen gibt es bereits</translation>
    </message>
</context>
<context>
    <name>Form_eraser_tool</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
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
        <translation>Lokalisierung</translation>
    </message>
    <message>
        <source>Source Language</source>
        <translation>Ausgangssprache</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Zielsprache</translation>
    </message>
    <message>
        <source>Source Text</source>
        <translation>Ausgangstext</translation>
    </message>
    <message>
        <source>Target Text</source>
        <translation>Zieltext</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add Language</source>
        <translation>Sprache hinzufügen</translation>
    </message>
    <message>
        <source>Remove Language</source>
        <translation>Sprache entfernen</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cannot import %1: line %2 is longer than 65535 characters.</source>
        <translation>%1 kann nicht importiert werden: Zeile %2 ist länger als 65535 Zeichen.</translation>
    </message>
    <message>
        <source>Cannot import %1: line %2 is not valid UTF-8.</source>
        <translation>%1 kann nicht importiert werden: Zeile %2 ist kein gültiges UTF-8.</translation>
    </message>
    <message>
        <source>Cannot open file for export</source>
        <translation>Die Datei kann nicht zum Exportieren geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot open file for import</source>
        <translation>Die Datei kann nicht zum Importieren geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot write file for export</source>
        <translation>Die Exportdatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>Cannot import %1: line %2 cannot be read.</source>
        <translation>%1 kann nicht importiert werden: Zeile %2 kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>Form_main</name>
    <message>
        <source>Korvane 2.5 Map Editor</source>
        <translation>Korvane 2.5 Karteneditor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Make The Map Screenshot</source>
        <translation>Bildschirmfoto der Karte</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>&amp;Spieler</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>Create a new map</source>
        <translation>Eine neue Karte anlegen</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing map</source>
        <translation>Eine vorhandene Karte öffnen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the current map</source>
        <translation>Die aktuelle Karte speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Die letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederholen</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom in the view of the map</source>
        <translation>Die Kartenansicht vergrößern</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom out the view of the map</source>
        <translation>Die Kartenansicht verkleinern</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Terrain Tool</source>
        <translation>Gelände</translation>
    </message>
    <message>
        <source>Place terrain</source>
        <translation>Gelände malen</translation>
    </message>
    <message>
        <source>River Tool</source>
        <translation>Flüsse</translation>
    </message>
    <message>
        <source>Place rivers</source>
        <translation>Flüsse zeichnen</translation>
    </message>
    <message>
        <source>1x1-Tile Brush</source>
        <translation>Pinsel 1x1</translation>
    </message>
    <message>
        <source>2x2-Tile Brush</source>
        <translation>Pinsel 2x2</translation>
    </message>
    <message>
        <source>4x4-Tile Brush</source>
        <translation>Pinsel 4x4</translation>
    </message>
    <message>
        <source>Area Brush</source>
        <translation>Flächenpinsel</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Strand</translation>
    </message>
    <message>
        <source>Dead</source>
        <translation>Wüste</translation>
    </message>
    <message>
        <source>Dirt</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Volcanic</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Swamp</source>
        <translation>Sumpf</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Gebirge</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Ozean</translation>
    </message>
    <message>
        <source>Clear Rivers</source>
        <translation>Klare Flüsse</translation>
    </message>
    <message>
        <source>Icy Rivers</source>
        <translation>Eisige Flüsse</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Display the tile grid</source>
        <translation>Das Feldraster anzeigen</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Passability</source>
        <translation>Begehbarkeit</translation>
    </message>
    <message>
        <source>Display the passability of the objects on the map</source>
        <translation>Die Begehbarkeit der Objekte auf der Karte anzeigen</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Animate the map</source>
        <translation>Die Karte animieren</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save the current map with a new name</source>
        <translation>Die aktuelle Karte unter neuem Namen speichern</translation>
    </message>
    <message>
        <source>No Player</source>
        <translation>Kein Spieler</translation>
    </message>
    <message>
        <source>Select no player</source>
        <translation>Keinen Spieler wählen</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Player 2 (blue)</source>
        <translation>Spieler 2 (blau)</translation>
    </message>
    <message>
        <source>Select the blue player</source>
        <translation>Den blauen Spieler wählen</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Player 3 (green)</source>
        <translation>Spieler 3 (grün)</translation>
    </message>
    <message>
        <source>Select the green player</source>
        <translation>Den grünen Spieler wählen</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Player 1 (red)</source>
        <translation>Spieler 1 (rot)</translation>
    </message>
    <message>
        <source>Select the red player</source>
        <translation>Den roten Spieler wählen</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Player 4 (yellow)</source>
        <translation>Spieler 4 (gelb)</translation>
    </message>
    <message>
        <source>Select the yellow player</source>
        <translation>Den gelben Spieler wählen</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Muddy Rivers</source>
        <translation>Schlammige Flüsse</translation>
    </message>
    <message>
        <source>Lava Rivers</source>
        <translation>Lavaflüsse</translation>
    </message>
    <message>
        <source>River Eraser</source>
        <translation>Flussradierer</translation>
    </message>
    <message>
        <source>Dirt Roads</source>
        <translation>Feldwege</translation>
    </message>
    <message>
        <source>Gravel Roads</source>
        <translation>Schotterstraßen</translation>
    </message>
    <message>
        <source>Cobblestone Roads</source>
        <translation>Pflasterstraßen</translation>
    </message>
    <message>
        <source>Road Eraser</source>
        <translation>Straßenradierer</translation>
    </message>
    <message>
        <source>Road Tool</source>
        <translation>Straßen</translation>
    </message>
    <message>
        <source>Place roads</source>
        <translation>Straßen zeichnen</translation>
    </message>
    <message>
        <source>Map Specifications...</source>
        <translation>Karteneigenschaften...</translation>
    </message>
    <message>
        <source>Modify map specifications</source>
        <translation>Die Karteneigenschaften ändern</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Erase objects</source>
        <translation>Objekte entfernen</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>List help topics</source>
        <translation>Die Hilfethemen auflisten</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>About Map Editor...</source>
        <translation>Über den Karteneditor...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Urheberrecht anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quit the map editor</source>
        <translation>Den Karteneditor beenden</translation>
    </message>
    <message>
        <source>Sen&amp;d To Phone...</source>
        <translation>An &amp;Telefon senden...</translation>
    </message>
    <message>
        <source>Copy the map to a phone</source>
        <translation>Die Karte auf ein Telefon kopieren</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Obstacle Tool</source>
        <translation>Hinderniswerkzeug</translation>
    </message>
    <message>
        <source>Automatically place obstacles</source>
        <translation>Hindernisse automatisch platzieren</translation>
    </message>
    <message>
        <source>1x1-Tile Solid Brush</source>
        <translation>Voller Pinsel 1x1</translation>
    </message>
    <message>
        <source>2x2-Tile Solid Brush</source>
        <translation>Voller Pinsel 2x2</translation>
    </message>
    <message>
        <source>4x4-Tile Solid Brush</source>
        <translation>Voller Pinsel 4x4</translation>
    </message>
    <message>
        <source>Solid Area Brush</source>
        <translation>Voller Flächenpinsel</translation>
    </message>
    <message>
        <source>Place Obstacles</source>
        <translation>Hindernisse platzieren</translation>
    </message>
    <message>
        <source>Clear Marked Obstacles Area</source>
        <translation>Markierte Fläche leeren</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Recent Maps</source>
        <translation>Zuletzt geöffnete Karten</translation>
    </message>
    <message>
        <source>The list of recently opened maps</source>
        <translation>Die Liste der zuletzt geöffneten Karten</translation>
    </message>
    <message>
        <source>Localization...</source>
        <translation>Lokalisierung...</translation>
    </message>
    <message>
        <source>Localize the map</source>
        <translation>Die Karte übersetzen</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Open Application Data Folder...</source>
        <translation>Datenordner des Programms öffnen...</translation>
    </message>
    <message>
        <source>Open Application Data Folder</source>
        <translation>Datenordner des Programms öffnen</translation>
    </message>
    <message>
        <source>Entire Map</source>
        <translation>Ganze Karte</translation>
    </message>
    <message>
        <source>Make the screenshot of the entire map. The screenshot will be placed to the &apos;Screenshots&apos; subfolder of the application data folder.</source>
        <translation>Ein Bild der ganzen Karte machen. Das Bild kommt in den Unterordner &apos;Screenshots&apos; des Datenordners.</translation>
    </message>
    <message>
        <source>Visible Area</source>
        <translation>Sichtbarer Bereich</translation>
    </message>
    <message>
        <source>Make the screenshot of the visible area of the map. The screenshot will be placed to the &apos;Screenshots&apos; subfolder of the application data folder.</source>
        <translation>Ein Bild des sichtbaren Kartenbereichs machen. Das Bild kommt in den Unterordner &apos;Screenshots&apos; des Datenordners.</translation>
    </message>
    <message>
        <source>Make The Map Archive</source>
        <translation>Kartenarchiv erstellen</translation>
    </message>
    <message>
        <source>Make the map archive. The archive will be placed to the &apos;Archives&apos; subfolder of the application data folder.</source>
        <translation>Ein Archiv der Karte erstellen. Das Archiv kommt in den Unterordner &apos;Archives&apos; des Datenordners.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>The map %1 cannot be opened.
%2</source>
        <translation>Die Karte %1 kann nicht geöffnet werden.
%2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>.map</source>
        <translation>.map</translation>
    </message>
    <message>
        <source>There are no editable properties for this object.</source>
        <translation>Dieses Objekt hat keine bearbeitbaren Eigenschaften.</translation>
    </message>
    <message>
        <source>The screenshot is being made...</source>
        <translation>Das Bildschirmfoto wird erstellt...</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.
%1</source>
        <translation>Das Bildschirmfoto konnte nicht gespeichert werden.
%1</translation>
    </message>
    <message>
        <source>The screenshot has been made sucessfully</source>
        <translation>Das Bildschirmfoto wurde erfolgreich erstellt</translation>
    </message>
    <message>
        <source>The map archive is being made...</source>
        <translation>Das Kartenarchiv wird erstellt...</translation>
    </message>
    <message>
        <source>The map archive could not be made.
%1</source>
        <translation>Das Kartenarchiv konnte nicht erstellt werden.
%1</translation>
    </message>
    <message>
        <source>The map archive has been made sucessfully</source>
        <translation>Das Kartenarchiv wurde erfolgreich erstellt</translation>
    </message>
    <message>
        <source>Please save the map on the disk first</source>
        <translation>Bitte speichern Sie die Karte zuerst auf der Festplatte</translation>
    </message>
    <message>
        <source>Please install the game and connect your phone to the PC</source>
        <translation>Bitte installieren Sie das Spiel und schließen Sie Ihr Telefon an den PC an</translation>
    </message>
    <message>
        <source>The map was successfully copied</source>
        <translation>Die Karte wurde erfolgreich kopiert</translation>
    </message>
    <message>
        <source>Copying failed</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Save changes to </source>
        <translation>Änderungen speichern in </translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>The map %1 cannot be saved.
%2</source>
        <translation>Die Karte %1 kann nicht gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>Quenmar Map Files</source>
        <translation>Quenmar-Kartendateien</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>This map cannot be opened because the file doesn&apos;t exist.
The map will be removed from the list of recently opened maps.</source>
        <translation>Diese Karte kann nicht geöffnet werden, weil die Datei nicht existiert.
Die Karte wird aus der Liste der zuletzt geöffneten Karten entfernt.</translation>
    </message>
    <message>
        <source>The interface language cannot be kept in %1.
%2</source>
        <translation>Die Sprache der Oberfläche kann nicht in %1 gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>You must restart the application for the changes to take effect</source>
        <translation>Starten Sie das Programm neu, damit die Änderungen wirksam werden</translation>
    </message>
    <message>
        <source>[*] - </source>
        <translation>[*] - </translation>
    </message>
    <message numerus="yes">
        <source>%n object(s) placed</source>
        <translation>
            <numerusform>%n Objekt platziert</numerusform>
            <numerusform>%n Objekte platziert</numerusform>
        </translation>
    </message>
    <message>
        <source>The graphics catalogue %1 cannot be read.
%2</source>
        <translation>Der Grafikkatalog %1 kann nicht gelesen werden.
%2</translation>
    </message>
    <message>
        <source>The graphics root must be a folder named Korvane2 or Ovyx.</source>
        <translation>Der Grafikstammordner muss Korvane2 oder Ovyx heißen.</translation>
    </message>
    <message>
        <source>%1 at (%2, %3): biography</source>
        <translation>%1 bei (%2, %3): Biografie</translation>
    </message>
    <message>
        <source>%1 at (%2, %3): message</source>
        <translation>%1 bei (%2, %3): Nachricht</translation>
    </message>
    <message>
        <source>%1 at (%2, %3): name</source>
        <translation>%1 bei (%2, %3): Name</translation>
    </message>
    <message>
        <source>Edit localization</source>
        <translation>Lokalisierung bearbeiten</translation>
    </message>
    <message>
        <source>Map event: message</source>
        <translation>Kartenereignis: Nachricht</translation>
    </message>
    <message>
        <source>Map event: name</source>
        <translation>Kartenereignis: Name</translation>
    </message>
    <message>
        <source>Map: description</source>
        <translation>Karte: Beschreibung</translation>
    </message>
    <message>
        <source>Map: name</source>
        <translation>Karte: Name</translation>
    </message>
    <message>
        <source>The list of recent maps cannot be kept in %1.
%2</source>
        <translation>Die Liste der zuletzt geöffneten Karten kann nicht in %1 gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>The help viewer is missing: %1 cannot be started.
On Debian it comes with the package assistant-qt6.</source>
        <translation>Die Hilfeanzeige fehlt: %1 lässt sich nicht starten.
Unter Debian bringt sie das Paket assistant-qt6 mit.</translation>
    </message>
    <message>
        <source>The help viewer %1 cannot be started: %2</source>
        <translation>Die Hilfeanzeige %1 lässt sich nicht starten: %2</translation>
    </message>
    <message>
        <source>Automatic obstacle placement goes on without obstacles.
%1</source>
        <translation>Die automatische Hindernisplatzierung arbeitet ohne Hindernisse weiter.
%1</translation>
    </message>
    <message>
        <source>Automatic obstacle placement goes on without these obstacles:
%1</source>
        <translation>Die automatische Hindernisplatzierung arbeitet ohne diese Hindernisse weiter:
%1</translation>
    </message>
    <message>
        <source>The map %1 names object views that the graphics catalogue cannot give. Their objects are kept, drawn as placeholders, and saved as they were read.
%2</source>
        <translation>Die Karte %1 nennt Objektansichten, die der Grafikkatalog nicht liefern kann. Ihre Objekte bleiben erhalten, werden als Platzhalter gezeichnet und so gespeichert, wie sie gelesen wurden.
%2</translation>
    </message>
    <message>
        <source>These game text files cannot be read; their texts are left empty:</source>
        <translation>Diese Textdateien des Spiels können nicht gelesen werden; ihre Texte bleiben leer:</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; in %2 is longer than the %3 characters a map file holds: shorten it, then save again.</source>
        <translation>Der Text „%1“ in %2 ist länger als die %3 Zeichen, die eine Kartendatei fasst: Kürzen Sie ihn und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>The screenshot %1 was saved, but its preview was not.
%2</source>
        <translation>Das Bildschirmfoto %1 wurde gespeichert, seine Vorschau aber nicht.
%2</translation>
    </message>
    <message>
        <source>The screenshot %1 was saved, but not synced to the disk, and its preview was not saved.
%2</source>
        <translation>Das Bildschirmfoto %1 wurde gespeichert, aber nicht auf den Datenträger übertragen, und seine Vorschau wurde nicht gespeichert.
%2</translation>
    </message>
    <message>
        <source>The screenshot %1 and its preview were saved, but the preview was not synced to the disk.
%2</source>
        <translation>Das Bildschirmfoto %1 und seine Vorschau wurden gespeichert, aber die Vorschau wurde nicht auf den Datenträger übertragen.
%2</translation>
    </message>
    <message>
        <source>The maps folder could not be made.
%1</source>
        <translation>Der Kartenordner konnte nicht erstellt werden.
%1</translation>
    </message>
</context>
<context>
    <name>Form_map_specifications</name>
    <message>
        <source>Map Specifications</source>
        <translation>Karteneigenschaften</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Impossible</source>
        <translation>Unmöglich</translation>
    </message>
    <message>
        <source>Player Specs</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Playability</source>
        <translation>Spielbarkeit</translation>
    </message>
    <message>
        <source>Human or Computer</source>
        <translation>Mensch oder Computer</translation>
    </message>
    <message>
        <source>Human only</source>
        <translation>Nur Mensch</translation>
    </message>
    <message>
        <source>Computer only</source>
        <translation>Nur Computer</translation>
    </message>
    <message>
        <source>Timed Events</source>
        <translation>Zeitereignisse</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Re&amp;move All</source>
        <translation>&amp;Alle entfernen</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No players on map</source>
        <translation>Keine Spieler auf der Karte</translation>
    </message>
    <message>
        <source>Day %1 - %2</source>
        <translation>Tag %1 - %2</translation>
    </message>
</context>
<context>
    <name>Form_new_map</name>
    <message>
        <source>New Map</source>
        <translation>Neue Karte</translation>
    </message>
    <message>
        <source>Map size</source>
        <translation>Kartengröße</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Form_object_details</name>
    <message>
        <source>Object Details</source>
        <translation>Objektdetails</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Object Name&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Objektname&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Form_object_tool</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>The object palette goes on without these views:
%1</source>
        <translation>Die Objektpalette arbeitet ohne diese Ansichten weiter:
%1</translation>
    </message>
</context>
<context>
    <name>Form_obstacle_tool</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
</context>
<context>
    <name>Form_obstacles_placement_options</name>
    <message>
        <source>Obstacles Placement Options</source>
        <translation>Optionen der Hindernisplatzierung</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Dense</source>
        <translation>Dicht</translation>
    </message>
    <message>
        <source>Half Dense</source>
        <translation>Mitteldicht</translation>
    </message>
    <message>
        <source>Sparse</source>
        <translation>Locker</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Form_river_tool</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>River Type</source>
        <translation>Flussart</translation>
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
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Road Type</source>
        <translation>Straßenart</translation>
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
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Terrain Type</source>
        <translation>Geländeart</translation>
    </message>
</context>
<context>
    <name>Form_translate</name>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Translating...</source>
        <translation>Übersetze...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No translation service is set up in Config.xml.</source>
        <translation>In Config.xml ist kein Übersetzungsdienst eingerichtet.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>The language code &quot;%1&quot; cannot be sent to the translation service.</source>
        <translation>Der Sprachcode „%1“ kann nicht an den Übersetzungsdienst gesendet werden.</translation>
    </message>
    <message>
        <source>The reply of the translation service is larger than 1 MiB.</source>
        <translation>Die Antwort des Übersetzungsdienstes ist größer als 1 MiB.</translation>
    </message>
    <message>
        <source>The translation service did not answer within %1 seconds.</source>
        <translation>Der Übersetzungsdienst hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The translation service answered with HTTP status %1.</source>
        <translation>Der Übersetzungsdienst antwortete mit HTTP-Status %1.</translation>
    </message>
    <message>
        <source>The translation is longer than 65535 characters.</source>
        <translation>Die Übersetzung ist länger als 65535 Zeichen.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The reply of the translation service is not a whole JSON document.</source>
        <translation>Die Antwort des Übersetzungsdienstes ist kein vollständiges JSON-Dokument.</translation>
    </message>
    <message>
        <source>The reply of the translation service holds no translation.</source>
        <translation>Die Antwort des Übersetzungsdienstes enthält keine Übersetzung.</translation>
    </message>
    <message>
        <source>The translation service closed the connection without an answer.</source>
        <translation>Der Übersetzungsdienst hat die Verbindung ohne Antwort geschlossen.</translation>
    </message>
</context>
<context>
    <name>Form_translation</name>
    <message>
        <source>Translations</source>
        <translation>Übersetzungen</translation>
    </message>
    <message>
        <source>Current Text</source>
        <translation>Aktueller Text</translation>
    </message>
</context>
<context>
    <name>Message_box</name>
    <message>
        <source>The whole list is in the details.</source>
        <translation>Die vollständige Liste steht in den Details.</translation>
    </message>
</context>
<context>
    <name>Message_reporter</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The object view %1 is missing: its file %2 does not exist.</source>
        <translation>Die Objektansicht %1 fehlt: Ihre Datei %2 existiert nicht.</translation>
    </message>
    <message>
        <source>The object view %1 cannot be read from its file %2.
%3</source>
        <translation>Die Objektansicht %1 lässt sich nicht aus ihrer Datei %2 lesen.
%3</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (Zeile %2, Spalte %3)</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>Der Arbeitsspeicher reicht nicht aus.</translation>
    </message>
</context>
<context>
    <name>Object_view</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>ShowTranslationsHelper</name>
    <message>
        <source>Show Translations</source>
        <translation>Übersetzungen anzeigen</translation>
    </message>
</context>
<context>
    <name>Town_name</name>
    <message>
        <source>Town %1</source>
        <translation>Stadt %1</translation>
    </message>
</context>
</TS>
