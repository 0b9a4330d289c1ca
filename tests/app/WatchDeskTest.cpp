// The watch command's file system and view, driving the desk over a file system held in
// memory: the folders given reach the desk as the window's settings would, whatever they are
// (drives, shares, roots, the process's own folder), without a failure line, and reports
// dropped in are converted into the return folder given.
#include "MemoryDesk.h"
#include "app/convert/WatchFileSystem.h"
#include "app/convert/WatchJournal.h"
#include "desk/PathLabels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

namespace {
using ::testing::HasSubstr;
using vexar::app::WatchFileSystem;
using vexar::app::WatchFolders;
using vexar::app::WatchJournal;
using vexar::desk::Element;
using vexar::desktest::fixture;
using vexar::desktest::MemoryFileSystem;

struct FoldersRow {
    const char* name;
    bool windows;
    const char* processFolder;
    const char* results;
    const char* returnFolder;
    const char* temp; ///< nullptr: none given
};

class WatchDesk : public ::testing::TestWithParam<FoldersRow> {
protected:
    WatchDesk()
        : m_fs(GetParam().windows ? vexar::text::PathStyle::windows() : vexar::text::PathStyle::posix(),
            GetParam().processFolder)
    {
    }

    const char m_separator = GetParam().windows ? '\\' : '/';
    std::string in(const std::string& folder, const std::string& name) const
    {
        return folder.back() == m_separator ? folder + name : folder + m_separator + name;
    }

    MemoryFileSystem m_fs;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

TEST_P(WatchDesk, TakesTheFoldersGivenAndConvertsIntoTheReturnFolder)
{
    const FoldersRow& row = GetParam();
    for (const char* folder : { row.results, row.returnFolder, row.temp })
        if (folder)
            m_fs.addFolder(folder);
    // A temporary start list where the watch must not look when no folder is given for them.
    m_fs.writeFile(in(row.processFolder, "Temp12F1JUM"), fixture("results/temp/Temp12F1JUM"));
    if (row.temp)
        m_fs.writeFile(in(row.temp, "Temp12F1JUM"), fixture("results/temp/Temp12F1JUM"));
    WatchFolders folders { row.results, row.returnFolder,
        row.temp ? std::optional<std::string>(row.temp) : std::nullopt, false };
    WatchFileSystem files(m_fs, folders);
    WatchJournal journal(files, m_out, m_err, std::nullopt);
    vexar::desk::Desk desk(files, journal);
    journal.follow(desk);

    desk.startUp();
    desk.fonctionautoClicked();
    m_fs.writeFile(in(row.results, "12F1JUM.cl"), fixture("results/lumiscope-indented-start-line.cl"));
    desk.timerTicked();
    desk.timerTicked();

    // The temporary start list holds two of the race's six bibs, and the report ranks a 9.87
    // third: those warnings, and no failure, go to standard error; without a temporary folder the
    // race is not checked.
    const std::string warnings = row.temp
        ? "09:00:00  12F1JUM : dossard 1045 absent de la liste de départ\n"
          "09:00:00  12F1JUM : dossard 88 absent de la liste de départ\n"
          "09:00:00  12F1JUM : dossard 99 absent de la liste de départ\n"
          "09:00:00  12F1JUM : dossard 55 absent de la liste de départ\n"
          "09:00:00  12F1JUM : dossard 1045 à la place 3 en 9.87, plus vite "
          "que la place 2 en 13.80\n"
        : "";
    EXPECT_EQ(m_err.str(), warnings) << "the folders given raise no failure";
    EXPECT_TRUE(desk.settingsReading().ok()) << desk.settingsReading().failure;
    EXPECT_EQ(desk.state().Fichier2.folder, row.results);
    EXPECT_EQ(desk.state().Flif, vexar::desk::folderLabel(desk.style(), row.returnFolder));
    EXPECT_EQ(desk.state().TmpDir.folder, row.temp ? row.temp : WatchFileSystem::nowhere());
    EXPECT_TRUE(desk.state().Fichier.names.empty()) << "no start list is listed";
    // Race 12, round 1, heat F from the temporary start list; else from the report's name alone.
    EXPECT_THAT(m_fs.contentsOf(in(row.returnFolder, "LSTRRSLT.txt")),
        HasSubstr(row.temp ? "\r\n12;1;F;" : "\r\n12;F1;F1JUM;"));
    EXPECT_THAT(m_out.str(),
        HasSubstr(row.temp
                ? "  12F1JUM.cl converti : 1 course, 6 athlètes (épreuve 12, tour 1, série F) — 5 "
                  "avertissements\n"
                : "  12F1JUM.cl converti : 1 course, 6 athlètes (épreuve 12, tour F1, série F1JUM)\n"));
}

INSTANTIATE_TEST_SUITE_P(Rows, WatchDesk,
    ::testing::Values(
        // Windows
        FoldersRow { "OnDrives", true, "C:\\Work", "C:\\Chrono\\Res", "D:\\Retour", "C:\\Chrono\\Temp" },
        FoldersRow { "NoTemporaryFolder", true, "C:\\Work", "C:\\Chrono\\Res", "D:\\Retour", nullptr },
        // a share lies on no drive
        FoldersRow { "ResultsOnAShare", true, "C:\\Work", "\\\\chrono\\res", "C:\\Retour", nullptr },
        FoldersRow { "ReturnOnAShare", true, "C:\\Work", "C:\\Res", "\\\\gestion\\retour", "C:\\Temp" },
        FoldersRow { "DriveRoots", true, "C:\\Work", "D:\\", "E:\\", nullptr },
        // the window's pickers start on the process's folder: a folder equal to it changes none
        FoldersRow {
            "ReturnFolderIsTheProcessFolder", true, "C:\\Meet", "C:\\Meet\\Res", "C:\\Meet", nullptr },
        FoldersRow { "AllInTheProcessFolder", true, "C:\\Meet", "C:\\Meet", "C:\\Meet", "C:\\Meet" },
        // POSIX
        FoldersRow { "Posix", false, "/home/chrono", "/srv/res", "/srv/ret", "/srv/temp" },
        FoldersRow { "PosixRootAndProcessFolder", false, "/srv", "/", "/srv", nullptr }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
