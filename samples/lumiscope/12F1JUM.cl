VEXAR PHOTO-FINISH                                        Page 1
 Meeting d'été de Valmoret

 Stade des Tilleuls





 14/06/2025
   110m haies JU M      Finale

Epreuve 12 - Finale    110       Vitesse du vent : +1.4  m/s
Heure de Départ : 14:41:30  Temps officiel

Rang  Cl Dossard Nom                           Club                     Temps
----------------------------------------------------------------------------------------
1     4    109 RIVIÈRE Jules                 Stade Ornan                 14.47
2     3    122 MÉNARD Théo                   EA Corlay                   14.61
3     2    117 OKAFOR Samuel                 SC Brenne                   14.88
4     5    131 DELACROIX Nathan              AC Valmoret                 14.95
5     8    120 HAMON Louis                   Stade Ornan                 15.08
6     1    104 LAMBERT Hugo                  AC Valmoret                 15.32
7     7    113 BRETON Maxime                 SC Brenne                   15.60

      6    126 LE GALL Evan                  EA Corlay                   DSQ
