/*
 * Checks where the one-line settings file is written and where it is read back from: a TempDir.ini
 * inside a TmpVexar folder, in the program's folder or in the user's. Writing replaces the whole
 * file and falls back to the user folder when the program folder cannot hold TmpVexar. Reading
 * takes the newer of the two files, refuses one above kSettingsSizeLimit, and converts between the
 * stored encoding and UTF-8 text. Each test works in its own temporary folder holding the two
 * places.
 */
#include "settings/SettingsFile.h"

#include "text/Encoding.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vexar::settings {
namespace {
namespace fs = std::filesystem;

class SettingsFile : public testing::Test {
protected:
    void SetUp() override
    {
        // Naming the folder after the running test keeps tests apart, and removing it first clears
        // what an interrupted earlier run left.
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() / (std::string("vexar-settings-") + info->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "program");
        fs::create_directories(m_dir / "user");
        m_places = { m_dir / "program", m_dir / "user" };
    }
    void TearDown() override
    {
        // The error_code overload reports a failed removal instead of throwing from TearDown.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    static std::string bytesOf(const fs::path& file)
    {
        const text::FileRead read = text::readFile(file);
        EXPECT_TRUE(read.ok()) << text::utf8FromPath(file) << ": " << read.error;
        return read.bytes;
    }
    static void put(const fs::path& file, const std::string& bytes)
    {
        fs::create_directories(file.parent_path());
        // Binary mode writes the bytes as given, CR LF included, on every platform.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Makes the program's folder refuse TmpVexar: a plain file stands where the folder goes.
    void blockProgramFolder() const { put(m_places.programFolder / "TmpVexar", "not a folder"); }

    fs::path m_dir;
    SettingsPlaces m_places;
    // Five folders and the star-format flag, in the order the line writes them.
    const FolderSettings m_settings { "/evt", "/cam", "/res", "/ret", "/tmp", "1" };
};

TEST_F(SettingsFile, FirstWriteCreatesTheFolderAndWritesOneLine)
{
    const SettingsFileWrite write = writeSettingsFile(m_places, m_settings, SettingsEncoding::Utf8);
    ASSERT_TRUE(write.ok()) << write.error;
    // TmpVexar is created under the program folder; when that first place works, the user folder
    // gets nothing.
    EXPECT_EQ(write.path, m_places.programFolder / "TmpVexar" / "TempDir.ini");
    EXPECT_EQ(bytesOf(write.path), ";/evt;/cam;/res;/ret;/tmp;1;\r\n");
    EXPECT_FALSE(fs::exists(m_places.userFolder / "TmpVexar"));
}

TEST_F(SettingsFile, WriteReplacesEveryEarlierLine)
{
    const fs::path file = settingsFileIn(m_places.programFolder);
    // Three old lines become one: the file is replaced, not appended to.
    put(file, ";/a;/b;/c;/d;/e;0;\r\n;/a;/b;/c;/d;/e;0;\r\n;/a;/b;/c;/d;/e;0;\r\n");
    ASSERT_TRUE(writeSettingsFile(m_places, m_settings, SettingsEncoding::Utf8).ok());
    EXPECT_EQ(bytesOf(file), ";/evt;/cam;/res;/ret;/tmp;1;\r\n");
}

TEST_F(SettingsFile, AnUnwritableProgramFolderSendsTheFileToTheUserFolder)
{
    blockProgramFolder();
    const SettingsFileWrite write = writeSettingsFile(m_places, m_settings, SettingsEncoding::Utf8);
    ASSERT_TRUE(write.ok()) << write.error;
    EXPECT_EQ(write.path, m_places.userFolder / "TmpVexar" / "TempDir.ini");
    EXPECT_EQ(bytesOf(write.path), ";/evt;/cam;/res;/ret;/tmp;1;\r\n");
}

// The reason is the operator's language, not the system's: a file where TmpVexar goes is
// "not a folder", in French.
TEST_F(SettingsFile, NoWritablePlaceNamesBothFilesAndWritesNothing)
{
    blockProgramFolder();
    put(m_places.userFolder / "TmpVexar", "not a folder either");
    const SettingsFileWrite write = writeSettingsFile(m_places, m_settings, SettingsEncoding::Utf8);
    ASSERT_FALSE(write.ok());
    const std::string reason = " : une partie du chemin n'est pas un dossier";
    // Both failures share one message: a fixed prefix, then each file path with its reason,
    // program folder first, separated by " ; ".
    EXPECT_EQ(write.error,
        "réglages non enregistrés : " + text::utf8FromPath(settingsFileIn(m_places.programFolder)) + reason
            + " ; " + text::utf8FromPath(settingsFileIn(m_places.userFolder)) + reason);
    // The blocking files are left as they were, so a failed write changes nothing on disk.
    EXPECT_TRUE(fs::is_regular_file(m_places.programFolder / "TmpVexar"));
    EXPECT_TRUE(fs::is_regular_file(m_places.userFolder / "TmpVexar"));
}

TEST_F(SettingsFile, NothingToReadOnFirstStart)
{
    const SettingsFileRead read = readSettingsFile(m_places, SettingsEncoding::Utf8);
    EXPECT_FALSE(read.found);
    // A missing file is not an error: found stays false and both texts stay empty.
    EXPECT_EQ(read.text, "");
    EXPECT_EQ(read.error, "");
}

// A settings file is a line of five folders: one far larger is refused before it is read, and
// the reading says it exists, so that the exit leaves it alone.
TEST_F(SettingsFile, AFileAboveTheSizeLimitIsFoundButNotRead)
{
    // One semicolon plus kSettingsSizeLimit x, 65537 bytes for the 65536-byte limit in the
    // message, is one byte over; the file is reported and found stays true, but no text is read.
    put(settingsFileIn(m_places.programFolder), ";" + std::string(kSettingsSizeLimit, 'x'));
    const SettingsFileRead read = readSettingsFile(m_places, SettingsEncoding::Utf8);
    EXPECT_TRUE(read.found);
    EXPECT_EQ(read.error, "le fichier dépasse la taille permise de 65536 octets");
    EXPECT_EQ(read.text, "");
}

TEST_F(SettingsFile, AFileAtTheSizeLimitIsRead)
{
    // Exactly kSettingsSizeLimit bytes are still read in full, so the limit is inclusive.
    put(settingsFileIn(m_places.programFolder), std::string(kSettingsSizeLimit, ';'));
    const SettingsFileRead read = readSettingsFile(m_places, SettingsEncoding::Utf8);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.text.size(), kSettingsSizeLimit);
}

TEST_F(SettingsFile, ReadsTheProgramFoldersFileFirst)
{
    put(settingsFileIn(m_places.programFolder), ";/own;");
    put(settingsFileIn(m_places.userFolder), ";/user;");
    // The times are set explicitly because two files written in a row may share a timestamp; here
    // the program's file is the newer one.
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(settingsFileIn(m_places.userFolder), now - std::chrono::hours(1));
    fs::last_write_time(settingsFileIn(m_places.programFolder), now);
    const SettingsFileRead read = readSettingsFile(m_places, SettingsEncoding::Utf8);
    EXPECT_TRUE(read.found);
    EXPECT_EQ(read.text, ";/own;");
}

TEST_F(SettingsFile, ReadsTheUserFileWhenTheProgramFolderHasNone)
{
    put(settingsFileIn(m_places.userFolder), ";/user;");
    const SettingsFileRead read = readSettingsFile(m_places, SettingsEncoding::Utf8);
    EXPECT_TRUE(read.found);
    EXPECT_EQ(read.path, settingsFileIn(m_places.userFolder));
    EXPECT_EQ(read.text, ";/user;");
}

TEST_F(SettingsFile, ReadsTheUserFileWhenItWasWrittenAfterTheProgramFoldersOne)
{
    // The program's file became read-only: later runs wrote to the user folder.
    put(settingsFileIn(m_places.programFolder), ";/old;");
    put(settingsFileIn(m_places.userFolder), ";/new;");
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(settingsFileIn(m_places.programFolder), now - std::chrono::hours(1));
    fs::last_write_time(settingsFileIn(m_places.userFolder), now);
    EXPECT_EQ(readSettingsFile(m_places, SettingsEncoding::Utf8).text, ";/new;");
}

TEST_F(SettingsFile, AFolderInPlaceOfTheFileCountsAsNoFile)
{
    // A folder at the file's path counts as no file, not as a read error.
    fs::create_directories(settingsFileIn(m_places.programFolder));
    const SettingsFileRead read = readSettingsFile(m_places, SettingsEncoding::Utf8);
    EXPECT_FALSE(read.found);
}

TEST_F(SettingsFile, WindowsCodePageStoresAccentsAsOneByte)
{
    FolderSettings settings = m_settings;
    settings.resultsFolder = "C:\\Résultats";
    const SettingsFileWrite write = writeSettingsFile(m_places, settings, SettingsEncoding::Windows1252);
    ASSERT_TRUE(write.ok()) << write.error;
    // With Windows-1252 the é of Résultats is stored as the single byte E9, and reading converts
    // it back to UTF-8.
    EXPECT_EQ(bytesOf(write.path), ";/evt;/cam;C:\\R\xE9sultats;/ret;/tmp;1;\r\n");
    EXPECT_EQ(readSettingsFile(m_places, SettingsEncoding::Windows1252).text,
        ";/evt;/cam;C:\\Résultats;/ret;/tmp;1;\r\n");
}

TEST_F(SettingsFile, Utf8KeepsAccentsAsTheyAre)
{
    FolderSettings settings = m_settings;
    settings.resultsFolder = "/méting";
    ASSERT_TRUE(writeSettingsFile(m_places, settings, SettingsEncoding::Utf8).ok());
    // With UTF-8 the bytes pass through unchanged both ways.
    EXPECT_EQ(bytesOf(settingsFileIn(m_places.programFolder)), ";/evt;/cam;/méting;/ret;/tmp;1;\r\n");
    EXPECT_EQ(readSettingsFile(m_places, SettingsEncoding::Utf8).text, ";/evt;/cam;/méting;/ret;/tmp;1;\r\n");
}

} // namespace
} // namespace vexar::settings
