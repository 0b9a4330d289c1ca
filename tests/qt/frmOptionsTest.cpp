/*
 * Tests the main options window over the fixture's temporary folders, and the places where
 * settings are kept. Covered: start-up reading the settings line, the exit paths that write it
 * once and end the program, the menu, tabs and camera box, the journal and its day file, and look
 * and layout checked against the window description. The fixture's environment records message
 * boxes (each answered No), program ends and opened files, so tests assert on m_boxes, m_endCount,
 * m_exitStatus and m_opened. The window reads its settings while it is built, so putSettings must
 * come before open(). The second namespace block tests QtFileSystem's static place functions and
 * builds no window.
 */
#include "MainWindowFixture.h"
#include "qt/DriveList.h"
#include "qt/FileList.h"
#include "qt/FolderList.h"
#include "qt/Form2.h"
#include "qt/WindowLook.h"
#include "settings/SettingsLine.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

namespace vexar::qt {
namespace {

// The caption StyleCamera shows while StarFormat is unticked. Captions are compared exactly, so
// every character counts.
const QString kLumiscope = QStringLiteral("StartList pour Cam\u00e9ra Lumiscope");
// The caption for a ticked StarFormat. The leading space is part of the expected text.
const QString kStar = QStringLiteral(" StartList pour Cam\u00e9ra LMC STAR");
// The native separator as a one-character string. Folder labels such as NomFic end with it after a
// folder change.
const QString sep = QString(QDir::separator());

// ---- start-up -------------------------------------------------------------------------------

TEST_F(MainWindowTest, FirstStartLeavesEveryPickerOnTheCurrentFolder)
{
    // No settings file was put, so this is a first start.
    frmOptions& w = open();
    // The folder SetUp made current, in the native form the pickers report.
    const QString start = path("start");
    for (const char* name : { "Repertoire", "Dircsv", "Repertoire2", "Dirlif" })
        EXPECT_EQ(element<FolderList>(w, name)->folder(), start) << name;
    for (const char* name : { "Unite", "Drivecsv", "Unite2", "Drivelif" })
        EXPECT_EQ(
            element<DriveList>(w, name)->drive().toStdString(), m_fileSystem->driveOf(start.toStdString()))
            << name;
    // The labels follow changes only; nothing has changed yet.
    for (const char* name : { "NomFic", "NomFic2", "NomFic3", "Flif", "Fcsv" })
        EXPECT_EQ(element<QLabel>(w, name)->text(), QString()) << name;
    // With no settings line, the box starts unticked and the caption is the unticked one.
    EXPECT_EQ(w.StarFormat->checkState(), Qt::Unchecked);
    EXPECT_EQ(w.StyleCamera->text(), kLumiscope);
    EXPECT_EQ(w.statusText(), QString()) << "a first start is no failure";
    // Timer1 only runs in automatic mode. Its 4000 ms interval is set at start-up even though it
    // is idle.
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_EQ(w.Timer1->interval(), 4000);
    // Focus starts on the exit button, so a stray Enter or Escape lands there.
    EXPECT_EQ(QApplication::focusWidget(), w.cmdCancel);
    EXPECT_FALSE(QDir(path("program/TmpVexar")).exists()) << "reading creates nothing";
    EXPECT_EQ(m_endCount, 0);
}

TEST_F(MainWindowTest, SettingsLineRestoresTheFiveFoldersAndTheCameraFormat)
{
    // The trailing CRLF matches what the window itself writes, so the reader must accept a line
    // that ends with it.
    putSettings(lineWith(QStringLiteral("1")) + QStringLiteral("\r\n"));
    frmOptions& w = open();
    // If reading failed, the desk's failure text is printed with the assertion.
    ASSERT_TRUE(w.desk().settingsReading().ok()) << w.desk().settingsReading().failure;

    EXPECT_EQ(w.Repertoire->folder(), path("evt"));
    EXPECT_EQ(w.Dircsv->folder(), path("cam"));
    EXPECT_EQ(w.Repertoire2->folder(), path("res"));
    EXPECT_EQ(w.Dirlif->folder(), path("ret"));
    // The fifth field goes to Form2's folder picker, and TempName echoes it.
    EXPECT_EQ(w.form2()->TmpDir->folder(), path("tmp"));
    EXPECT_EQ(w.form2()->TempName->text(), path("tmp"));
    EXPECT_TRUE(w.form2()->isHidden()) << "the temporary folder's window is never shown";

    // The chains ran as they do for the operator's choices.
    EXPECT_EQ(w.Fichier2->names(), (QStringList { QStringLiteral("a7.CL"), QStringLiteral("R12.cl") }));
    // Fichier2 above listed a7.CL and R12.cl but not notes.txt, so the results filter ignores the
    // case of the extension. Filelif shows the one return file SetUp made.
    EXPECT_EQ(w.Filelif->names(), QStringList { QStringLiteral("LSTRRSLT.txt") });
    // A restored folder sets its label to the folder plus a separator. NomFic3 stays empty because
    // no file was chosen.
    EXPECT_EQ(w.NomFic->text(), path("evt") + sep);
    EXPECT_EQ(w.NomFic2->text(), path("res") + sep);
    EXPECT_EQ(w.NomFic3->text(), QString());
    EXPECT_EQ(w.Flif->text(), path("ret") + sep);
    // Fcsv carries the camera folder with no trailing separator, unlike the other labels.
    EXPECT_EQ(w.Fcsv->text(), path("cam"));

    EXPECT_EQ(w.StarFormat->checkState(), Qt::Checked);
    EXPECT_EQ(w.StyleCamera->text(), kStar);
    EXPECT_EQ(w.statusText(), QString());
}

TEST_F(MainWindowTest, AResultsFolderOnAShareThatIsDownLosesNeitherItsTextNorTheOtherFolders)
{
    // This folder is never created under the temporary root, so restoring the third field fails.
    const QString share = path("share-down/cl");
    putSettings(
        QStringLiteral(";%1;%2;%3;%4;%5;1;").arg(path("evt"), path("cam"), share, path("ret"), path("tmp")));
    frmOptions& w = open();
    // The failed picker stays on the start folder.
    EXPECT_EQ(w.Repertoire2->folder(), path("start"));
    // The status names the field number and the text that could not be restored.
    EXPECT_TRUE(w.statusText().contains(QStringLiteral("champ 3")) && w.statusText().contains(share))
        << w.statusText().toStdString();
    // The fields after the one that failed are still restored.
    EXPECT_EQ(w.Dirlif->folder(), path("ret"));
    EXPECT_EQ(w.form2()->TmpDir->folder(), path("tmp"));
    EXPECT_EQ(w.StarFormat->checkState(), Qt::Checked);

    // Leaving writes the settings, and the third field must be written from the stored text, not
    // from the picker's start folder.
    w.cmdCancel->click();
    EXPECT_EQ(writtenSettings(),
        QStringLiteral(";%1;%2;%3;%4;%5;1;\r\n")
            .arg(path("evt"), path("cam"), share, path("ret"), path("tmp"))
            .toUtf8())
        << "the folder the operator did not change keeps its text";
}

// ---- exit -----------------------------------------------------------------------------------

enum class Exit { Button, AccessKey, Escape, CloseBox };

// One exit path, paired with the flag stored before the run.
struct ExitCase {
    const char* name;
    Exit exit;
    const char* storedFlag; // nullptr: no settings file before the run
};

// The window fixture, run once per ExitCase row.
class ProgramExit : public MainWindowTest, public ::testing::WithParamInterface<ExitCase> {
protected:
    // Leaves the window by one of four routes that should all end the program the same way.
    void leave(frmOptions& w, Exit exit)
    {
        switch (exit) {
        case Exit::Button:
            QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
            break;
        case Exit::AccessKey:
            // Alt+S is sent while focus sits in a list. The test relies on the exit button's
            // access key; the press lands a moment later, hence the wait below.
            QTest::keyClick(w.Fichier2, Qt::Key_S, Qt::AltModifier);
            break;
        case Exit::Escape:
            // Escape goes to a list widget, not to the button, so the window must route it to the
            // exit.
            QTest::keyClick(w.Fichier2, Qt::Key_Escape);
            break;
        case Exit::CloseBox:
            // Goes through the window's close event rather than a button.
            w.close();
            break;
        }
    }
};

TEST_P(ProgramExit, WritesTheSettingsOnceAndEndsTheProgram)
{
    const ExitCase& c = GetParam();
    QString expected;
    // With a stored line, the window must write back exactly what it read.
    if (c.storedFlag) {
        putSettings(lineWith(QString::fromLatin1(c.storedFlag)));
        expected = lineWith(QString::fromLatin1(c.storedFlag));
    } else {
        const QString s = path("start");
        // Without one, all five fields are the start folder and the flag is 0 for the unticked
        // box. For example, a start folder T gives ";T;T;T;T;T;0;".
        expected = QStringLiteral(";%1;%1;%1;%1;%1;0;").arg(s);
    }
    frmOptions& w = open();
    // Starts the automatic mode so the test can check that each exit stops Timer1.
    w.fonctionauto->click();
    ASSERT_TRUE(w.Timer1->isActive()) << "the automatic mode runs";
    leave(w, c.exit);

    // The access key presses the button the way the mouse does, a moment later.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_endCount > 0; }, 5000)) << "the program did not end";
    // Exactly one end, even for routes that may go through both the button and the close event.
    EXPECT_EQ(m_endCount, 1);
    // Writing creates the TmpVexar folder that reading never makes.
    EXPECT_TRUE(QDir(path("program/TmpVexar")).exists());
    const QByteArray written = writtenSettings();
    EXPECT_EQ(written, expected.toUtf8() + "\r\n");
    // chopped(2) drops the CRLF. Splitting ";a;b;c;d;e;f;" on ';' gives eight fields, empty at
    // both ends, because of the leading and trailing separators.
    const auto fields = settings::splitSettingsLine(written.chopped(2).toStdString());
    ASSERT_EQ(fields.size(), 8u) << written.toStdString();
    EXPECT_EQ(fields.front(), "");
    EXPECT_EQ(fields.back(), "");
    // The close box is left out of the timer check.
    if (c.exit != Exit::CloseBox) {
        EXPECT_FALSE(w.Timer1->isActive());
    }

    // Status 0 means the settings were written.
    EXPECT_EQ(m_exitStatus, 0);
    // Whatever follows the end (the window closing, a second press) writes nothing more.
    QFile::remove(settingsFile());
    // The settings file was removed first, so a second write would show up as a new file. Closing
    // and clicking again must neither write nor end again.
    w.close();
    w.cmdCancel->click();
    EXPECT_EQ(m_endCount, 1);
    EXPECT_FALSE(QFile::exists(settingsFile()));
}

// Covers first starts on three routes, and stored flags 0 and 1 on all four. Each test's name
// suffix comes from the row's name.
INSTANTIATE_TEST_SUITE_P(Paths, ProgramExit,
    ::testing::Values(ExitCase { "FirstStartButton", Exit::Button, nullptr },
        ExitCase { "FirstStartCloseBox", Exit::CloseBox, nullptr },
        ExitCase { "FirstStartEscape", Exit::Escape, nullptr },
        ExitCase { "ButtonTicked", Exit::Button, "1" },
        ExitCase { "AccessKeyNotTicked", Exit::AccessKey, "0" },
        ExitCase { "EscapeTicked", Exit::Escape, "1" }, ExitCase { "CloseBoxTicked", Exit::CloseBox, "1" },
        ExitCase { "CloseBoxNotTicked", Exit::CloseBox, "0" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, SettingsThatCannotBeWrittenKeepTheWindowOpenOnceAndSayWhy)
{
    // A plain file named TmpVexar in both settings places means neither settings folder can be
    // made.
    for (const char* place : { "program/TmpVexar", "user/TmpVexar" }) {
        // Opening for writing creates the empty file. The QFile closes as it leaves scope each
        // turn.
        QFile blocker(path(place));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    frmOptions& w = open();
    // The first close is refused so the status can say the settings were not saved.
    w.close();
    EXPECT_EQ(m_endCount, 0);
    EXPECT_TRUE(w.isVisible()) << "the operator reads why before the window goes";
    EXPECT_TRUE(w.statusText().contains(QStringLiteral("r\u00e9glages non enregistr\u00e9s")))
        << w.statusText().toStdString();
    // The second close ends the program anyway, with status 1.
    w.close();
    EXPECT_EQ(m_endCount, 1);
    EXPECT_EQ(m_exitStatus, 1) << "an exit without the settings is not a success";
}

// ---- menu, tabs, camera format --------------------------------------------------------------

TEST_F(MainWindowTest, VersionBoxAsksYesOrNoWithoutIconAndChangesNothing)
{
    frmOptions& w = open();
    // The menu bar holds one menu, with Version as its only item.
    ASSERT_EQ(w.menuBar()->actions().size(), 1);
    EXPECT_EQ(w.mnu_Fichier->title(), QStringLiteral("&Fichier"));
    EXPECT_EQ(w.mnu_Fichier->actions(), QList<QAction*> { w.mnu_Version });
    EXPECT_EQ(w.mnu_Version->text(), QStringLiteral("&Version"));

    // The box runs through env.runMessageBox, which records it and answers No.
    w.mnu_Version->trigger();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].title, QStringLiteral("Version Soft VexarSorvane"));
    EXPECT_EQ(m_boxes[0].text, QStringLiteral("Version 2025_6 du 06/2025_LMCQ_Sorvane"));
    EXPECT_EQ(m_boxes[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(m_boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(m_boxes[0].yesText, QStringLiteral("&Oui"));
    EXPECT_EQ(m_boxes[0].noText, QStringLiteral("&Non"));
    EXPECT_EQ(m_endCount, 0);
    EXPECT_TRUE(w.isVisible());
    // Answering the box writes no settings folder.
    EXPECT_FALSE(QDir(path("program/TmpVexar")).exists());
}

TEST_F(MainWindowTest, CtrlTabBringsTheOtherPageInAndCtrlShiftTabDoesNothing)
{
    frmOptions& w = open();
    // Tab index 0 shows picOptions[1] (results) and tab 1 shows picOptions[0] (start list).
    QWidget* startListPage = w.picOptions[0];
    QWidget* resultsPage = w.picOptions[1];
    // Positions are in the description's units, passed through pixels() as the layout does.
    EXPECT_EQ(resultsPage->pos(), QPoint(0, pixels(480))) << "start-up shows the results page";
    EXPECT_TRUE(resultsPage->isEnabled());
    // The hidden page is moved far left and disabled rather than hidden, so its children keep
    // their own visibility.
    EXPECT_EQ(startListPage->x(), pixels(-20000)) << "the start-list page lies out of the window";
    EXPECT_FALSE(startListPage->isEnabled());
    EXPECT_FALSE(w.StarFormat->isVisible());

    // Ctrl+Shift+Tab, Ctrl+Shift+Backtab and Ctrl+Alt+Tab must all leave the tab alone.
    QTest::keyClick(w.Fichier2, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(w.Fichier2, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(w.Fichier2, Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(w.tbsOptions->currentIndex(), 0);
    EXPECT_EQ(startListPage->x(), pixels(-20000));

    // Plain Ctrl+Tab moves to the next tab.
    QTest::keyClick(w.Fichier2, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w.tbsOptions->currentIndex(), 1);
    EXPECT_EQ(startListPage->pos(), QPoint(pixels(210), pixels(480)));
    EXPECT_TRUE(startListPage->isEnabled());
    EXPECT_EQ(resultsPage->x(), pixels(-20000));
    EXPECT_FALSE(resultsPage->isEnabled());
    EXPECT_TRUE(w.StarFormat->isVisible()) << "the camera format goes with the start-list page";
    EXPECT_TRUE(w.StyleCamera->isVisible());

    // Sent from a list on the start-list page: with two tabs, Ctrl+Tab wraps back to the first.
    QTest::keyClick(w.Fichier, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w.tbsOptions->currentIndex(), 0);
    EXPECT_EQ(resultsPage->pos(), QPoint(0, pixels(480)));
    EXPECT_FALSE(w.StarFormat->isVisible());
}

TEST_F(MainWindowTest, AClickOnTheSecondTabShowsTheStartListPageAndItsButtonConverts)
{
    // VEXAR_FIXTURES_DIR is a build-time path to the test fixtures. The copy gives the start-list
    // list a real race file.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VEXAR_FIXTURES_DIR "/startlist/one-race-two-competitors.evt"),
        path("evt") + QStringLiteral("/R1.evt")));
    putSettings(lineWith(QStringLiteral("1")));
    frmOptions& w = open();
    // Clicks the centre of the second tab, switching by mouse rather than through the desk.
    QTest::mouseClick(w.tbsOptions, Qt::LeftButton, {}, w.tbsOptions->tabRect(1).center());
    ASSERT_EQ(w.picOptions[0]->x(), pixels(210));
    // Choosing the file in the list sets NomFic to its full path, which the conversion reads.
    testing::clickRow(*w.Fichier, testing::rowOf(*w.Fichier, QStringLiteral("R1.evt")));
    EXPECT_EQ(w.NomFic->text(), path("evt") + sep + QStringLiteral("R1.evt"));
    QTest::mouseClick(w.evtcsv, Qt::LeftButton);
    // The conversion opens a start-list window. Its closing, within 10 s, marks the end.
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.startListWindow() == nullptr; }, 10000));
    // The conversion's output lands in the camera folder named by the settings line.
    EXPECT_TRUE(QFile::exists(path("cam") + QStringLiteral("/Startlist.csv")));
}

// The start-list tab lies at hand during a meeting: a start list chosen there stops the automatic
// mode, and the switch and the journal say so in sight of that tab.
TEST_F(MainWindowTest, AStartListChosenOnItsTabStopsTheAutomaticModeInSight)
{
    putSettings(lineWith(QStringLiteral("0")));
    frmOptions& w = open();
    // The switch caption shows &Arrêt while the automatic mode runs.
    w.fonctionauto->click();
    ASSERT_EQ(w.fonctionauto->text(), QStringLiteral("&Arrêt"));
    QTest::mouseClick(w.tbsOptions, Qt::LeftButton, {}, w.tbsOptions->tabRect(1).center());
    // The desk's own state confirms the start-list tab is current.
    ASSERT_EQ(w.desk().state().tbsOptions, 1);

    testing::clickRow(*w.Fichier, testing::rowOf(*w.Fichier, QStringLiteral("C01.evt")));

    // Choosing a start list flips the switch back to &Marche, so the automatic mode has stopped.
    EXPECT_EQ(w.fonctionauto->text(), QStringLiteral("&Marche"));
    EXPECT_TRUE(w.fonctionauto->isVisible());
    const QPoint centre = w.fonctionauto->geometry().center();
    // childAt at the switch's centre must find the switch itself, not a page laid over it.
    EXPECT_EQ(w.centralWidget()->childAt(centre), w.fonctionauto) << "nothing covers the switch";
    EXPECT_FALSE(w.picOptions[0]->geometry().intersects(w.fonctionauto->geometry()));
    EXPECT_EQ(w.Heure->text(), QStringLiteral("En Attente"));
    ASSERT_GT(w.journal->count(), 0);
    // Row 0 is the newest journal line.
    EXPECT_TRUE(w.journal->item(0)->text().endsWith(
        QStringLiteral("Mode automatique arrêté : une liste de départ a été choisie")))
        << w.journal->item(0)->text().toStdString();
}

TEST_F(MainWindowTest, ADoubleClickOnTheJournalOpensTheDaysFile)
{
    frmOptions& w = open();
    // With no report chosen, the conversion fails and logs a line to the journal and the day's
    // file.
    w.cllif->click(); // no report chosen: a line in the journal and in the day's file
    ASSERT_GT(w.journal->count(), 0);

    // A double-click opens the day's file through env.openFile, recorded in m_opened.
    testing::doubleClickRow(*w.journal, 0);

    ASSERT_EQ(m_opened.size(), 1u);
    const QFileInfo day(m_opened.front());
    // The day's file sits in the TmpVexar folder under the program settings place.
    EXPECT_EQ(day.absolutePath(), QDir(path("program")).filePath(QStringLiteral("TmpVexar")));
    EXPECT_TRUE(day.fileName().startsWith(QStringLiteral("journal-"))) << day.fileName().toStdString();
    QFile file(m_opened.front());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Ensures the byte-order mark is written only when the file is created, not before each line.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "the UTF-8 mark first";
    EXPECT_EQ(bytes.count("\xEF\xBB\xBF"), 1) << "once, at the start of the day's file";
    // Each journal line is stored in UTF-8 and ends with CRLF.
    EXPECT_TRUE(bytes.contains(w.journal->item(0)->text().toUtf8() + "\r\n"));
}

TEST_F(MainWindowTest, ClicksOnTheCameraBoxTickItAndSetItsCaption)
{
    // A flag of 2 would load an indeterminate state. Start-up must turn it into unticked.
    putSettings(lineWith(QStringLiteral("2")));
    frmOptions& w = open();
    EXPECT_EQ(w.StarFormat->checkState(), Qt::Unchecked) << "start-up clears the indeterminate state";
    EXPECT_EQ(w.StyleCamera->text(), kLumiscope);
    // Each click toggles between the two captions and never passes through the third state.
    w.StarFormat->click();
    EXPECT_EQ(w.StyleCamera->text(), kStar);
    EXPECT_EQ(w.StarFormat->checkState(), Qt::Checked);
    w.StarFormat->click();
    EXPECT_EQ(w.StyleCamera->text(), kLumiscope);
    EXPECT_EQ(w.StarFormat->checkState(), Qt::Unchecked) << "a click never makes it indeterminate";
}

TEST_F(MainWindowTest, EscapeActsAsTheExitButton)
{
    frmOptions& w = open();
    bool clicked = false;
    // Proves Escape goes through the exit button's clicked signal rather than ending some other
    // way.
    QObject::connect(w.cmdCancel, &QPushButton::clicked, [&] { clicked = true; });
    // Escape sent to a folder list still reaches the exit button.
    QTest::keyClick(w.Repertoire2, Qt::Key_Escape);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(m_endCount, 1);
}

TEST_F(MainWindowTest, EscapeInAnOpenDriveListOnlyClosesTheList)
{
    frmOptions& w = open();
    w.Unite2->setFocus();
    // Opens the drive list's popup and waits until it is on screen before sending keys to it.
    w.Unite2->showPopup();
    QWidget* popup = w.Unite2->view();
    ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }, 5000));
    // This Escape must be taken by the popup and not passed on to the exit button.
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([popup] { return !popup->isVisible(); }, 5000)) << "Esc closes the list";
    EXPECT_EQ(m_endCount, 0) << "an Esc that closed a list is not the exit button's";
    EXPECT_TRUE(w.isVisible());
    // With the popup closed, Escape on the combo box ends the program.
    QTest::keyClick(w.Unite2, Qt::Key_Escape);
    EXPECT_EQ(m_endCount, 1) << "with the list closed, Esc is the exit button again";
}

TEST_F(MainWindowTest, OpenDriveListIsBlackWithWhiteText)
{
    frmOptions& w = open();
    // The popup view has its own palette, so the window's colours must be set on it as well.
    const QPalette palette = w.Unite2->view()->palette();
    EXPECT_EQ(palette.color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(palette.color(QPalette::Text), QColor(Qt::white));
}

// ---- the elements ---------------------------------------------------------------------------

QString captionOf(const QObject* o)
{
    // QCheckBox is a QAbstractButton, so buttons and check boxes give their text. Frames give
    // their title and labels their text; anything else gives an empty string.
    if (const auto* button = qobject_cast<const QAbstractButton*>(o))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(o))
        return frame->title();
    if (const auto* label = qobject_cast<const QLabel*>(o))
        return label->text();
    return {};
}

QString qs(std::string_view utf8)
{
    // The explicit length matters because a string_view need not end with a null character.
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The elements the description makes widgets of: not the menus nor the timer.
bool isWidget(const desk::ElementDescription& row)
{
    // Menus, menu items and the timer are described but are not widgets, so the widget checks skip
    // them.
    return row.kind != desk::ElementKind::Menu && row.kind != desk::ElementKind::MenuItem
        && row.kind != desk::ElementKind::Timer;
}

TEST_F(MainWindowTest, EveryElementIsThereWithItsCaptionToolTipFontAndVisibility)
{
    const desk::WindowDescription& described = desk::mainWindow();
    frmOptions& w = open();
    EXPECT_EQ(w.objectName(), qs(described.name));
    EXPECT_EQ(w.windowTitle(), qs(described.title));
    // The tabs' captions and tool tips must match the description one for one.
    ASSERT_EQ(w.tbsOptions->count(), int(described.tabs.size()));
    for (int tab = 0; tab < w.tbsOptions->count(); ++tab) {
        EXPECT_EQ(w.tbsOptions->tabText(tab), qs(described.tabs[std::size_t(tab)].caption)) << tab;
        EXPECT_EQ(w.tbsOptions->tabToolTip(tab), qs(described.tabs[std::size_t(tab)].toolTip)) << tab;
    }
    // The timer can be found by name, as described, though it is not a widget.
    EXPECT_EQ(element<QTimer>(w, "Timer1"), w.Timer1);
    EXPECT_EQ(w.mnu_Fichier->title(), qs(described.find("mnu_Fichier")->caption));
    EXPECT_EQ(w.mnu_Version->text(), qs(described.find("mnu_Version")->caption));
    for (const desk::ElementDescription& row : described.elements) {
        if (!isWidget(row))
            continue;
        const std::string name(row.name);
        // element() throws if the name is missing, which fails the test with that name.
        const QWidget* widget = element(w, name.c_str());
        // A label's caption is the desk's to set; a button, frame or check box keeps its own.
        const bool ownCaption = row.kind == desk::ElementKind::Button || row.kind == desk::ElementKind::Frame
            || row.kind == desk::ElementKind::CheckBox
            || (row.kind == desk::ElementKind::Label && !row.element);
        if (ownCaption) {
            EXPECT_EQ(captionOf(widget), qs(row.caption)) << name;
        }
        // Path labels are skipped for tool tips because theirs carry the current path.
        if (row.kind != desk::ElementKind::PathLabel) {
            EXPECT_EQ(widget->toolTip(), qs(row.toolTip)) << name;
        }
        EXPECT_EQ(widget->font().bold(), row.font.bold) << name;
        EXPECT_EQ(widget->font().pointSizeF(), row.font.points) << name;
        EXPECT_EQ(widget->font().families().front(), qs(row.font.face)) << name;
        // colourOf turns the description's colours into QColor for the active ButtonText and
        // Button roles.
        EXPECT_EQ(widget->palette().color(QPalette::Active, QPalette::ButtonText), colourOf(row.colours.text))
            << name;
        EXPECT_EQ(widget->palette().color(QPalette::Active, QPalette::Button), colourOf(row.colours.back))
            << name;
        // The start-list page is out of the window, but its elements are not hidden.
        EXPECT_EQ(widget->isVisibleTo(&w), row.shown) << name;
    }
}

// The tab that shows the page, or the first tab for an element on the window.
int tabShowing(int page)
{
    // Window-level elements have a page below zero. No tab shows such a page, so they fall to tab
    // 0.
    const auto tabs = desk::mainWindow().tabs;
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        if (tabs[tab].page == page)
            return int(tab);
    }
    return 0;
}

TEST_F(MainWindowTest, TabGoesThroughTheDescribedOrderOnEachTab)
{
    const desk::WindowDescription& described = desk::mainWindow();
    frmOptions& w = open();
    // The described elements in the order Tab should visit them.
    const auto order = described.tabOrder();
    for (std::size_t tab = 0; tab < described.tabs.size(); ++tab) {
        // Switches tabs through the desk, as a click would.
        w.desk().tabClicked(int(tab));
        // The elements on the window and on the tab's page; the camera-format box comes with
        // the start-list page.
        QStringList expected;
        for (const desk::ElementDescription* row : order) {
            const int page = described.pageOf(*row);
            // StarFormat is described as not shown but appears with page 0, the start-list page.
            const bool shown = row->shown || (row->name == "StarFormat" && described.tabs[tab].page == 0);
            if (shown && (page < 0 || page == described.tabs[tab].page))
                expected << qs(row->name);
        }
        QStringList shown;
        // Walks the focus chain from the exit button, keeping what Tab would stop on. It stops on
        // wrap-around, or at 50 steps in case the chain never returns.
        QWidget* at = w.cmdCancel;
        do {
            if (at->isVisible() && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus))
                shown << at->objectName();
            at = at->nextInFocusChain();
        } while (at != w.cmdCancel && shown.size() < 50);
        EXPECT_EQ(shown.join(QLatin1Char(' ')), expected.join(QLatin1Char(' '))) << "tab " << tab;
    }
}

TEST_F(MainWindowTest, ElementsSitWhereTheDescriptionPutsThem)
{
    const desk::WindowDescription& described = desk::mainWindow();
    frmOptions& w = open();
    QWidget* client = w.centralWidget();
    // The client area must have the described size.
    EXPECT_EQ(client->size(), QSize(pixels(described.clientWidth), pixels(described.clientHeight)));
    for (const desk::ElementDescription& row : described.elements) {
        // Pages are checked separately below, by their x on each tab.
        if (!isWidget(row) || row.kind == desk::ElementKind::Page)
            continue;
        const int page = described.pageOf(row);
        // Brings the element's page into view, so its place is the shown one.
        w.desk().tabClicked(tabShowing(page));
        // Each container adds its place: the frame, then the page where its tab puts it.
        int left = row.left;
        int top = row.top;
        for (const desk::ElementDescription* c = described.find(row.parent); c;
             c = described.find(c->parent)) {
            left += c->kind == desk::ElementKind::Page ? described.shownLeft(page) : c->left;
            top += c->top;
        }
        const std::string name(row.name);
        const QWidget* e = element(w, name.c_str());
        const QPoint actual = e->mapTo(client, QPoint(0, 0));
        // Allows up to 2 pixels in total for rounding when converting units.
        EXPECT_LE((actual - QPoint(pixels(left), pixels(top))).manhattanLength(), 2) << name;
        if (row.width > 0) {
            EXPECT_EQ(e->size(), QSize(pixels(row.width), pixels(row.height))) << name;
        } else {
            // A width of 0 means sized to its text, checked against fittingWidth.
            EXPECT_EQ(e->width(), pixels(described.fittingWidth(row))) << name << " fits its text";
        }
    }
    for (const desk::PageDescription& page : described.pages) {
        w.desk().tabClicked(tabShowing(page.index));
        // Each tab puts its own page at its shown left and every other page out of the window.
        EXPECT_EQ(w.picOptions[std::size_t(page.index)]->x(), pixels(page.shownLeft)) << page.name;
        for (const desk::PageDescription& other : described.pages) {
            if (other.index != page.index) {
                EXPECT_EQ(w.picOptions[std::size_t(other.index)]->x(), pixels(desk::kPageOutOfWindow));
            }
        }
    }
}

TEST_F(MainWindowTest, TheTemporaryFolderWindowIsBuiltFromItsDescriptionAndStaysHidden)
{
    const desk::WindowDescription& described = desk::temporaryFolderWindow();
    frmOptions& w = open();
    Form2* form = w.form2();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(
        form->windowTitle(), QString::fromUtf8(described.title.data(), qsizetype(described.title.size())));
    EXPECT_EQ(form->size(), QSize(pixels(described.clientWidth), pixels(described.clientHeight)));
    for (const desk::ElementDescription& row : described.elements) {
        const QWidget* e
            = form->findChild<QWidget*>(QString::fromUtf8(row.name.data(), qsizetype(row.name.size())));
        ASSERT_NE(e, nullptr) << row.name;
        // Form2's geometry is compared exactly with the description converted through twips().
        EXPECT_EQ(e->geometry(), twips(row.left, row.top, row.width, row.height)) << row.name;
    }
    EXPECT_EQ(form->TmpValide->text(), QStringLiteral("&Validation"));
    // TempName shows the same folder the desk holds as TempName.
    EXPECT_EQ(form->TempName->text().toStdString(), w.desk().state().TempName)
        << "the label shows the temporary folder";
}

TEST_F(MainWindowTest, WindowIsBlackWithWhiteText)
{
    putSettings(lineWith(QStringLiteral("0")));
    frmOptions& w = open();
    const QImage client = w.centralWidget()->grab().toImage();
    // Empty spots: beside the frames on the results page, and under the exit button.
    for (const QPoint twipsAt : { QPoint(7300, 3000), QPoint(240, 9300), QPoint(4000, 8100) }) {
        const QPoint at(pixels(twipsAt.x()), pixels(twipsAt.y()));
        EXPECT_EQ(client.pixelColor(at), QColor(Qt::black)) << "at " << twipsAt.x() << "," << twipsAt.y();
    }
    // The label of the results folder is drawn in white on black.
    const QImage label = w.NomFic2->grab().toImage();
    int white = 0;
    // Counts bright pixels in the label. More than 20 means white text was drawn.
    for (int y = 0; y < label.height(); ++y) {
        for (int x = 0; x < label.width(); ++x)
            white += label.pixelColor(x, y).lightness() > 200;
    }
    EXPECT_GT(white, 20) << "no white text in NomFic2";
    // The top-right corner is background, expected black.
    EXPECT_EQ(label.pixelColor(label.width() - 1, 0), QColor(Qt::black));
}

TEST_F(MainWindowTest, TheJournalLiesUnderTheOtherElementsInsideTheClientArea)
{
    frmOptions& w = open();
    QWidget* client = w.centralWidget();
    const QWidget* status = element(w, "journal");
    ASSERT_EQ(status->parentWidget(), client);
    EXPECT_TRUE(status->isVisible());
    EXPECT_LE(status->geometry().bottom(), client->height());
    // Every other visible direct child must end above the journal's top.
    for (const QWidget* child : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child == status || !child->isVisible())
            continue;
        EXPECT_LE(child->geometry().bottom(), status->geometry().top()) << child->objectName().toStdString();
    }
    // A manual conversion with no report chosen, twice: the desk's failures reach the journal,
    // newest first.
    w.cllif->click();
    // Two failed conversions give two rows, newest first.
    w.cllif->click();
    EXPECT_FALSE(w.statusText().isEmpty());
    ASSERT_EQ(w.journal->count(), 2);
    // Row 0 ends with the current status text, after whatever the journal puts in front of it.
    EXPECT_TRUE(w.journal->item(0)->text().endsWith(w.statusText()))
        << w.journal->item(0)->text().toStdString();
    // The tool tip carries the whole row in case it is cut off.
    EXPECT_EQ(w.journal->item(0)->toolTip(), w.journal->item(0)->text());
}

TEST_F(MainWindowTest, TheReturnFilesCountsShowBesideTheReturnFolder)
{
    frmOptions& w = open();
    // The return file holds only its header, so both counts are zero.
    EXPECT_EQ(w.returnCounts->text(), QStringLiteral("0 course, 0 athl\u00e8te"));
    EXPECT_EQ(w.returnCounts->parentWidget(), w.Frame2);
}

TEST_F(MainWindowTest, ClicksInTheResultsListsSetTheLabelsTheConversionsRead)
{
    putSettings(lineWith(QStringLiteral("0")));
    frmOptions& w = open();
    // Choosing R12.cl sets NomFic2 to the full path and NomFic3 to the bare name.
    testing::clickRow(*w.Fichier2, testing::rowOf(*w.Fichier2, QStringLiteral("R12.cl")));
    EXPECT_EQ(w.NomFic2->text(), path("res") + sep + QStringLiteral("R12.cl"));
    EXPECT_EQ(w.NomFic3->text(), QStringLiteral("R12.cl"));
    // Choosing a return file sets Flif to the folder with no separator, unlike a folder change.
    testing::clickRow(*w.Filelif, 0);
    EXPECT_EQ(w.Flif->text(), path("ret"));
    // The temporary root is listed in the return folder's list by its name, and double-clicking
    // that row moves the picker there.
    testing::doubleClickRow(*w.Dirlif, testing::rowOf(*w.Dirlif, QFileInfo(m_root.path()).fileName()));
    EXPECT_EQ(w.Dirlif->folder(), testing::native(m_root.path()));
    // After the folder change, Flif takes the folder plus a separator, and the drive list follows.
    EXPECT_EQ(w.Flif->text(), testing::native(m_root.path()) + sep);
    EXPECT_EQ(w.Drivelif->drive().toStdString(), m_fileSystem->driveOf(m_root.path().toStdString()));
}

TEST_F(MainWindowTest, ARaceWithWarningsStandsOutInTheJournalInItsColour)
{
    // Two hurdlers ran in each other's lane, as their start list drew them.
    const QString races = QStringLiteral(VEXAR_FIXTURES_DIR "/results/race-checks/");
    // The fixture race is copied under the name 12F1JUM, with its temp file beside it in the
    // temporary folder.
    ASSERT_TRUE(QFile::copy(races + QStringLiteral("athletes-in-swapped-lanes.cl"),
        path("res") + sep + QStringLiteral("12F1JUM.cl")));
    ASSERT_TRUE(QFile::copy(
        races + QStringLiteral("temp/Temp12F1JUM"), path("tmp") + sep + QStringLiteral("Temp12F1JUM")));
    putSettings(lineWith(QStringLiteral("1")));
    frmOptions& w = open();
    // The first conversion fails with no report chosen, giving an unmarked row that ends up last.
    w.cllif->click(); // no report chosen: a failure, not marked
    testing::clickRow(*w.Fichier2, testing::rowOf(*w.Fichier2, QStringLiteral("12F1JUM.cl")));
    w.cllif->click();

    QString rows;
    for (int row = 0; row < w.journal->count(); ++row)
        rows += w.journal->item(row)->text() + QLatin1Char('\n');
    // the race's three rows, then what its write said of the return files, then the failure
    ASSERT_EQ(w.journal->count(), 5) << rows.toStdString();
    // The summary row counts the race's warnings.
    EXPECT_TRUE(w.journal->item(0)->text().endsWith(QStringLiteral("\u2014 2 avertissements")))
        << w.journal->item(0)->text().toStdString();
    EXPECT_TRUE(w.journal->item(1)->text().endsWith(
        QStringLiteral("12F1JUM : dossard 122 au couloir 2, tiré au couloir 3")))
        << w.journal->item(1)->text().toStdString();
    // The race's three rows take the warning colour; the later rows keep the default brush.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(w.journal->item(row)->foreground().color(), colourOf(desk::kWarningText)) << "row " << row;
    for (int row = 3; row < 5; ++row)
        EXPECT_EQ(w.journal->item(row)->foreground().style(), Qt::NoBrush) << "row " << row << " stays white";
    // drawn so: amber text in the race's row, none in the failure's
    const auto amberIn = [&](int row) {
        const QImage image
            = w.journal->viewport()->grab(w.journal->visualItemRect(w.journal->item(row))).toImage();
        int amber = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                amber += c.red() > 150 && c.green() > 80 && c.blue() < 60;
            }
        }
        return amber;
    };
    // The race's row is drawn in amber, and the failure's row has none.
    EXPECT_GT(amberIn(0), 20);
    EXPECT_EQ(amberIn(4), 0);
}

TEST_F(MainWindowTest, LongPathsKeepTheirFileNameInViewAndShowWhollyInTheirToolTip)
{
    const QString deep
        = QStringLiteral("a-very-long-results-folder-name-for-the-meeting/second-level-folder");
    // Builds a results folder two levels deep, long enough to overflow the label.
    ASSERT_TRUE(QDir(path("res")).mkpath(deep));
    const QString folder = testing::native(path("res") + QLatin1Char('/') + deep);
    testing::makeFile(folder, QStringLiteral("R99.cl"));
    putSettings(
        QStringLiteral(";%1;%2;%3;%4;%5;0;").arg(path("evt"), path("cam"), folder, path("ret"), path("tmp")));
    frmOptions& w = open();
    testing::clickRow(*w.Fichier2, testing::rowOf(*w.Fichier2, QStringLiteral("R99.cl")));
    const QString full = folder + sep + QStringLiteral("R99.cl");
    EXPECT_EQ(w.NomFic2->text(), full);
    EXPECT_EQ(w.NomFic2->toolTip(), full);
    // Elides the path in the middle at the label's width. The result must differ, proving the path
    // is too wide, and must still end with the file name.
    const QString shown
        = w.NomFic2->fontMetrics().elidedText(full, Qt::ElideMiddle, w.NomFic2->contentsRect().width());
    EXPECT_NE(shown, full) << "the path is wider than its label";
    EXPECT_TRUE(shown.endsWith(QStringLiteral("R99.cl"))) << shown.toStdString();
}

} // namespace
} // namespace vexar::qt

namespace vexar::qt {
namespace {

// A program folder, and whether settings are kept beside it.
struct PlaceRow {
    const char* name;
    const char* programFolder;
    bool besideTheProgram;
};

// No window is needed: only QtFileSystem's static functions are tested.
class SettingsPlaces : public ::testing::TestWithParam<PlaceRow> { };

TEST_P(SettingsPlaces, AnInstalledProgramKeepsItsSettingsPerUserOnly)
{
    const PlaceRow& row = GetParam();
    // The arguments are the program's folder and the user's settings folder.
    const settings::SettingsPlaces places = QtFileSystem::settingsPlacesFor(
        QString::fromUtf8(row.programFolder), QStringLiteral("/home/op/.config/v"));
    // An installed program gets an empty program place, so only the user folder holds settings.
    EXPECT_EQ(!places.programFolder.empty(), row.besideTheProgram) << row.programFolder;
    if (row.besideTheProgram) {
        EXPECT_EQ(places.programFolder, std::filesystem::path(row.programFolder));
    }
    // The user place is always the given folder, unchanged.
    EXPECT_EQ(places.userFolder, std::filesystem::path("/home/op/.config/v"));
}

TEST_P(SettingsPlaces, AnInstalledProgramStartsInTheDocumentsACopiedOneWhereItIsStarted)
{
    const PlaceRow& row = GetParam();
    // The third argument is the documents folder, where an installed program starts.
    const desk::ProgramPlace place = QtFileSystem::programPlaceFor(QString::fromUtf8(row.programFolder),
        QStringLiteral("/home/op/.config/v"), QStringLiteral("/home/op/Documents"));
    // installed is the opposite of besideTheProgram for every row.
    EXPECT_EQ(place.installed, !row.besideTheProgram) << row.programFolder;
    EXPECT_EQ(place.programFolder, row.programFolder);
    // The user folder gains TmpVexar here, unlike settingsPlacesFor above.
    EXPECT_EQ(place.userFolder, "/home/op/.config/v/TmpVexar");
    EXPECT_EQ(place.documentsFolder, "/home/op/Documents");
}

// /usr/bin, /usr/local/bin and /opt count as installed. /usrlocal shows that the check matches
// whole folder names, not a raw text prefix.
INSTANTIATE_TEST_SUITE_P(Folders, SettingsPlaces,
    ::testing::Values(PlaceRow { "SystemPrograms", "/usr/bin", false },
        PlaceRow { "LocalPrograms", "/usr/local/bin", false },
        PlaceRow { "Optional", "/opt/vexar/bin", false },
        PlaceRow { "UsbStick", "/media/op/KEY/vexar", true },
        PlaceRow { "HomeFolder", "/home/op/vexar", true },
        PlaceRow { "LookAlikeName", "/usrlocal/vexar", true }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vexar::qt
