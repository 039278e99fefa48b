<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message>
        <source>Select the %1 language</source>
        <translation>Choisir la langue %1</translation>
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
        <translation>Ajouter une langue</translation>
    </message>
    <message>
        <source>Substring To Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>Form_eraser_tool</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinceau</translation>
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
        <translation>Éditeur de cartes Korvane 2.5</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Make The Map Screenshot</source>
        <translation>Capture de la carte</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>&amp;Joueur</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouvelle...</translation>
    </message>
    <message>
        <source>Create a new map</source>
        <translation>Créer une nouvelle carte</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open an existing map</source>
        <translation>Ouvrir une carte existante</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save the current map</source>
        <translation>Enregistrer la carte courante</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Rétablir l&apos;action annulée</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom in the view of the map</source>
        <translation>Agrandir la vue de la carte</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom out the view of the map</source>
        <translation>Réduire la vue de la carte</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Terrain Tool</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Place terrain</source>
        <translation>Peindre le terrain</translation>
    </message>
    <message>
        <source>River Tool</source>
        <translation>Rivières</translation>
    </message>
    <message>
        <source>Place rivers</source>
        <translation>Tracer des rivières</translation>
    </message>
    <message>
        <source>1x1-Tile Brush</source>
        <translation>Pinceau 1x1</translation>
    </message>
    <message>
        <source>2x2-Tile Brush</source>
        <translation>Pinceau 2x2</translation>
    </message>
    <message>
        <source>4x4-Tile Brush</source>
        <translation>Pinceau 4x4</translation>
    </message>
    <message>
        <source>Area Brush</source>
        <translation>Pinceau de zone</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Dead</source>
        <translation>Désert</translation>
    </message>
    <message>
        <source>Dirt</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Herbe</translation>
    </message>
    <message>
        <source>Volcanic</source>
        <translation>Volcan</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Swamp</source>
        <translation>Marais</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montagne</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Océan</translation>
    </message>
    <message>
        <source>Clear Rivers</source>
        <translation>Rivières claires</translation>
    </message>
    <message>
        <source>Icy Rivers</source>
        <translation>Rivières gelées</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Display the tile grid</source>
        <translation>Afficher la grille des cases</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Passability</source>
        <translation>Praticabilité</translation>
    </message>
    <message>
        <source>Display the passability of the objects on the map</source>
        <translation>Afficher la praticabilité des objets de la carte</translation>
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
        <translation>Animer la carte</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save the current map with a new name</source>
        <translation>Enregistrer la carte courante sous un nouveau nom</translation>
    </message>
    <message>
        <source>No Player</source>
        <translation>Aucun joueur</translation>
    </message>
    <message>
        <source>Select no player</source>
        <translation>Ne choisir aucun joueur</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Player 2 (blue)</source>
        <translation>Joueur 2 (bleu)</translation>
    </message>
    <message>
        <source>Select the blue player</source>
        <translation>Choisir le joueur bleu</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Player 3 (green)</source>
        <translation>Joueur 3 (vert)</translation>
    </message>
    <message>
        <source>Select the green player</source>
        <translation>Choisir le joueur vert</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Player 1 (red)</source>
        <translation>Joueur 1 (rouge)</translation>
    </message>
    <message>
        <source>Select the red player</source>
        <translation>Choisir le joueur rouge</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Player 4 (yellow)</source>
        <translation>Joueur 4 (jaune)</translation>
    </message>
    <message>
        <source>Select the yellow player</source>
        <translation>Choisir le joueur jaune</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Muddy Rivers</source>
        <translation>Rivières boueuses</translation>
    </message>
    <message>
        <source>Lava Rivers</source>
        <translation>Rivières de lave</translation>
    </message>
    <message>
        <source>River Eraser</source>
        <translation>Gomme à rivières</translation>
    </message>
    <message>
        <source>Dirt Roads</source>
        <translation>Chemins de terre</translation>
    </message>
    <message>
        <source>Gravel Roads</source>
        <translation>Routes de gravier</translation>
    </message>
    <message>
        <source>Cobblestone Roads</source>
        <translation>Routes pavées</translation>
    </message>
    <message>
        <source>Road Eraser</source>
        <translation>Gomme à routes</translation>
    </message>
    <message>
        <source>Road Tool</source>
        <translation>Routes</translation>
    </message>
    <message>
        <source>Place roads</source>
        <translation>Tracer des routes</translation>
    </message>
    <message>
        <source>Map Specifications...</source>
        <translation>Propriétés de la carte...</translation>
    </message>
    <message>
        <source>Modify map specifications</source>
        <translation>Modifier les propriétés de la carte</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Erase objects</source>
        <translation>Effacer des objets</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>List help topics</source>
        <translation>Lister les rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>About Map Editor...</source>
        <translation>À propos de l&apos;éditeur...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Afficher les informations sur le programme, sa version et ses droits</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Quit the map editor</source>
        <translation>Quitter l&apos;éditeur de cartes</translation>
    </message>
    <message>
        <source>Sen&amp;d To Phone...</source>
        <translation>En&amp;voyer au téléphone...</translation>
    </message>
    <message>
        <source>Copy the map to a phone</source>
        <translation>Copier la carte sur un téléphone</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Obstacle Tool</source>
        <translation>Obstacles</translation>
    </message>
    <message>
        <source>Automatically place obstacles</source>
        <translation>Placer les obstacles automatiquement</translation>
    </message>
    <message>
        <source>1x1-Tile Solid Brush</source>
        <translation>Pinceau plein 1x1</translation>
    </message>
    <message>
        <source>2x2-Tile Solid Brush</source>
        <translation>Pinceau plein 2x2</translation>
    </message>
    <message>
        <source>4x4-Tile Solid Brush</source>
        <translation>Pinceau plein 4x4</translation>
    </message>
    <message>
        <source>Solid Area Brush</source>
        <translation>Pinceau de zone plein</translation>
    </message>
    <message>
        <source>Place Obstacles</source>
        <translation>Placer les obstacles</translation>
    </message>
    <message>
        <source>Clear Marked Obstacles Area</source>
        <translation>Effacer la zone marquée</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Recent Maps</source>
        <translation>Cartes récentes</translation>
    </message>
    <message>
        <source>The list of recently opened maps</source>
        <translation>La liste des cartes ouvertes récemment</translation>
    </message>
    <message>
        <source>Localization...</source>
        <translation>Localisation...</translation>
    </message>
    <message>
        <source>Localize the map</source>
        <translation>Traduire la carte</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Open Application Data Folder...</source>
        <translation>Ouvrir le dossier des données...</translation>
    </message>
    <message>
        <source>Open Application Data Folder</source>
        <translation>Ouvrir le dossier des données</translation>
    </message>
    <message>
        <source>Entire Map</source>
        <translation>Carte entière</translation>
    </message>
    <message>
        <source>Make the screenshot of the entire map. The screenshot will be placed to the &apos;Screenshots&apos; subfolder of the application data folder.</source>
        <translation>Faire une capture de la carte entière. La capture sera placée dans le sous-dossier &apos;Screenshots&apos; du dossier des données.</translation>
    </message>
    <message>
        <source>Visible Area</source>
        <translation>Zone visible</translation>
    </message>
    <message>
        <source>Make the screenshot of the visible area of the map. The screenshot will be placed to the &apos;Screenshots&apos; subfolder of the application data folder.</source>
        <translation>Faire une capture de la zone visible de la carte. La capture sera placée dans le sous-dossier &apos;Screenshots&apos; du dossier des données.</translation>
    </message>
    <message>
        <source>Make The Map Archive</source>
        <translation>Créer une archive de la carte</translation>
    </message>
    <message>
        <source>Make the map archive. The archive will be placed to the &apos;Archives&apos; subfolder of the application data folder.</source>
        <translation>Créer une archive de la carte. L&apos;archive sera placée dans le sous-dossier &apos;Archives&apos; du dossier des données.</translation>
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
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinceau</translation>
    </message>
</context>
<context>
    <name>Form_river_tool</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>River Type</source>
        <translation>Type de rivière</translation>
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
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Road Type</source>
        <translation>Type de route</translation>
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
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Terrain Type</source>
        <translation>Type de terrain</translation>
    </message>
</context>
<context>
    <name>Form_translate</name>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Translating...</source>
        <translation>Traduction...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No translation service is set up in Config.xml.</source>
        <translation>Aucun service de traduction n’est configuré dans Config.xml.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>The language code &quot;%1&quot; cannot be sent to the translation service.</source>
        <translation>Le code de langue « %1 » ne peut pas être envoyé au service de traduction.</translation>
    </message>
    <message>
        <source>The reply of the translation service is larger than 1 MiB.</source>
        <translation>La réponse du service de traduction dépasse 1 Mio.</translation>
    </message>
    <message>
        <source>The translation service did not answer within %1 seconds.</source>
        <translation>Le service de traduction n’a pas répondu en %1 secondes.</translation>
    </message>
    <message>
        <source>The translation service answered with HTTP status %1.</source>
        <translation>Le service de traduction a répondu avec le statut HTTP %1.</translation>
    </message>
    <message>
        <source>The translation is longer than 65535 characters.</source>
        <translation>La traduction dépasse 65535 caractères.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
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
        <translation>Traductions</translation>
    </message>
    <message>
        <source>Current Text</source>
        <translation>Texte actuel</translation>
    </message>
</context>
<context>
    <name>Object_view</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
</TS>
