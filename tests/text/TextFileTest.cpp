#include "text/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vexar::text {
namespace {
namespace fs = std::filesystem;

struct SplitCase {
    const char* name;
    std::string contents;
    LineBreaks breaks;
    std::vector<std::string> lines;
};

class SplitLines : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, EndsLinesWhereTheFormatSays)
{
    const SplitCase& c = GetParam();
    EXPECT_EQ(splitLines(c.contents, c.breaks), c.lines) << "contents: " << testing::PrintToString(c.contents);
}

constexpr auto kStrict = LineBreaks::CrLfOrCr;
constexpr auto kLf = LineBreaks::CrLfCrOrLf;

INSTANTIATE_TEST_SUITE_P(Cases, SplitLines,
    testing::Values(
        SplitCase{"Empty", "", kStrict, {}},
        SplitCase{"LastLineWithoutEnd", "a\r\nb", kStrict, {"a", "b"}},
        SplitCase{"EndAtEndOpensNoLine", "a\r\nb\r\n", kStrict, {"a", "b"}},
        SplitCase{"LoneCrEndsALine", "a\rb\r", kStrict, {"a", "b"}},
        SplitCase{"EmptyLinesKept", "\r\n\r\na", kStrict, {"", "", "a"}},
        SplitCase{"CrCrLfIsTwoEnds", "a\r\r\nb", kStrict, {"a", "", "b"}},
        // a lone LF is a character of the line, unless the caller says otherwise
        SplitCase{"LoneLfStaysInLine", "a\nb\r\nc", kStrict, {"a\nb", "c"}},
        SplitCase{"LoneLfEndsLineWhenAsked", "a\nb\r\nc\n", kLf, {"a", "b", "c"}},
        SplitCase{"LfCrIsTwoEndsWhenAsked", "a\n\rb", kLf, {"a", "", "b"}},
        SplitCase{"BytesKeptAsTheyAre", std::string("D\xE9part\0x", 8), kStrict, {std::string("D\xE9part\0x", 8)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JoinLines, EndsEveryLineWithCrLf)
{
    EXPECT_EQ(joinLines({"", "a;", "b"}), "\r\na;\r\nb\r\n");
    EXPECT_EQ(joinLines({}), "");
}

class TextFileOnDisk : public testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("vexar-text-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(m_dir / "out.txt", fs::perms::owner_all, ec);
        fs::remove_all(m_dir, ec);
    }
    std::string contentsOf(const fs::path& path)
    {
        const FileRead read = readFile(path);
        EXPECT_TRUE(read.ok()) << read.error;
        return read.bytes;
    }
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

TEST_F(TextFileOnDisk, ReadOnlyFileKeepsItsContent)
{
    const fs::path out = m_dir / "out.txt";
    ASSERT_EQ(replaceFile(out, "old"), "");
    fs::permissions(out, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(replaceFile(out, "new"), "le fichier est en lecture seule");
    EXPECT_EQ(contentsOf(out), "old");
    EXPECT_EQ(filesIn(m_dir), 1u);
}

TEST_F(TextFileOnDisk, MissingFolderIsReportedAndNothingIsLeft)
{
    const std::string reason = replaceFile(m_dir / "gone" / "out.txt", "x");
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(filesIn(m_dir), 0u);
}

TEST_F(TextFileOnDisk, FolderInPlaceOfTheFileIsRefused)
{
    fs::create_directory(m_dir / "out.txt");
    EXPECT_EQ(replaceFile(m_dir / "out.txt", "x"), "c'est un dossier, pas un fichier");
    EXPECT_TRUE(fs::is_directory(m_dir / "out.txt"));
}

TEST_F(TextFileOnDisk, ReadGivesBytesOrTheReason)
{
    std::ofstream(m_dir / "in.txt", std::ios::binary) << std::string("a\xE9\r\n\0b", 6);
    EXPECT_EQ(contentsOf(m_dir / "in.txt"), std::string("a\xE9\r\n\0b", 6));

    const FileRead missing = readFile(m_dir / "none.txt");
    EXPECT_FALSE(missing.ok());
    const FileRead folder = readFile(m_dir);
    EXPECT_EQ(folder.error, "c'est un dossier, pas un fichier");
}

} // namespace
} // namespace vexar::text
