/*
 * Checks the four rules that build folder and file labels, each run under a Windows or a POSIX
 * path style. A table of cases names the rule, the style, the folder and the file, and gives the
 * exact expected text. apply picks the function for the case's rule, and the test compares the
 * result as UTF-8. The cases separate the rules that add no separator after a folder that already
 * ends in one, such as a drive root, from the rules that add one regardless.
 */
#include "folders/PathLabels.h"

#include "ui/QtPrint.h"

#include <gtest/gtest.h>

namespace vexar::folders {
namespace {

using text::PathStyle;

// Selects which of the four label functions a case runs.
enum class Rule { FullFileName, FolderLabel, SweepFileName, ReturnFilePath };

struct LabelCase {
    const char* name;
    PathStyle style;
    Rule rule;
    const char* folder;
    const char* file;
    const char* expected;
};

// FolderLabel ignores the file field; the other three rules join the folder and the file.
QString apply(const LabelCase& c)
{
    const QString folder = QString::fromUtf8(c.folder);
    const QString file = QString::fromUtf8(c.file);
    switch (c.rule) {
    case Rule::FullFileName:
        return fullFileName(c.style, folder, file);
    case Rule::FolderLabel:
        return folderLabel(c.style, folder);
    case Rule::SweepFileName:
        return sweepFileName(c.style, folder, file);
    case Rule::ReturnFilePath:
        return returnFilePath(c.style, folder, file);
    }
    // Reached only for a value outside the enum.
    return {};
}

class PathLabel : public ::testing::TestWithParam<LabelCase> { };

TEST_P(PathLabel, GivesTheLabelText)
{
    const LabelCase& c = GetParam();
    // Compared as UTF-8 so the accented case matches its UTF-8 literal byte for byte.
    EXPECT_EQ(apply(c).toStdString(), c.expected)
        << "folder \"" << c.folder << "\", name \"" << c.file << "\"";
}

// One Windows style and one POSIX style, shared by every case.
const PathStyle win = PathStyle::windows();
const PathStyle posix = PathStyle::posix();

// FullFileName and FolderLabel add no separator after a root, e.g. "D:\" stays "D:\";
// SweepFileName and ReturnFilePath always add one, giving a doubled separator after a drive root
// or after a label that already ends in one; the Windows style does not count a forward slash as a
// separator and appends a backslash after it.
INSTANTIATE_TEST_SUITE_P(Rules, PathLabel,
    ::testing::Values(
        // A click in a file list: folder, separator, name; a drive root already ends in one
        LabelCase { "ClickResultsFile", win, Rule::FullFileName, "D:\\Res", "R12.cl", "D:\\Res\\R12.cl" },
        LabelCase { "ClickResultsFileAtDriveRoot", win, Rule::FullFileName, "D:\\", "R12.cl", "D:\\R12.cl" },
        LabelCase { "ClickStartListFile", win, Rule::FullFileName, "C:\\Evt", "C01.evt", "C:\\Evt\\C01.evt" },
        LabelCase { "StartListNothingSelected", win, Rule::FullFileName, "C:\\Evt", "", "C:\\Evt\\" },
        LabelCase { "StartListRootNothingSelected", win, Rule::FullFileName, "C:\\", "", "C:\\" },
        LabelCase {
            "AccentedFolder", win, Rule::FullFileName, "D:\\R\xC3\xA9s", "R12.cl", "D:\\R\xC3\xA9s\\R12.cl" },
        LabelCase { "PosixClick", posix, Rule::FullFileName, "/srv/res", "R12.cl", "/srv/res/R12.cl" },
        LabelCase { "PosixClickAtRoot", posix, Rule::FullFileName, "/", "R12.cl", "/R12.cl" },
        LabelCase { "PosixShortFolderIsNoRoot", posix, Rule::FullFileName, "/ab", "R12.cl", "/ab/R12.cl" },
        LabelCase { "PosixNothingSelected", posix, Rule::FullFileName, "/srv/evt", "", "/srv/evt/" },

        // A folder change: the folder and one separator at the end
        LabelCase { "OpenResultsFolder", win, Rule::FolderLabel, "D:\\Res", "", "D:\\Res\\" },
        LabelCase { "OpenResultsDriveRoot", win, Rule::FolderLabel, "D:\\", "", "D:\\" },
        LabelCase { "OpenReturnFolder", win, Rule::FolderLabel, "E:\\Ret", "", "E:\\Ret\\" },
        LabelCase { "OpenReturnDriveRoot", win, Rule::FolderLabel, "E:\\", "", "E:\\" },
        LabelCase { "OpenStartListFolder", win, Rule::FolderLabel, "C:\\Evt", "", "C:\\Evt\\" },
        LabelCase { "PosixOpenFolder", posix, Rule::FolderLabel, "/srv/ret", "", "/srv/ret/" },
        LabelCase { "PosixOpenRoot", posix, Rule::FolderLabel, "/", "", "/" },
        LabelCase { "WindowsStyleIgnoresSlash", win, Rule::FolderLabel, "/srv/ret", "", "/srv/ret\\" },

        // The automatic mode always puts a separator in, also after a drive root
        LabelCase { "SweepResultsFile", win, Rule::SweepFileName, "D:\\Res", "R12.cl", "D:\\Res\\R12.cl" },
        LabelCase { "SweepAtDriveRoot", win, Rule::SweepFileName, "D:\\", "R12.cl", "D:\\\\R12.cl" },
        LabelCase { "PosixSweepAtRoot", posix, Rule::SweepFileName, "/", "R12.cl", "//R12.cl" },

        // Return files: the label, a separator, the name, whatever the label ends in
        LabelCase { "ReturnAfterFolderChange", win, Rule::ReturnFilePath, "E:\\Ret\\", "LSTRRSLT.txt",
            "E:\\Ret\\\\LSTRRSLT.txt" },
        LabelCase {
            "ReturnAfterClick", win, Rule::ReturnFilePath, "E:\\Ret", "LSTRslt.txt", "E:\\Ret\\LSTRslt.txt" },
        LabelCase {
            "ReturnAtDriveRoot", win, Rule::ReturnFilePath, "E:\\", "LSTRRSLT.txt", "E:\\\\LSTRRSLT.txt" },
        LabelCase { "PosixReturn", posix, Rule::ReturnFilePath, "/srv/ret", "LSTRRSLT.txt",
            "/srv/ret/LSTRRSLT.txt" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vexar::folders
