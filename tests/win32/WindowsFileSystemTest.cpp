/*
 * Tests WindowsFileSystem on a real Windows file system. It covers drive letters, opening folders
 * into one normalised form with a French reason on failure, and listing visible files by pattern
 * without regard to case. It also covers spotting files held open for writing, the day's journal,
 * where and in which encoding settings are kept, and news of a watched folder. Most tests work in
 * a `ScratchFolder`; `SettingsPlaces` gives a folder beside the program, tried first, and a
 * per-user folder. The `CurrentFolders` fixture undoes the process-wide current folders that its
 * tests change.
 */
#include "platform/windows/WindowsFileSystem.h"

#include "platform/windows/Wide.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <vector>
#include <windows.h>

namespace vexar::win32 {
namespace {

using testsupport::ScratchFolder;
namespace fs = std::filesystem;

// The process's current folder as UTF-8, read into a MAX_PATH buffer.
std::string currentFolder()
{
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    return utf8FromWide(folder);
}

// Restores the process's current folder, and the current folder it keeps for drive Z.
class CurrentFolders : public ::testing::Test {
protected:
    void SetUp() override { m_saved = wideFromUtf8(currentFolder()); }
    void TearDown() override
    {
        SetCurrentDirectoryW(m_saved.c_str());
        // Passing null deletes the variable, so no folder kept for Z: outlives the test.
        SetEnvironmentVariableW(L"=Z:", nullptr);
    }
    std::wstring m_saved;
};

bool hasDrive(WindowsFileSystem& system, const std::string& drive)
{
    const auto drives = system.drives();
    return std::find(drives.begin(), drives.end(), drive) != drives.end();
}

// Upper-cases only the drive letter, the form in which the file system returns folders.
std::string upperDrive(std::string path)
{
    path[0] = char(std::toupper(static_cast<unsigned char>(path[0])));
    return path;
}

TEST(WindowsFileSystemDrives, AreLowerCaseLettersWithTheSystemDrive)
{
    WindowsFileSystem system(settings::SettingsPlaces {});
    const auto drives = system.drives();
    ASSERT_FALSE(drives.empty());
    for (const std::string& drive : drives) {
        EXPECT_EQ(drive.size(), 2u) << drive;
        EXPECT_TRUE(drive[0] >= 'a' && drive[0] <= 'z' && drive[1] == ':') << drive;
    }
    EXPECT_TRUE(hasDrive(system, "c:"));
}

TEST(WindowsFileSystemDrives, OfAFolderIsItsLetter)
{
    struct Row {
        const char* name;
        const char* folder;
        const char* drive;
    };
    // The letter is lower-cased ("e:\x" gives "e:"); a network share, an empty path and a digit
    // before the colon have no drive and give "".
    const Row rows[] = {
        { "Root", "C:\\", "c:" },
        { "Folder", "D:\\Meeting\\cl", "d:" },
        { "LowerCase", "e:\\x", "e:" },
        { "BareDrive", "z:", "z:" },
        { "NetworkShare", "\\\\server\\share\\cl", "" },
        { "Empty", "", "" },
        { "DigitBeforeColon", "1:\\x", "" },
    };
    WindowsFileSystem system(settings::SettingsPlaces {});
    for (const Row& row : rows)
        EXPECT_EQ(system.driveOf(row.folder), row.drive) << row.name << ": " << row.folder;
}

TEST_F(CurrentFolders, TheCurrentDriveOpensOnTheProcesssFolder)
{
    ScratchFolder scratch("win32-fs");
    fs::create_directories(scratch / "Réunion");
    const std::string folder = text::utf8FromPath(scratch / "Réunion");
    ASSERT_TRUE(SetCurrentDirectoryW(wideFromUtf8(folder).c_str()));
    WindowsFileSystem system(settings::SettingsPlaces {});
    const std::string drive = system.driveOf(folder);
    // On the process's own drive, the folder to open is the process's current folder with an
    // upper-case letter.
    EXPECT_EQ(system.currentFolderOf(drive), upperDrive(folder));
    EXPECT_EQ(system.currentFolder(), upperDrive(folder));
}

TEST_F(CurrentFolders, AnotherDriveOpensOnTheFolderTheSystemKeepsForIt)
{
    WindowsFileSystem system(settings::SettingsPlaces {});
    if (!hasDrive(system, "z:") || !hasDrive(system, "c:"))
        GTEST_SKIP() << "needs drives C: and Z: (Wine maps Z: to the root folder)";
    ScratchFolder scratch("win32-fs");
    ASSERT_TRUE(SetCurrentDirectoryW(wideFromUtf8(scratch.text()).c_str()));
    // The process must sit on C:, so that Z: is another drive and is looked up through the folder
    // the system keeps for it.
    ASSERT_EQ(system.driveOf(currentFolder()), "c:") << "the scratch folder must lie on C:";

    // No folder on record for Z: gives its root; the one the system keeps per drive wins.
    EXPECT_EQ(system.currentFolderOf("z:"), "Z:\\");
    // The system keeps each drive's current folder in a variable named "=Z:"; setting it makes
    // `currentFolderOf` follow.
    SetEnvironmentVariableW(L"=Z:", L"Z:\\tmp");
    EXPECT_EQ(system.currentFolderOf("z:"), "Z:\\tmp");
    std::string error;
    EXPECT_EQ(system.openFolder("z:", error), "Z:\\tmp") << error;
}

TEST(WindowsFileSystemFolders, OpenInThePickersForm)
{
    ScratchFolder scratch("win32-fs");
    fs::create_directories(scratch / "Résultats 2024");
    std::ofstream(scratch / "report.cl") << "x";
    const std::string folder = upperDrive(text::utf8FromPath(scratch / "Résultats 2024"));
    std::wstring shortForm(MAX_PATH, L'\0');
    // `GetShortPathNameW` returns the length it wrote, so the resize trims the buffer to the short
    // form.
    shortForm.resize(GetShortPathNameW(wideFromUtf8(folder).c_str(), shortForm.data(), MAX_PATH));

    struct Row {
        const char* name;
        std::string given;
        std::string opened; ///< "" when it cannot be opened
        const char* reason;
    };
    // A trailing separator, a lower-case drive and the short form all open as the same long,
    // upper-drive form; a failure opens "" and gives the reason.
    const Row rows[] = {
        { "AsItIs", folder, folder, "" },
        { "TrailingSeparator", folder + "\\", folder, "" },
        { "LowerCaseDrive", "c" + folder.substr(1), folder, "" },
        { "ShortForm", utf8FromWide(shortForm), folder, "" },
        { "DriveRoot", "c:\\", "C:\\", "" },
        { "Missing", folder + "\\absent", "", "dossier introuvable" },
        { "AFile", upperDrive(text::utf8FromPath(scratch / "report.cl")), "", "ce n'est pas un dossier" },
        { "Empty", "", "", "aucun dossier" },
    };
    WindowsFileSystem system(settings::SettingsPlaces {});
    for (const Row& row : rows) {
        std::string error;
        EXPECT_EQ(system.openFolder(row.given, error), row.opened) << row.name << ": " << row.given;
        if (row.opened.empty()) {
            // The reason alone: the desk names the folder when it shows it.
            EXPECT_EQ(error, row.reason) << row.name;
        } else {
            EXPECT_EQ(error, "") << row.name;
        }
    }
}

void makeHidden(const fs::path& path)
{
    // ORs the hidden flag onto the existing attributes, so the others are kept.
    SetFileAttributesW(path.c_str(), GetFileAttributesW(path.c_str()) | FILE_ATTRIBUTE_HIDDEN);
}

TEST(WindowsFileSystemFolders, ListTheVisibleFilesThatMatchWithoutRegardToCase)
{
    ScratchFolder scratch("win32-fs");
    // notes.clx and R4.cl.bak have other extensions, caché.cl is made hidden, and LSTRRSLT.TXT
    // serves the exact-name pattern further down.
    for (const char* name :
        { "R1.cl", "r2.CL", "Épreuve 3.cl", "notes.clx", "R4.cl.bak", "caché.cl", "LSTRRSLT.TXT" })
        std::ofstream(scratch / name) << "12345";
    fs::create_directories(scratch / "folder.cl");
    fs::create_directories(scratch / "Sous-dossier");
    fs::create_directories(scratch / "hidden");
    makeHidden(scratch / "caché.cl");
    makeHidden(scratch / "hidden");
    // Where the hidden flag does not stick, the listing rules cannot be checked, so the test is
    // skipped.
    if (!(GetFileAttributesW((scratch / "hidden").c_str()) & FILE_ATTRIBUTE_HIDDEN))
        GTEST_SKIP() << "this file system keeps no hidden attribute";

    WindowsFileSystem system(settings::SettingsPlaces {});
    const auto reports = system.files(scratch.text(), "*.cl");
    ASSERT_EQ(reports.error, "");
    std::vector<std::string> names;
    for (const auto& file : reports.files) {
        names.push_back(file.name);
        // Every file holds the five bytes "12345", and each must carry a modification time.
        EXPECT_EQ(file.size, 5u) << file.name;
        EXPECT_GT(file.modified, 0) << file.name;
    }
    // The listing order is not asserted, so the names are sorted by bytes: "R1.cl" before "r2.CL"
    // as 'R' precedes 'r', and the accented name last.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> { "R1.cl", "r2.CL", "Épreuve 3.cl" }));

    // An exact name also matches without regard to case, and the file is returned with its name as
    // written on disk.
    const auto returnFile = system.files(scratch.text(), "LSTRRSLT.txt");
    ASSERT_EQ(returnFile.files.size(), 1u);
    EXPECT_EQ(returnFile.files[0].name, "LSTRRSLT.TXT");

    const auto folders = system.subfolders(scratch.text());
    EXPECT_EQ(folders.error, "");
    std::vector<std::string> folderNames = folders.names;
    std::sort(folderNames.begin(), folderNames.end());
    // The hidden folder is left out, while folder.cl counts as a folder; "Sous-dossier" sorts
    // first as 'S' precedes 'f'.
    EXPECT_EQ(folderNames, (std::vector<std::string> { "Sous-dossier", "folder.cl" }));

    const auto missing = system.files(scratch.text() + "\\absent", "*.cl");
    EXPECT_EQ(missing.error, "dossier introuvable");
}

TEST(WindowsFileSystemFiles, AreFoundAndRemoved)
{
    ScratchFolder scratch("win32-fs");
    std::ofstream(scratch / "LSTRRSLT.txt") << "x";
    const std::string file = text::utf8FromPath(scratch / "LSTRRSLT.txt");
    WindowsFileSystem system(settings::SettingsPlaces {});
    EXPECT_TRUE(system.isFile(file));
    EXPECT_FALSE(system.isFile(scratch.text()));
    EXPECT_EQ(system.removeFile(file), "");
    EXPECT_FALSE(system.isFile(file));
    // Removing a file that is already gone still returns no error.
    EXPECT_EQ(system.removeFile(file), "") << "a file that is not there is no failure";
}

TEST(WindowsFileSystemFiles, AreBeingWrittenWhileAProgramHoldsThemOpenForWriting)
{
    ScratchFolder scratch("win32-fs");
    std::ofstream(scratch / "Course.cl") << "x";
    const std::string file = text::utf8FromPath(scratch / "Course.cl");
    WindowsFileSystem system(settings::SettingsPlaces {});
    struct Row {
        const char* name;
        DWORD access;
        DWORD share;
        bool beingWritten;
    };
    // Any handle opened for writing marks the file, whatever it shares; handles opened only for
    // reading never do.
    const Row rows[] = {
        { "WriterSharingReading", GENERIC_WRITE, FILE_SHARE_READ, true },
        { "WriterSharingReadingAndWriting", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, true },
        { "WriterSharingNothing", GENERIC_WRITE, 0, true },
        { "ReaderSharingReading", GENERIC_READ, FILE_SHARE_READ, false },
        { "ReaderSharingEverything", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            false },
    };
    for (const Row& row : rows) {
        const HANDLE held = CreateFileW(wideFromUtf8(file).c_str(), row.access, row.share, nullptr,
            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE) << row.name;
        EXPECT_EQ(system.isBeingWritten(file), row.beingWritten) << row.name;
        CloseHandle(held);
        // Each check is repeated once the handle is closed, so no state carries between rows.
        EXPECT_FALSE(system.isBeingWritten(file)) << row.name << ", once closed";
    }
    EXPECT_FALSE(system.isBeingWritten(text::utf8FromPath(scratch / "absent.cl")));
}

TEST(WindowsFileSystemJournal, AddsEachLineToTheDaysFileBesideTheSettings)
{
    ScratchFolder scratch("win32-fs");
    WindowsFileSystem system(settings::SettingsPlaces { scratch / "prog", scratch / "user" });
    SYSTEMTIME today {};
    GetLocalTime(&today);
    char name[40] = {};
    // The day's file is named from the local date, zero-padded, as journal-YYYY-MM-DD.txt.
    std::snprintf(name, sizeof name, "journal-%04u-%02u-%02u.txt", today.wYear, today.wMonth, today.wDay);

    EXPECT_EQ(system.appendJournal("10:15:00  Course1.cl converti"), "");
    EXPECT_EQ(system.appendJournal("10:15:01  Résultats : dossier de nouveau lisible"), "");
    // The journal goes into TmpVexar under the program folder, beside the settings.
    const fs::path journal = scratch / "prog" / "TmpVexar" / name;
    EXPECT_EQ(ScratchFolder::read(journal),
        "\xEF\xBB\xBF" // the UTF-8 mark, once at the start of the day's file
        "10:15:00  Course1.cl converti\r\n10:15:01  Résultats : dossier de nouveau lisible\r\n");
    EXPECT_EQ(system.dayJournalFile(), text::utf8FromPath(journal));
    // With the program folder writable, the per-user folder is never even created.
    EXPECT_FALSE(fs::exists(scratch / "user")) << "the program's folder took it";
}

TEST(WindowsFileSystemSettings, LiveBesideAProgramCopiedByHandAndPerUserWhenInstalled)
{
    struct Row {
        const char* name;
        const wchar_t* programFolder;
        bool besideProgram;
    };
    // A folder under Program Files, in any case, or under the Windows folder keeps settings per
    // user. "Program Files Chrono" only shares the start of the name, so it counts as another
    // folder.
    const Row rows[] = {
        { "UsbStick", L"E:\\Chrono\\Vexar", true },
        { "OperatorsFolder", L"C:\\Users\\chrono\\Desktop\\Vexar", true },
        { "ProgramFiles", L"C:\\Program Files\\Vexar Sorvane", false },
        { "ProgramFilesInCapitals", L"C:\\PROGRAM FILES\\Vexar Sorvane", false },
        { "WindowsFolder", L"C:\\windows\\system32", false },
        { "SameStartOtherFolder", L"C:\\Program Files Chrono\\Vexar", true },
    };
    for (const Row& row : rows) {
        const settings::SettingsPlaces places = WindowsFileSystem::placesFor(row.programFolder);
        EXPECT_EQ(places.programFolder.empty(), !row.besideProgram) << row.name;
        // The per-user folder always ends in vexar-sorvane, whatever the program folder is.
        EXPECT_EQ(places.userFolder.filename(), L"vexar-sorvane") << row.name;
    }
}

// The installer leaves its mark beside the program, wherever it was installed: the program is
// then an installed one, which starts in the documents and keeps its files per user.
TEST(WindowsFileSystemSettings, AProgramBesideItsInstallersMarkIsAnInstalledOne)
{
    ScratchFolder scratch("win32-fs");
    fs::create_directories(scratch / "D-Apps" / "Vexar");
    const std::wstring folder = (scratch / "D-Apps" / "Vexar").wstring();
    EXPECT_FALSE(WindowsFileSystem::installedIn(folder)) << "copied by hand";
    // Without the mark, the settings go beside the program.
    EXPECT_FALSE(WindowsFileSystem::placesFor(folder).programFolder.empty());

    std::ofstream(scratch / "D-Apps" / "Vexar" / "vexar-sorvane.installed") << "x";
    EXPECT_TRUE(WindowsFileSystem::installedIn(folder));
    EXPECT_TRUE(WindowsFileSystem::placesFor(folder).programFolder.empty()) << "settings per user only";

    // The running program, copied by hand where the tests run, starts where it is started.
    const desk::ProgramPlace running = WindowsFileSystem::runningProgram();
    EXPECT_FALSE(running.installed);
    EXPECT_FALSE(running.programFolder.empty());
    EXPECT_NE(running.userFolder.find("\\vexar-sorvane\\TmpVexar"), std::string::npos) << running.userFolder;
    EXPECT_FALSE(running.documentsFolder.empty());
}

// Settings whose only varying field is the results folder, third in order after events and camera.
settings::FolderSettings folders(const std::string& resultsFolder)
{
    return { "C:\\evt", "C:\\cam", resultsFolder, "C:\\ret", "C:\\tmp", "1" };
}

TEST(WindowsFileSystemSettings, AreWindows1252BytesBesideTheProgram)
{
    ScratchFolder scratch("win32-fs");
    WindowsFileSystem system(settings::SettingsPlaces { scratch / "prog", scratch / "user" });
    const auto write = system.writeSettings(folders("C:\\Résultats"));
    ASSERT_TRUE(write.ok()) << write.error;
    EXPECT_EQ(write.path, scratch / "prog" / "TmpVexar" / "TempDir.ini");
    // é is written as one Windows-1252 byte, with no UTF-8 mark in front.
    EXPECT_EQ(ScratchFolder::read(write.path), ";C:\\evt;C:\\cam;C:\\R\xE9sultats;C:\\ret;C:\\tmp;1;\r\n");

    const auto read = system.readSettings();
    ASSERT_TRUE(read.found);
    // Reading converts the bytes back to UTF-8, so the text matches what was written.
    EXPECT_EQ(read.text, ";C:\\evt;C:\\cam;C:\\Résultats;C:\\ret;C:\\tmp;1;\r\n");
}

TEST(WindowsFileSystemSettings, GoPerUserWhereTheProgramsFolderCannotBeWritten)
{
    ScratchFolder scratch("win32-fs");
    // A file where the folder TmpVexar would go: nothing can be written beside the program.
    fs::create_directories(scratch / "prog");
    // A file named TmpVexar stops the folder from being created, so writing falls back to the
    // per-user folder.
    std::ofstream(scratch / "prog" / "TmpVexar") << "x";
    WindowsFileSystem system(settings::SettingsPlaces { scratch / "prog", scratch / "user" });
    const auto write = system.writeSettings(folders("C:\\cl"));
    ASSERT_TRUE(write.ok()) << write.error;
    EXPECT_EQ(write.path, scratch / "user" / "TmpVexar" / "TempDir.ini");
    EXPECT_EQ(system.readSettings().text, ";C:\\evt;C:\\cam;C:\\cl;C:\\ret;C:\\tmp;1;\r\n");
}

TEST(WindowsFileSystemSettings, KeepAFolderWindows1252CannotHold)
{
    ScratchFolder scratch("win32-fs");
    fs::create_directories(scratch / "Ωmega");
    WindowsFileSystem system(settings::SettingsPlaces { scratch / "prog", scratch / "user" });
    const std::string folder = upperDrive(text::utf8FromPath(scratch / "Ωmega"));
    const auto write = system.writeSettings(folders(folder));
    ASSERT_TRUE(write.ok()) << write.error;

    // Written in its short form where the volume keeps one, else as UTF-8 behind the mark;
    // either way the folder read back opens the same folder.
    const std::string bytes = ScratchFolder::read(write.path);
    const bool utf8 = bytes.starts_with("\xEF\xBB\xBF");
    if (!utf8) {
        EXPECT_EQ(bytes.find_first_of("\x80\x81\x8D\x8F\x90\x9D\xC3\xCE"), std::string::npos)
            << "a short form is plain ASCII here: " << bytes;
    }
    const std::string text = system.readSettings().text;
    // The results field follows the camera field: ";C:\cam;" is 8 characters, so `start` points at
    // the results folder's first character and the field runs to the next ';'.
    const std::size_t start = text.find(";C:\\cam;") + 8;
    const std::string field = text.substr(start, text.find(';', start) - start);
    std::string error;
    // Whichever form was written, opening it gives back the long, upper-drive folder.
    EXPECT_EQ(system.openFolder(field, error), folder) << error << " (read back " << field << ")";
}

TEST(WindowsFileSystemSettings, ReadAUtf8FileBehindItsMark)
{
    ScratchFolder scratch("win32-fs");
    fs::create_directories(scratch / "prog" / "TmpVexar");
    // Written in binary, so the mark and bytes reach the file exactly as given.
    std::ofstream(scratch / "prog" / "TmpVexar" / "TempDir.ini", std::ios::binary)
        << "\xEF\xBB\xBF"
           ";C:\\Ω;C:\\b;C:\\c;C:\\d;C:\\e;0;\r\n";
    WindowsFileSystem system(settings::SettingsPlaces { scratch / "prog", scratch / "user" });
    EXPECT_EQ(system.readSettings().text, ";C:\\Ω;C:\\b;C:\\c;C:\\d;C:\\e;0;\r\n");
}

// The watched folder's news comes on the file system's own thread: a report renamed in is
// told, and taken by name; a folder no longer watched tells nothing.
TEST(WindowsFolderNews, AReportRenamedInIsTold)
{
    ScratchFolder scratch("win32-news");
    fs::create_directories(scratch / "res");
    fs::create_directories(scratch / "outside");
    WindowsFileSystem system(settings::SettingsPlaces { scratch / "prog", scratch / "user" });
    std::atomic<int> told { 0 };
    // The callback runs on the file system's own thread, hence the atomic counter.
    system.onFolderNews([&told] { ++told; });
    system.watchFolder(text::utf8FromPath(scratch / "res"));

    std::ofstream(scratch / "outside" / "12F1JUM.cl") << "whole";
    // The report is written outside the watched folder and renamed in, so it arrives complete.
    fs::rename(scratch / "outside" / "12F1JUM.cl", scratch / "res" / "12F1JUM.cl");
    std::vector<std::string> names;
    // Polls every 10 ms, at most 500 times (about five seconds), until the callback has run and
    // the name has been taken, since news may arrive over several takes.
    for (int wait = 0; wait < 500
         && (told.load() == 0 || std::find(names.begin(), names.end(), "12F1JUM.cl") == names.end());
         ++wait) {
        Sleep(10);
        const auto news = system.takeFolderNews();
        names.insert(names.end(), news.finished.begin(), news.finished.end());
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "12F1JUM.cl"), names.end());
    EXPECT_GE(told.load(), 1);

    // An empty folder stops the watch, so the file written next must bring no news.
    system.watchFolder({});
    std::ofstream(scratch / "res" / "13F1JUM.cl") << "unwatched";
    Sleep(50);
    EXPECT_EQ(system.takeFolderNews().finished, std::vector<std::string>());
}

} // namespace
} // namespace vexar::win32
