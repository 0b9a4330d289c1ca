// The desk's pure rules: the one order of file names and the list patterns, the texts of the
// path labels in both path styles, folders within folders, which reports of a listing are new,
// and how the main window fits a screen.
#include "desk/NewResultsFiles.h"
#include "desk/PathLabels.h"
#include "desk/Pickers.h"
#include "desk/WindowDescription.h"
#include "desk/WindowFit.h"

#include <gtest/gtest.h>

namespace vexar::desk {
namespace {

using text::PathStyle;

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ",") + name;
    return text;
}

// ---- the order of names -------------------------------------------------------------------------

struct OrderCase {
    const char* name;
    const char* a;
    const char* b;
    bool aFirst;
};

class NameOrder : public ::testing::TestWithParam<OrderCase> { };

TEST_P(NameOrder, ComparesWithoutRegardToCaseAndIsStrict)
{
    const OrderCase& c = GetParam();
    EXPECT_EQ(lessByName(c.a, c.b), c.aFirst) << c.a << " before " << c.b;
    EXPECT_FALSE(lessByName(c.a, c.b) && lessByName(c.b, c.a)) << c.a << " / " << c.b;
    EXPECT_FALSE(lessByName(c.a, c.a)) << c.a;
}

INSTANTIATE_TEST_SUITE_P(Names, NameOrder,
    ::testing::Values(OrderCase { "LowerBeforeUpperLetterLater", "a.cl", "B.cl", true },
        OrderCase { "UpperBeforeLowerLetterLater", "A.cl", "b.cl", true },
        OrderCase { "LaterLetterInLowerCase", "b.cl", "A.cl", false },
        // names equal but for case: the exact text decides, so the order is total
        OrderCase { "SameLettersUpperFirst", "A.cl", "a.cl", true },
        OrderCase { "SameLettersOtherWay", "a.cl", "A.cl", false },
        OrderCase { "PrefixFirst", "R1.cl", "r10.cl", true },
        OrderCase { "DigitsAsCharacters", "R10.cl", "R2.cl", true },
        // '_' lies between the upper and the lower case letters: folded, it sorts before them
        OrderCase { "UnderscoreBeforeLetters", "_x.cl", "a.cl", true },
        OrderCase { "UnderscoreBeforeUpperLetters", "_x.cl", "A.cl", true },
        // bytes past ASCII compare unsigned, after every ASCII letter
        OrderCase { "AccentAfterAscii", "z.cl", "é.cl", true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NameOrderSort, ListsSortAsTheFileListsShowThem)
{
    std::vector<std::string> names { "r10.cl", "_x.cl", "R2.cl", "R1.cl", "b.cl", "A.CL", "a.cl" };
    std::sort(names.begin(), names.end(), lessByName);
    EXPECT_EQ(joined(names), "_x.cl,A.CL,a.cl,b.cl,R1.cl,r10.cl,R2.cl");
}

struct PatternCase {
    const char* name;
    const char* file;
    const char* pattern;
    bool matches;
};

class ListPattern : public ::testing::TestWithParam<PatternCase> { };

TEST_P(ListPattern, MatchesWithoutRegardToCase)
{
    const PatternCase& c = GetParam();
    EXPECT_EQ(matchesPattern(c.file, c.pattern), c.matches) << c.file << " against " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(Patterns, ListPattern,
    ::testing::Values(PatternCase { "Report", "R12.cl", "*.cl", true },
        PatternCase { "ReportUpperCase", "R12.CL", "*.cl", true },
        PatternCase { "ReportMixedCase", "r12.cL", "*.CL", true },
        PatternCase { "ExtensionOnly", ".cl", "*.cl", true }, PatternCase { "NoDot", "cl", "*.cl", false },
        PatternCase { "LongerExtension", "a.clx", "*.cl", false },
        PatternCase { "SecondExtension", "R12.cl.bak", "*.cl", false },
        PatternCase { "ExtensionTwice", "a.cl.cl", "*.cl", true },
        PatternCase { "StartList", "C01.evt", "*.evt", true },
        PatternCase { "ReturnFile", "LSTRRSLT.txt", "LSTRRSLT.txt", true },
        PatternCase { "ReturnFileOtherCase", "lstrrslt.TXT", "LSTRRSLT.txt", true },
        PatternCase { "AthletesFileIsNotTheReturnFile", "LSTRslt.txt", "LSTRRSLT.txt", false },
        PatternCase { "TemporaryBesideTheReturnFile", "LSTRRSLT.txt.tmp", "LSTRRSLT.txt", false },
        PatternCase { "QuestionMarkOneCharacter", "R1.cl", "R?.cl", true },
        PatternCase { "QuestionMarkNotTwo", "R12.cl", "R?.cl", false },
        PatternCase { "StarBacksOff", "abcabd", "*abd", true },
        PatternCase { "EmptyName", "", "*.cl", false }, PatternCase { "StarAlone", "anything", "*", true }),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the label texts ---------------------------------------------------------------------------

enum class Rule { FullFileName, FolderLabel, SweepFileName, FileNameOf };

struct LabelCase {
    const char* name;
    PathStyle style;
    Rule rule;
    const char* folder;
    const char* file;
    const char* expected;
};

class PathLabel : public ::testing::TestWithParam<LabelCase> { };

TEST_P(PathLabel, GivesTheLabelText)
{
    const LabelCase& c = GetParam();
    std::string text;
    switch (c.rule) {
    case Rule::FullFileName:
        text = fullFileName(c.style, c.folder, c.file);
        break;
    case Rule::FolderLabel:
        text = folderLabel(c.style, c.folder);
        break;
    case Rule::SweepFileName:
        text = sweepFileName(c.style, c.folder, c.file);
        break;
    case Rule::FileNameOf:
        text = fileNameOf(c.style, c.folder);
        break;
    }
    EXPECT_EQ(text, c.expected) << "folder \"" << c.folder << "\", name \"" << c.file << "\"";
}

const PathStyle win = PathStyle::windows();
const PathStyle posix = PathStyle::posix();

INSTANTIATE_TEST_SUITE_P(Rules, PathLabel,
    ::testing::Values(
        // a click in a file list: folder, separator, name; a drive root already ends in one
        LabelCase { "ClickReport", win, Rule::FullFileName, R"(D:\Res)", "R12.cl", R"(D:\Res\R12.cl)" },
        LabelCase { "ClickReportAtDriveRoot", win, Rule::FullFileName, R"(D:\)", "R12.cl", R"(D:\R12.cl)" },
        LabelCase { "ClickStartList", win, Rule::FullFileName, R"(C:\Evt)", "C01.evt", R"(C:\Evt\C01.evt)" },
        LabelCase { "StartListNothingSelected", win, Rule::FullFileName, R"(C:\Evt)", "", R"(C:\Evt\)" },
        LabelCase { "StartListRootNothingSelected", win, Rule::FullFileName, R"(C:\)", "", R"(C:\)" },
        // three characters make a root only as a drive root does; a share never is one
        LabelCase {
            "ShareFolder", win, Rule::FullFileName, R"(\\srv\meet)", "R12.cl", R"(\\srv\meet\R12.cl)" },
        LabelCase { "AccentedFolder", win, Rule::FullFileName, "D:\\Rés", "R12.cl", "D:\\Rés\\R12.cl" },
        LabelCase { "PosixClick", posix, Rule::FullFileName, "/srv/res", "R12.cl", "/srv/res/R12.cl" },
        LabelCase { "PosixClickAtRoot", posix, Rule::FullFileName, "/", "R12.cl", "/R12.cl" },
        LabelCase { "PosixShortFolderIsNoRoot", posix, Rule::FullFileName, "/ab", "R12.cl", "/ab/R12.cl" },
        LabelCase { "PosixNothingSelected", posix, Rule::FullFileName, "/srv/evt", "", "/srv/evt/" },

        // a folder change: the folder and one separator at the end
        LabelCase { "OpenResultsFolder", win, Rule::FolderLabel, R"(D:\Res)", "", R"(D:\Res\)" },
        LabelCase { "OpenResultsDriveRoot", win, Rule::FolderLabel, R"(D:\)", "", R"(D:\)" },
        LabelCase { "OpenReturnFolder", win, Rule::FolderLabel, R"(E:\Ret)", "", R"(E:\Ret\)" },
        LabelCase { "OpenReturnDriveRoot", win, Rule::FolderLabel, R"(E:\)", "", R"(E:\)" },
        LabelCase { "PosixOpenFolder", posix, Rule::FolderLabel, "/srv/ret", "", "/srv/ret/" },
        LabelCase { "PosixOpenRoot", posix, Rule::FolderLabel, "/", "", "/" },
        LabelCase { "WindowsStyleIgnoresSlash", win, Rule::FolderLabel, "/srv/ret", "", "/srv/ret\\" },

        // the automatic mode always puts a separator in, also after a root
        LabelCase { "SweepReport", win, Rule::SweepFileName, R"(D:\Res)", "R12.cl", R"(D:\Res\R12.cl)" },
        LabelCase { "SweepAtDriveRoot", win, Rule::SweepFileName, R"(D:\)", "R12.cl", R"(D:\\R12.cl)" },
        LabelCase { "PosixSweep", posix, Rule::SweepFileName, "/srv/res", "R12.cl", "/srv/res/R12.cl" },
        LabelCase { "PosixSweepAtRoot", posix, Rule::SweepFileName, "/", "R12.cl", "//R12.cl" },

        // the name a failure is told under
        LabelCase { "NameOfAReport", win, Rule::FileNameOf, R"(D:\Res\R12.cl)", "", "R12.cl" },
        LabelCase { "NameAfterTwoSeparators", win, Rule::FileNameOf, R"(D:\\R12.cl)", "", "R12.cl" },
        LabelCase { "NoNameAfterAFolderLabel", win, Rule::FileNameOf, R"(D:\Res\)", "", "" },
        LabelCase { "NameWithoutFolder", win, Rule::FileNameOf, "R12.cl", "", "R12.cl" },
        LabelCase { "PosixName", posix, Rule::FileNameOf, "/srv/res/R12.cl", "", "R12.cl" },
        LabelCase {
            "PosixStyleKeepsBackslashes", posix, Rule::FileNameOf, R"(/srv/a\b.cl)", "", R"(a\b.cl)" }),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a folder within another -------------------------------------------------------------------

struct WithinCase {
    const char* name;
    PathStyle style;
    const char* folder;
    const char* within;
    bool lies;
};

class FolderWithin : public ::testing::TestWithParam<WithinCase> { };

TEST_P(FolderWithin, ComparesWholeFolderNames)
{
    const WithinCase& c = GetParam();
    EXPECT_EQ(liesWithin(c.style, c.folder, c.within), c.lies) << c.folder << " within " << c.within;
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderWithin,
    ::testing::Values(
        WithinCase { "Itself", win, R"(C:\Program Files\Vexar)", R"(C:\Program Files\Vexar)", true },
        WithinCase { "Inside", win, R"(C:\Program Files\Vexar\tmp)", R"(C:\Program Files\Vexar)", true },
        WithinCase {
            "OtherLetterCase", win, R"(c:\PROGRAM FILES\vexar\tmp)", R"(C:\Program Files\Vexar)", true },
        WithinCase {
            "TrailingSeparator", win, R"(C:\Program Files\Vexar)", R"(C:\Program Files\Vexar\)", true },
        WithinCase { "SameStart", win, R"(C:\Program Files\Vexar2)", R"(C:\Program Files\Vexar)", false },
        WithinCase { "Above", win, R"(C:\Program Files)", R"(C:\Program Files\Vexar)", false },
        WithinCase { "DriveRoot", win, R"(C:\Temp)", R"(C:\)", true },
        WithinCase { "OtherDrive", win, R"(D:\Program Files\Vexar)", R"(C:\Program Files\Vexar)", false },
        WithinCase { "NothingHoldsNothing", win, R"(C:\Temp)", "", false },
        WithinCase { "PosixLetterCaseCounts", posix, "/opt/Vexar/tmp", "/opt/vexar", false },
        WithinCase { "PosixInside", posix, "/opt/vexar/tmp", "/opt/vexar", true },
        WithinCase { "PosixRoot", posix, "/home", "/", true }),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the main window on a screen ---------------------------------------------------------------

// A screen where a journal row is as high as the window font at that density, with a 2-pixel
// border around the journal and a frame like that of a Windows window with its menu bar.
ScreenRoom screen(int dpi, int workWidth, int workHeight)
{
    ScreenRoom room;
    room.dpi = dpi;
    room.workWidth = workWidth;
    room.workHeight = workHeight;
    room.frameWidth = 2 * dpi / 12;
    room.frameHeight = dpi * 2 / 3;
    room.journalBorder = 4;
    room.journalRowHeight = [](int at) { return pixelsAt(195, at); };
    return room;
}

struct FitCase {
    const char* name;
    ScreenRoom room;
    int dpi;
    int journalRows;
};

class MainWindowFit : public ::testing::TestWithParam<FitCase> { };

TEST_P(MainWindowFit, GivesUpJournalRowsThenScalesAndStaysOnTheScreen)
{
    const FitCase& c = GetParam();
    const WindowFit fit = fitMainWindow(c.room);
    EXPECT_EQ(fit.dpi, c.dpi);
    EXPECT_EQ(fit.journalRows, c.journalRows);
    EXPECT_EQ(fit.journalHeight, c.room.journalBorder + fit.journalRows * c.room.journalRowHeight(fit.dpi))
        << "whole rows";
    EXPECT_EQ(fit.clientWidth, pixelsAt(mainWindow().clientWidth, fit.dpi));
    const ElementDescription& journal = *mainWindow().find(Element::journal);
    EXPECT_EQ(fit.clientHeight,
        pixelsAt(journal.top, fit.dpi) + fit.journalHeight
            + pixelsAt(mainWindow().clientHeight - journal.top - journal.height, fit.dpi));
    EXPECT_LE(fit.clientWidth + c.room.frameWidth, c.room.workWidth);
    EXPECT_LE(fit.clientHeight + c.room.frameHeight, c.room.workHeight);
}

INSTANTIATE_TEST_SUITE_P(Screens, MainWindowFit,
    ::testing::Values(
        // the layout's own size, with room to spare: 641 pixels high at 96 dpi
        FitCase { "At96OnAnOrdinaryScreen", screen(96, 1280, 984), 96, 3 },
        FitCase { "At144OnAHighScreen", screen(144, 1920, 2120), 144, 3 },
        // 144 dpi: 961 pixels of client area with 3 journal rows, 941 with 2, and 96 of frame
        FitCase { "At144On1050PixelsAJournalRowLessLetsItIn", screen(144, 1680, 1050), 144, 2 },
        // then the layout is drawn smaller: 876 + 42 + 9 + 96 = 1023 pixels at 142 dpi
        FitCase { "At144On1024Pixels", screen(144, 1280, 1024), 142, 2 },
        // 150% on a 1080-pixel screen less a 60-pixel task bar
        FitCase { "At144On1080PixelsWithATaskBar", screen(144, 1920, 1020), 141, 2 },
        FitCase { "At96OnANetbook", screen(96, 1024, 560), 75, 2 },
        // too narrow: fewer rows would not help, the journal keeps them
        FitCase { "At96OnANarrowScreen", screen(96, 480, 984), 86, 3 }),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the reports not converted yet -------------------------------------------------------------

struct NewFilesCase {
    const char* name;
    std::vector<std::string> listed; // the results folder as the file list shows it
    std::vector<std::string> recorded; // the reports already converted
    std::vector<std::string> fresh; // to convert now, in this order
};

class NewReports : public ::testing::TestWithParam<NewFilesCase> { };

TEST_P(NewReports, AreTheListedNamesNotRecordedInTheListsOrder)
{
    const NewFilesCase& c = GetParam();
    EXPECT_EQ(newResultsFiles(c.listed, c.recorded), c.fresh)
        << "listed " << joined(c.listed) << ", recorded " << joined(c.recorded);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewReports,
    ::testing::Values(
        // the first start of the mode, an idle tick
        NewFilesCase { "NothingRecorded", { "A.cl", "B.cl", "C.cl" }, {}, { "A.cl", "B.cl", "C.cl" } },
        NewFilesCase { "EmptyFolder", {}, {}, {} },
        NewFilesCase { "Idle", { "A.cl", "B.cl", "C.cl" }, { "A.cl", "B.cl", "C.cl" }, {} },
        // new reports wherever they sort
        NewFilesCase { "OneBeforeTheRecorded", { "A.cl", "B.cl", "C.cl" }, { "B.cl", "C.cl" }, { "A.cl" } },
        NewFilesCase {
            "BeforeAndAfter", { "A.cl", "B.cl", "C.cl", "D.cl" }, { "B.cl", "C.cl" }, { "A.cl", "D.cl" } },
        NewFilesCase { "InBetween", { "A.cl", "B.cl", "C.cl" }, { "A.cl", "C.cl" }, { "B.cl" } },
        // a recorded report has left the folder: nothing comes back
        NewFilesCase { "RecordedReportLeft", { "A.cl", "C.cl" }, { "A.cl", "B.cl", "C.cl" }, {} },
        NewFilesCase {
            "LeftAndOneNewSameCount", { "A.cl", "C.cl", "D.cl" }, { "A.cl", "B.cl", "C.cl" }, { "D.cl" } },
        NewFilesCase { "EveryRecordedReportLeft", {}, { "A.cl", "B.cl" }, {} },
        // another results folder while the recorded names are the former folder's
        NewFilesCase { "OtherFolder", { "R1.cl", "R2.cl" }, { "A.cl", "B.cl" }, { "R1.cl", "R2.cl" } },
        // sorted without regard to case; names told apart exactly
        NewFilesCase { "CaseIgnoredInTheOrder", { "a.cl", "B.cl", "c.CL" }, { "B.cl" }, { "a.cl", "c.CL" } },
        NewFilesCase {
            "OtherCaseIsAnotherName", { "R12.CL", "r12.cl" }, { "R12.cl", "r12.cl" }, { "R12.CL" } },
        // lists in another order still find each name
        NewFilesCase { "RecordedUnsorted", { "A.cl", "B.cl", "C.cl" }, { "C.cl", "A.cl" }, { "B.cl" } },
        NewFilesCase { "ListedUnsorted", { "C.cl", "A.cl", "B.cl" }, { "A.cl" }, { "C.cl", "B.cl" } },
        NewFilesCase { "BothUnsorted", { "C.cl", "A.cl", "D.cl" }, { "D.cl", "A.cl" }, { "C.cl" } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NewReportsLargeFolder, TwoNewReportsAmongFiveThousand)
{
    std::vector<std::string> listed;
    for (int i = 0; i < 5000; ++i)
        listed.push_back("R" + std::to_string(10000 + i) + ".cl");
    std::vector<std::string> recorded = listed;
    recorded.erase(recorded.begin() + 2500);
    recorded.erase(recorded.begin());
    EXPECT_EQ(newResultsFiles(listed, recorded), (std::vector<std::string> { listed[0], listed[2500] }));
}

struct PlaceCase {
    const char* name;
    std::vector<std::string> recorded;
    const char* added;
    std::size_t place;
};

class SortedPlace : public ::testing::TestWithParam<PlaceCase> { };

TEST_P(SortedPlace, KeepsTheRecordedNamesInTheFileListsOrder)
{
    const PlaceCase& c = GetParam();
    EXPECT_EQ(sortedPlace(c.recorded, c.added), c.place) << c.added << " into " << joined(c.recorded);
}

INSTANTIATE_TEST_SUITE_P(Cases, SortedPlace,
    ::testing::Values(PlaceCase { "Empty", {}, "B.cl", 0 },
        PlaceCase { "First", { "B.cl", "C.cl" }, "A.cl", 0 },
        PlaceCase { "Middle", { "A.cl", "C.cl" }, "b.cl", 1 },
        PlaceCase { "Last", { "A.cl", "B.cl" }, "c.cl", 2 },
        // among names equal but for case, upper case first
        PlaceCase { "AfterItsUpperCaseTwin", { "R12.CL", "S1.cl" }, "R12.cl", 1 },
        PlaceCase { "BeforeItsLowerCaseTwin", { "r12.cl", "S1.cl" }, "R12.cl", 0 }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vexar::desk
