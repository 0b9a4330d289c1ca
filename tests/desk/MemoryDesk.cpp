/*
 * Drives a desk in tests over an in-memory file system and a recording view, turning the
 * operator's moves into calls on the desk. The constructor sends every file-system event word to
 * the view, so the view records file operations alongside what the desk shows. build or startUp
 * must run before any other member, since the others reach the state through the desk those two
 * create. open steers a folder list toward a target by choosing drives and double-clicking rows,
 * and the row lookups find entries by name for clicks.
 */
#include "MemoryDesk.h"

#include <fstream>
#include <iterator>

namespace vexar::desktest {

// Reads the whole file in binary so line endings stay as stored; a missing fixture records a
// non-fatal failure and yields an empty string.
std::string fixture(const std::string& relative)
{
    std::ifstream file(std::string(VEXAR_FIXTURES_DIR) + "/" + relative, std::ios::binary);
    EXPECT_TRUE(file) << "no fixture " << relative;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

using desk::Element;

// Any element other than the two named file lists falls to Filelif, so passing a folder-list
// element returns that list rather than failing.
const desk::FileList& fileList(const desk::DeskState& s, Element element)
{
    switch (element) {
    case Element::Fichier:
        return s.Fichier;
    case Element::Fichier2:
        return s.Fichier2;
    default:
        return s.Filelif;
    }
}

// Any element not named here falls to TmpDir.
const desk::FolderList& folderList(const desk::DeskState& s, Element element)
{
    switch (element) {
    case Element::Repertoire:
        return s.Repertoire;
    case Element::Dircsv:
        return s.Dircsv;
    case Element::Repertoire2:
        return s.Repertoire2;
    case Element::Dirlif:
        return s.Dirlif;
    default:
        return s.TmpDir;
    }
}

MemoryDesk::MemoryDesk(text::PathStyle style, const std::string& currentFolder)
    : fs(style, currentFolder)
{
    // The view is a member of this same object, so capturing this keeps the hook valid for the
    // object's whole life.
    fs.onEvent = [this](const std::string& word) { view.note(word); };
}

desk::Desk& MemoryDesk::build()
{
    // Calling build again replaces the earlier desk, and the view is pointed at the new one.
    m_desk = std::make_unique<desk::Desk>(fs, view);
    view.watch(*m_desk);
    return *m_desk;
}

desk::Desk& MemoryDesk::startUp()
{
    build().startUp();
    return *m_desk;
}

void MemoryDesk::open(Element list, const std::string& folder)
{
    const char sep = fs.style().separator;
    // Whether the entry's folder holds the target, whole folder names compared.
    const auto holds = [&](const std::string& entry) {
        return folder == entry
            || (folder.rfind(entry, 0) == 0 && (entry.back() == sep || folder[entry.size()] == sep));
    };
    // The step bound turns a list that never reaches the target into a test failure instead of an
    // endless loop.
    for (int step = 0; step < 40; ++step) {
        const desk::FolderList& shown = folderList(s(), list);
        if (shown.folder == folder)
            return;
        const std::string drive = fs.driveOf(folder);
        // The drive must match first, because rows only lead within the shown drive; after
        // choosing it the state is read again.
        if (drive != fs.driveOf(shown.folder)) {
            m_desk->driveChosen(desk::Desk::driveListOf(list), drive);
            continue;
        }
        // Taking the longest entry that holds the target moves one level down toward it, or up to
        // its nearest ancestor row when the target is not below the shown folder.
        int best = -1;
        for (int row = 0; row < int(shown.entries.size()); ++row) {
            const std::string& entry = shown.entries[std::size_t(row)].folder;
            if (entry != shown.folder && holds(entry)
                && (best < 0 || entry.size() > shown.entries[std::size_t(best)].folder.size()))
                best = row;
        }
        // No row leads toward the target, so further steps would change nothing.
        if (best < 0)
            break;
        m_desk->folderOpened(list, best);
    }
    FAIL() << "cannot open " << folder << " in " << desk::elementName(list) << ", which shows "
           << folderList(s(), list).folder;
}

// Names compare exactly and the first match wins; ADD_FAILURE lets the test go on, so callers must
// handle -1.
int MemoryDesk::fileRow(Element list, const std::string& name) const
{
    const desk::FileList& files = fileList(s(), list);
    for (int row = 0; row < int(files.names.size()); ++row) {
        if (files.names[std::size_t(row)] == name)
            return row;
    }
    ADD_FAILURE() << desk::elementName(list) << " lists no " << name;
    return -1;
}

// Unlike fileRow, a missing folder records no failure.
int MemoryDesk::folderRow(Element list, const std::string& folder) const
{
    const desk::FolderList& folders = folderList(s(), list);
    for (int row = 0; row < int(folders.entries.size()); ++row) {
        if (folders.entries[std::size_t(row)].folder == folder)
            return row;
    }
    return -1;
}

void MemoryDesk::clickFile(Element list, const std::string& name)
{
    const int row = fileRow(list, name);
    // Skips the click when fileRow has already reported the name as missing.
    if (row >= 0)
        m_desk->fileClicked(list, row);
}

} // namespace vexar::desktest
