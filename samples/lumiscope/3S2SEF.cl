VEXAR PHOTO-FINISH                                        Page 1
 Meeting d'été de Valmoret

 Stade des Tilleuls





 14/06/2025
   100m SE F            Série 2

Epreuve 3 - Série 2    100       Vitesse du vent : -0.3  m/s
Heure de Départ : 14:09:47  Temps officiel

Rang  Cl Dossard Nom                           Club                     Temps
----------------------------------------------------------------------------------------
1     2    314 NDIAYE Awa                    AC Valmoret                 11.92
2     4    301 VASSEUR Gaëlle                SC Brenne                   11.98
3     3    346 PELLETIER Justine             EA Corlay                   12.10
4     1    330 GRANDIN Camille               Stade Ornan                 12.36
5     5    338 ROBIN Clémence                AC Valmoret                 12.44
6     7    319 CARADEC Louise                EA Corlay                   12.71

      6    325 BERTHOU Salomé                Stade Ornan                 NP
