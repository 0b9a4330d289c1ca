/*
 * Tests FileList, a list widget that shows the files of one folder matching a name pattern.
 * Parameterised cases check which names a pattern keeps and the order of `lessByName`, which is
 * tested directly without a widget. Fixture tests drive `setFolder`, `refresh`, `setPattern`,
 * `selectEntry`, mouse clicks and key presses. They watch `folderChanged`, `entryClicked`,
 * `entryDoubleClicked` and `readFailure` through `QSignalSpy`, then compare `names()` and
 * `selectedName()` after each step. The fixture builds Res with R12.cl and R13.cl and Other with
 * X1.cl, and shows the widget so that real input events reach it.
 */
#include "ui/FileList.h"

#include "ui/ListClicks.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace vexar::ui {
namespace {

using vexar::testing::clickRow;
using vexar::testing::doubleClickRow;
using vexar::testing::makeFile;
using vexar::testing::makeFolder;
using vexar::testing::native;

// One listing case: the file names to create, the pattern, and the names expected in display
// order; `name` becomes the test's suffix through the lambda closing the instantiation.
struct ListingCase {
    const char* name;
    const char* pattern;
    QStringList files;
    QStringList expected;
};

class FileListListing : public ::testing::TestWithParam<ListingCase> { };

TEST_P(FileListListing, ShowsMatchingFilesSortedWithoutRegardToCase)
{
    const ListingCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each name in `files` is created in a fresh temporary folder, so a case's result depends only
    // on its files, its pattern and the folder.cl folder added below.
    for (const QString& file : c.files)
        makeFile(dir.path(), file);
    // A folder whose name matches is no file.
    makeFolder(dir.path(), QStringLiteral("folder.cl"));

    FileList list;
    // The pattern is set before the folder, so the very first reading of the folder already
    // filters by it.
    list.setPattern(QString::fromLatin1(c.pattern));
    ASSERT_TRUE(list.setFolder(dir.path()));

    // The whole list is compared, so filtering and order are checked together; on failure the
    // created files are printed joined by spaces.
    EXPECT_EQ(list.names(), c.expected) << "files " << c.files.join(u' ').toStdString();
    // Even when nothing matches, as in NothingMatches, an empty result must not count as a read
    // error.
    EXPECT_FALSE(list.readFailed()) << list.readError().toStdString();
}

// Worked cases: in ResultsReports, "R10.txt" has another extension, "cl" lacks the dot and "a.clx"
// has a longer extension, so only A.CL, b.cl and c.Cl remain, ordered by letter whatever their
// case. In DigitsAndLettersInNameOrder, digits compare as characters, not numbers, so r10.cl comes
// before R2.cl.
INSTANTIATE_TEST_SUITE_P(Patterns, FileListListing,
    ::testing::Values(
        // results reports: the extension matches in any case, names sort as letters
        ListingCase { "ResultsReports", "*.cl", { "b.cl", "A.CL", "c.Cl", "R10.txt", "cl", "a.clx" },
            { "A.CL", "b.cl", "c.Cl" } },
        ListingCase { "DigitsAndLettersInNameOrder", "*.cl", { "R2.cl", "r10.cl", "R1.cl", "_x.cl" },
            { "_x.cl", "R1.cl", "r10.cl", "R2.cl" } },
        ListingCase {
            "StartLists", "*.evt", { "C01.evt", "c02.EVT", "C01.evt.bak" }, { "C01.evt", "c02.EVT" } },
        // the return file is one plain name: the athletes' file never shows
        ListingCase { "ReturnFileOnly", "LSTRRSLT.txt", { "LSTRRSLT.txt", "LSTRslt.txt", "LSTRRSLT.txt.tmp" },
            { "LSTRRSLT.txt" } },
        ListingCase { "ReturnFileInOtherCase", "LSTRRSLT.txt", { "lstrrslt.TXT" }, { "lstrrslt.TXT" } },
        ListingCase { "HiddenFilesLeftOut", "*.cl", { ".R1.cl", "R2.cl" }, { "R2.cl" } },
        ListingCase { "NothingMatches", "*.cl", { "R1.txt" }, {} }),
    [](const auto& info) { return std::string(info.param.name); });

// One ordering case: two names and whether `a` must sort strictly before `b`.
struct OrderCase {
    const char* name;
    const char* a;
    const char* b;
    bool aFirst;
};

class FileListOrder : public ::testing::TestWithParam<OrderCase> { };

TEST_P(FileListOrder, ComparesWithoutRegardToCase)
{
    const OrderCase& c = GetParam();
    const QString a = QString::fromUtf8(c.a);
    const QString b = QString::fromUtf8(c.b);
    // `lessByName` is static, so the order is checked on plain strings, with no list or folder.
    EXPECT_EQ(FileList::lessByName(a, b), c.aFirst) << c.a << " before " << c.b;
    // A strict order: never both ways, never a name before itself.
    EXPECT_FALSE(FileList::lessByName(a, b) && FileList::lessByName(b, a)) << c.a << " / " << c.b;
    // A name is never before itself, which sorting algorithms need from a comparison.
    EXPECT_FALSE(FileList::lessByName(a, a)) << c.a;
}

// The letters ignoring case decide first ("a.cl" before "B.cl"). Only when they are equal does the
// text break the tie: "A.cl" before "a.cl", never the reverse, so names differing only in case
// still get one fixed order.
INSTANTIATE_TEST_SUITE_P(Names, FileListOrder,
    ::testing::Values(OrderCase { "LowerBeforeUpperLetterLater", "a.cl", "B.cl", true },
        OrderCase { "UpperBeforeLowerLetterLater", "A.cl", "b.cl", true },
        OrderCase { "LaterLetterInLowerCase", "b.cl", "A.cl", false },
        OrderCase { "SameLettersTieBrokenByText", "A.cl", "a.cl", true },
        OrderCase { "SameLettersOtherWay", "a.cl", "A.cl", false },
        OrderCase { "PrefixFirst", "R1.cl", "r10.cl", true },
        OrderCase { "AccentedLettersIgnoreCase",
            "\xC3\xA9"
            "a.cl",
            "\xC3\x89"
            "b.cl",
            true }),
    [](const auto& info) { return std::string(info.param.name); });

// Shared setup for the widget tests: two sibling folders under a temporary folder, the pattern
// "*.cl", and a shown, sized widget.
class FileListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Stored in native form because `folder()` and the `readFailure` argument are compared
        // with these strings exactly.
        m_res = native(m_dir.filePath(QStringLiteral("Res")));
        m_other = native(m_dir.filePath(QStringLiteral("Other")));
        makeFolder(m_dir.path(), QStringLiteral("Res"));
        makeFolder(m_dir.path(), QStringLiteral("Other"));
        makeFile(m_res, QStringLiteral("R12.cl"));
        makeFile(m_res, QStringLiteral("R13.cl"));
        makeFile(m_other, QStringLiteral("X1.cl"));
        m_list.setPattern(QStringLiteral("*.cl"));
        // A real size and `show()` give the rows on-screen rectangles, which `visualItemRect` and
        // the click helpers need.
        m_list.resize(200, 300);
        m_list.show();
    }

    QTemporaryDir m_dir;
    QString m_res;
    QString m_other;
    // Declared after `m_dir`, so the list is destroyed before the temporary folder is removed, as
    // members are destroyed in reverse order.
    FileList m_list;
};

TEST_F(FileListTest, AnotherFolderIsReadWithNothingSelectedAndSignalledOnce)
{
    ASSERT_TRUE(m_list.setFolder(m_res));
    // Row 0 of Res is R12.cl; if the selection carried over by row, it would name X1.cl in Other.
    m_list.selectEntry(0);
    // The spy starts after the first reading, so only the change to Other is counted.
    QSignalSpy changed(&m_list, &FileList::folderChanged);

    ASSERT_TRUE(m_list.setFolder(m_other));

    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_list.folder(), m_other);
    EXPECT_EQ(m_list.names(), QStringList { "X1.cl" });
    EXPECT_EQ(m_list.selectedName(), QString());
}

TEST_F(FileListTest, TheFolderAlreadyShownChangesNothing)
{
    ASSERT_TRUE(m_list.setFolder(m_res));
    m_list.selectEntry(1);
    // R14.cl appears on disk after the reading; the unchanged two-name list below proves that no
    // later `setFolder` read the folder again.
    makeFile(m_res, QStringLiteral("R14.cl"));
    QSignalSpy changed(&m_list, &FileList::folderChanged);

    // The same folder however it is written: no new reading, the selection stays.
    EXPECT_TRUE(m_list.setFolder(m_res));
    EXPECT_TRUE(m_list.setFolder(m_res + QStringLiteral("/")));
    // "Other/../Res" resolves to Res, so the folder is compared after its path is made canonical,
    // not as text.
    EXPECT_TRUE(m_list.setFolder(m_dir.path() + QStringLiteral("/Other/../Res")));

    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_list.names(), (QStringList { "R12.cl", "R13.cl" }));
    EXPECT_EQ(m_list.selectedName(), QStringLiteral("R13.cl"));
}

TEST_F(FileListTest, AMissingFolderIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(m_list.setFolder(m_res));
    QSignalSpy changed(&m_list, &FileList::folderChanged);

    EXPECT_FALSE(m_list.setFolder(m_dir.filePath(QStringLiteral("Gone"))));
    // A path naming a file is refused just like a missing one.
    EXPECT_FALSE(m_list.setFolder(m_dir.filePath(QStringLiteral("Res/R12.cl")))); // a file, no folder
    // An empty path is refused rather than being taken as some default folder.
    EXPECT_FALSE(m_list.setFolder(QString()));

    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_list.folder(), m_res);
    EXPECT_EQ(m_list.names(), (QStringList { "R12.cl", "R13.cl" }));
}

TEST_F(FileListTest, FollowsTheDiskOnlyWhenRefreshedAndKeepsTheSelection)
{
    ASSERT_TRUE(m_list.setFolder(m_res));
    m_list.selectEntry(1);
    // The new file stays unseen until `refresh`, so the list follows the disk only when asked.
    makeFile(m_res, QStringLiteral("R11.cl"));
    EXPECT_EQ(m_list.names(), (QStringList { "R12.cl", "R13.cl" }));
    QSignalSpy changed(&m_list, &FileList::folderChanged);
    QSignalSpy clicked(&m_list, &FileList::entryClicked);

    m_list.refresh();

    EXPECT_EQ(m_list.names(), (QStringList { "R11.cl", "R12.cl", "R13.cl" }));
    EXPECT_EQ(m_list.selectedName(), QStringLiteral("R13.cl"));
    // Restoring the selection after `refresh` emits neither `folderChanged` nor `entryClicked`.
    EXPECT_EQ(changed.count() + clicked.count(), 0);
}

TEST_F(FileListTest, RefreshDropsTheSelectionWhenItsFileIsGone)
{
    ASSERT_TRUE(m_list.setFolder(m_res));
    m_list.selectEntry(0);
    ASSERT_TRUE(QFile::remove(QDir(m_res).filePath(QStringLiteral("R12.cl"))));

    m_list.refresh();

    EXPECT_EQ(m_list.names(), QStringList { "R13.cl" });
    // The selection is kept by name: once R12.cl is gone, R13.cl moves to row 0 but does not
    // inherit the selection.
    EXPECT_EQ(m_list.selectedName(), QString());
}

TEST_F(FileListTest, AClickSelectsTheEntryAndSignals)
{
    ASSERT_TRUE(m_list.setFolder(m_res));
    QSignalSpy clicked(&m_list, &FileList::entryClicked);
    QSignalSpy doubleClicked(&m_list, &FileList::entryDoubleClicked);

    clickRow(m_list, 1);

    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(doubleClicked.count(), 0);
    EXPECT_EQ(m_list.selectedName(), QStringLiteral("R13.cl"));
}

TEST_F(FileListTest, ACtrlClickOnTheSelectedEntryKeepsIt)
{
    ASSERT_TRUE(m_list.setFolder(m_res));
    clickRow(m_list, 1);
    QSignalSpy clicked(&m_list, &FileList::entryClicked);

    // A Ctrl-click on the already selected row would deselect it in a multi-selection list. Here
    // it stays selected and still counts as one click, since the spy starts after the first click.
    QTest::mouseClick(m_list.viewport(), Qt::LeftButton, Qt::ControlModifier,
        m_list.visualItemRect(m_list.item(1)).center());

    EXPECT_EQ(m_list.selectedName(), QStringLiteral("R13.cl"));
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(FileListTest, ADoubleClickSignalsOnceAndSelects)
{
    ASSERT_TRUE(m_list.setFolder(m_res));
    QSignalSpy doubleClicked(&m_list, &FileList::entryDoubleClicked);

    doubleClickRow(m_list, 0);

    EXPECT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(m_list.selectedName(), QStringLiteral("R12.cl"));
}

TEST_F(FileListTest, MovingTheSelectionWithTheKeysIsAClick)
{
    ASSERT_TRUE(m_list.setFolder(m_res));
    m_list.selectEntry(0);
    // Key presses go to the focused widget, so focus is needed for the Down key to reach the list.
    m_list.setFocus();
    QSignalSpy clicked(&m_list, &FileList::entryClicked);

    // From row 0, Down moves to R13.cl, and the move is reported as one `entryClicked`.
    QTest::keyClick(&m_list, Qt::Key_Down);

    EXPECT_EQ(m_list.selectedName(), QStringLiteral("R13.cl"));
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(FileListTest, SelectEntryOutsideTheListDoesNothing)
{
    ASSERT_TRUE(m_list.setFolder(m_res));
    QSignalSpy clicked(&m_list, &FileList::entryClicked);

    // With two entries, 2 is one past the last row and -1 is before the first; both are ignored
    // without a signal.
    m_list.selectEntry(2);
    m_list.selectEntry(-1);

    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(m_list.selectedName(), QString());
}

TEST_F(FileListTest, AVanishedFolderEmptiesTheListAndSaysWhy)
{
    ASSERT_TRUE(m_list.setFolder(m_res));
    m_list.selectEntry(0);
    QSignalSpy failure(&m_list, &FileList::readFailure);
    // The folder is removed under the list, which still shows its two names until the next
    // `refresh`.
    ASSERT_TRUE(QDir(m_res).removeRecursively());

    m_list.refresh();

    EXPECT_TRUE(m_list.readFailed());
    // Only the reason is given, in French; the folder itself comes with the `readFailure` signal.
    EXPECT_EQ(m_list.readError(), QStringLiteral("dossier introuvable"));
    EXPECT_EQ(m_list.names(), QStringList());
    EXPECT_EQ(m_list.selectedName(), QString());
    ASSERT_EQ(failure.count(), 1);
    // The signal's first argument is the folder that could not be read.
    EXPECT_EQ(failure.at(0).at(0).toString(), m_res);
    // A second `refresh` of the still missing folder must not report again.
    m_list.refresh();
    EXPECT_EQ(failure.count(), 1) << "a folder that stays unreadable is reported once";

    // The list stays usable: another folder reads well again.
    ASSERT_TRUE(m_list.setFolder(m_other));
    EXPECT_FALSE(m_list.readFailed());
    EXPECT_EQ(m_list.readError(), QString());
    EXPECT_EQ(m_list.names(), QStringList { "X1.cl" });
}

TEST_F(FileListTest, AnotherPatternReadsTheFolderAgainSilently)
{
    // LSTRRSLT.txt is filtered out by "*.cl" at first; the pattern change below must bring it in
    // by reading the folder again, without `folderChanged`.
    makeFile(m_res, QStringLiteral("LSTRRSLT.txt"));
    ASSERT_TRUE(m_list.setFolder(m_res));
    QSignalSpy changed(&m_list, &FileList::folderChanged);

    m_list.setPattern(QStringLiteral("LSTRRSLT.txt"));

    EXPECT_EQ(m_list.names(), QStringList { "LSTRRSLT.txt" });
    EXPECT_EQ(changed.count(), 0);
}

} // namespace
} // namespace vexar::ui
