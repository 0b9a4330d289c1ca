/*
 * Describes the three windows as compile-time tables of elements, tabs and pages, with places in
 * twips, and answers layout questions over them. Each window function returns a reference to a
 * static constexpr WindowDescription whose spans point into the namespace-scope arrays, so the
 * pointers that find and tabOrder return stay valid for the whole run. Lookups are linear scans in
 * making order. pageOf follows parent names through find until it meets a row listed in pages, and
 * fittingWidth reads the container found the same way.
 */
#include "desk/WindowDescription.h"

#include <algorithm>

namespace vexar::desk {

namespace {

using K = ElementKind;
using E = Element;

// Short aliases keep each table row on one aligned line: W, L and F are the three fonts, B and Btn
// the two colour pairs.
constexpr auto W = kWindowFont;
constexpr auto L = kLargeFont;
constexpr auto F = kFooterFont;
constexpr auto B = kOnBlack;
constexpr auto Btn = kButtonColours;

// The main window. Rows are in the order the elements are made: a label on the window comes
// before the pages that cover it. The Tab column gives the order Tab goes through them: the exit
// button, the shown page's pickers and its button, then the automatic mode's switch and the tab
// strip; a page out of the window, and the camera-format box while it is hidden, are skipped.
// clang-format off
constexpr ElementDescription kMainElements[] = {
    // name            kind           parent           left   top    width  height font colours tab  shown  centred caption tooltip element
    { "mnu_Fichier",   K::Menu,       "",              0,     0,     0,     0,     W, B,   -1, true,  false, "&Fichier", "", {} },
    { "mnu_Version",   K::MenuItem,   "mnu_Fichier",   0,     0,     0,     0,     W, B,   -1, true,  false, "&Version", "", {} },
    { "NomFic3",       K::Label,      "",              240,   6840,  1575,  375,   W, B,   -1, true,  false, "", "", E::NomFic3 },
    // The tabs' captions and tooltips are the tab strip's (kMainTabs)
    { "tbsOptions",    K::TabStrip,   "",              360,   120,   6615,  375,   W, B,   16, true,  false, "", "", E::tbsOptions },
    // The results page
    { "picOptions(1)", K::Page,       "",              0,     480,   7455,  6945,  W, B,   -1, true,  false, "", "", {} },
    { "fraSample2",    K::Frame,      "picOptions(1)", 480,   0,     6000,  3465,  L, B,   -1, true,  false, "Répertoire Fichier *.cl", "", {} },
    { "Unite2",        K::DriveList,  "fraSample2",    120,   360,   2175,  315,   W, B,    1, true,  false, "", "", E::Unite2 },
    { "Repertoire2",   K::FolderList, "fraSample2",    120,   840,   2200,  1890,  W, B,    3, true,  false, "", "Cliquer une fois pour raffraichir", E::Repertoire2 },
    { "Fichier2",      K::FileList,   "fraSample2",    2520,  360,   3135,  2430,  W, B,    2, true,  false, "", "Liste des fichiers Résultats Vexar *.cl", E::Fichier2 },
    { "NomFic2",       K::PathLabel,  "fraSample2",    2955,  3000,  0,     0,     W, B,   -1, true,  true,  "", "", E::NomFic2 },
    { "Frame2",        K::Frame,      "picOptions(1)", 480,   3480,  6000,  2895,  L, B,   -1, true,  false, "Répertoire Fichier *.txt", "", {} },
    { "Drivelif",      K::DriveList,  "Frame2",        120,   360,   2055,  315,   W, B,    4, true,  false, "", "", E::Drivelif },
    { "Dirlif",        K::FolderList, "Frame2",        120,   840,   2055,  1440,  W, B,    5, true,  false, "", "", E::Dirlif },
    { "Filelif",       K::FileList,   "Frame2",        2520,  360,   3135,  2040,  W, B,    6, true,  false, "", "Fichier *.txt Retour Sorvane DoubleClik  Supprimer", E::Filelif },
    { "Flif",          K::PathLabel,  "Frame2",        2985,  2520,  0,     0,     W, B,   -1, true,  true,  "", "", E::Flif },
    // two lines high: under the counts, the races whose warnings the journal gives
    { "returnCounts",  K::Label,      "Frame2",        120,   2310,  2800,  480,   W, B,   -1, true,  false, "", "Courses et athlètes que les fichiers de retour contiennent, et courses à vérifier", E::returnCounts },
    { "Listlif",       K::List,       "Frame2",        1680,  2400,  2655,  450,   W, B,   -1, false, false, "", "", {} },
    { "cllif",         K::Button,     "picOptions(1)", 2520,  6480,  1935,  375,   W, Btn,  7, true,  false, "&Conv. cl -> txt", "", {} },
    { "List1",         K::List,       "picOptions(1)", 6840,  1320,  495,   645,   W, B,   -1, false, false, "", "", E::List1 },
    { "List3",         K::List,       "picOptions(1)", 6840,  2160,  375,   840,   W, B,   -1, false, false, "", "", {} },
    { "List2",         K::List,       "picOptions(1)", 6720,  4560,  975,   1230,  W, B,   -1, false, false, "", "", E::List2 },
    { "ListTemps",     K::List,       "picOptions(1)", 6480,  6000,  975,   645,   W, B,   -1, false, false, "", "", E::ListTemps },
    { "Timer1",        K::Timer,      "picOptions(1)", 0,     0,     0,     0,     W, B,   -1, false, false, "", "", E::Timer1 },
    // The start-list page: made where the layout puts it; the tab strip moves it (kMainPages)
    { "picOptions(0)", K::Page,       "",              240,   480,   7465,  6945,  W, B,   -1, true,  false, "", "", {} },
    { "fraSample1",    K::Frame,      "picOptions(0)", 480,   0,     6000,  3465,  L, B,   -1, true,  false, "Répertoire Fichier *.evt", "", {} },
    { "Unite",         K::DriveList,  "fraSample1",    120,   360,   2175,  315,   W, B,    8, true,  false, "", "", E::Unite },
    { "Repertoire",    K::FolderList, "fraSample1",    120,   840,   2175,  1890,  W, B,   10, true,  false, "", "Cliquer une fois pour raffraichir", E::Repertoire },
    { "Fichier",       K::FileList,   "fraSample1",    2520,  360,   3135,  2430,  W, B,    9, true,  false, "", "Liste des fichiers Startlist Pendra *.evt", E::Fichier },
    { "NomFic",        K::PathLabel,  "fraSample1",    120,   3000,  0,     0,     W, B,   -1, true,  false, "", "", E::NomFic },
    { "Frame1",        K::Frame,      "picOptions(0)", 480,   3480,  6000,  2895,  L, B,   -1, true,  false, "Répertoire Fichier Starlist.csv", "", {} },
    { "Drivecsv",      K::DriveList,  "Frame1",        120,   360,   2175,  315,   W, B,   11, true,  false, "", "", E::Drivecsv },
    { "Dircsv",        K::FolderList, "Frame1",        120,   840,   5000,  1440,  W, B,   12, true,  false, "", "", E::Dircsv },
    { "Fcsv",          K::PathLabel,  "Frame1",        2985,  2520,  0,     0,     W, B,   -1, true,  true,  "", "", E::Fcsv },
    { "evtcsv",        K::Button,     "picOptions(0)", 2520,  6480,  1935,  375,   W, Btn, 13, true,  false, "&Conv. evt -> csv", "", {} },
    // On the window
    { "StyleCamera",   K::Label,      "",              1440,  7440,  0,     0,     L, B,   -1, false, false, "", "", E::StyleCamera },
    { "Heure",         K::Label,      "",              5400,  7440,  1665,  240,   L, B,   -1, true,  true,  "", "", E::Heure },
    { "fonctionauto",  K::Button,     "",              5640,  7800,  1335,  375,   W, Btn, 15, true,  false, "&Marche", "Enclenche la Fonction Auto pour les *.cl et *.lif", E::fonctionauto },
    { "cmdCancel",     K::Button,     "",              120,   8040,  1335,  495,   W, Btn,  0, true,  false, "&Sortir", "Fermeture du Programme", {} },
    { "StarFormat",    K::CheckBox,   "",              1680,  8040,  3135,  615,   L, B,   14, false, false, "StartList pour Caméra Star", "", E::StarFormat },
    // The footer fits its text on one line: in a box 1695 wide the caption wraps in today's fonts
    { "Label1",        K::Label,      "",              5520,  8280,  0,     0,     F, B,   -1, true,  false, "    Vexar Sorvane", "", {} },
    // The journal, newest line first, under the layout's elements; the latest line alone
    // stays as the hidden status line
    { "journal",       K::Journal,    "",              120,   8880,  7470,  645,   W, B,   -1, true,  false, "", "Journal de la réunion : le plus récent en haut", E::journal },
    { "statusLine",    K::Label,      "",              120,   8880,  7470,  645,   W, B,   -1, false, false, "", "", E::statusLine },
};

// Tabs in strip order, each naming the page index it shows. The first tab shows page 1
// (picOptions(1), the results page) and the second shows page 0, so a tab's position and its page
// index differ.
constexpr TabDescription kMainTabs[] = {
    { "Fichier VEXAR -> SORVANE 2024", "Définir les options du Fichier *.cl et *.txt", 1 },
    { "Liste *.evt -> Caméra", "Convertir la liste de départ *.evt en Startlist.csv pour la caméra", 0 },
};

// shownLeft is in twips from the window's left while the page's tab is selected. picOptions(0) is
// made at left 240 but shown at 210; picOptions(1) is shown at 0, where it is made. The name must
// equal a Page row's name for pageOf to stop there, and the index is what pageOf returns and what
// a tab's page field refers to.
constexpr PageDescription kMainPages[] = {
    { "picOptions(0)", 0, 210 },
    { "picOptions(1)", 1, 0 },
};

// The start-list window has no containers, tabs or pages. Every row lies on the client area, is
// shown and has tabIndex -1, so tabOrder returns an empty list for this window. Three
// caption-and-list pairs sit side by side across its 17130-twip width.
constexpr ElementDescription kStartListElements[] = {
    { "Label1",  K::Label, "", 2040,  0,   3135, 255,  W, B, -1, true, false, "Liste Fichier evt Pendra", "", {} },
    { "List1",   K::List,  "", 120,   480, 5415, 3765, W, B, -1, true, false, "", "", {} },
    { "Label2",  K::Label, "", 7200,  0,   2175, 375,  W, B, -1, true, false, "Liste Fichier Startlist.csv", "", {} },
    { "List3",   K::List,  "", 5880,  480, 5175, 3765, W, B, -1, true, false, "", "", {} },
    { "Label3",  K::Label, "", 12240, 0,   1335, 375,  W, B, -1, true, false, "Liste Fichier Tmp", "", {} },
    { "TempLif", K::List,  "", 11280, 480, 3135, 3765, W, B, -1, true, false, "", "", {} },
};

// The button only puts the window away again: the folder is taken as it stands.
constexpr ElementDescription kTemporaryFolderElements[] = {
    { "TmpDrive",  K::DriveList,  "", 120,  120,  1455, 315,  W, B,   0,  true, false, "", "", E::TmpDrive },
    { "TmpDir",    K::FolderList, "", 1680, 120,  2415, 1890, W, B,   1,  true, false, "", "", E::TmpDir },
    { "TempName",  K::Label,      "", 120,  2400, 4335, 495,  W, B,   -1, true, false, "", "", E::TempName },
    { "TmpValide", K::Button,     "", 600,  3120, 3375, 375,  W, Btn, 2,  true, false, "&Validation", "", {} },
};
// clang-format on

} // namespace

// A linear scan in making order; where two rows share a name, the first one wins. The returned
// pointer refers into a static table, so it stays valid after the call.
const ElementDescription* WindowDescription::find(std::string_view elementName) const
{
    const auto found = std::find_if(elements.begin(), elements.end(),
        [elementName](const ElementDescription& e) { return e.name == elementName; });
    return found == elements.end() ? nullptr : &*found;
}

// Rows whose element column is {} hold an empty optional, and an empty optional never compares
// equal to an Element. Only rows that carry behaviour can match, so cllif and cmdCancel, for
// example, are never found this way.
const ElementDescription* WindowDescription::find(Element element) const
{
    const auto found = std::find_if(elements.begin(), elements.end(),
        [element](const ElementDescription& e) { return e.element == element; });
    return found == elements.end() ? nullptr : &*found;
}

// The walk starts at the element itself, so a Page row answers its own index, and each step up
// resolves the parent's name with find. For example, Unite2 leads to fraSample2 and then to
// picOptions(1), which is listed with index 1, so the result is 1. cmdCancel has no parent and is
// no page, so the walk ends after one step with -1.
int WindowDescription::pageOf(const ElementDescription& element) const
{
    // The walk also ends when a parent name is not in the table, because find then gives nullptr.
    // Parent names must not form a cycle, or the walk never ends.
    for (const ElementDescription* at = &element; at; at = at->parent.empty() ? nullptr : find(at->parent)) {
        for (const PageDescription& page : pages) {
            // Pages are matched by name, not by address, so a page row need not be the same object
            // as its table entry.
            if (page.name == at->name)
                return page.index;
        }
    }
    return -1;
}

// For example, NomFic2 sits in fraSample2, which is 6000 wide, at left 2955, so it gets 6000 −
// 2955 − 120 = 2925 twips. Label1 on the main window gets 7710 − 5520 − 120 = 2070. A parent name
// that find cannot resolve falls back to the client width. The result reaches zero or goes below
// it when left lies within 120 twips of the container's edge.
int WindowDescription::fittingWidth(const ElementDescription& element) const
{
    const ElementDescription* container = element.parent.empty() ? nullptr : find(element.parent);
    return (container ? container->width : clientWidth) - element.left - 120;
}

// On the main window, page 0 gives 210 and page 1 gives 0. A page number missing from pages also
// gives 0, the same as a page shown at the left edge, so a caller cannot tell the two apart.
int WindowDescription::shownLeft(int page) const
{
    for (const PageDescription& p : pages) {
        if (p.index == page)
            return p.shownLeft;
    }
    return 0;
}

// Keeps only rows with a tabIndex of 0 or more and sorts them in ascending order. On the main
// window, cmdCancel (0) comes first, then Unite2 (1) and Fichier2 (2), and tbsOptions (16) comes
// last. Neither shown nor page position is looked at, so a hidden row with an index, such as
// StarFormat, stays in the list.
std::vector<const ElementDescription*> WindowDescription::tabOrder() const
{
    std::vector<const ElementDescription*> order;
    for (const ElementDescription& e : elements) {
        if (e.tabIndex >= 0)
            order.push_back(&e);
    }
    // std::sort is not stable, so rows that share a tabIndex would come out in no fixed order;
    // distinct indices give one fixed order.
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    return order;
}

// Built at compile time as a function-local static constexpr, so no initialisation order between
// translation units matters and every call returns the same object. The client area is 7710 by
// 9615 twips; the journal ends at 8880 + 645 = 9525, which leaves 90 twips under it.
const WindowDescription& mainWindow()
{
    static constexpr WindowDescription kWindow { "frmOptions",
        "Programme de Conversion Vexar -> Sorvane 2024", 7710, 9615, kMainElements, kMainTabs, kMainPages };
    return kWindow;
}

const WindowDescription& temporaryFolderWindow()
{
    // With no tabs and no pages, pageOf gives -1 for every row of this window and shownLeft gives
    // 0.
    static constexpr WindowDescription kWindow { "Form2", "Sauvegarde Fichier StarlistTemp", 4785, 3900,
        kTemporaryFolderElements, {}, {} };
    return kWindow;
}

const WindowDescription& startListWindow()
{
    // Like temporaryFolderWindow, this window has empty tab and page spans; its name and title are
    // the same string.
    static constexpr WindowDescription kWindow { "MSVexar", "MSVexar", 17130, 8580, kStartListElements, {},
        {} };
    return kWindow;
}

} // namespace vexar::desk
