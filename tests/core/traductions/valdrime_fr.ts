<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Localisation</name>
    <message>
        <source>Localisation.kMenuJeu</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Localisation.kUneGluvet</source>
        <translation>Une Gluvet !</translation>
    </message>
</context>
</TS>
