#pragma once

#include "desk/Element.h"
#include "desk/JournalLine.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vexar::desk {

/// What an element of a window is, whichever toolkit builds it.
enum class ElementKind {
    Menu, ///< a menu of the menu bar
    MenuItem,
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
    List, ///< a data list, hidden on the main window
    Journal, ///< lines the operator reads, newest first; nothing to select
};

/// A colour as 0xRRGGBB.
using Colour = std::uint32_t;

struct Colours {
    Colour text;
    Colour back;
};

/// White on black: the window, its pages, frames, pickers, labels and tab strip.
inline constexpr Colours kOnBlack { 0xFFFFFF, 0x000000 };
/// Buttons keep a dark face, so that they still read as buttons on black.
inline constexpr Colours kButtonColours { 0xFFFFFF, 0x303030 };
/// The text of an element that takes no input.
inline constexpr Colour kDisabledText = 0x808080;
/// Frame and tab outlines: a shade of the window's colour would be no outline on black.
inline constexpr Colour kOutline = 0x909090;
/// The chosen row of a list.
inline constexpr Colour kSelection = 0x000080;
/// The journal's rows of a race with warnings: amber on black stands out from the white rows,
/// and reads as a warning rather than as a failure.
inline constexpr Colour kWarningText = 0xFFB000;

/// The colour of a journal row's text: a race converted with warnings, and each of its warnings,
/// stand out; every other row is the window's white.
constexpr Colour journalRowText(JournalMark mark)
{
    return mark == JournalMark::WarnedRace || mark == JournalMark::RaceWarning ? kWarningText : kOnBlack.text;
}

struct FontDescription {
    std::string_view face;
    double points;
    bool bold;
};

inline constexpr FontDescription kWindowFont { "MS Sans Serif", 8.25, true };
inline constexpr FontDescription kLargeFont { "MS Sans Serif", 9.75, true };
inline constexpr FontDescription kFooterFont { "System", 9.75, true };

/// One element of a window. Places are in twips within the container; a width of 0 means
/// "fits its text": one line high, as far as the container's right edge.
struct ElementDescription {
    std::string_view name;
    ElementKind kind;
    std::string_view parent; ///< the container's name; empty for the window's client area
    int left;
    int top;
    int width;
    int height;
    FontDescription font;
    Colours colours;
    int tabIndex; ///< the place in the Tab order; -1 for an element Tab does not reach
    bool shown;
    bool centred;
    std::string_view caption;
    std::string_view toolTip;
    std::optional<Element> element; ///< the desk's element, for those that carry behaviour
};

/// A tab of a tab strip: its caption, its tooltip and the page (picOptions element) it shows.
struct TabDescription {
    std::string_view caption;
    std::string_view toolTip;
    int page;
};

/// A page of the main window: the picOptions element it is, and where it lies, in twips from
/// the window's left, while its tab is selected.
struct PageDescription {
    std::string_view name;
    int index;
    int shownLeft;
};

/// Where a page lies while another tab is selected: out of the window.
inline constexpr int kPageOutOfWindow = -20000;

/// A window: its name, title, client area in twips, and its elements in the order they are
/// made (a later element lies above an earlier one where they overlap).
struct WindowDescription {
    std::string_view name;
    std::string_view title;
    int clientWidth;
    int clientHeight;
    std::span<const ElementDescription> elements;
    std::span<const TabDescription> tabs;
    std::span<const PageDescription> pages;

    /// The element of that name; nullptr when the window has none.
    const ElementDescription* find(std::string_view elementName) const;
    /// The element that shows the desk's element; nullptr when none does.
    const ElementDescription* find(Element element) const;
    /// The page (picOptions element) the element lies on, through its frame; -1 for one on the
    /// window.
    int pageOf(const ElementDescription& element) const;
    /// The width of an element that fits its text: as far as its container's right edge, less
    /// a margin that keeps the text off a frame's outline.
    int fittingWidth(const ElementDescription& element) const;
    /// Where the page lies while its tab is selected.
    int shownLeft(int page) const;
    /// The elements Tab reaches, first to last.
    std::vector<const ElementDescription*> tabOrder() const;
};

/// The operator's main window, frmOptions.
const WindowDescription& mainWindow();
/// The window of the start-list run, MSVexar.
const WindowDescription& startListWindow();
/// The hidden window that holds the temporary folder, Form2: never shown, its pickers are the
/// desk's TmpDrive and TmpDir.
const WindowDescription& temporaryFolderWindow();

} // namespace vexar::desk
