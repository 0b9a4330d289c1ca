// This system's file system as the desk sees it (POSIX on Linux, Windows under Wine): the volumes
// of a system without drive letters, the listing of a real folder, the folders it opens and the
// files it deletes.
#include "platform/SystemFileSystem.h"

#include "desk/DayJournal.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vexar::desk {
namespace {

using testsupport::ScratchFolder;
namespace fs = std::filesystem;

#ifndef _WIN32
using posix::volumeAmong;
using posix::volumesFromMountInfo;

// ---- the volumes of /proc/self/mountinfo --------------------------------------------------------

// The user can write every mount point but those under /ro.
bool writableButRo(const std::string& mountPoint)
{
    // Holds for every mount point not starting with the three characters "/ro": "/data" gives npos
    // and counts as writable, while "/rodata" gives 0 and does not, which the
    // DiskElsewhereNotWritable case relies on.
    return mountPoint.rfind("/ro", 0) != 0;
}

// One line of mountinfo text and the single volume it should add after the root.
struct MountCase {
    const char* name;
    const char* line;
    const char* kept; // "" when the line gives no volume
};

class MountInfoVolumes : public ::testing::TestWithParam<MountCase> { };

// Each case feeds one line alone, so the result is the root plus at most that line's volume.
TEST_P(MountInfoVolumes, KeepsWhatAFileManagerShows)
{
    const MountCase& c = GetParam();
    // The root is expected even for the Empty, Truncated and Proc lines, so volumesFromMountInfo
    // must put "/" first whatever the text holds.
    std::vector<std::string> expected { "/" };
    // kept is never null; only its first character tells an empty expectation from a mount point.
    if (*c.kept)
        expected.push_back(c.kept);
    EXPECT_EQ(volumesFromMountInfo(c.line, writableButRo), expected) << c.line;
}

// Each case's name becomes the test name, so names must stay unique and be valid identifiers.
INSTANTIATE_TEST_SUITE_P(Lines, MountInfoVolumes,
    ::testing::Values(
        // the root is always there, first, and once
        MountCase { "Root", "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw", "" },
        // removable and network volumes where desktops mount them
        MountCase { "UsbUnderMedia", "45 22 8:17 / /media/usb rw,nosuid shared:30 - vfat /dev/sdb1 rw",
            "/media/usb" },
        MountCase { "KeyUnderRunMedia", "46 22 8:33 / /run/media/user/KEY rw - vfat /dev/sdc1 rw",
            "/run/media/user/KEY" },
        MountCase { "ShareUnderMnt", "47 22 0:50 / /mnt/share rw - cifs //srv/share rw", "/mnt/share" },
        MountCase { "SpaceInTheMountPoint", "48 22 8:49 / /media/USB\\040KEY rw - vfat /dev/sdd1 rw",
            "/media/USB KEY" },
        MountCase { "NoOptionalFields", "49 22 8:65 / /media/cam rw - exfat /dev/sde1 rw", "/media/cam" },
        MountCase { "SeveralOptionalFields", "50 22 8:81 / /media/b rw shared:7 master:3 - ext4 /dev/sdf1 rw",
            "/media/b" },
        // another folder of a volume shown again is no volume of its own
        MountCase { "BindMount", "51 22 8:1 /home/user/data /mnt/bind rw - ext4 /dev/sda1 rw", "" },
        // pseudo file systems, wherever they sit
        MountCase { "Proc", "23 22 0:21 / /proc rw - proc proc rw", "" },
        MountCase { "Sysfs", "24 22 0:22 / /sys rw - sysfs sysfs rw", "" },
        MountCase { "Tmpfs", "25 22 0:23 / /run/user/1000 rw - tmpfs tmpfs rw", "" },
        MountCase { "Cgroup2", "26 24 0:24 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw", "" },
        MountCase { "OverlayUnderMedia", "27 22 0:25 / /media/ovl rw - overlay overlay rw", "" },
        MountCase { "SnapSquashfs", "28 22 7:0 / /snap/core/123 ro - squashfs /dev/loop0 ro", "" },
        // the system's own mounts
        MountCase { "BootEfi", "29 22 8:2 / /boot/efi rw - vfat /dev/sda2 rw", "" },
        MountCase { "Var", "30 22 8:3 / /var rw - ext4 /dev/sda3 rw", "" },
        // a disk or network volume elsewhere counts when the user can write it
        MountCase { "DiskElsewhereWritable", "31 22 8:97 / /data rw - ext4 /dev/sdg1 rw", "/data" },
        MountCase { "DiskElsewhereNotWritable", "32 22 8:113 / /rodata rw - ext4 /dev/sdh1 rw", "" },
        MountCase { "NetworkElsewhereWritable", "33 22 0:60 / /shared rw - nfs4 srv:/export rw", "/shared" },
        MountCase { "NoDiskElsewhere", "34 22 0:61 / /data2 rw - fuse.other other rw", "" },
        // lines that are not what they should be
        MountCase { "NoSeparator", "35 22 8:1 / /media/x rw ext4 /dev/sda1 rw", "" },
        MountCase { "Truncated", "36 22 8:1 / /media/y rw -", "" }, MountCase { "Empty", "", "" }),
    [](const auto& info) { return std::string(info.param.name); });

// The USB line comes before the root line and appears twice, and proc is dropped: the result still
// starts with "/", then keeps each other volume once, in the order of its first line.
TEST(MountInfo, TheRootFirstThenEachVolumeOnceInMountOrder)
{
    const std::string text = "45 22 8:17 / /media/usb rw - vfat /dev/sdb1 rw\n"
                             "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                             "23 22 0:21 / /proc rw - proc proc rw\n"
                             "47 22 0:50 / /mnt/share rw - cifs //srv/share rw\n"
                             "48 22 8:17 / /media/usb rw - vfat /dev/sdb1 rw\n";
    EXPECT_EQ(volumesFromMountInfo(text, writableButRo),
        (std::vector<std::string> { "/", "/media/usb", "/mnt/share" }));
}

// A folder and the volume root volumeAmong should pick for it among the fixed roots of the test.
struct VolumeCase {
    const char* name;
    const char* folder;
    const char* volume;
};

class VolumeAmong : public ::testing::TestWithParam<VolumeCase> { };

// "/media/usb/inner" lies inside "/media/usb", so a folder under both must go to the longer root,
// and "/workshop" must not match "/work" because roots match by whole path components.
TEST_P(VolumeAmong, IsTheLongestRootHoldingTheFolderByWholeNames)
{
    const std::vector<std::string> roots { "/", "/work", "/media/usb", "/media/usb/inner" };
    EXPECT_EQ(volumeAmong(roots, GetParam().folder), GetParam().volume) << GetParam().folder;
}

INSTANTIATE_TEST_SUITE_P(Folders, VolumeAmong,
    ::testing::Values(VolumeCase { "Root", "/", "/" }, VolumeCase { "OnTheRootVolume", "/srv/meeting", "/" },
        VolumeCase { "VolumeRootItself", "/work", "/work" },
        VolumeCase { "InsideAVolume", "/work/a", "/work" },
        VolumeCase { "NamePrefixIsNoVolume", "/workshop", "/" },
        VolumeCase { "NamePrefixFolderIsNoVolume", "/workshop/res", "/" },
        VolumeCase { "NestedVolumeWins", "/media/usb/inner/cl", "/media/usb/inner" },
        VolumeCase { "OuterOfNestedVolume", "/media/usb/other", "/media/usb" }),
    [](const auto& info) { return std::string(info.param.name); });

#endif

// ---- a real folder --------------------------------------------------------------------------------

#ifdef _WIN32
bool hiddenBySystem(const fs::path& path)
{
    // INVALID_FILE_ATTRIBUTES marks a failed lookup, so a file that cannot be read counts as not
    // hidden.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN);
}
#endif

// Every test starts from Res holding the folders old, folder.cl and .hiddenFolder, with Other
// beside it, and adds its own files with put.
class SystemFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(m_dir / "Res" / "old");
        // A folder whose name matches "*.cl" checks that file listings take only regular files.
        fs::create_directories(m_dir / "Res" / "folder.cl");
        fs::create_directories(m_dir / "Res" / ".hiddenFolder");
        fs::create_directories(m_dir / "Other");
    }

    void put(const std::string& relative, std::size_t size)
    {
        // An ASSERT inside a helper returns only from the helper, and the test goes on after a
        // failed write. An empty string from replaceFile is taken as success.
        ASSERT_EQ(text::replaceFile(m_dir / relative, std::string(size, 'x')), "") << relative;
    }

    // Builds the path text the file system receives by joining with the native separator, without
    // normalising the relative part.
    std::string at(const std::string& relative) const { return m_dir.text() + m_sep + relative; }

    // Sorting removes any dependence on the order in which the system lists entries.
    static std::vector<std::string> sortedNames(const DeskFileSystem::FileListing& listing)
    {
        std::vector<std::string> names;
        for (const FileEntry& file : listing.files)
            names.push_back(file.name);
        std::sort(names.begin(), names.end());
        return names;
    }

    // Members are built in declaration order, so the scratch folder exists before m_fs. m_fs gets
    // empty settings places.
    ScratchFolder m_dir { "deskfs" };
    const char m_sep = text::PathStyle::native().separator;
    platform::SystemFileSystem m_fs { settings::SettingsPlaces {} };
};

TEST_F(SystemFolders, ListsTheRegularFilesMatchingThePatternInAnyCase)
{
    // "cl" has no extension, "a.clx" only starts with the pattern's extension, and ".R1.cl" is
    // hidden on POSIX by its leading dot, so three names remain.
    for (const char* name : { "a.cl", "B.CL", "c.Cl", "R10.txt", "cl", "a.clx", ".R1.cl" })
        put(std::string("Res/") + name, 3);

    const DeskFileSystem::FileListing listing = m_fs.files(at("Res"), "*.cl");

    EXPECT_EQ(listing.error, "");
#ifdef _WIN32
    // Windows hides a file by an attribute, not by a leading dot (Wine gives the attribute to
    // names with a leading dot).
    std::vector<std::string> expected { "B.CL", "a.cl", "c.Cl" };
    // Sorting puts '.' before uppercase letters, so inserting ".R1.cl" at the front keeps the
    // expected list sorted.
    if (!hiddenBySystem(m_dir / "Res" / ".R1.cl"))
        expected.insert(expected.begin(), ".R1.cl");
    EXPECT_EQ(sortedNames(listing), expected);
#else
    // Byte order puts "B.CL" before "a.cl" because uppercase letters sort first.
    EXPECT_EQ(sortedNames(listing), (std::vector<std::string> { "B.CL", "a.cl", "c.Cl" }));
#endif
}

// A pattern without wildcards matches one name, ignoring case: "lstrrslt.TXT" matches,
// "LSTRslt.txt" lacks a letter, and ".tmp" adds a suffix.
TEST_F(SystemFolders, TheReturnFileIsOnePlainNameInAnyCase)
{
    put("Res/lstrrslt.TXT", 1);
    put("Res/LSTRslt.txt", 1);
    put("Res/LSTRRSLT.txt.tmp", 1);

    EXPECT_EQ(
        sortedNames(m_fs.files(at("Res"), "LSTRRSLT.txt")), std::vector<std::string> { "lstrrslt.TXT" });
}

TEST_F(SystemFolders, GivesEachFilesSizeAndTime)
{
    put("Res/R1.cl", 10);
    put("Res/R2.cl", 2345);
    // Times are set hours apart rather than left to the writes, whose stamps could be equal within
    // the clock's resolution.
    const auto earlier = fs::file_time_type::clock::now() - std::chrono::hours(2);
    fs::last_write_time(m_dir / "Res/R1.cl", earlier);
    fs::last_write_time(m_dir / "Res/R2.cl", earlier + std::chrono::hours(1));

    DeskFileSystem::FileListing listing = m_fs.files(at("Res"), "*.cl");
    ASSERT_EQ(listing.files.size(), 2u);
    // Sorting by name puts R1.cl at index 0 and R2.cl at index 1.
    std::sort(listing.files.begin(), listing.files.end(),
        [](const FileEntry& a, const FileEntry& b) { return a.name < b.name; });

    EXPECT_EQ(listing.files[0].size, 10u);
    EXPECT_EQ(listing.files[1].size, 2345u);
    EXPECT_LT(listing.files[0].modified, listing.files[1].modified);

    // A file written again shows another time.
    const std::int64_t before = listing.files[0].modified;
    // Moving R1 from two hours ago to one hour fifty-five minutes ago must raise its modified
    // value.
    fs::last_write_time(m_dir / "Res/R1.cl", earlier + std::chrono::minutes(5));
    listing = m_fs.files(at("Res"), "*.cl");
    const auto r1 = std::find_if(
        listing.files.begin(), listing.files.end(), [](const FileEntry& f) { return f.name == "R1.cl"; });
    ASSERT_NE(r1, listing.files.end());
    EXPECT_GT(r1->modified, before);
}

TEST_F(SystemFolders, ListsTheSubfoldersAndNoFile)
{
    put("Res/R1.cl", 1);

    // Only folders come back: R1.cl is left out and folder.cl is kept despite its file-like name.
    DeskFileSystem::Listing listing = m_fs.subfolders(at("Res"));
    std::sort(listing.names.begin(), listing.names.end());

    EXPECT_EQ(listing.error, "");
#ifdef _WIN32
    std::vector<std::string> expected { "folder.cl", "old" };
    if (!hiddenBySystem(m_dir / "Res" / ".hiddenFolder"))
        expected.insert(expected.begin(), ".hiddenFolder");
    EXPECT_EQ(listing.names, expected);
#else
    EXPECT_EQ(listing.names, (std::vector<std::string> { "folder.cl", "old" }));
#endif
}

// Both listings report a missing folder with the same French text.
TEST_F(SystemFolders, AFolderThatIsNotThereIsSaidInFrench)
{
    EXPECT_EQ(m_fs.files(at("Gone"), "*.cl").error, "dossier introuvable");
    EXPECT_EQ(m_fs.subfolders(at("Gone")).error, "dossier introuvable");
}

// Paths are written with '/' and turned into the native separator before use.
struct OpenCase {
    const char* name;
    const char* asked; // relative to the scratch folder, "/" standing for the separator
    const char* opened; // the same; "" when refused
    const char* error;
};

class SystemOpenFolder : public SystemFolders, public ::testing::WithParamInterface<OpenCase> { };

TEST_P(SystemOpenFolder, GivesTheFolderAsThePickersHoldIt)
{
    const OpenCase& c = GetParam();
    // Takes the text by value so the case's constant string is never changed.
    const auto native = [&](std::string relative) {
        std::replace(relative.begin(), relative.end(), '/', m_sep);
        return relative;
    };
    put("Res/R12.cl", 1);
    std::string error;

    // An empty asked path is passed as an empty string, not as the scratch folder plus a
    // separator.
    const std::string opened = m_fs.openFolder(c.asked[0] ? at(native(c.asked)) : std::string(), error);

    // The folder opened must be the plain form of the asked path: trailing separators, "." and
    // ".." gone.
    EXPECT_EQ(opened, *c.opened ? at(native(c.opened)) : std::string()) << c.asked;
    EXPECT_EQ(error, c.error) << c.asked;
}

// A path through a missing folder fails as missing, while an existing file fails as no folder.
INSTANTIATE_TEST_SUITE_P(Folders, SystemOpenFolder,
    ::testing::Values(OpenCase { "AsWritten", "Res", "Res", "" },
        OpenCase { "TrailingSeparator", "Res/", "Res", "" },
        OpenCase { "TwoTrailingSeparators", "Res//", "Res", "" },
        OpenCase { "Parent", "Res/old/..", "Res", "" },
        OpenCase { "ParentThenOther", "Res/../Other", "Other", "" },
        OpenCase { "Dot", "Res/./old", "Res/old", "" },
        OpenCase { "AFileIsNoFolder", "Res/R12.cl", "", "ce n'est pas un dossier" },
        OpenCase { "Missing", "Gone", "", "dossier introuvable" },
        OpenCase { "MissingParent", "Gone/Res", "", "dossier introuvable" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemFolders, NothingAskedOpensNothing)
{
    std::string error;
    // An empty request is refused with its own message, unlike a missing folder.
    EXPECT_EQ(m_fs.openFolder("", error), "");
    EXPECT_EQ(error, "aucun dossier");
}

// "LSTRslt.txt" differs from the real file by a missing letter, not only by case, so the first
// removal targets a file that does not exist.
TEST_F(SystemFolders, RemovingAFileThatIsNotThereIsNoFailure)
{
    put("Res/LSTRRSLT.txt", 1);

    EXPECT_EQ(m_fs.removeFile(at("Res") + m_sep + "LSTRslt.txt"), "");
    // The real file is removed; the assertion after it checks that it is gone.
    EXPECT_EQ(m_fs.removeFile(at("Res") + m_sep + "LSTRRSLT.txt"), "");
    EXPECT_FALSE(fs::exists(m_dir / "Res" / "LSTRRSLT.txt"));
    // Two separators in a row name the same file.
    put("Res/LSTRRSLT.txt", 1);
    // Two separators in a row must reach the same file and remove it.
    EXPECT_EQ(m_fs.removeFile(at("Res") + m_sep + m_sep + "LSTRRSLT.txt"), "");
    EXPECT_FALSE(fs::exists(m_dir / "Res" / "LSTRRSLT.txt"));
}

TEST_F(SystemFolders, OnlyARegularFileIsAFile)
{
    put("Res/R12.cl", 1);
    // Only R12.cl is a file; a folder, a missing name and an empty path all answer false.
    EXPECT_TRUE(m_fs.isFile(at("Res") + m_sep + "R12.cl"));
    EXPECT_FALSE(m_fs.isFile(at("Res") + m_sep + "folder.cl"));
    EXPECT_FALSE(m_fs.isFile(at("Res") + m_sep + "R13.cl"));
    EXPECT_FALSE(m_fs.isFile(""));
}

#ifndef _WIN32
TEST_F(SystemFolders, AFileThatCannotBeDeletedSaysWhy)
{
    // The superuser can remove entries from a folder without write permission, so the refusal
    // cannot be seen as root.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser deletes in a read-only folder";
    put("Res/LSTRRSLT.txt", 1);
    // Without owner write permission on Res, no entry in it can be unlinked, though the file
    // itself stays writable.
    fs::permissions(m_dir / "Res", fs::perms::owner_write, fs::perm_options::remove);

    EXPECT_EQ(m_fs.removeFile(at("Res") + m_sep + "LSTRRSLT.txt"), "suppression refusée");
    EXPECT_TRUE(fs::exists(m_dir / "Res" / "LSTRRSLT.txt"));
}

// Folders of the scratch folder stand in for mounted volumes.
TEST_F(SystemFolders, StandInVolumesAreTheDrivesAndEachFolderLiesOnTheLongestThatHoldsIt)
{
    // The trailing "/" on Other must be dropped: drives and driveOf give it back without it.
    m_fs.setVolumeRoots({ at("Other") + "/", at("Res") });

    // The real root "/" stays first, ahead of the roots set here.
    EXPECT_EQ(m_fs.drives(), (std::vector<std::string> { "/", at("Other"), at("Res") }));
    EXPECT_EQ(m_fs.driveOf(at("Res") + "/old"), at("Res"));
    // The path climbs out of Res into Other, so it is resolved before matching and lies on Other,
    // not Res.
    EXPECT_EQ(m_fs.driveOf(at("Res") + "/old/../../Other"), at("Other"));
    // "Resx" only shares a name prefix with Res, so it falls back to the root.
    EXPECT_EQ(m_fs.driveOf(at("Resx")), "/");
    EXPECT_EQ(m_fs.currentFolderOf(at("Res")), at("Res"));

    // An empty list brings back the system's own volumes, with the root first.
    m_fs.setVolumeRoots({});
    const std::vector<std::string> system = m_fs.drives();
    ASSERT_FALSE(system.empty());
    EXPECT_EQ(system.front(), "/");
}
#else
TEST_F(SystemFolders, DrivesAreLettersAndAShareLiesOnNone)
{
    const std::vector<std::string> drives = m_fs.drives();
    // Whatever drive the scratch folder lies on must be one of the listed drives.
    EXPECT_NE(std::find(drives.begin(), drives.end(), m_fs.driveOf(m_dir.text())), drives.end());
    // Drives come back as a lowercase letter and a colon, and a UNC share lies on no drive.
    EXPECT_EQ(m_fs.driveOf(R"(C:\Res)"), "c:");
    EXPECT_EQ(m_fs.driveOf(R"(d:\)"), "d:");
    EXPECT_EQ(m_fs.driveOf(R"(\\srv\share\Res)"), "");
    EXPECT_EQ(m_fs.style().separator, '\\');
}
#endif

} // namespace
} // namespace vexar::desk

namespace vexar::desktest {
namespace {

TEST(DayJournal, LinesGoToTodaysFileBesideTheSettingsAndFallBackToTheUserFolder)
{
    // The user folder exists, but the program place is a plain file.
    testsupport::ScratchFolder scratch("journal");
    std::filesystem::create_directories(scratch / "user");
    // The program's folder holds a file where the folder TmpVexar would go: it cannot take it.
    std::ofstream(scratch / "program") << "not a folder";
    // The program place is tried first and the user place is the fallback.
    settings::SettingsPlaces places { scratch / "program", scratch / "user" };

    ASSERT_EQ(desk::appendToDayJournal(places, "09:00:00  R12.cl converti"), "");
    ASSERT_EQ(desk::appendToDayJournal(places, "09:00:01  R13.cl converti"), "");

    std::vector<std::filesystem::path> written;
    // Only the fallback folder is read, so a single entry there shows the lines went to one file.
    for (const auto& entry : std::filesystem::directory_iterator(scratch / "user" / "TmpVexar"))
        written.push_back(entry.path());
    ASSERT_EQ(written.size(), 1u);
    const std::string name = written[0].filename().string();
    // The name's length is checked against a sample of 22 characters ("journal-", a ten-character
    // day, ".txt"); the day itself is not compared.
    EXPECT_EQ(name.rfind("journal-", 0), 0u) << name;
    EXPECT_EQ(name.size(), std::string("journal-2026-12-13.txt").size()) << name;
    // The UTF-8 mark once, at the start of the day's file, so that every editor reads accents.
    EXPECT_EQ(testsupport::ScratchFolder::read(written[0]),
        "\xEF\xBB\xBF"
        "09:00:00  R12.cl converti\r\n09:00:01  R13.cl converti\r\n");
    // dayJournalFile must name the same file the lines went to.
    EXPECT_EQ(desk::dayJournalFile(places), written[0]) << "the file the lines went to";
}

// Truncating today's file to zero bytes makes the next line start it again with the mark.
TEST(DayJournal, AFileLeftEmptyGetsTheMarkWithItsFirstLineAndNoneIsTodaysUntilALineIsWritten)
{
    testsupport::ScratchFolder scratch("journal-mark");
    settings::SettingsPlaces places { scratch / "program", scratch / "user" };
    // No line written yet means no journal file for today.
    EXPECT_TRUE(desk::dayJournalFile(places).empty());
    ASSERT_EQ(desk::appendToDayJournal(places, "09:00:00  départ"), "");
    const std::filesystem::path journal = desk::dayJournalFile(places);
    ASSERT_FALSE(journal.empty());
    // Opening with trunc and closing leaves the journal at zero bytes.
    std::ofstream(journal, std::ios::trunc).close();

    ASSERT_EQ(desk::appendToDayJournal(places, "09:00:01  athlètes"), "");
    ASSERT_EQ(desk::appendToDayJournal(places, "09:00:02  fin"), "");

    // The mark is a separate literal because a hex escape would run on into the digits "09" that
    // follow it.
    EXPECT_EQ(testsupport::ScratchFolder::read(journal),
        "\xEF\xBB\xBF"
        "09:00:01  athlètes\r\n09:00:02  fin\r\n");
}

TEST(DayJournal, NoPlaceThatTakesItSaysWhy)
{
    // Places with no folders leave nowhere to write, and a reason must come back.
    EXPECT_NE(desk::appendToDayJournal(settings::SettingsPlaces {}, "x"), "");
}

#ifndef _WIN32
// The one file of today's journal in a TmpVexar folder; empty when there is none.
std::filesystem::path todaysJournalIn(const std::filesystem::path& folder)
{
    // The error_code overload makes a missing folder end the loop with no entries instead of
    // throwing.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // The first "journal-" name is returned, so callers expect at most one such file in the
        // folder.
        if (entry.path().filename().string().rfind("journal-", 0) == 0)
            return entry.path();
    }
    return {};
}

// A pipe in the journal's place, with or without a program reading it: the line is refused at
// once (the window never waits on it), nothing goes into the pipe, and the journal does not
// move to the user's folder unseen.
struct JournalPipeCase {
    const char* name;
    // Whether a reader holds the pipe open when the line is appended.
    bool readerOpen;
};

class DayJournalPipe : public testing::TestWithParam<JournalPipeCase> { };

TEST_P(DayJournalPipe, IsRefusedAtOnceAndNothingMovesElsewhere)
{
    testsupport::ScratchFolder scratch("journal-pipe");
    settings::SettingsPlaces places { scratch / "program", scratch / "user" };
    // today's name, found by writing a first line into a folder of its own
    ASSERT_EQ(desk::appendToDayJournal(settings::SettingsPlaces { scratch / "probe", {} }, "probe"), "");
    const std::string day = todaysJournalIn(scratch / "probe" / "TmpVexar").filename().string();
    std::filesystem::create_directories(scratch / "program" / "TmpVexar");
    const std::filesystem::path pipe = scratch / "program" / "TmpVexar" / day;
    // A named pipe takes the exact name today's journal would have.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // O_NONBLOCK lets the read end open at once, with no writer yet. Then an open for writing
    // would succeed instead of waiting.
    const int reader = GetParam().readerOpen ? ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK) : -1;

    // With no reader, a blocking open of the pipe for writing would wait forever, so a hung test
    // shows the pipe was not refused.
    const std::string reason = desk::appendToDayJournal(places, "09:00:00  R12.cl converti");

    EXPECT_NE(reason.find("ce n'est pas un fichier ordinaire"), std::string::npos) << reason;
    // The reason must name the file, here today's journal name.
    EXPECT_NE(reason.find(day), std::string::npos) << "the file is named: " << reason;
    EXPECT_FALSE(std::filesystem::exists(scratch / "user" / "TmpVexar")) << "the journal moved unseen";
    if (reader >= 0) {
        char buffer[64];
        // A non-blocking read gives 0 or -1 when nothing was written into the pipe, so any
        // positive count means a line got through.
        EXPECT_LE(::read(reader, buffer, sizeof buffer), 0) << "a line went into the pipe";
        ::close(reader);
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, DayJournalPipe,
    testing::Values(JournalPipeCase { "NobodyReads", false }, JournalPipeCase { "AProgramReads", true }),
    [](const auto& info) { return std::string(info.param.name); });

// A disk that fills up in the middle of a line: the process may write only a few more bytes,
// as on a full disk. The line is taken back whole, the failure is said, and once there is
// room again the next line starts on a line of its own.
TEST(DayJournal, ALineIsWrittenWholeOrNotAtAllWhenTheDiskFills)
{
    testsupport::ScratchFolder scratch("journal-full");
    settings::SettingsPlaces places { scratch / "program", scratch / "user" };
    ASSERT_EQ(desk::appendToDayJournal(places, "09:00:00  R12.cl converti"), "");
    // The first line created the journal in the program place, which the limit below is measured
    // from.
    const std::filesystem::path journal = todaysJournalIn(scratch / "program" / "TmpVexar");
    ASSERT_FALSE(journal.empty());
    const auto sizeBefore = std::filesystem::file_size(journal);

    rlimit previous {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Ignoring SIGXFSZ turns a write past the limit into a failed call instead of a killed
    // process.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = previous;
    // Allows five more bytes: after the first line the file holds 3 mark bytes, 25 characters and
    // CRLF, 30 bytes, so the limit becomes 35 and the next line cannot fit.
    full.rlim_cur = static_cast<rlim_t>(sizeBefore + 5);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    const std::string reason = desk::appendToDayJournal(places, "09:00:01  R13.cl : un long message");
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousSignal);

    EXPECT_NE(reason, "") << "a line that could not be written is said";
    EXPECT_NE(reason.find(journal.filename().string()), std::string::npos) << reason;
    EXPECT_FALSE(std::filesystem::exists(scratch / "user" / "TmpVexar")) << "the journal moved unseen";
    ASSERT_EQ(desk::appendToDayJournal(places, "09:00:02  R14.cl converti"), "");
    // No bytes of the refused R13 line are left, and the R14 line follows the R12 line directly.
    EXPECT_EQ(testsupport::ScratchFolder::read(journal),
        "\xEF\xBB\xBF"
        "09:00:00  R12.cl converti\r\n09:00:02  R14.cl converti\r\n");
}

// A device in the journal's place (here, one that is always full) is never written.
TEST(DayJournal, ADeviceInTheJournalsPlaceIsRefused)
{
    testsupport::ScratchFolder scratch("journal-device");
    ASSERT_EQ(desk::appendToDayJournal(settings::SettingsPlaces { scratch / "probe", {} }, "probe"), "");
    const std::string day = todaysJournalIn(scratch / "probe" / "TmpVexar").filename().string();
    std::filesystem::create_directories(scratch / "program" / "TmpVexar");
    std::error_code ec;
    // A symbolic link in the journal's place resolves to a device, so the check must follow the
    // link rather than only test the name.
    std::filesystem::create_symlink("/dev/full", scratch / "program" / "TmpVexar" / day, ec);
    ASSERT_FALSE(ec) << ec.message();

    const std::string reason
        = desk::appendToDayJournal(settings::SettingsPlaces { scratch / "program", scratch / "user" }, "x");

    EXPECT_NE(reason.find("ce n'est pas un fichier ordinaire"), std::string::npos) << reason;
    // A refused device must not send the journal to the fallback folder.
    EXPECT_FALSE(std::filesystem::exists(scratch / "user" / "TmpVexar"));
}
#endif

} // namespace
} // namespace vexar::desktest

#ifdef __linux__
#include <sys/wait.h>

namespace vexar::desk {
namespace {

// Another process holding a report open for writing, as a timing system writing it in two
// goes: the desk must not take the report for still.
TEST(ReportsHeldForWriting, AReportAnotherProcessHoldsOpenForWritingIsBeingWritten)
{
    testsupport::ScratchFolder scratch("lease");
    const fs::path report = scratch.root() / "12F1JUM.cl";
    std::ofstream(report, std::ios::binary) << "half";
    platform::SystemFileSystem system(settings::SettingsPlaces {});
    const std::string path = report.string();
    // With nobody holding the file, it must not count as being written.
    ASSERT_FALSE(system.isBeingWritten(path)) << "no writer yet";

    // ready lets the child say the file is open; done keeps the child holding it until the parent
    // has looked.
    int ready[2];
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // The child opens the report for appending but writes nothing, so holding it open for
        // writing is the only sign.
        const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
        char byte = 'x';
        (void)!::write(ready[1], &byte, 1);
        (void)!::read(done[0], &byte, 1); // holds the file until the test is done
        ::close(fd);
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    // The result is kept and checked only after the child is released, so a failure cannot leave
    // it waiting.
    const bool whileHeld = system.isBeingWritten(path);
    ASSERT_EQ(::write(done[1], &byte, 1), 1);
    int status = 0;
    ::waitpid(writer, &status, 0);

    EXPECT_TRUE(whileHeld);
    EXPECT_FALSE(system.isBeingWritten(path)) << "its writer let it go";
}

} // namespace
} // namespace vexar::desk
#endif

#ifdef __linux__
namespace vexar::desk {
namespace {

// The results folder's news from the system: a report renamed in, and one written in place
// once its writer closes it; nothing of a report still open, nor of another folder.
TEST(FolderNews, AReportRenamedInOrClosedByItsWriterIsNews)
{
    testsupport::ScratchFolder scratch("news");
    fs::create_directories(scratch.root() / "res");
    fs::create_directories(scratch.root() / "elsewhere");
    platform::SystemFileSystem system(settings::SettingsPlaces {});
    // A handle below zero would mean no news source to wait on.
    ASSERT_GE(system.folderNewsHandle(), 0);
    // Only this folder is watched; files in "elsewhere" must bring nothing.
    system.watchFolder((scratch.root() / "res").string());

    std::ofstream(scratch.root() / "elsewhere" / "12F1JUM.cl") << "moved";
    fs::rename(scratch.root() / "elsewhere" / "12F1JUM.cl", scratch.root() / "res" / "12F1JUM.cl");
    // The stream stays open, so 13F1JUM.cl is written but not yet closed by its writer.
    std::ofstream open(scratch.root() / "res" / "13F1JUM.cl");
    open << "still being written";
    open.flush();
    std::ofstream(scratch.root() / "elsewhere" / "14F1JUM.cl") << "not ours";

    // Only the renamed report is finished: the open one and the one written elsewhere bring no
    // news, and nothing was lost.
    DeskFileSystem::FolderNews news = system.takeFolderNews();
    EXPECT_EQ(news.finished, std::vector<std::string> { "12F1JUM.cl" });
    EXPECT_FALSE(news.lost);

    open.close();
    // Closing the writer makes 13F1JUM.cl news, and the rename taken in the previous call does not
    // come back.
    news = system.takeFolderNews();
    EXPECT_EQ(news.finished, std::vector<std::string> { "13F1JUM.cl" });

    // An empty folder stops the watch, so a report written in res afterwards brings no news.
    system.watchFolder({});
    std::ofstream(scratch.root() / "res" / "15F1JUM.cl") << "unwatched";
    EXPECT_EQ(system.takeFolderNews().finished, std::vector<std::string>());
}

} // namespace
} // namespace vexar::desk
#endif
