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
        <translation>Modifier les propriétés de la carte</translation>
    </message>
    <message>
        <source>Quenmar Map Editor</source>
        <translation>Éditeur de cartes Quenmar</translation>
    </message>
    <message>
        <source>Spell Details</source>
        <translation>Détails du sort</translation>
    </message>
    <message>
        <source>Primary Skill Details</source>
        <translation>Détails de la compétence primaire</translation>
    </message>
    <message>
        <source>Secondary Skill Details</source>
        <translation>Détails de la compétence secondaire</translation>
    </message>
    <message>
        <source>Building Details</source>
        <translation>Détails du bâtiment</translation>
    </message>
    <message>
        <source>Remove objects</source>
        <translation>Supprimer les objets</translation>
    </message>
    <message>
        <source>Remove %1 at (%2, %3)</source>
        <translation>Supprimer %1 en (%2, %3)</translation>
    </message>
    <message>
        <source>Automatically place obstacles</source>
        <translation>Placer les obstacles automatiquement</translation>
    </message>
    <message>
        <source>Clear marked obstacles area</source>
        <translation>Effacer la zone d&apos;obstacles marquée</translation>
    </message>
    <message>
        <source>Edit %1 at (%2, %3)</source>
        <translation>Modifier %1 en (%2, %3)</translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation>Détails de l&apos;objet</translation>
    </message>
    <message>
        <source>Cannot copy object.</source>
        <translation>Impossible de copier l&apos;objet.</translation>
    </message>
    <message>
        <source>Copy %1 from (%2, %3) to (%4, %5)</source>
        <translation>Copier %1 de (%2, %3) vers (%4, %5)</translation>
    </message>
    <message>
        <source>Erase area</source>
        <translation>Effacer la zone</translation>
    </message>
    <message>
        <source>Mark obstacles area</source>
        <translation>Marquer la zone d&apos;obstacles</translation>
    </message>
    <message>
        <source>Move %1 from (%2, %3) to (%4, %5)</source>
        <translation>Déplacer %1 de (%2, %3) vers (%4, %5)</translation>
    </message>
    <message>
        <source>Place %1 at (%2, %3)</source>
        <translation>Placer %1 en (%2, %3)</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Placer :</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer :</translation>
    </message>
    <message>
        <source>Rivers</source>
        <translation>rivières</translation>
    </message>
    <message>
        <source>Roads</source>
        <translation>routes</translation>
    </message>
    <message>
        <source>There are no more available heroes of that class!</source>
        <translation>Il ne reste plus de héros disponibles de cette classe !</translation>
    </message>
    <message>
        <source>There is a maximum of 24 towns in any map!</source>
        <translation>Une carte ne peut pas compter plus de 24 villes !</translation>
    </message>
    <message>
        <source>There is a maximum of 8 heroes per player!</source>
        <translation>Un joueur ne peut pas avoir plus de 8 héros !</translation>
    </message>
    <message>
        <source>You must first select a player in the &quot;Player&quot; menu before placing a hero!</source>
        <translation>Vous devez d&apos;abord choisir un joueur dans le menu « Joueur » avant de placer un héros !</translation>
    </message>
</context>
<context>
    <name>Form_about</name>
    <message>
        <source>About Map Editor</source>
        <translation>À propos de l&apos;éditeur de cartes</translation>
    </message>
    <message>
        <source>Quenmar Map Editor</source>
        <translation>Éditeur de cartes Quenmar</translation>
    </message>
    <message>
        <source>Editor Version</source>
        <translation>Version de l&apos;éditeur</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>Game Version</source>
        <translation>Version du jeu</translation>
    </message>
    <message>
        <source>0.08</source>
        <translation>0.08</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Korvane editor team. Free to use and share.</source>
        <translation>Copyright (C) 2026 l&apos;équipe de l&apos;éditeur Korvane. Libre d&apos;utilisation et de partage.</translation>
    </message>
    <message>
        <source>Flag icons designed by</source>
        <translation>Icônes de drapeaux conçues par</translation>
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
    <name>Form_edit_map_event</name>
    <message>
        <source>Edit Timed Event</source>
        <translation>Modifier l&apos;événement planifié</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Players to which event applies</source>
        <translation>Joueurs concernés par l&apos;événement</translation>
    </message>
    <message>
        <source>Player 1 (red)</source>
        <translation>Joueur 1 (rouge)</translation>
    </message>
    <message>
        <source>Player 3 (green)</source>
        <translation>Joueur 3 (vert)</translation>
    </message>
    <message>
        <source>Player 2 (blue)</source>
        <translation>Joueur 2 (bleu)</translation>
    </message>
    <message>
        <source>Player 4 (yellow)</source>
        <translation>Joueur 4 (jaune)</translation>
    </message>
    <message>
        <source>Playability</source>
        <translation>Jouabilité</translation>
    </message>
    <message>
        <source>Human or Computer</source>
        <translation>Humain ou ordinateur</translation>
    </message>
    <message>
        <source>Human only</source>
        <translation>Humain seulement</translation>
    </message>
    <message>
        <source>Computer only</source>
        <translation>Ordinateur seulement</translation>
    </message>
    <message>
        <source>Day of first occurrence</source>
        <translation>Jour de la première occurrence</translation>
    </message>
    <message>
        <source>Subsequent occurrences</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Pierre</translation>
    </message>
    <message>
        <source>Give</source>
        <translation>Donner</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Prendre</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Soufre</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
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
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Tous les 2 jours</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Tous les 3 jours</translation>
    </message>
    <message>
        <source>Every 4 days</source>
        <translation>Tous les 4 jours</translation>
    </message>
    <message>
        <source>Every 5 days</source>
        <translation>Tous les 5 jours</translation>
    </message>
    <message>
        <source>Every 6 days</source>
        <translation>Tous les 6 jours</translation>
    </message>
    <message>
        <source>Every 7 days</source>
        <translation>Tous les 7 jours</translation>
    </message>
    <message>
        <source>Every 14 days</source>
        <translation>Tous les 14 jours</translation>
    </message>
    <message>
        <source>Every 21 days</source>
        <translation>Tous les 21 jours</translation>
    </message>
    <message>
        <source>Every 28 days</source>
        <translation>Tous les 28 jours</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_event</name>
    <message>
        <source>Event Properties</source>
        <translation>Propriétés de l&apos;événement</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Players allowed to trigger event</source>
        <translation>Joueurs pouvant déclencher l&apos;événement</translation>
    </message>
    <message>
        <source>Player 1 (red)</source>
        <translation>Joueur 1 (rouge)</translation>
    </message>
    <message>
        <source>Player 3 (green)</source>
        <translation>Joueur 3 (vert)</translation>
    </message>
    <message>
        <source>Player 2 (blue)</source>
        <translation>Joueur 2 (bleu)</translation>
    </message>
    <message>
        <source>Player 4 (yellow)</source>
        <translation>Joueur 4 (jaune)</translation>
    </message>
    <message>
        <source>Allow computer opponent to trigger event</source>
        <translation>Les adversaires ordinateur peuvent déclencher l&apos;événement</translation>
    </message>
    <message>
        <source>Cancel event after first visit</source>
        <translation>Annuler l&apos;événement après la première visite</translation>
    </message>
    <message>
        <source>Guardians</source>
        <translation>Gardiens</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>Emplacement 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>Emplacement 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Emplacement 3</translation>
    </message>
    <message>
        <source>Slot 4</source>
        <translation>Emplacement 4</translation>
    </message>
    <message>
        <source>Slot 5</source>
        <translation>Emplacement 5</translation>
    </message>
    <message>
        <source>Slot 6</source>
        <translation>Emplacement 6</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>Spell points</source>
        <translation>Points de sort</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Experience bonus</source>
        <translation>Bonus d&apos;expérience</translation>
    </message>
    <message>
        <source>Spell points bonus</source>
        <translation>Bonus de points de sort</translation>
    </message>
    <message>
        <source>Give</source>
        <translation>Donner</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Prendre</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Pierre</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Soufre</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_hero</name>
    <message>
        <source>Hero Properties</source>
        <translation>Propriétés du héros</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identité</translation>
    </message>
    <message>
        <source>Creatures</source>
        <translation>Créatures</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>Emplacement 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>Emplacement 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Emplacement 3</translation>
    </message>
    <message>
        <source>Slot 4</source>
        <translation>Emplacement 4</translation>
    </message>
    <message>
        <source>Slot 5</source>
        <translation>Emplacement 5</translation>
    </message>
    <message>
        <source>Slot 6</source>
        <translation>Emplacement 6</translation>
    </message>
    <message>
        <source>Primary Skills</source>
        <translation>Compétences primaires</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Primary Skill Name 1</source>
        <translation>Compétence primaire 1</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>Primary Skill Name 2</source>
        <translation>Compétence primaire 2</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>Primary Skill Name 3</source>
        <translation>Compétence primaire 3</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>Primary Skill Name 4</source>
        <translation>Compétence primaire 4</translation>
    </message>
    <message>
        <source>P5</source>
        <translation>P5</translation>
    </message>
    <message>
        <source>Primary Skill Name 5</source>
        <translation>Compétence primaire 5</translation>
    </message>
    <message>
        <source>P6</source>
        <translation>P6</translation>
    </message>
    <message>
        <source>Primary Skill Name 6</source>
        <translation>Compétence primaire 6</translation>
    </message>
    <message>
        <source>P7</source>
        <translation>P7</translation>
    </message>
    <message>
        <source>Primary Skill Name 7</source>
        <translation>Compétence primaire 7</translation>
    </message>
    <message>
        <source>P8</source>
        <translation>P8</translation>
    </message>
    <message>
        <source>Primary Skill Name 8</source>
        <translation>Compétence primaire 8</translation>
    </message>
    <message>
        <source>Press and hold right mouse button on the primary skill name to view primary skill details</source>
        <translation>Maintenez le bouton droit de la souris sur le nom d&apos;une compétence primaire pour en voir les détails</translation>
    </message>
    <message>
        <source>Spells</source>
        <translation>Sorts</translation>
    </message>
    <message>
        <source>Press and hold right mouse button on the spell name to view spell details</source>
        <translation>Maintenez le bouton droit de la souris sur le nom d&apos;un sort pour en voir les détails</translation>
    </message>
    <message>
        <source>Secondary Skills</source>
        <translation>Compétences secondaires</translation>
    </message>
    <message>
        <source>Secondary Skill Name 1</source>
        <translation>Compétence secondaire 1</translation>
    </message>
    <message>
        <source>Secondary Skill Name 2</source>
        <translation>Compétence secondaire 2</translation>
    </message>
    <message>
        <source>Secondary Skill Name 3</source>
        <translation>Compétence secondaire 3</translation>
    </message>
    <message>
        <source>Secondary Skill Name 4</source>
        <translation>Compétence secondaire 4</translation>
    </message>
    <message>
        <source>Secondary Skill Name 5</source>
        <translation>Compétence secondaire 5</translation>
    </message>
    <message>
        <source>Secondary Skill Name 6</source>
        <translation>Compétence secondaire 6</translation>
    </message>
    <message>
        <source>Secondary Skill Name 7</source>
        <translation>Compétence secondaire 7</translation>
    </message>
    <message>
        <source>Secondary Skill Name 8</source>
        <translation>Compétence secondaire 8</translation>
    </message>
    <message>
        <source>P9</source>
        <translation>P9</translation>
    </message>
    <message>
        <source>Secondary Skill Name 9</source>
        <translation>Compétence secondaire 9</translation>
    </message>
    <message>
        <source>P10</source>
        <translation>P10</translation>
    </message>
    <message>
        <source>Secondary Skill Name 10</source>
        <translation>Compétence secondaire 10</translation>
    </message>
    <message>
        <source>P11</source>
        <translation>P11</translation>
    </message>
    <message>
        <source>Secondary Skill Name 11</source>
        <translation>Compétence secondaire 11</translation>
    </message>
    <message>
        <source>P12</source>
        <translation>P12</translation>
    </message>
    <message>
        <source>Secondary Skill Name 12</source>
        <translation>Compétence secondaire 12</translation>
    </message>
    <message>
        <source>Press and hold right mouse button on the secondary skill name to view secondary skill details</source>
        <translation>Maintenez le bouton droit de la souris sur le nom d&apos;une compétence secondaire pour en voir les détails</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biographie</translation>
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
        <source>The game texts cannot be read.</source>
        <translation>Impossible de lire les textes du jeu.</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_lighthouse</name>
    <message>
        <source>Lighthouse Properties</source>
        <translation>Propriétés du phare</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_monster</name>
    <message>
        <source>Monster Properties</source>
        <translation>Propriétés du monstre</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Fixée</translation>
    </message>
    <message>
        <source>Disposition</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>Compliant (will always join hero)</source>
        <translation>Docile (rejoint toujours le héros)</translation>
    </message>
    <message>
        <source>Friendly (likely to join hero)</source>
        <translation>Amical (rejoint probablement le héros)</translation>
    </message>
    <message>
        <source>Aggressive (may join hero)</source>
        <translation>Agressif (peut rejoindre le héros)</translation>
    </message>
    <message>
        <source>Hostile (unlikely to join hero)</source>
        <translation>Hostile (rejoint rarement le héros)</translation>
    </message>
    <message>
        <source>Savage (will never join hero)</source>
        <translation>Sauvage (ne rejoint jamais le héros)</translation>
    </message>
    <message>
        <source>Monster never flees</source>
        <translation>Le monstre ne fuit jamais</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_owned</name>
    <message>
        <source>Owned Properties</source>
        <translation>Propriétés de possession</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_sign</name>
    <message>
        <source>Sign Properties</source>
        <translation>Propriétés du panneau</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Form_edit_object_town</name>
    <message>
        <source>Town Properties</source>
        <translation>Propriétés de la ville</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Garrison</source>
        <translation>Garnison</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>Emplacement 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>Emplacement 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Emplacement 3</translation>
    </message>
    <message>
        <source>Slot 4</source>
        <translation>Emplacement 4</translation>
    </message>
    <message>
        <source>Slot 5</source>
        <translation>Emplacement 5</translation>
    </message>
    <message>
        <source>Slot 6</source>
        <translation>Emplacement 6</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Bâtiments</translation>
    </message>
    <message>
        <source>Building Name 1</source>
        <translation>Nom du bâtiment 1</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Built</source>
        <translation>Construit</translation>
    </message>
    <message>
        <source>Building Name 2</source>
        <translation>Nom du bâtiment 2</translation>
    </message>
    <message>
        <source>Building Name 3</source>
        <translation>Nom du bâtiment 3</translation>
    </message>
    <message>
        <source>Building Name 4</source>
        <translation>Nom du bâtiment 4</translation>
    </message>
    <message>
        <source>Building Name 5</source>
        <translation>Nom du bâtiment 5</translation>
    </message>
    <message>
        <source>Building Name 6</source>
        <translation>Nom du bâtiment 6</translation>
    </message>
    <message>
        <source>Building Name 7</source>
        <translation>Nom du bâtiment 7</translation>
    </message>
    <message>
        <source>Building Name 8</source>
        <translation>Nom du bâtiment 8</translation>
    </message>
    <message>
        <source>Building Name 9</source>
        <translation>Nom du bâtiment 9</translation>
    </message>
    <message>
        <source>Building Name 10</source>
        <translation>Nom du bâtiment 10</translation>
    </message>
    <message>
        <source>Building Name 11</source>
        <translation>Nom du bâtiment 11</translation>
    </message>
    <message>
        <source>Building Name 12</source>
        <translation>Nom du bâtiment 12</translation>
    </message>
    <message>
        <source>Press and hold right mouse button on the building name to view building details</source>
        <translation>Maintenez le bouton droit de la souris sur le nom d&apos;un bâtiment pour en voir les détails</translation>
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
        <source>Town name cannot be empty</source>
        <translation>Le nom de la ville ne peut pas être vide</translation>
    </message>
    <message>
        <source>This town name already exists</source>
        <translation>Ce nom de ville existe déjà</translation>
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
    <name>Form_localization</name>
    <message>
        <source>Localization</source>
        <translation>Localisation</translation>
    </message>
    <message>
        <source>Source Language</source>
        <translation>Langue source</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Langue cible</translation>
    </message>
    <message>
        <source>Source Text</source>
        <translation>Texte source</translation>
    </message>
    <message>
        <source>Target Text</source>
        <translation>Texte cible</translation>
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
        <source>Add Language</source>
        <translation>Ajouter une langue</translation>
    </message>
    <message>
        <source>Remove Language</source>
        <translation>Supprimer la langue</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cannot import %1: line %2 is longer than 65535 characters.</source>
        <translation>Impossible d&apos;importer %1 : la ligne %2 dépasse 65535 caractères.</translation>
    </message>
    <message>
        <source>Cannot import %1: line %2 is not valid UTF-8.</source>
        <translation>Impossible d&apos;importer %1 : la ligne %2 n&apos;est pas en UTF-8 valide.</translation>
    </message>
    <message>
        <source>Cannot open file for export</source>
        <translation>Impossible d&apos;ouvrir le fichier pour l&apos;exportation</translation>
    </message>
    <message>
        <source>Cannot open file for import</source>
        <translation>Impossible d&apos;ouvrir le fichier pour l&apos;importation</translation>
    </message>
    <message>
        <source>Cannot write file for export</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;exportation</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>Cannot import %1: line %2 cannot be read.</source>
        <translation>Impossible d&apos;importer %1 : la ligne %2 ne peut pas être lue.</translation>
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
        <translation>À propos de l&apos;éditeur de cartes...</translation>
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
        <translation>Outil d’obstacles</translation>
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
    <message>
        <source>The map %1 cannot be opened.
%2</source>
        <translation>Impossible d&apos;ouvrir la carte %1.
%2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>.map</source>
        <translation>.map</translation>
    </message>
    <message>
        <source>There are no editable properties for this object.</source>
        <translation>Cet objet n&apos;a aucune propriété modifiable.</translation>
    </message>
    <message>
        <source>The screenshot is being made...</source>
        <translation>Capture en cours...</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.
%1</source>
        <translation>La capture n&apos;a pas pu être enregistrée.
%1</translation>
    </message>
    <message>
        <source>The screenshot has been made sucessfully</source>
        <translation>La capture a été réalisée avec succès</translation>
    </message>
    <message>
        <source>The map archive is being made...</source>
        <translation>Création de l&apos;archive de la carte...</translation>
    </message>
    <message>
        <source>The map archive could not be made.
%1</source>
        <translation>L&apos;archive de la carte n&apos;a pas pu être créée.
%1</translation>
    </message>
    <message>
        <source>The map archive has been made sucessfully</source>
        <translation>L&apos;archive de la carte a été créée avec succès</translation>
    </message>
    <message>
        <source>Please save the map on the disk first</source>
        <translation>Veuillez d&apos;abord enregistrer la carte sur le disque</translation>
    </message>
    <message>
        <source>Please install the game and connect your phone to the PC</source>
        <translation>Veuillez installer le jeu et connecter votre téléphone au PC</translation>
    </message>
    <message>
        <source>The map was successfully copied</source>
        <translation>La carte a été copiée avec succès</translation>
    </message>
    <message>
        <source>Copying failed</source>
        <translation>La copie a échoué</translation>
    </message>
    <message>
        <source>Save changes to </source>
        <translation>Enregistrer les modifications de </translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>The map %1 cannot be saved.
%2</source>
        <translation>Impossible d&apos;enregistrer la carte %1.
%2</translation>
    </message>
    <message>
        <source>Quenmar Map Files</source>
        <translation>Fichiers de carte Quenmar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer la liste</translation>
    </message>
    <message>
        <source>This map cannot be opened because the file doesn&apos;t exist.
The map will be removed from the list of recently opened maps.</source>
        <translation>Impossible d&apos;ouvrir cette carte car le fichier n&apos;existe pas.
La carte sera retirée de la liste des cartes ouvertes récemment.</translation>
    </message>
    <message>
        <source>The interface language cannot be kept in %1.
%2</source>
        <translation>La langue de l&apos;interface ne peut pas être enregistrée dans %1.
%2</translation>
    </message>
    <message>
        <source>You must restart the application for the changes to take effect</source>
        <translation>Redémarrez l&apos;application pour que les modifications prennent effet</translation>
    </message>
    <message>
        <source>[*] - </source>
        <translation>[*] - </translation>
    </message>
    <message numerus="yes">
        <source>%n object(s) placed</source>
        <translation>
            <numerusform>%n objet placé</numerusform>
            <numerusform>%n objets placés</numerusform>
        </translation>
    </message>
    <message>
        <source>The graphics catalogue %1 cannot be read.
%2</source>
        <translation>Impossible de lire le catalogue graphique %1.
%2</translation>
    </message>
    <message>
        <source>The graphics root must be a folder named Korvane2 or Ovyx.</source>
        <translation>La racine graphique doit être un dossier nommé Korvane2 ou Ovyx.</translation>
    </message>
    <message>
        <source>%1 at (%2, %3): biography</source>
        <translation>%1 en (%2, %3) : biographie</translation>
    </message>
    <message>
        <source>%1 at (%2, %3): message</source>
        <translation>%1 en (%2, %3) : message</translation>
    </message>
    <message>
        <source>%1 at (%2, %3): name</source>
        <translation>%1 en (%2, %3) : nom</translation>
    </message>
    <message>
        <source>Edit localization</source>
        <translation>Modifier la localisation</translation>
    </message>
    <message>
        <source>Map event: message</source>
        <translation>Événement de la carte : message</translation>
    </message>
    <message>
        <source>Map event: name</source>
        <translation>Événement de la carte : nom</translation>
    </message>
    <message>
        <source>Map: description</source>
        <translation>Carte : description</translation>
    </message>
    <message>
        <source>Map: name</source>
        <translation>Carte : nom</translation>
    </message>
    <message>
        <source>The list of recent maps cannot be kept in %1.
%2</source>
        <translation>La liste des cartes récentes ne peut pas être enregistrée dans %1.
%2</translation>
    </message>
    <message>
        <source>The help viewer is missing: %1 cannot be started.
On Debian it comes with the package assistant-qt6.</source>
        <translation>La visionneuse d&apos;aide est absente : %1 ne peut pas être lancé.
Sous Debian, elle est fournie par le paquet assistant-qt6.</translation>
    </message>
    <message>
        <source>The help viewer %1 cannot be started: %2</source>
        <translation>La visionneuse d&apos;aide %1 ne peut pas être lancée : %2</translation>
    </message>
    <message>
        <source>Automatic obstacle placement goes on without obstacles.
%1</source>
        <translation>Le placement automatique des obstacles continue sans obstacles.
%1</translation>
    </message>
    <message>
        <source>Automatic obstacle placement goes on without these obstacles:
%1</source>
        <translation>Le placement automatique des obstacles continue sans ces obstacles :
%1</translation>
    </message>
    <message>
        <source>The map %1 names object views that the graphics catalogue cannot give. Their objects are kept, drawn as placeholders, and saved as they were read.
%2</source>
        <translation>La carte %1 nomme des vues d&apos;objets que le catalogue graphique ne peut pas fournir. Leurs objets sont conservés, dessinés comme des substituts, et enregistrés tels qu&apos;ils ont été lus.
%2</translation>
    </message>
    <message>
        <source>These game text files cannot be read; their texts are left empty:</source>
        <translation>Ces fichiers de textes du jeu ne peuvent pas être lus ; leurs textes restent vides :</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; in %2 is longer than the %3 characters a map file holds: shorten it, then save again.</source>
        <translation>Le texte « %1 » en %2 dépasse les %3 caractères que contient un fichier de carte : raccourcissez-le, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>The screenshot %1 was saved, but its preview was not.
%2</source>
        <translation>La capture %1 a été enregistrée, mais pas son aperçu.
%2</translation>
    </message>
    <message>
        <source>The screenshot %1 was saved, but not synced to the disk, and its preview was not saved.
%2</source>
        <translation>La capture %1 a été enregistrée, mais pas synchronisée sur le disque, et son aperçu n&apos;a pas été enregistré.
%2</translation>
    </message>
    <message>
        <source>The screenshot %1 and its preview were saved, but the preview was not synced to the disk.
%2</source>
        <translation>La capture %1 et son aperçu ont été enregistrés, mais l&apos;aperçu n&apos;a pas été synchronisé sur le disque.
%2</translation>
    </message>
    <message>
        <source>The maps folder could not be made.
%1</source>
        <translation>Le dossier des cartes n&apos;a pas pu être créé.
%1</translation>
    </message>
</context>
<context>
    <name>Form_map_specifications</name>
    <message>
        <source>Map Specifications</source>
        <translation>Propriétés de la carte</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Impossible</source>
        <translation>Impossible</translation>
    </message>
    <message>
        <source>Player Specs</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Playability</source>
        <translation>Jouabilité</translation>
    </message>
    <message>
        <source>Human or Computer</source>
        <translation>Humain ou ordinateur</translation>
    </message>
    <message>
        <source>Human only</source>
        <translation>Humain seulement</translation>
    </message>
    <message>
        <source>Computer only</source>
        <translation>Ordinateur seulement</translation>
    </message>
    <message>
        <source>Timed Events</source>
        <translation>Événements planifiés</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Re&amp;move All</source>
        <translation>Supprimer &amp;tout</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Vers le &amp;bas</translation>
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
        <source>No players on map</source>
        <translation>Aucun joueur sur la carte</translation>
    </message>
    <message>
        <source>Day %1 - %2</source>
        <translation>Jour %1 - %2</translation>
    </message>
</context>
<context>
    <name>Form_new_map</name>
    <message>
        <source>New Map</source>
        <translation>Nouvelle carte</translation>
    </message>
    <message>
        <source>Map size</source>
        <translation>Taille de la carte</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Form_object_details</name>
    <message>
        <source>Object Details</source>
        <translation>Détails de l&apos;objet</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Object Name&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Nom de l&apos;objet&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Form_object_tool</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>The object palette goes on without these views:
%1</source>
        <translation>La palette d&apos;objets continue sans ces vues :
%1</translation>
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
    <name>Form_obstacles_placement_options</name>
    <message>
        <source>Obstacles Placement Options</source>
        <translation>Options de placement des obstacles</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Placer</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Dense</source>
        <translation>Dense</translation>
    </message>
    <message>
        <source>Half Dense</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Sparse</source>
        <translation>Clairsemée</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
    <message>
        <source>The reply of the translation service is not a whole JSON document.</source>
        <translation>La réponse du service de traduction n&apos;est pas un document JSON complet.</translation>
    </message>
    <message>
        <source>The reply of the translation service holds no translation.</source>
        <translation>La réponse du service de traduction ne contient aucune traduction.</translation>
    </message>
    <message>
        <source>The translation service closed the connection without an answer.</source>
        <translation>Le service de traduction a fermé la connexion sans répondre.</translation>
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
    <name>Message_box</name>
    <message>
        <source>The whole list is in the details.</source>
        <translation>La liste complète se trouve dans les détails.</translation>
    </message>
</context>
<context>
    <name>Message_reporter</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The object view %1 is missing: its file %2 does not exist.</source>
        <translation>La vue d&apos;objet %1 manque : son fichier %2 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The object view %1 cannot be read from its file %2.
%3</source>
        <translation>La vue d&apos;objet %1 ne peut pas être lue depuis son fichier %2.
%3</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (ligne %2, colonne %3)</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>La mémoire est insuffisante.</translation>
    </message>
</context>
<context>
    <name>Object_view</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>ShowTranslationsHelper</name>
    <message>
        <source>Show Translations</source>
        <translation>Afficher les traductions</translation>
    </message>
</context>
<context>
    <name>Town_name</name>
    <message>
        <source>Town %1</source>
        <translation>Ville %1</translation>
    </message>
</context>
</TS>
