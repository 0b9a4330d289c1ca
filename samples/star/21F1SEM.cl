VEXAR PHOTO-FINISH                                        Page 1
Meeting d'été de Valmoret

Stade des Tilleuls




  14/06/2025
  400m SE M       Finale

Epreuve 21 - Finale    400    
Vitesse du vent : Pas  m/s

Rang Couloir Dossard Nom                       Club                     Temps
----------------------------------------------------------------------------------------
1   4      408 COLLET Thomas                 Stade Ornan                 47.95
2   3      427 GUÉRIN Yanis                  SC Brenne                   48.12
3   5      433 BENALI Karim                  AC Valmoret                 48.66
4   2      415 MOREL Bastien                 AC Valmoret                 49.37
5   6      411 PRIGENT Erwan                 EA Corlay                   49.90
6   1      402 FONTAINE Adrien               EA Corlay                   50.84
7   7      419 CHAUVIN Romain                Stade Ornan                 1:00.41

    8      424 AUBERT Félix                  SC Brenne                   DNF
