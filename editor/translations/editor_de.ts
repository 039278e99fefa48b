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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form_edit_map_event</name>
    <message>
        <source>Edit Timed Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players to which event applies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1 (red)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 3 (green)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2 (blue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 4 (yellow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human or Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of first occurrence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsequent occurrences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 4 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 5 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 6 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 14 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 21 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 28 days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form_edit_object_event</name>
    <message>
        <source>Event Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players allowed to trigger event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1 (red)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 3 (green)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2 (blue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 4 (yellow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow computer opponent to trigger event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel event after first visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experience bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell points bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form_edit_object_lighthouse</name>
    <message>
        <source>Lighthouse Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form_edit_object_owned</name>
    <message>
        <source>Owned Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form_edit_object_sign</name>
    <message>
        <source>Sign Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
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
        <translation>Hindernisse</translation>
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
</context>
<context>
    <name>Form_map_specifications</name>
    <message>
        <source>Map Specifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Specs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human or Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No players on map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day %1 - %2</source>
        <translation type="unfinished"></translation>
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
    <name>Object_view</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
</TS>
