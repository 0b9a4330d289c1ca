VEXAR PHOTO-FINISH                                        Page 1
Meeting d'été de Valmoret

Stade des Tilleuls




  14/06/2025
  100m SE F       Série 1

Epreuve 3 - Série 1    100    
Vitesse du vent :  0.8 m/s

Rang Couloir Dossard Nom                       Club                     Temps
----------------------------------------------------------------------------------------
1   4      341 TISSERAND Maëlle              AC Valmoret                 11.79
2   3      305 LEFÈVRE Chloé                 EA Corlay                   11.87
3   2      327 DUVERNOY Inès                 SC Brenne                   12.03
4   5      318 BOURDAIS Noémie               Stade Ornan                 12.15
5   6      333 KERVRAN Anaïs                 EA Corlay                   12.27
6   1      312 MARCHAND Léa                  AC Valmoret                 12.41
7   8      322 ROUSSEL Hélène                Stade Ornan                 12.58

    7      309 FAUCHER Margaux               SC Brenne                   DNF
