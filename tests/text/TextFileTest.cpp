/*
 * Exercises the text-file layer. splitLines and joinLines convert between raw bytes and lines, and
 * readFile returns bytes or a French reason within a size limit. Three writers are tested:
 * replaceFile, replaceFilesTogether and replaceEachFile. The disk tests check that a replacement
 * leaves only its target behind and that a refused write keeps the old content. They also check
 * that a replaced file keeps its mode, owner and group, and on Windows its hidden and system
 * attributes. Temporary files left by a killed run must be recognised by name and removed at a
 * later write once old enough. The fixture and each ScratchFolder give a test its own folder, so
 * counting folder entries shows whether anything stayed.
 */
#include "text/TextFile.h"

#include "support/LongestName.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vexar::text {
namespace {
namespace fs = std::filesystem;

// One splitLines row: the raw contents, which breaks end a line, and the lines expected.
struct SplitCase {
    const char* name;
    std::string contents;
    LineBreaks breaks;
    std::vector<std::string> lines;
};

class SplitLines : public testing::TestWithParam<SplitCase> { };

TEST_P(SplitLines, EndsLinesWhereTheFormatSays)
{
    const SplitCase& c = GetParam();
    EXPECT_EQ(splitLines(c.contents, c.breaks), c.lines)
        << "contents: " << testing::PrintToString(c.contents);
}

// With CrLfOrCr a line ends only at CRLF or a lone CR. The rows show that CrLfCrOrLf also ends one
// at a lone LF.
constexpr auto kStrict = LineBreaks::CrLfOrCr;
constexpr auto kLf = LineBreaks::CrLfCrOrLf;

// Trace of "a\r\r\nb" under kStrict: the lone CR ends "a", the CRLF ends an empty line, and "b" is
// a last line without an end, giving three lines. A final end opens no extra line, and empty input
// gives no lines.
INSTANTIATE_TEST_SUITE_P(Cases, SplitLines,
    testing::Values(SplitCase { "Empty", "", kStrict, {} },
        SplitCase { "LastLineWithoutEnd", "a\r\nb", kStrict, { "a", "b" } },
        SplitCase { "EndAtEndOpensNoLine", "a\r\nb\r\n", kStrict, { "a", "b" } },
        SplitCase { "LoneCrEndsALine", "a\rb\r", kStrict, { "a", "b" } },
        SplitCase { "EmptyLinesKept", "\r\n\r\na", kStrict, { "", "", "a" } },
        SplitCase { "CrCrLfIsTwoEnds", "a\r\r\nb", kStrict, { "a", "", "b" } },
        // a lone LF is a character of the line, unless the caller says otherwise
        SplitCase { "LoneLfStaysInLine", "a\nb\r\nc", kStrict, { "a\nb", "c" } },
        SplitCase { "LoneLfEndsLineWhenAsked", "a\nb\r\nc\n", kLf, { "a", "b", "c" } },
        SplitCase { "LfCrIsTwoEndsWhenAsked", "a\n\rb", kLf, { "a", "", "b" } },
        SplitCase { "BytesKeptAsTheyAre", std::string("D\xE9part\0x", 8), kStrict,
            { std::string("D\xE9part\0x", 8) } }),
    [](const auto& info) { return std::string(info.param.name); });

// joinLines puts CRLF after every line including the last. An empty first line therefore becomes a
// leading CRLF, and an empty list becomes an empty string.
TEST(JoinLines, EndsEveryLineWithCrLf)
{
    EXPECT_EQ(joinLines({ "", "a;", "b" }), "\r\na;\r\nb\r\n");
    EXPECT_EQ(joinLines({}), "");
}

class TextFileOnDisk : public testing::Test {
protected:
    void SetUp() override
    {
        // The folder name joins the run's random seed and the test name, so each test gets its own
        // folder. Any folder left with the same name is removed before the folder is made again.
        m_dir = fs::temp_directory_path()
            / ("vexar-text-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        // Write rights are given back first because some tests leave out.txt read-only. Errors are
        // collected in ec so cleanup never throws or fails a test.
        fs::permissions(m_dir / "out.txt", fs::perms::owner_all, ec);
        fs::remove_all(m_dir, ec);
    }
    // Reads through readFile itself, so each content check also checks that the read succeeded.
    std::string contentsOf(const fs::path& path)
    {
        const FileRead read = readFile(path);
        EXPECT_TRUE(read.ok()) << read.error;
        return read.bytes;
    }
    // Counts every entry of the folder, which starts empty, so the count shows whether a temporary
    // file was left.
    size_t filesIn(const fs::path& dir)
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
    fs::path m_dir;
};

TEST_F(TextFileOnDisk, ReplaceCreatesThenReplacesWholeFile)
{
    const fs::path out = m_dir / "out.txt";
    ASSERT_EQ(replaceFile(out, "first\r\nsecond\r\n"), "");
    EXPECT_EQ(contentsOf(out), "first\r\nsecond\r\n");
    ASSERT_EQ(replaceFile(out, "x"), "");
    EXPECT_EQ(contentsOf(out), "x");
    EXPECT_EQ(filesIn(m_dir), 1u) << "no temporary file may stay behind";
}

// A read-only target is refused with its own phrase instead of being renamed over, and no
// temporary file remains.
TEST_F(TextFileOnDisk, ReadOnlyFileKeepsItsContent)
{
    const fs::path out = m_dir / "out.txt";
    ASSERT_EQ(replaceFile(out, "old"), "");
    fs::permissions(out, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(replaceFile(out, "new"), "le fichier est en lecture seule");
    EXPECT_EQ(contentsOf(out), "old");
    EXPECT_EQ(filesIn(m_dir), 1u);
}

// Writing into a missing folder fails before anything is made, so the fixture folder stays empty.
TEST_F(TextFileOnDisk, MissingFolderIsReportedAndNothingIsLeft)
{
    const std::string reason = replaceFile(m_dir / "gone" / "out.txt", "x");
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(filesIn(m_dir), 0u);
}

// A folder standing at the target path is refused and left in place.
TEST_F(TextFileOnDisk, FolderInPlaceOfTheFileIsRefused)
{
    fs::create_directory(m_dir / "out.txt");
    EXPECT_EQ(replaceFile(m_dir / "out.txt", "x"), "c'est un dossier, pas un fichier");
    EXPECT_TRUE(fs::is_directory(m_dir / "out.txt"));
}

TEST_F(TextFileOnDisk, ReadGivesBytesOrTheReason)
{
    // A high byte, CRLF and an embedded NUL must come back unchanged. The explicit length of 6
    // keeps the NUL and the byte after it in the string.
    std::ofstream(m_dir / "in.txt", std::ios::binary) << std::string("a\xE9\r\n\0b", 6);
    EXPECT_EQ(contentsOf(m_dir / "in.txt"), std::string("a\xE9\r\n\0b", 6));

    const FileRead missing = readFile(m_dir / "none.txt");
    EXPECT_FALSE(missing.ok());
    const FileRead folder = readFile(m_dir);
    EXPECT_EQ(folder.error, "c'est un dossier, pas un fichier");
}

TEST_F(TextFileOnDisk, ReasonsAreTheOperatorsFrench)
{
    EXPECT_EQ(replaceFile(m_dir / "gone" / "out.txt", "x"), "fichier ou dossier introuvable");
    EXPECT_EQ(readFile(m_dir / "none.txt").error, "fichier ou dossier introuvable");
#ifndef _WIN32
    // A 256-character name is past the 255-byte name limit common to POSIX file systems, and maps
    // to the name-too-long phrase.
    EXPECT_EQ(replaceFile(m_dir / std::string(256, 'n'), "x"), "nom trop long");
#endif
}

// ---- what is read

TEST_F(TextFileOnDisk, FileLargerThanTheLimitIsRefusedWithTheLimitNamed)
{
    // Eleven bytes pass a limit of 11 and fail a limit of 10, so the limit is inclusive, and a
    // refused read returns no bytes at all.
    std::ofstream(m_dir / "in.txt", std::ios::binary) << "0123456789A";
    EXPECT_EQ(readFile(m_dir / "in.txt", 11).bytes, "0123456789A");
    const FileRead tooLarge = readFile(m_dir / "in.txt", 10);
    EXPECT_EQ(tooLarge.error, "le fichier dépasse la taille permise de 10 octets");
    EXPECT_EQ(tooLarge.bytes, "");

    // a hole, not written bytes: the size alone refuses it, nothing is read
    fs::resize_file(m_dir / "in.txt", kReadSizeLimit + 1);
    // The default limit kReadSizeLimit is named as "64 Mio" in the reason. Cutting the file back
    // to 5 bytes shows it reads normally again.
    EXPECT_EQ(readFile(m_dir / "in.txt").error, "le fichier dépasse la taille permise de 64 Mio");
    fs::resize_file(m_dir / "in.txt", 5);
    EXPECT_EQ(contentsOf(m_dir / "in.txt"), "01234");
}

#ifndef _WIN32
// A device never ends and a pipe waits for a writer: either would make a conversion grow
// without bound or hang. They are refused at once, through a link as well.
struct SpecialFileCase {
    const char* name;
    const char* device; // nullptr: a pipe made in the folder
    bool throughLink;
};

class SpecialFile : public testing::TestWithParam<SpecialFileCase> { };

// A character device and a named pipe get the same refusal. A symbolic link to either is judged by
// its target, not by the link.
TEST_P(SpecialFile, IsRefusedAtOnceAsNotARegularFile)
{
    const SpecialFileCase& c = GetParam();
    const testsupport::ScratchFolder folder("vexar-text-special");
    fs::path target = c.device ? fs::path(c.device) : folder / "pipe";
    if (!c.device) {
        // 0600 keeps the pipe to its owner. The result is asserted so that a failure to make the
        // pipe is not mistaken for a refusal.
        ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
    }
    fs::path path = target;
    if (c.throughLink) {
        path = folder / "12F1JUM.cl";
        fs::create_symlink(target, path);
    }
    const FileRead read = readFile(path);
    EXPECT_EQ(read.error, "ce n'est pas un fichier ordinaire (périphérique, tube ou socket)") << path;
    EXPECT_EQ(read.bytes, "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFile,
    testing::Values(SpecialFileCase { "EndlessDevice", "/dev/zero", false },
        SpecialFileCase { "EndlessDeviceThroughALink", "/dev/zero", true },
        SpecialFileCase { "Pipe", nullptr, false }, SpecialFileCase { "PipeThroughALink", nullptr, true }),
    [](const auto& info) { return std::string(info.param.name); });
#endif

// ---- what is written

TEST_F(TextFileOnDisk, FilesOfAGroupAreAllReplacedOrNone)
{
    // A group is all or none. With the second target read-only, neither file changes, and reasons
    // holds one entry per file, empty for the file that alone could have been written.
    const fs::path first = m_dir / "first.txt";
    const fs::path second = m_dir / "out.txt";
    ASSERT_EQ(replaceFile(first, "old first"), "");
    ASSERT_EQ(replaceFile(second, "old second"), "");

    fs::permissions(second, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ReplacementOutcome outcome = replaceFilesTogether({ { first, "new first" }, { second, "new second" } });
    EXPECT_FALSE(outcome.replaced);
    EXPECT_EQ(outcome.reasons, (std::vector<std::string> { "", "le fichier est en lecture seule" }));
    EXPECT_EQ(contentsOf(first), "old first");
    EXPECT_EQ(contentsOf(second), "old second");
    EXPECT_EQ(filesIn(m_dir), 2u) << "no temporary file may stay behind";

    // With write rights back, the same group succeeds and every reason is empty.
    fs::permissions(second, fs::perms::owner_read | fs::perms::owner_write);
    outcome = replaceFilesTogether({ { first, "new first" }, { second, "new second" } });
    EXPECT_TRUE(outcome.replaced);
    EXPECT_EQ(outcome.reasons, (std::vector<std::string> { "", "" }));
    EXPECT_EQ(contentsOf(first), "new first");
    EXPECT_EQ(contentsOf(second), "new second");
    EXPECT_EQ(filesIn(m_dir), 2u);
}

// Unlike a group, a list writes each entry on its own, in order. a.txt is written twice and ends
// with the later content, and the read-only out.txt keeps "old" without stopping the entries after
// it.
TEST_F(TextFileOnDisk, FilesOfAListAreEachReplacedOnTheirOwnInOrder)
{
    ASSERT_EQ(replaceFile(m_dir / "out.txt", "old"), "");
    fs::permissions(
        m_dir / "out.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const std::vector<std::string> reasons = replaceEachFile(
        { { m_dir / "a.txt", "first a" }, { m_dir / "out.txt", "new" }, { m_dir / "a.txt", "second a" } });

    EXPECT_EQ(reasons, (std::vector<std::string> { "", "le fichier est en lecture seule", "" }));
    EXPECT_EQ(contentsOf(m_dir / "a.txt"), "second a");
    EXPECT_EQ(contentsOf(m_dir / "out.txt"), "old");
    EXPECT_EQ(filesIn(m_dir), 2u) << "no temporary file may stay behind";
}

using testsupport::longestNameIn;

// belowTheLongest is subtracted from the longest name length the folder accepts, as longestNameIn
// measures it.
struct NameLengthCase {
    const char* name;
    std::size_t belowTheLongest;
};

class LongFileName : public testing::TestWithParam<NameLengthCase> { };

// Writing twice covers first creating the file and then replacing it, and the single entry left
// shows no temporary file remains at any of these lengths.
TEST_P(LongFileName, IsWrittenWheneverTheFolderAcceptsIt)
{
    const testsupport::ScratchFolder folder("vexar-text-long");
    const std::size_t length = longestNameIn(folder.root()) - GetParam().belowTheLongest;
    const fs::path path = folder.root() / std::string(length, 'k');

    ASSERT_EQ(replaceFile(path, "first"), "") << length << " characters";
    ASSERT_EQ(replaceFile(path, "second"), "") << length << " characters";
    EXPECT_EQ(testsupport::ScratchFolder::read(path), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.root()), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongFileName,
    testing::Values(NameLengthCase { "TheLongest", 0 }, NameLengthCase { "ThreeBelow", 3 },
        NameLengthCase { "TwentyFourBelow", 24 }, NameLengthCase { "FortyBelow", 40 }),
    [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
// ---- what a replaced file keeps

// Each way of replacing files, so that none of them gives the new file other rights.
enum class Writer { One, Group, List };

// One row: which writer replaces the file, the mode given to the old file, and whether the old
// file is first handed to another user and group.
struct KeptCase {
    const char* name;
    Writer writer;
    mode_t mode;
    bool otherOwner; ///< the old file belongs to another user and group (the superuser only)
};

class ReplacedFileKeeps : public testing::TestWithParam<KeptCase> { };

TEST_P(ReplacedFileKeeps, ItsPermissionsOwnerAndGroup)
{
    const KeptCase& c = GetParam();
    // Handing a file to another user needs chown rights, so those rows are skipped for ordinary
    // users.
    if (c.otherOwner && ::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a file of another user";
    const testsupport::ScratchFolder folder("vexar-text-kept");
    const fs::path path = folder.root() / "LSTRRSLT.txt";
    std::ofstream(path, std::ios::binary) << "old";
    // With otherOwner the old file gets uid and gid 65534, otherwise the test's own ids. The
    // replaced file must carry whichever pair was there.
    const uid_t owner = c.otherOwner ? 65534 : ::geteuid();
    const gid_t group = c.otherOwner ? 65534 : ::getegid();
    ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);

    std::string reason;
    // The Group row adds a second file so that replaceFilesTogether has a real group; only the
    // first file's reason is checked.
    if (c.writer == Writer::One)
        reason = replaceFile(path, "new");
    else if (c.writer == Writer::Group)
        reason = replaceFilesTogether({ { path, "new" }, { folder.root() / "LSTRslt.txt", "x" } }).reasons[0];
    else
        reason = replaceEachFile({ { path, "new" } })[0];
    ASSERT_EQ(reason, "");

    struct stat now { };
    ASSERT_EQ(::stat(path.c_str(), &now), 0);
    EXPECT_EQ(testsupport::ScratchFolder::read(path), "new");
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits.
    EXPECT_EQ(now.st_mode & 07777, c.mode) << std::oct << (now.st_mode & 07777) << " for " << c.mode;
    EXPECT_EQ(now.st_uid, owner);
    EXPECT_EQ(now.st_gid, group);
}

INSTANTIATE_TEST_SUITE_P(Files, ReplacedFileKeeps,
    testing::Values(KeptCase { "OwnerOnly", Writer::One, 0600, false },
        KeptCase { "OwnerOnlyOfAnotherUser", Writer::One, 0600, true },
        KeptCase { "GroupReadsInAGroupOfFiles", Writer::Group, 0640, true },
        KeptCase { "EveryoneWritesInAList", Writer::List, 0666, false },
        KeptCase { "ExecutableBitsToo", Writer::One, 0750, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextFileOnDisk, ANewFileHasTheRightsOfAnyFileTheProcessMakes)
{
    // umask can only be read by setting it, so a value is set and at once replaced by the one
    // returned.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_EQ(replaceFile(m_dir / "out.txt", "new"), "");
    struct stat made { };
    ASSERT_EQ(::stat((m_dir / "out.txt").c_str(), &made), 0);
    // A brand-new file gets 0666 less the umask, for example 0644 under a mask of 022, with no
    // execute bits.
    EXPECT_EQ(made.st_mode & 07777, 0666 & ~mask);
}

// A run killed while it writes (here by the file size limit, as a full disk would stop it)
// leaves its temporary file; it carries a name the program recognises, and goes at a later
// write once old enough.
TEST(KilledRun, LeavesATemporaryFileThatALaterWriteRecognisesAndRemoves)
{
    const testsupport::ScratchFolder folder("vexar-text-killed");
    const fs::path target = folder.root() / "LSTRslt.txt";
    // Runs in the death-test child. An RLIMIT_FSIZE of 4 bytes makes the 4096-byte write exceed
    // the limit, and the default action of SIGXFSZ ends the process. _Exit(0) is reached only if
    // the write finished, which KilledBySignal would then reject.
    const auto writeUntilKilled = [&target] {
        rlimit tiny {};
        tiny.rlim_cur = tiny.rlim_max = 4;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
        std::signal(SIGXFSZ, SIG_DFL);
        (void)replaceFile(target, std::string(4096, 'x'));
        std::_Exit(0);
    };
    EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");

    // Only the temporary file may be there, since the target was never put in place.
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(folder.root()))
        left.push_back(entry.path());
    ASSERT_EQ(left.size(), 1u) << "the killed run left its temporary file";
    const std::string name = left[0].filename().string();
    EXPECT_TRUE(isOwnTemporaryFileName(name)) << name;

    // Dating the file an hour back makes the next write treat it as old enough to remove.
    fs::last_write_time(left[0], fs::file_time_type::clock::now() - std::chrono::minutes(60));
    ASSERT_EQ(replaceFile(target, "new"), "");
    EXPECT_FALSE(fs::exists(left[0])) << name;
}
#endif

#ifdef _WIN32
// A hidden or system file (a return file kept out of an operator's sight) stays so once
// replaced.
TEST_F(TextFileOnDisk, AReplacedFileKeepsItsHiddenAndSystemAttributes)
{
    const fs::path path = m_dir / "out.txt";
    ASSERT_EQ(replaceFile(path, "old"), "");
    const DWORD wanted = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), wanted));
    // Skips where the file system drops these attributes, since their survival could not be
    // judged.
    if ((GetFileAttributesW(path.c_str()) & wanted) != wanted)
        GTEST_SKIP() << "this file system keeps no such attributes";

    ASSERT_EQ(replaceFile(path, "new"), "");

    EXPECT_EQ(contentsOf(path), "new");
    EXPECT_EQ(GetFileAttributesW(path.c_str()) & wanted, wanted);
    // The attributes are cleared before TearDown removes the folder.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}
#endif

// Temporary files a killed run left: ours go at the next write into their folder once they
// are old enough that no run can still be writing them; everything else stays.
struct StrayCase {
    const char* name;
    const char* entry;
    bool ours; ///< named as our temporary files are
    // Rows kept at 0 and 5 minutes but removed at 60 put the age at which an entry of ours goes
    // somewhere above 5 minutes and at most 60.
    int minutesOld;
    bool removed;
    // A folder is never removed, even with a name of ours.
    bool isFolder = false;
};

class StrayTemporaryFile : public testing::TestWithParam<StrayCase> { };

TEST_P(StrayTemporaryFile, GoesAtTheNextWriteOnlyWhenItIsOurs)
{
    const StrayCase& c = GetParam();
    const testsupport::ScratchFolder folder("vexar-text-stray");
    const fs::path entry = folder.root() / c.entry;
    if (c.isFolder)
        fs::create_directory(entry);
    else
        std::ofstream(entry, std::ios::binary) << "left by a killed run";
    std::error_code ec;
    fs::last_write_time(entry, fs::file_time_type::clock::now() - std::chrono::minutes(c.minutesOld), ec);
    // Some systems cannot date a folder. Only the folder row depends on that, so it alone is
    // skipped instead of failing.
    if (ec && c.isFolder)
        GTEST_SKIP() << "this system cannot date a folder: " << ec.message();
    ASSERT_FALSE(ec) << ec.message();

    ASSERT_EQ(replaceFile(folder.root() / "LSTRslt.txt", "new"), "");

    EXPECT_EQ(fs::exists(entry), !c.removed) << c.entry;
    // isOwnTemporaryFileName is checked on the same row, so the name rule and the removal must
    // agree.
    EXPECT_EQ(isOwnTemporaryFileName(c.entry), c.ours) << c.entry;
    EXPECT_EQ(testsupport::ScratchFolder::read(folder.root() / "LSTRslt.txt"), "new");
}

// Names of ours take two forms. One is a tilde, "vx", six lower-case characters that must pass a
// check, then ".tmp". The other is a tilde, one of certain file names, ".tmp", digits, a dash and
// digits. The look-alike rows show that each part must match exactly and that nothing may follow.
INSTANTIATE_TEST_SUITE_P(Entries, StrayTemporaryFile,
    testing::Values(
        // ours
        StrayCase { "Ours", "~vx0a1bdt.tmp", true, 60, true },
        StrayCase { "OursJustWritten", "~vx0a1bdt.tmp", true, 0, false },
        StrayCase { "OursFiveMinutesOld", "~vx0a1bdt.tmp", true, 5, false },
        StrayCase { "EarlierVersionsReturnFile", "~LSTRslt.txt.tmp482913377-0", true, 60, true },
        StrayCase { "EarlierVersionsStartList", "~Temp12F1JUM.tmp17-3", true, 60, true },
        StrayCase { "EarlierVersionsSettings", "~TempDir.ini.tmp5-0", true, 60, true },
        StrayCase { "EarlierVersionsCameraList", "~Startlist.csv.tmp88-1", true, 60, true },
        StrayCase { "OursButAFolder", "~vx0a1bdt.tmp", true, 60, false, true },
        // look-alikes
        StrayCase { "FiveCharacters", "~vx0a1bd.tmp", false, 60, false },
        StrayCase { "SevenCharacters", "~vx0a1bdtz.tmp", false, 60, false },
        StrayCase { "CapitalLetters", "~vx0A1BDT.tmp", false, 60, false },
        StrayCase { "NoTilde", "vx0a1b2z.tmp", false, 60, false },
        StrayCase { "MoreAfterTmp", "~vx0a1bdt.tmp.bak", false, 60, false },
        StrayCase { "OtherExtension", "~vx0a1b2z.txt", false, 60, false },
        StrayCase { "EarlierPatternWithoutNumbers", "~LSTRslt.txt.tmp", false, 60, false },
        StrayCase { "EarlierPatternWithoutCounter", "~LSTRslt.txt.tmp12-", false, 60, false },
        StrayCase { "EarlierPatternWithLetters", "~LSTRslt.txt.tmpab-1", false, 60, false },
        StrayCase { "EarlierPatternWithoutName", "~.tmp1-2", false, 60, false },
        StrayCase { "OfficeLockFile", "~$Startlist.csv", false, 60, false },
        // other programs' files that only look like ours
        StrayCase { "WrongCheckCharacters", "~vx0a1bdu.tmp", false, 60, false },
        StrayCase { "AnotherProgramsBackup", "~vxbackup.tmp", false, 60, false },
        StrayCase { "AnotherProgramsNotes", "~notes.tmp2024-1", false, 60, false },
        StrayCase { "AnOfficeWorkbook", "~Budget 2024.xlsx.tmp12-3", false, 60, false },
        StrayCase { "ATemplateNotAStartList", "~Template.docx.tmp1-2", false, 60, false },
        StrayCase { "TemporaryStartList", "Temp12F1JUM", false, 60, false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vexar::text

#ifdef __linux__
namespace vexar::text {
namespace {

// A file made immutable cannot be renamed over, even by the superuser: the real case of a
// group whose second file cannot be replaced once the first one was.
bool makeImmutable(const fs::path& path, bool immutable)
{
    // Reads the inode flags, sets or clears FS_IMMUTABLE_FL and writes them back. Both ioctls must
    // succeed, and the descriptor is closed either way. A false result lets the caller skip where
    // the file system or the user's rights do not allow the flag.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

TEST(ReplaceFilesTogether, ASecondFileThatCannotBeReplacedPutsTheFirstBack)
{
    const testsupport::ScratchFolder folder("vexar-text-together");
    const fs::path race = folder.root() / "LSTRRSLT.txt";
    const fs::path athletes = folder.root() / "LSTRslt.txt";
    std::ofstream(race, std::ios::binary) << "old races";
    std::ofstream(athletes, std::ios::binary) << "old athletes";
    if (!makeImmutable(athletes, true))
        GTEST_SKIP() << "this file system or this user cannot make a file immutable";

    // race is replaced first and athletes cannot be, so the group must put race's old content
    // back.
    const ReplacementOutcome outcome
        = replaceFilesTogether({ { race, "new races" }, { athletes, "new athletes" } });
    // The flag is cleared at once so the folder can still be removed even if an assertion below
    // ends the test early.
    makeImmutable(athletes, false);

    EXPECT_FALSE(outcome.replaced);
    ASSERT_EQ(outcome.reasons.size(), 2u);
    EXPECT_EQ(outcome.reasons[0], "") << "the first file was fine";
    EXPECT_NE(outcome.reasons[1], "") << "the second says why";
    EXPECT_EQ(testsupport::ScratchFolder::read(race), "old races");
    EXPECT_EQ(testsupport::ScratchFolder::read(athletes), "old athletes");
    // Counts entries starting with "~vx", the prefix of both temporary and kept copies; none may
    // remain.
    std::size_t left = 0;
    for (const auto& entry : fs::directory_iterator(folder.root()))
        left += entry.path().filename().string().starts_with("~vx");
    EXPECT_EQ(left, 0u) << "no temporary or kept file left behind";
}

} // namespace
} // namespace vexar::text
#endif
