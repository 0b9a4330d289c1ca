VEXAR PHOTO-FINISH                                        Page 1
Meeting d'été de Valmoret

Stade des Tilleuls




  14/06/2025
  4X100m CA F     Finale

Epreuve 28 - Finale    4X100  
Vitesse du vent : Pas  m/s

Rang Couloir Dossard Nom                       Club                     Temps
----------------------------------------------------------------------------------------
1   4      812 EA CORLAY Cadettes            EA Corlay                   48.97
2   3      801 AC VALMORET Cadettes          AC Valmoret                 49.48
3   2      805 SC BRENNE Cadettes            SC Brenne                   50.12
4   5      809 STADE ORNAN Cadettes          Stade Ornan                 50.85

    6      816 AC VALMORET 2 Cadettes        AC Valmoret                 DQ
