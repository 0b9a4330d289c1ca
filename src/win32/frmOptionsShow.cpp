// What the main window shows of the desk: the owner-drawn elements, and each element the desk
// says has changed, its lists spliced where the desk says.
#include "platform/windows/Wide.h"
#include "text/SystemReason.h"
#include "win32/WindowLook.h"
#include "win32/frmOptions.h"
#include "win32/frmOptionsParts.h"

#include <algorithm>
#include <commctrl.h>
#include <shellapi.h>
#include <uxtheme.h>
#include <windowsx.h>

namespace vexar::win32 {

using desk::Element;
using desk::ElementDescription;
using desk::ElementKind;
using namespace mainwindow;

// --- Drawing -----------------------------------------------------------------------------

void frmOptions::drawItem(const DRAWITEMSTRUCT& item)
{
    const ElementDescription* row = rowOf(int(item.CtlID));
    if (!row)
        return;
    switch (row->kind) {
    case ElementKind::PathLabel:
        drawPathLabel(item);
        break;
    case ElementKind::Button:
        drawButton(item, row->colours);
        break;
    case ElementKind::Journal:
        m_journal.drawRow(item, fontOf(row->font));
        break;
    case ElementKind::FolderList:
        m_folderLists.at(*row->element).drawRow(item, m_dpi);
        break;
    default:
        break;
    }
}

void frmOptions::drawPathLabel(const DRAWITEMSTRUCT& item) const
{
    const ElementDescription& row = *rowOf(int(item.CtlID));
    HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, m_black);
    const auto text = m_shownTexts.find(int(item.CtlID));
    if (text == m_shownTexts.end())
        return;
    SetTextColor(dc, colorOf(row.colours.text));
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ old = SelectObject(dc, fontOf(row.font));
    RECT box = item.rcItem;
    DrawTextW(dc, text->second.c_str(), int(text->second.size()), &box,
        DT_SINGLELINE | DT_NOPREFIX | DT_PATH_ELLIPSIS | DT_LEFT | DT_TOP);
    SelectObject(dc, old);
}

// --- What the desk shows ------------------------------------------------------------------

void frmOptions::changed(Element element)
{
    if (m_ended || !m_hwnd)
        return;
    const desk::DeskState& s = m_desk.state();
    const ElementDescription* row = description().find(element);
    const int id = row ? mainId(row->name) : 0;
    switch (element) {
    case Element::tbsOptions:
        arrangePages();
        break;
    case Element::Unite:
        m_driveLists.at(element).show(s.Unite);
        break;
    case Element::Drivecsv:
        m_driveLists.at(element).show(s.Drivecsv);
        break;
    case Element::Unite2:
        m_driveLists.at(element).show(s.Unite2);
        break;
    case Element::Drivelif:
        m_driveLists.at(element).show(s.Drivelif);
        break;
    case Element::Repertoire:
        m_folderLists.at(element).show(s.Repertoire);
        break;
    case Element::Dircsv:
        m_folderLists.at(element).show(s.Dircsv);
        break;
    case Element::Repertoire2:
        m_folderLists.at(element).show(s.Repertoire2);
        break;
    case Element::Dirlif:
        m_folderLists.at(element).show(s.Dirlif);
        break;
    case Element::Fichier:
        m_fileLists.at(element).show(s.Fichier);
        break;
    case Element::Fichier2:
        m_fileLists.at(element).show(s.Fichier2);
        break;
    case Element::Filelif:
        m_fileLists.at(element).show(s.Filelif);
        break;
    case Element::NomFic:
        showLabel(id, s.NomFic);
        break;
    case Element::Fcsv:
        showLabel(id, s.Fcsv);
        break;
    case Element::NomFic2:
        showLabel(id, s.NomFic2);
        break;
    case Element::NomFic3:
        showLabel(id, s.NomFic3);
        break;
    case Element::Flif:
        showLabel(id, s.Flif);
        break;
    case Element::Heure:
        showLabel(id, s.Heure);
        break;
    case Element::StyleCamera:
        showLabel(id, s.StyleCamera);
        break;
    case Element::statusLine:
        showLabel(id, s.statusLine);
        break;
    case Element::journal:
        // The lines come one by one (journalLinesAdded): nothing to show at start-up.
        break;
    case Element::returnCounts:
        showLabel(id, s.returnCounts);
        break;
    case Element::fonctionauto:
        showLabel(id, s.fonctionauto);
        break;
    case Element::List1:
    case Element::ListTemps:
    case Element::List2:
        listChanged(element);
        break;
    case Element::Timer1:
        showTimer(s.Timer1);
        break;
    case Element::StarFormat:
        // BST_UNCHECKED, BST_CHECKED and BST_INDETERMINATE are the desk's numbers.
        SendMessageW(control(id), BM_SETCHECK, WPARAM(static_cast<int>(s.StarFormat)), 0);
        break;
    case Element::TmpDrive:
    case Element::TmpDir:
    case Element::TempName:
        // The temporary-folder window is never shown: the desk alone holds its elements.
        break;
    }
}

void frmOptions::arrangePages()
{
    const desk::DeskState& s = m_desk.state();
    HWND tabs = control("tbsOptions");
    if (tabs && int(SendMessageW(tabs, TCM_GETCURSEL, 0, 0)) != s.tbsOptions)
        SendMessageW(tabs, TCM_SETCURSEL, WPARAM(s.tbsOptions), 0);
    // Each page lies where the desk says, enabled or not; only its horizontal place and its
    // state change. A page out of the window is hidden too, so that nothing of it can be
    // reached, and the focus leaves it for the tab strip.
    HWND focus = GetFocus();
    for (const desk::PageDescription& page : description().pages) {
        HWND pageWindow = control(page.name);
        if (!pageWindow)
            continue;
        const desk::Page& placed = s.picOptions[std::size_t(page.index)];
        m_pageLeft[mainId(page.name)] = placed.left;
        const RECT place = placeOf(*description().find(page.name));
        const bool inWindow = place.right > 0 && place.left < pixels(description().clientWidth, m_dpi);
        if ((!inWindow || !placed.enabled) && focus && IsChild(pageWindow, focus) && tabs)
            SetFocus(tabs);
        SetWindowPos(pageWindow, nullptr, place.left, place.top, 0, 0,
            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (inWindow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
        EnableWindow(pageWindow, placed.enabled);
    }
    for (const std::string_view name : { "StarFormat", "StyleCamera" }) {
        if (HWND shown = control(name))
            ShowWindow(shown, s.cameraFormatShown ? SW_SHOWNA : SW_HIDE);
    }
    if (tabs)
        InvalidateRect(tabs, nullptr, TRUE);
}

void frmOptions::showLabel(int id, const std::string& utf8)
{
    HWND label = control(id);
    if (!label)
        return;
    std::wstring text = wideFromUtf8(utf8);
    const auto shown = m_shownTexts.find(id);
    if (shown != m_shownTexts.end() && shown->second == text)
        return;
    SetWindowTextW(label, text.c_str());
    if (rowOf(id)->kind == ElementKind::PathLabel) {
        // The whole path in the tooltip; the label itself may elide its middle.
        TTTOOLINFOW tool {};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = m_hwnd;
        tool.uId = UINT_PTR(label);
        tool.lpszText = text.data();
        SendMessageW(m_tooltip, TTM_UPDATETIPTEXTW, 0, LPARAM(&tool));
    }
    // An owner-drawn button or label shows its new text only when drawn again.
    InvalidateRect(label, nullptr, TRUE);
    m_shownTexts[id] = std::move(text);
}

namespace {

// The rows of a list the desk keeps: the return files' records are Windows-1252 text, the
// converted reports' names UTF-8.
std::size_t rowCount(const desk::DeskState& s, Element list)
{
    return list == Element::List1    ? s.records.raceRecords.size()
        : list == Element::ListTemps ? s.records.athleteRecords.size()
                                     : s.List2.size();
}

std::wstring rowOf(const desk::DeskState& s, Element list, std::size_t at)
{
    switch (list) {
    case Element::List1:
        return wideFromWindows1252(s.records.raceRecords[at]);
    case Element::ListTemps:
        return wideFromWindows1252(s.records.athleteRecords[at]);
    default:
        return wideFromUtf8(s.List2[at]);
    }
}

} // namespace

void frmOptions::rowsReplaced(Element list, std::size_t at, std::size_t removed, std::size_t inserted)
{
    HWND box = control(description().find(list)->name);
    if (m_ended || !box)
        return;
    const desk::DeskState& s = m_desk.state();
    for (std::size_t i = 0; i < removed; ++i)
        SendMessageW(box, LB_DELETESTRING, WPARAM(at), 0);
    for (std::size_t i = 0; i < inserted; ++i) {
        const std::wstring row = rowOf(s, list, at + i);
        SendMessageW(box, LB_INSERTSTRING, WPARAM(at + i), LPARAM(row.c_str()));
    }
}

void frmOptions::listChanged(Element list)
{
    // A desk that says only that a list changed: the records only grow until a reset, so the
    // rows past those shown are new; the converted reports' names are shown again.
    HWND box = control(description().find(list)->name);
    if (!box)
        return;
    const auto shown = std::size_t(SendMessageW(box, LB_GETCOUNT, 0, 0));
    const std::size_t rows = rowCount(m_desk.state(), list);
    if (list != Element::List2 && shown <= rows)
        rowsReplaced(list, shown, 0, rows - shown);
    else
        rowsReplaced(list, 0, shown, rows);
}

void frmOptions::showTimer(const desk::Timer& timer)
{
    const UINT interval = UINT(std::clamp(timer.interval, int(USER_TIMER_MINIMUM), 0x7FFFFFFF));
    const auto id = UINT_PTR(mainId("Timer1"));
    if (timer.enabled && (!m_timer.enabled || m_timer.interval != timer.interval))
        SetTimer(m_hwnd, id, interval, nullptr);
    else if (!timer.enabled && m_timer.enabled)
        KillTimer(m_hwnd, id);
    m_timer = timer;
}

} // namespace vexar::win32
