#include "win32/ControlTable.h"

#include <algorithm>

namespace vexar::win32 {

using desk::Element;
using K = ControlKind;

namespace {

// clang-format off
const ControlRow kMainRows[] = {
    // id                 name             kind            container         left   top    width  height pt    shown caption tooltip element
    { ids::mnu_Fichier,   "mnu_Fichier",   K::Menu,        0,                0,     0,     0,     0,     8.25, true,  L"&Fichier", nullptr, {} },
    { ids::mnu_Version,   "mnu_Version",   K::Menu,        ids::mnu_Fichier, 0,     0,     0,     0,     8.25, true,  L"&Version", nullptr, {} },
    // The tabs' captions and tooltips are the desk's
    { ids::tbsOptions,    "tbsOptions",    K::TabStrip,    0,                360,   120,   6615,  375,   8.25, true,  nullptr, nullptr, Element::tbsOptions },
    // The results page
    { ids::picOptions1,   "picOptions(1)", K::Page,        0,                0,     480,   7455,  6945,  8.25, true,  nullptr, nullptr, {} },
    { ids::fraSample2,    "fraSample2",    K::Frame,       ids::picOptions1, 480,   0,     6000,  3465,  9.75, true,  L"R\u00e9pertoire Fichier *.cl", nullptr, {} },
    { ids::Unite2,        "Unite2",        K::DriveList,   ids::fraSample2,  120,   360,   2175,  315,   8.25, true,  nullptr, nullptr, Element::Unite2 },
    { ids::Repertoire2,   "Repertoire2",   K::FolderList,  ids::fraSample2,  120,   840,   2200,  1890,  8.25, true,  nullptr, L"Cliquer une fois pour raffraichir", Element::Repertoire2 },
    { ids::Fichier2,      "Fichier2",      K::FileList,    ids::fraSample2,  2520,  360,   3135,  2430,  8.25, true,  nullptr, L"Liste des fichiers R\u00e9sultats Vexar *.cl", Element::Fichier2 },
    { ids::NomFic2,       "NomFic2",       K::PathLabel,   ids::fraSample2,  2955,  3000,  0,     0,     8.25, true,  nullptr, nullptr, Element::NomFic2, true },
    { ids::Frame2,        "Frame2",        K::Frame,       ids::picOptions1, 480,   3480,  6000,  2895,  9.75, true,  L"R\u00e9pertoire Fichier *.txt", nullptr, {} },
    { ids::Drivelif,      "Drivelif",      K::DriveList,   ids::Frame2,      120,   360,   2055,  315,   8.25, true,  nullptr, nullptr, Element::Drivelif },
    { ids::Dirlif,        "Dirlif",        K::FolderList,  ids::Frame2,      120,   840,   2055,  1440,  8.25, true,  nullptr, nullptr, Element::Dirlif },
    { ids::Filelif,       "Filelif",       K::FileList,    ids::Frame2,      2520,  360,   3135,  2040,  8.25, true,  nullptr, L"Fichier *.txt Retour Sorvane DoubleClik  Supprimer", Element::Filelif },
    { ids::Flif,          "Flif",          K::PathLabel,   ids::Frame2,      2985,  2520,  0,     0,     8.25, true,  nullptr, nullptr, Element::Flif, true },
    { ids::returnCounts,  "returnCounts",  K::Label,       ids::Frame2,      120,   2520,  2800,  240,   8.25, true,  nullptr, nullptr, Element::returnCounts },
    { ids::Listlif,       "Listlif",       K::List,        ids::Frame2,      1680,  2400,  2655,  450,   8.25, false, nullptr, nullptr, {} },
    { ids::cllif,         "cllif",         K::Button,      ids::picOptions1, 2520,  6480,  1935,  375,   8.25, true,  L"&Conv. cl -> txt", nullptr, {} },
    { ids::List1,         "List1",         K::List,        ids::picOptions1, 6840,  1320,  495,   645,   8.25, false, nullptr, nullptr, Element::List1 },
    { ids::List3,         "List3",         K::List,        ids::picOptions1, 6840,  2160,  375,   840,   8.25, false, nullptr, nullptr, {} },
    { ids::List2,         "List2",         K::List,        ids::picOptions1, 6720,  4560,  975,   1230,  8.25, false, nullptr, nullptr, Element::List2 },
    { ids::ListTemps,     "ListTemps",     K::List,        ids::picOptions1, 6480,  6000,  975,   645,   8.25, false, nullptr, nullptr, Element::ListTemps },
    { ids::Timer1,        "Timer1",        K::Timer,       ids::picOptions1, 0,     0,     0,     0,     8.25, false, nullptr, nullptr, Element::Timer1 },
    // The start-list page: the desk places both pages (Desk::kPageLeft)
    { ids::picOptions0,   "picOptions(0)", K::Page,        0,                210,   480,   7465,  6945,  8.25, true,  nullptr, nullptr, {} },
    { ids::fraSample1,    "fraSample1",    K::Frame,       ids::picOptions0, 480,   0,     6000,  3465,  9.75, true,  L"R\u00e9pertoire Fichier *.evt", nullptr, {} },
    { ids::Unite,         "Unite",         K::DriveList,   ids::fraSample1,  120,   360,   2175,  315,   8.25, true,  nullptr, nullptr, Element::Unite },
    { ids::Repertoire,    "Repertoire",    K::FolderList,  ids::fraSample1,  120,   840,   2175,  1890,  8.25, true,  nullptr, L"Cliquer une fois pour raffraichir", Element::Repertoire },
    { ids::Fichier,       "Fichier",       K::FileList,    ids::fraSample1,  2520,  360,   3135,  2430,  8.25, true,  nullptr, L"Liste des fichiers Startlist Pendra *.evt", Element::Fichier },
    { ids::NomFic,        "NomFic",        K::PathLabel,   ids::fraSample1,  120,   3000,  0,     0,     8.25, true,  nullptr, nullptr, Element::NomFic },
    { ids::Frame1,        "Frame1",        K::Frame,       ids::picOptions0, 480,   3480,  6000,  2895,  9.75, true,  L"R\u00e9pertoire Fichier Starlist.csv", nullptr, {} },
    { ids::Drivecsv,      "Drivecsv",      K::DriveList,   ids::Frame1,      120,   360,   2175,  315,   8.25, true,  nullptr, nullptr, Element::Drivecsv },
    { ids::Dircsv,        "Dircsv",        K::FolderList,  ids::Frame1,      120,   840,   5000,  1440,  8.25, true,  nullptr, nullptr, Element::Dircsv },
    { ids::Fcsv,          "Fcsv",          K::PathLabel,   ids::Frame1,      2985,  2520,  0,     0,     8.25, true,  nullptr, nullptr, Element::Fcsv, true },
    { ids::evtcsv,        "evtcsv",        K::Button,      ids::picOptions0, 2520,  6480,  1935,  375,   8.25, true,  L"&Conv. evt -> csv", nullptr, {} },
    // On the window
    { ids::NomFic3,       "NomFic3",       K::Label,       0,                240,   6840,  1575,  375,   8.25, true,  nullptr, nullptr, Element::NomFic3 },
    { ids::StyleCamera,   "StyleCamera",   K::Label,       0,                1440,  7440,  0,     0,     9.75, false, nullptr, nullptr, Element::StyleCamera },
    { ids::Heure,         "Heure",         K::Label,       0,                5400,  7440,  1665,  240,   9.75, true,  nullptr, nullptr, Element::Heure, true },
    { ids::fonctionauto,  "fonctionauto",  K::Button,      0,                5640,  7800,  1335,  375,   8.25, true,  L"&Marche", L"Enclenche la Fonction Auto pour les *.cl et *.lif", Element::fonctionauto },
    { ids::cmdCancel,     "cmdCancel",     K::Button,      0,                120,   8040,  1335,  495,   8.25, true,  L"&Sortir", L"Fermeture du Programme", {} },
    { ids::StarFormat,    "StarFormat",    K::CheckBox,    0,                1680,  8040,  3135,  615,   9.75, false, L"StartList pour Cam\u00e9ra Star", nullptr, Element::StarFormat },
    { ids::Label1,        "Label1",        K::Label,       0,                5520,  8280,  1695,  495,   9.75, true,  L"    Vexar Sorvane", nullptr, {} },
    // The journal, newest line first; the latest line alone stays as the hidden status line
    { ids::journal,       "journal",       K::Journal,     0,                120,   8880,  7470,  645,   8.25, true,  nullptr, nullptr, Element::journal },
    { ids::statusLine,    "statusLine",    K::Label,       0,                120,   8880,  7470,  645,   8.25, false, nullptr, nullptr, Element::statusLine },
};

// Each page's elements in the same order; the dialog keys skip the page that is out of the
// window (disabled) and StarFormat while it is hidden.
const int kTabOrder[] = { ids::cmdCancel, ids::Unite2, ids::Fichier2, ids::Repertoire2, ids::Drivelif, ids::Dirlif,
    ids::Filelif, ids::cllif, ids::Unite, ids::Fichier, ids::Repertoire, ids::Drivecsv, ids::Dircsv, ids::evtcsv,
    ids::StarFormat, ids::fonctionauto, ids::tbsOptions };

const ControlRow kStartListRows[] = {
    { startListIds::Label1,  "Label1",  K::Label, 0, 2040,  0,   3135, 255,  8.25, true, L"Liste Fichier evt Pendra", nullptr, {} },
    { startListIds::List1,   "List1",   K::List,  0, 120,   480, 5415, 3765, 8.25, true, nullptr, nullptr, {} },
    { startListIds::Label2,  "Label2",  K::Label, 0, 7200,  0,   2175, 375,  8.25, true, L"Liste Fichier Startlist.csv", nullptr, {} },
    { startListIds::List3,   "List3",   K::List,  0, 5880,  480, 5175, 3765, 8.25, true, nullptr, nullptr, {} },
    { startListIds::Label3,  "Label3",  K::Label, 0, 12240, 0,   1335, 375,  8.25, true, L"Liste Fichier Tmp", nullptr, {} },
    { startListIds::TempLif, "TempLif", K::List,  0, 11280, 480, 3135, 3765, 8.25, true, nullptr, nullptr, {} },
};
// clang-format on

template <typename Match> const ControlRow* findRow(Match match)
{
    const auto rows = mainWindowRows();
    const auto found = std::find_if(rows.begin(), rows.end(), match);
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

std::span<const ControlRow> mainWindowRows()
{
    return kMainRows;
}

std::span<const ControlRow> startListWindowRows()
{
    return kStartListRows;
}

std::span<const int> tabOrder()
{
    return kTabOrder;
}

const ControlRow* rowById(int id)
{
    return findRow([id](const ControlRow& row) { return row.id == id; });
}

const ControlRow* rowByName(std::string_view name)
{
    return findRow([name](const ControlRow& row) { return row.name == name; });
}

const ControlRow* rowByElement(Element element)
{
    return findRow([element](const ControlRow& row) { return row.element == element; });
}

} // namespace vexar::win32
