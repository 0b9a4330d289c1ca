/*
 * Parameterised tests fix how PathStyle::join adds a file name to a folder, and how shownPath
 * tidies a joined path for display. Each row carries its own name. The lambda at the end of each
 * instantiation turns that name into the gtest case name, so a failing row is reported by name.
 */
#include "text/PathStyle.h"

#include <gtest/gtest.h>

namespace vexar::text {
namespace {

// One join row: the style under test, the folder given to join, and the full path join must return
// for the file name R12.cl.
struct JoinCase {
    const char* name;
    PathStyle style;
    const char* folder;
    const char* expected;
};

class PathJoin : public testing::TestWithParam<JoinCase> { };

// join adds exactly one separator, unless the folder already is a root that ends in one.
TEST_P(PathJoin, PutsOneSeparatorExceptAfterARoot)
{
    const JoinCase& c = GetParam();
    EXPECT_EQ(c.style.join(c.folder, "R12.cl"), c.expected) << "folder " << c.folder;
}

// Among the Windows rows, only a letter, a colon and a separator make a drive root. So "1:\" and
// "..\" each get a second separator, "D:x" is a plain folder, and an empty folder still gets one
// separator, giving "\R12.cl".
INSTANTIATE_TEST_SUITE_P(Styles, PathJoin,
    testing::Values(
        // Windows: a drive root already ends in its separator
        JoinCase { "WindowsFolder", PathStyle::windows(), "D:\\Res", "D:\\Res\\R12.cl" },
        JoinCase { "WindowsDriveRoot", PathStyle::windows(), "D:\\", "D:\\R12.cl" },
        JoinCase { "WindowsDriveRootWithASlash", PathStyle::windows(), "c:/", "c:/R12.cl" },
        // Windows: any other three characters are a folder, often a relative one
        JoinCase { "WindowsRelativeThreeLetterFolder", PathStyle::windows(), "tmp", "tmp\\R12.cl" },
        JoinCase { "WindowsRelativeParentFolder", PathStyle::windows(), "..\\", "..\\\\R12.cl" },
        JoinCase { "WindowsDigitBeforeTheColon", PathStyle::windows(), "1:\\", "1:\\\\R12.cl" },
        JoinCase { "WindowsDriveLetterWithoutSeparator", PathStyle::windows(), "D:x", "D:x\\R12.cl" },
        JoinCase { "WindowsEmptyFolder", PathStyle::windows(), "", "\\R12.cl" },
        // POSIX
        JoinCase { "PosixFolder", PathStyle::posix(), "/srv/res", "/srv/res/R12.cl" },
        JoinCase { "PosixRoot", PathStyle::posix(), "/", "/R12.cl" },
        JoinCase { "PosixShortFolderIsNoRoot", PathStyle::posix(), "/ab", "/ab/R12.cl" }),
    [](const auto& info) { return std::string(info.param.name); });

// One shownPath row: a path as join may produce it, and the text expected for display.
struct ShownCase {
    const char* name;
    const char* path;
    const char* shown;
};

class ShownPath : public testing::TestWithParam<ShownCase> { };

// shownPath collapses a doubled separator inside the path to one. A leading pair of backslashes,
// as in "\\srv", is kept, and a path with no doubled separator comes back unchanged.
TEST_P(ShownPath, ShowsAJoinedSeparatorOnce)
{
    EXPECT_EQ(shownPath(GetParam().path), GetParam().shown) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Paths, ShownPath,
    testing::Values(
        ShownCase { "PosixFolderEndingInASeparator", "/srv/ret//LSTRRSLT.txt", "/srv/ret/LSTRRSLT.txt" },
        ShownCase { "WindowsFolderEndingInASeparator", "E:\\Ret\\\\LSTRRSLT.txt", "E:\\Ret\\LSTRRSLT.txt" },
        ShownCase { "WindowsDriveRootJoinedAgain", "D:\\\\R12.cl", "D:\\R12.cl" },
        ShownCase {
            "NetworkShareKeepsItsLeadingPair", "\\\\srv\\ret\\\\LSTRRSLT.txt", "\\\\srv\\ret\\LSTRRSLT.txt" },
        ShownCase { "NothingToChange", "/srv/ret/LSTRRSLT.txt", "/srv/ret/LSTRRSLT.txt" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vexar::text
