#pragma once

#include "desk/Element.h"

#include <optional>
#include <span>
#include <string_view>

namespace vexar::win32 {

/// What a row of the main window builds.
enum class ControlKind {
    Menu, ///< a menu of the menu bar or one of its items
    Timer,
    TabStrip,
    Page,
    Frame,
    DriveList,
    FolderList,
    FileList,
    Label,
    PathLabel, ///< a label holding a path: elided in the middle, whole in its tooltip
    Button,
    CheckBox,
    List, ///< a hidden data list
    Journal, ///< a list of lines the operator reads, newest first; nothing to select
};

/// The control identifiers, one per element, named after the element.
namespace ids {
    inline constexpr int Timer1 = 1;
    inline constexpr int mnu_Fichier = 1001;
    inline constexpr int mnu_Version = 1002;
    inline constexpr int tbsOptions = 1010;
    inline constexpr int picOptions1 = 1011;
    inline constexpr int fraSample2 = 1012;
    inline constexpr int Unite2 = 1013;
    inline constexpr int Repertoire2 = 1014;
    inline constexpr int Fichier2 = 1015;
    inline constexpr int NomFic2 = 1016;
    inline constexpr int Frame2 = 1017;
    inline constexpr int Drivelif = 1018;
    inline constexpr int Dirlif = 1019;
    inline constexpr int Filelif = 1020;
    inline constexpr int Flif = 1021;
    inline constexpr int Listlif = 1022;
    inline constexpr int cllif = 1023;
    inline constexpr int List1 = 1024;
    inline constexpr int List3 = 1025;
    inline constexpr int List2 = 1026;
    inline constexpr int ListTemps = 1027;
    inline constexpr int picOptions0 = 1030;
    inline constexpr int fraSample1 = 1031;
    inline constexpr int Unite = 1032;
    inline constexpr int Repertoire = 1033;
    inline constexpr int Fichier = 1034;
    inline constexpr int NomFic = 1035;
    inline constexpr int Frame1 = 1036;
    inline constexpr int Drivecsv = 1037;
    inline constexpr int Dircsv = 1038;
    inline constexpr int Fcsv = 1039;
    inline constexpr int evtcsv = 1040;
    inline constexpr int NomFic3 = 1050;
    inline constexpr int StyleCamera = 1051;
    inline constexpr int Heure = 1052;
    inline constexpr int fonctionauto = 1053;
    inline constexpr int cmdCancel = 1054;
    inline constexpr int StarFormat = 1055;
    inline constexpr int Label1 = 1056;
    inline constexpr int statusLine = 1057;
    inline constexpr int journal = 1058;
    inline constexpr int returnCounts = 1059;
} // namespace ids

/// One element of the main window: its identifier, name and place. Places are in twips
/// within the container; a width or height of 0 means "fits its text" (to the container's
/// right edge, one line high).
struct ControlRow {
    int id;
    std::string_view name;
    ControlKind kind;
    int container; ///< the containing element's id; 0 for the window's client area
    int left, top, width, height;
    double points; ///< font size
    bool shown;
    const wchar_t* caption;
    const wchar_t* tooltip;
    std::optional<desk::Element> element; ///< the desk's element, for those that carry behaviour
    bool centred = false;
};

/// Every element of the main window, in the order the layout lists them.
std::span<const ControlRow> mainWindowRows();

const ControlRow* rowById(int id);
const ControlRow* rowByName(std::string_view name);
const ControlRow* rowByElement(desk::Element element);

/// The elements an operator reaches with Tab, first to last.
std::span<const int> tabOrder();

/// Client area of the main window under its menu bar, in twips.
inline constexpr int kClientWidth = 7710;
inline constexpr int kClientHeight = 9615;

/// The start-list run window: its client area and its elements.
namespace startListIds {
    inline constexpr int Label1 = 2001;
    inline constexpr int List1 = 2002;
    inline constexpr int Label2 = 2003;
    inline constexpr int List3 = 2004;
    inline constexpr int Label3 = 2005;
    inline constexpr int TempLif = 2006;
} // namespace startListIds
inline constexpr int kStartListClientWidth = 17130;
inline constexpr int kStartListClientHeight = 8580;
std::span<const ControlRow> startListWindowRows();

} // namespace vexar::win32
