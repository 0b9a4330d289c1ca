#pragma once

// The race the results benchmarks convert: a Lumiscope report of 110 m hurdles, and its
// temporary start-list file.

#include "text/TextFile.h"

#include <string>
#include <vector>

namespace vexar::bench {

inline std::string athleteLine(int rank, int lane, int bib, const std::string& result)
{
    std::string line = std::to_string(rank);
    line.resize(3, ' ');
    const std::string laneText = std::to_string(lane);
    const std::string bibText = std::to_string(bib);
    line += "  " + std::string(2 - laneText.size(), ' ') + laneText;
    line += std::string(7 - bibText.size(), ' ') + bibText + " NOM" + std::to_string(bib)
        + " Pr\xE9nom   CLUB";
    line.resize(73, ' ');
    return line + result;
}

/// A report with an indented line 2, a start line and the given number of athletes, ranked in
/// order of their times, each time followed by the mark given.
inline std::string makeReport(int athletes, const std::string& timeMark = "")
{
    std::vector<std::string> lines = { "VEXAR PHOTO-FINISH                                        Page 1",
        " Meeting r\xE9gional de Lyon", "", " Stade de Gerland", "", "", "", "", "", " 12/06/2024",
        "   110m haies JU M      S\xE9rie 1", "",
        "Epreuve 12 - Finale    110       Vitesse du vent : -0.4  m/s",
        "Heure de D\xE9part : 14:32:05  Temps officiel", "",
        "Rang  Cl Dossard Nom                                                    Temps",
        std::string(88, '-') };
    for (int i = 1; i <= athletes; ++i)
        lines.push_back(athleteLine(i, i % 9 + 1, 100 + i,
            std::to_string(10 + i / 10) + "." + std::to_string(10 + i % 90) + timeMark));
    return text::joinLines(lines);
}

/// The race's temporary start-list file: its event line, then its competitors as drawn (the
/// report's lanes and bibs, from firstBib + 1), or those of another race of the same size.
inline std::string makeStartList(int athletes, int firstBib, int event = 12)
{
    std::string list = std::to_string(event) + ",F,1,110m haies JU M,\r\n";
    for (int i = 1; i <= athletes; ++i)
        list += std::to_string(i % 9 + 1) + "," + std::to_string(firstBib + i) + ",Pr\xE9nom,NOM"
            + std::to_string(firstBib + i) + ",CLUB\r\n";
    return list;
}

} // namespace vexar::bench
