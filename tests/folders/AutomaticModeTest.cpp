// The automatic mode, the manual conversion and the reset of the return files, in the real main
// window over real folders: reports are dropped into the results folder, the switch and the
// buttons are clicked, and the timer's ticks are called one by one.
#include "folders/AutomaticMode.h"

#include "shell/MainWindowFixture.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace vexar::folders {
namespace {

using shell::element;
using shell::frmOptions;
using testing::clickRow;
using testing::doubleClickRow;
using testing::rowOf;

// The native directory separator, used to build the full paths the window is expected to show in
// NomFic2, folder plus separator plus name.
const QString sep = QString(QDir::separator());
// Caption of the switch while the mode runs; the ampersand marks the Alt mnemonic letter, as in
// the stopped caption below.
const QString kRunning = QStringLiteral("&Arr\u00eat");
// Caption of the stopped switch; its mnemonic is what lets Alt+M press the switch in the captions
// test.
const QString kStopped = QStringLiteral("&Marche");
// Text of the clock label Heure while the mode is stopped, in place of the time.
const QString kWaiting = QStringLiteral("En Attente");
// The stopped texts after a manual conversion differ from the plain ones only by one space on each
// side, so a test can tell a stop by hand from a stop by the switch.
const QString kStoppedByHand = QStringLiteral(" &Marche ");
const QString kWaitingByHand = QStringLiteral(" En Attente ");

// First line of both return files and first item of List1 and ListTemps; a file with no records
// holds only this line and its CR LF.
const QByteArray kHeader = "Event;Round;Heat;Lap;Bib;Lane;idStatus;Time;Result;Rank;\"";
// The race record of the report without results table, for the names used below.
const QByteArray kRaceA = "10;A0;001;;;NC;NC;;Official;"; // 10A0001.cl
// Each record's first fields follow the report name split as 10, B0, 002, so every name gives its
// own record line and the order of lines in a return file shows the order of conversion.
const QByteArray kRaceB = "10;B0;002;;;NC;NC;;Official;"; // 10B0002.cl
const QByteArray kRaceC = "10;C0;003;;;NC;NC;;Official;"; // 10C0003.cl
const QByteArray kRaceD = "10;D0;004;;;NC;NC;;Official;"; // 10D0004.cl

// Throws instead of returning an empty array, so a missing fixture stops the test instead of being
// dropped as an empty report.
QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(VEXAR_FIXTURES_DIR "/results/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("missing fixture ") + name);
    return file.readAll();
}

// Every line gets its CR LF, the last one too, so crLf({ kHeader }) is exactly a return file with
// a header and no records.
QByteArray crLf(const QList<QByteArray>& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    return text;
}

// The items in row order, so a hidden list can be compared with the expected lines as a whole.
QStringList texts(const QListWidget& box)
{
    QStringList all;
    for (int row = 0; row < box.count(); ++row)
        all.push_back(box.item(row)->text());
    return all;
}

// Latin-1 maps each byte to one character, the same bytes as the return files hold, so expected
// record bytes can be compared with list texts.
QStringList latin1(const QList<QByteArray>& lines)
{
    QStringList all;
    for (const QByteArray& line : lines)
        all.push_back(QString::fromLatin1(line));
    return all;
}

class AutomaticModeTest : public shell::MainWindowTest {
protected:
    // The base SetUp comes first so that m_root exists before the folders are made in it.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // "back2" only serves the test that switches the return folder; all folders exist before
        // any window opens.
        for (const char* folder : { "meet", "back", "back2" })
            testing::makeFolder(m_root.path(), QString::fromLatin1(folder));
    }

    /// The window over the results folder "meet", the return folder "back" and the temporary
    /// folder "tmp", Lumiscope layout; its clock shows m_now.
    frmOptions& openMeeting()
    {
        // The settings are written before open() so that the window starts over these folders
        // instead of the first-start state.
        putSettings(QStringLiteral(";%1;%2;%3;%4;%5;0;")
                        .arg(path("evt"), path("cam"), path("meet"), path("back"), path("tmp")));
        frmOptions& w = open();
        // The mode's clock now reads m_now, so the time in Heure is known in advance; tests change
        // m_now before a tick to see the label follow.
        w.automaticMode()->setClock([this] { return m_now; });
        return w;
    }

    // Only the name sets the sort order and the record's key; the default content has a race and
    // no athletes, which gives records like kRaceA.
    void dropReport(const QString& name, const char* fixtureName = "no-results-table.cl")
    {
        QFile file(QDir(path("meet")).filePath(name));
        // A failed ASSERT here only returns from this helper; the failure is recorded and the test
        // goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(fixture(fixtureName));
    }

    QByteArray returnFile(const char* name, const char* folder = "back") const
    {
        QFile file(QDir(path(folder)).filePath(QString::fromLatin1(name)));
        // An unreadable or absent file reads as "(none)", so one comparison checks that a return
        // file was not written.
        if (!file.open(QIODevice::ReadOnly))
            return "(none)";
        return file.readAll();
    }

    // Formatted by the mode's own function with the system locale, so the expected time matches on
    // any machine.
    QString timeShown(const QTime& time) const { return AutomaticMode::timeOfDay(QLocale::system(), time); }

    // A real mouse click, so the button's own signal starts or stops the mode depending on its
    // state.
    void clickMarche() { QTest::mouseClick(m_window->fonctionauto, Qt::LeftButton); }

    // Starts at 14:32:05; tests move it forward before a tick to check the clock label.
    QTime m_now { 14, 32, 5 };
};

// ---- the sweep -------------------------------------------------------------------------------

TEST_F(AutomaticModeTest, StartConvertsEveryReportInNameOrderAndNamesTheLast)
{
    // Dropped out of name order, so the expected order of the records can only come from sorting
    // by name.
    for (const char* name : { "10C0003.cl", "10A0001.cl", "10B0002.cl" })
        dropReport(QString::fromLatin1(name));
    frmOptions& w = openMeeting();

    clickMarche();

    // The records follow name order A, B, C; LSTRslt.txt has the header alone because this fixture
    // has no athletes.
    EXPECT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceA, kRaceB, kRaceC }));
    EXPECT_EQ(returnFile("LSTRslt.txt"), crLf({ kHeader }));
    // The hidden lists hold the same lines as the two return files.
    EXPECT_EQ(texts(*w.List1), latin1({ kHeader, kRaceA, kRaceB, kRaceC }));
    EXPECT_EQ(texts(*w.ListTemps), latin1({ kHeader }));
    EXPECT_EQ(texts(*w.List2), (QStringList { "10A0001.cl", "10B0002.cl", "10C0003.cl" }));
    // NomFic2 holds the full path of the last report converted, and NomFic3 holds its name alone.
    EXPECT_EQ(w.NomFic2->text(), path("meet") + sep + "10C0003.cl");
    EXPECT_EQ(w.NomFic3->text(), QStringLiteral("10C0003.cl"));
    // The first report is the one selected, as a click on it would.
    EXPECT_EQ(w.Fichier2->selectedName(), QStringLiteral("10A0001.cl"));
    EXPECT_EQ(w.Filelif->names(), QStringList { "LSTRRSLT.txt" }) << "the return file just written";
    EXPECT_TRUE(w.automaticMode()->isRunning());
    EXPECT_EQ(w.statusText(), QString());
}

TEST_F(AutomaticModeTest, IdleTickConvertsNothingRewritesNothingAndShowsTheNewTime)
{
    dropReport(QStringLiteral("10A0001.cl"));
    frmOptions& w = openMeeting();
    clickMarche();
    ASSERT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceA }));
    // Any rewrite would replace this.
    QFile marked(QDir(path("back")).filePath(QStringLiteral("LSTRRSLT.txt")));
    ASSERT_TRUE(marked.open(QIODevice::WriteOnly));
    marked.write("untouched");
    marked.close();

    // Two seconds later, so only the clock label should change.
    m_now = QTime(14, 32, 7);
    w.automaticMode()->tick();

    EXPECT_EQ(returnFile("LSTRRSLT.txt"), QByteArray("untouched"));
    EXPECT_EQ(texts(*w.List1), latin1({ kHeader, kRaceA }));
    EXPECT_EQ(w.Heure->text(), timeShown(QTime(14, 32, 7)));
}

TEST_F(AutomaticModeTest, TwoReportsArrivingBetweenTicksAreConvertedInNameOrder)
{
    dropReport(QStringLiteral("10B0002.cl"));
    frmOptions& w = openMeeting();
    clickMarche();

    // One sorts before the recorded name, the other after it.
    dropReport(QStringLiteral("10C0003.cl"));
    dropReport(QStringLiteral("10A0001.cl"));
    w.automaticMode()->tick();

    // In the file, the record of B from the start comes before A and C from the tick, while List2
    // stays sorted by name.
    EXPECT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceB, kRaceA, kRaceC }));
    EXPECT_EQ(texts(*w.List2), (QStringList { "10A0001.cl", "10B0002.cl", "10C0003.cl" }));
    EXPECT_EQ(w.NomFic3->text(), QStringLiteral("10C0003.cl"));
}

TEST_F(AutomaticModeTest, AnotherReturnFolderGetsEveryReportConvertedAgain)
{
    dropReport(QStringLiteral("10A0001.cl"));
    dropReport(QStringLiteral("10B0002.cl"));
    frmOptions& w = openMeeting();
    clickMarche();

    // A new return folder clears the recorded names, so the next tick takes every report in the
    // results folder as new.
    ASSERT_TRUE(w.Dirlif->setFolder(path("back2")));
    EXPECT_EQ(w.List2->count(), 0);
    w.automaticMode()->tick();

    // The records accumulated so far go along into the new folder's files.
    EXPECT_EQ(returnFile("LSTRRSLT.txt", "back2"), crLf({ kHeader, kRaceA, kRaceB, kRaceA, kRaceB }));
    EXPECT_EQ(returnFile("LSTRRSLT.txt", "back"), crLf({ kHeader, kRaceA, kRaceB }));
    EXPECT_EQ(texts(*w.List2), (QStringList { "10A0001.cl", "10B0002.cl" }));
}

TEST_F(AutomaticModeTest, ReportLeavingTheFolderMakesNothingConvertedTwice)
{
    for (const char* name : { "10A0001.cl", "10B0002.cl", "10C0003.cl" })
        dropReport(QString::fromLatin1(name));
    frmOptions& w = openMeeting();
    clickMarche();

    // One recorded report leaves the folder: the listing is now shorter than the recorded names.
    ASSERT_TRUE(QFile::remove(QDir(path("meet")).filePath(QStringLiteral("10B0002.cl"))));
    w.automaticMode()->tick();
    // The tick converts nothing and adds nothing to the lists.
    EXPECT_EQ(texts(*w.List1), latin1({ kHeader, kRaceA, kRaceB, kRaceC }));

    // As many reports as recorded names again, one of them new.
    dropReport(QStringLiteral("10D0004.cl"));
    w.automaticMode()->tick();
    // A second tick must not convert D again; the file shows it once.
    w.automaticMode()->tick();
    EXPECT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceA, kRaceB, kRaceC, kRaceD }));
    EXPECT_EQ(texts(*w.List2), (QStringList { "10A0001.cl", "10B0002.cl", "10C0003.cl", "10D0004.cl" }));
}

TEST_F(AutomaticModeTest, FailingReportIsShownRecordedAndNotTriedAgain)
{
    dropReport(QStringLiteral("10A0001.cl"));
    // The middle report gets content whose title block ends early, so its conversion fails between
    // two reports that convert.
    dropReport(QStringLiteral("10B0002.cl"), "title-block-ends-early.cl");
    dropReport(QStringLiteral("10C0003.cl"));
    frmOptions& w = openMeeting();

    clickMarche();

    EXPECT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceA, kRaceC }));
    // The failure is shown with the report's name, and the sweep goes on to C.
    EXPECT_EQ(w.statusText(),
        QStringLiteral("10B0002.cl : le fichier se termine \u00e0 la ligne 13, avant la fin de son bloc de "
                       "titre (ligne 14)"));
    EXPECT_TRUE(w.automaticMode()->isRunning());
    EXPECT_TRUE(w.Timer1->isActive());
    // The failed report is recorded like the others, so it is not tried on later ticks.
    EXPECT_EQ(texts(*w.List2), (QStringList { "10A0001.cl", "10B0002.cl", "10C0003.cl" }));

    // The status is cleared by hand; if the tick read B again, its error would come back.
    w.showStatus(QString());
    w.automaticMode()->tick();
    EXPECT_EQ(w.statusText(), QString()) << "the failed report was read again";
}

TEST_F(AutomaticModeTest, VanishedResultsFolderIsReportedAndWatchedUntilItIsBack)
{
    dropReport(QStringLiteral("10A0001.cl"));
    frmOptions& w = openMeeting();
    clickMarche();
    const QString away = path("meet-away");
    // The results folder disappears while the mode runs.
    ASSERT_TRUE(QDir().rename(path("meet"), away));

    w.automaticMode()->tick();
    EXPECT_EQ(w.statusText(), path("meet") + QStringLiteral(" : dossier introuvable"));
    EXPECT_TRUE(w.automaticMode()->isRunning());
    // A missing folder keeps the mode running and the timer active, so it keeps checking the
    // folder.
    EXPECT_TRUE(w.Timer1->isActive());

    ASSERT_TRUE(QDir().rename(away, path("meet")));
    // After the folder is back, a new report must be found on the next tick; A is still recorded,
    // so only B is added.
    dropReport(QStringLiteral("10B0002.cl"));
    w.automaticMode()->tick();
    EXPECT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceA, kRaceB }));
    EXPECT_EQ(w.statusText(), path("meet") + QStringLiteral(" : dossier de nouveau lisible"));
}

// ---- the timer and the captions ---------------------------------------------------------------

TEST_F(AutomaticModeTest, FirstLookComesFourSecondsAfterTheStartLaterOnesEverySecond)
{
    frmOptions& w = openMeeting();
    // Before any start the timer already has the four-second first delay and is not running.
    EXPECT_EQ(w.Timer1->interval(), 4000);
    EXPECT_FALSE(w.Timer1->isActive());

    clickMarche();
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.Timer1->interval(), 4000);

    // The timer's own signal, as when it falls due.
    m_now = QTime(9, 0, 4);
    // Emits the timer's own signal in place; the direct connection runs the connected slot now
    // instead of after the real delay.
    ASSERT_TRUE(QMetaObject::invokeMethod(w.Timer1, "timeout", Qt::DirectConnection));
    EXPECT_EQ(w.Heure->text(), timeShown(QTime(9, 0, 4))) << "the timer is tied to the tick";
    // After the first look the period becomes one second.
    EXPECT_EQ(w.Timer1->interval(), 1000);
    EXPECT_TRUE(w.Timer1->isActive());

    clickMarche();
    EXPECT_FALSE(w.Timer1->isActive());
    clickMarche();
    EXPECT_TRUE(w.Timer1->isActive());
    // A stop and a new start do not bring back the four-second delay.
    EXPECT_EQ(w.Timer1->interval(), 1000) << "the period stays a second across stops and starts";
}

TEST_F(AutomaticModeTest, CaptionsAndWaitingTextsOfEveryStateChange)
{
    frmOptions& w = openMeeting();
    AutomaticMode& mode = *w.automaticMode();
    // Checks the caption, the clock label, the mode's state and the timer together; after names
    // the step in the failure message.
    auto shows = [&](const QString& caption, const QString& heure, bool running, const char* after) {
        EXPECT_EQ(w.fonctionauto->text(), caption) << after;
        EXPECT_EQ(w.Heure->text(), heure) << after;
        EXPECT_EQ(mode.isRunning(), running) << after;
        EXPECT_EQ(w.Timer1->isActive(), running) << after;
    };
    // At start-up the clock label is empty, not the waiting text.
    shows(kStopped, QString(), false, "start-up");

    clickMarche();
    shows(kRunning, timeShown(m_now), true, "start");
    clickMarche();
    shows(kStopped, kWaiting, false, "stop");

    // A start-list file chosen in the hidden start-list list.
    clickMarche();
    // Choosing a start-list entry stops the running mode, with the plain stopped texts.
    w.Fichier->selectEntry(0);
    shows(kStopped, kWaiting, false, "start-list file chosen while running");

    // The manual conversion button stops the mode with the spaced by-hand texts, even when the
    // mode was already stopped.
    QTest::mouseClick(w.cllif, Qt::LeftButton);
    shows(kStoppedByHand, kWaitingByHand, false, "manual conversion while stopped");
    w.Fichier->selectEntry(0);
    shows(kStopped, kWaiting, false, "start-list file chosen while stopped");

    clickMarche();
    QTest::mouseClick(w.cllif, Qt::LeftButton);
    shows(kStoppedByHand, kWaitingByHand, false, "manual conversion while running");

    // Alt+M presses the switch under both stopped captions; the button shows itself pressed a
    // moment first.
    QTest::keyClick(w.Fichier2, Qt::Key_M, Qt::AltModifier);
    // The start comes later from the event loop, after the button shows itself pressed, so the
    // test waits up to five seconds for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mode.isRunning(); }, 5000)) << "Alt+M did not press the switch";
    shows(kRunning, timeShown(m_now), true, "Alt+M");
}

TEST_F(AutomaticModeTest, AfterAnExitThatDidNotEndTheProgramTheSwitchStopsTheMode)
{
    frmOptions& w = openMeeting();
    clickMarche();
    // The exit button in this fixture only counts the ending in m_endCount; the window stays open.
    QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
    // Here the ending only counts itself: the window stays, the mode still runs, the timer is off.
    ASSERT_EQ(m_endCount, 1);
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_TRUE(w.automaticMode()->isRunning());

    // The mode still counts as running, so the switch stops it instead of starting it, and the
    // timer stays off.
    clickMarche();
    EXPECT_FALSE(w.automaticMode()->isRunning());
    EXPECT_EQ(w.fonctionauto->text(), kStopped);
    EXPECT_EQ(w.Heure->text(), kWaiting);
    EXPECT_FALSE(w.Timer1->isActive());
}

// ---- the manual conversion --------------------------------------------------------------------

TEST_F(AutomaticModeTest, ManualConversionDuringTheModeStopsItConvertsAndRecordsNothing)
{
    dropReport(QStringLiteral("10A0001.cl"));
    frmOptions& w = openMeeting();
    clickMarche();
    dropReport(QStringLiteral("10B0002.cl"));
    // A single click on the folder list shows the new report.
    clickRow(*w.Repertoire2, 0);
    clickRow(*w.Fichier2, rowOf(*w.Fichier2, QStringLiteral("10B0002.cl")));

    // Converts only the selected report B.
    QTest::mouseClick(w.cllif, Qt::LeftButton);

    EXPECT_EQ(w.fonctionauto->text(), kStoppedByHand);
    EXPECT_EQ(w.Heure->text(), kWaitingByHand);
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceA, kRaceB }));
    // A manual conversion records no name, so List2 holds only A from the start.
    EXPECT_EQ(texts(*w.List2), QStringList { "10A0001.cl" });
    EXPECT_EQ(w.statusText(), QStringLiteral("10B0002.cl converti : 1 course, 0 athl\u00e8te"));

    // Starting again converts what the mode has not converted itself.
    clickMarche();
    EXPECT_TRUE(w.automaticMode()->isRunning());
    EXPECT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceA, kRaceB, kRaceB }));
    EXPECT_EQ(texts(*w.List2), (QStringList { "10A0001.cl", "10B0002.cl" }));
}

TEST_F(AutomaticModeTest, SameReportTwiceByHandGivesItsRecordsTwice)
{
    // This fixture gives one race and six athletes.
    dropReport(QStringLiteral("2010101.cl"), "lumiscope-indented-start-line.cl");
    frmOptions& w = openMeeting();
    clickRow(*w.Fichier2, 0);

    QTest::mouseClick(w.cllif, Qt::LeftButton);
    const QByteArray once = returnFile("LSTRslt.txt");
    QTest::mouseClick(w.cllif, Qt::LeftButton);

    ASSERT_EQ(w.statusText(), QStringLiteral("2010101.cl converti : 1 course, 6 athl\u00e8tes"));
    // Skips the header and its CR LF (two bytes), leaving only the six athlete lines of one
    // conversion.
    const QByteArray records = once.mid(kHeader.size() + 2);
    EXPECT_EQ(records.count("\r\n"), 6);
    // The second click appends the same six lines again, with no second header.
    EXPECT_EQ(returnFile("LSTRslt.txt"), once + records);
    const QByteArray race = "20;10;101;D\xE9part : 14:;4:32:05  Temps;-0.4;-0.4;;Official;";
    EXPECT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, race, race }));
    // The hidden lists hold what the files hold, as text.
    EXPECT_EQ(texts(*w.List1).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
        QString::fromLatin1(returnFile("LSTRRSLT.txt")));
    EXPECT_EQ(texts(*w.ListTemps).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
        QString::fromLatin1(returnFile("LSTRslt.txt")));
    // No sweep ran, so no name is recorded.
    EXPECT_EQ(w.List2->count(), 0);
}

struct NoReportCase {
    const char* name;
    const char* status; // "%1" stands for the folder opened in the results list
};

class ManualConversionWithoutReport : public AutomaticModeTest,
                                      public ::testing::WithParamInterface<NoReportCase> { };

TEST_P(ManualConversionWithoutReport, SaysSoAndWritesNothing)
{
    // The case name selects how the window is set up before the conversion.
    const std::string which = GetParam().name;
    dropReport(QStringLiteral("10A0001.cl"));
    if (which == "FirstStart") {
        // no settings: the labels are empty
        open();
    } else {
        openMeeting();
    }
    // The fixture keeps the window opened by either branch.
    frmOptions& w = *m_window;
    // The report is selected and then deleted, so the conversion finds the name but not the file.
    if (which == "ReportRemoved") {
        clickRow(*w.Fichier2, 0);
        ASSERT_TRUE(QFile::remove(QDir(path("meet")).filePath(QStringLiteral("10A0001.cl"))));
    } else if (which == "ResultsFolderJustOpened") {
        clickRow(*w.Fichier2, 0);
        // Opening another folder after the selection leaves NomFic3 with the old name and NomFic2
        // with the new folder and a separator only.
        ASSERT_TRUE(w.Repertoire2->setFolder(path("evt")));
        ASSERT_EQ(w.NomFic2->text(), path("evt") + sep);
        ASSERT_EQ(w.NomFic3->text(), QStringLiteral("10A0001.cl"));
    }

    QTest::mouseClick(w.cllif, Qt::LeftButton);

    EXPECT_EQ(w.statusText(),
        QString::fromUtf8(GetParam().status).replace(QStringLiteral("%1"), path("evt") + sep));
    // No return file is created when no report is found.
    EXPECT_EQ(returnFile("LSTRRSLT.txt"), QByteArray("(none)"));
    EXPECT_EQ(returnFile("LSTRslt.txt"), QByteArray("(none)"));
    // The run puts the header first in the empty lists before it finds no report.
    EXPECT_EQ(texts(*w.List1), latin1({ kHeader }));
    EXPECT_EQ(texts(*w.ListTemps), latin1({ kHeader }));
    // The by-hand caption is shown even though nothing was converted.
    EXPECT_EQ(w.fonctionauto->text(), kStoppedByHand);
}

// Each instance is named after its name field, so a failure shows which setup it used.
INSTANTIATE_TEST_SUITE_P(Cases, ManualConversionWithoutReport,
    ::testing::Values(NoReportCase { "FirstStart", "aucun fichier de r\u00e9sultats choisi" },
        NoReportCase {
            "ResultsFolderJustOpened", "%1 : aucun fichier de r\u00e9sultats choisi dans ce dossier" },
        NoReportCase { "ReportRemoved",
            "10A0001.cl : fichier de r\u00e9sultats introuvable (d\u00e9plac\u00e9 ou "
            "supprim\u00e9)" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutomaticModeTest, NoReturnFolderChosenWritesNoReturnFileAnywhere)
{
    // A first start: every list shows the current folder and the labels are empty until a
    // choice is made; Flif stays empty while the return folder is not touched.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VEXAR_FIXTURES_DIR "/results/no-results-table.cl"),
        QDir(path("start")).filePath(QStringLiteral("10A0001.cl"))));
    frmOptions& w = open();
    ASSERT_EQ(w.Flif->text(), QString());
    // Whatever the file system root held before is noted, so the test only checks that the
    // conversion added nothing there.
    const bool atRootBefore = QFile::exists(QDir::rootPath() + QStringLiteral("LSTRRSLT.txt"));
    clickRow(*w.Fichier2, rowOf(*w.Fichier2, QStringLiteral("10A0001.cl")));

    QTest::mouseClick(w.cllif, Qt::LeftButton);

    // The message starts with the report's name and says no return folder was chosen.
    EXPECT_TRUE(w.statusText().startsWith(QStringLiteral("10A0001.cl : le fichier de retour")));
    EXPECT_TRUE(w.statusText().contains(QStringLiteral("aucun dossier de retour choisi")))
        << w.statusText().toStdString();
    EXPECT_EQ(QFile::exists(QDir::rootPath() + QStringLiteral("LSTRRSLT.txt")), atRootBefore);
    // Nothing is written into the folder the lists show either.
    EXPECT_FALSE(QFile::exists(QDir(path("start")).filePath(QStringLiteral("LSTRRSLT.txt"))));
    // Like any return file not written, the report's records wait in the lists for the next run.
    EXPECT_EQ(texts(*w.List1), latin1({ kHeader, kRaceA }));
}

// ---- the reset of the return files ------------------------------------------------------------

TEST_F(AutomaticModeTest, DoubleClickOnTheReturnFileStartsTheReturnFilesAfresh)
{
    dropReport(QStringLiteral("10A0001.cl"));
    dropReport(QStringLiteral("10B0002.cl"));
    frmOptions& w = openMeeting();
    // Row 0 is 10A0001.cl, the first in name order.
    clickRow(*w.Fichier2, 0);
    QTest::mouseClick(w.cllif, Qt::LeftButton);
    ASSERT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceA }));
    // One of the two is already gone.
    ASSERT_TRUE(QFile::remove(QDir(path("back")).filePath(QStringLiteral("LSTRslt.txt"))));

    // A double click on the return file in the return file list starts the reset.
    doubleClickRow(*w.Filelif, rowOf(*w.Filelif, QStringLiteral("LSTRRSLT.txt")));

    // Both lists and the kept race records are cleared along with the file.
    EXPECT_EQ(returnFile("LSTRRSLT.txt"), QByteArray("(none)"));
    EXPECT_EQ(w.List1->count(), 0);
    EXPECT_EQ(w.ListTemps->count(), 0);
    EXPECT_TRUE(w.returnRecords().raceRecords.empty());
    EXPECT_EQ(w.Filelif->count(), 0) << "the deleted return file has left the list";
    // The reset writes no status, so the earlier conversion's message stays.
    EXPECT_EQ(w.statusText(), QStringLiteral("10A0001.cl converti : 1 course, 0 athl\u00e8te"))
        << "the reset tells nothing";

    clickRow(*w.Fichier2, rowOf(*w.Fichier2, QStringLiteral("10B0002.cl")));
    QTest::mouseClick(w.cllif, Qt::LeftButton);
    // After the reset, the next conversion starts both files again from a header.
    EXPECT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceB }));
    EXPECT_EQ(returnFile("LSTRslt.txt"), crLf({ kHeader }));
}

TEST_F(AutomaticModeTest, ResetWhileTheModeRunsLeavesItRunning)
{
    dropReport(QStringLiteral("10A0001.cl"));
    frmOptions& w = openMeeting();
    clickMarche();

    // A reset while the mode runs leaves the mode running.
    doubleClickRow(*w.Filelif, 0);

    EXPECT_TRUE(w.automaticMode()->isRunning());
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.fonctionauto->text(), kRunning);
    // The recorded names are kept, so the next tick converts only new reports.
    EXPECT_EQ(texts(*w.List2), QStringList { "10A0001.cl" });
    EXPECT_EQ(returnFile("LSTRRSLT.txt"), QByteArray("(none)"));

    dropReport(QStringLiteral("10B0002.cl"));
    w.automaticMode()->tick();
    // The reset file restarts with the header and only B.
    EXPECT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceB }));
    EXPECT_EQ(returnFile("LSTRslt.txt"), crLf({ kHeader }));
}

// ---- a small meeting from start to end --------------------------------------------------------

TEST_F(AutomaticModeTest, SmallMeetingEndToEnd)
{
    // The start-list conversion left the first race's temporary file.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VEXAR_FIXTURES_DIR "/results/temp/Temp12F1JUM"),
        QDir(path("tmp")).filePath(QStringLiteral("Temp12F1JUM"))));
    dropReport(QStringLiteral("1010203.cl"));
    frmOptions& w = openMeeting();
    // The temporary folder comes from the settings line.
    ASSERT_EQ(w.temporaryFolder(), path("tmp"));

    clickMarche();
    // Each step moves the clock one second forward and fires the timer's signal, as the real timer
    // would.
    auto nextTick = [&] {
        m_now = m_now.addSecs(1);
        ASSERT_TRUE(QMetaObject::invokeMethod(w.Timer1, "timeout", Qt::DirectConnection));
    };
    nextTick();
    dropReport(QStringLiteral("12F1JUM.cl"), "lumiscope-indented-start-line.cl");
    nextTick();
    nextTick();
    dropReport(QStringLiteral("30A0001.cl"), "title-block-ends-early.cl");
    nextTick();
    dropReport(QStringLiteral("2010101.cl"), "lumiscope-indented-start-line.cl");
    nextTick();

    // A screenshot of the window is saved only when the environment variable gives a path.
    if (const QByteArray shot = qgetenv("VEXAR_SCREENSHOT"); !shot.isEmpty())
        w.grab().save(QString::fromLocal8Bit(shot));
    EXPECT_EQ(w.fonctionauto->text(), kRunning);
    EXPECT_EQ(w.Heure->text(), timeShown(m_now));
    clickMarche();

    const QList<QByteArray> lumiscopeAthletes
        = { "9999;123;4;1;134500;13.45;1;", "9999;7;5;1;138000;13.80;2;", "9999;1045;12;1;98700;9.87;3;",
              "9999;88;6;4;0;0.00;0;", "9999;99;7;3;0;0.00;0;", "9999;55;3;2;0;0.00;0;" };
    QList<QByteArray> athletes = { kHeader };
    // Each report's athletes follow its race key, 12;1;F for the first report with athletes and
    // 20;10;101 for the second.
    for (const QByteArray& prefix : { QByteArray("12;1;F;"), QByteArray("20;10;101;") }) {
        for (const QByteArray& athlete : lumiscopeAthletes)
            athletes.push_back(prefix + athlete);
    }
    // The failed report 30A0001.cl adds no line; the others appear in the order of the ticks that
    // converted them.
    EXPECT_EQ(returnFile("LSTRRSLT.txt"),
        crLf({ kHeader, "10;10;203;;;NC;NC;;Official;",
            "12;1;F;D\xE9part : 14:;4:32:05  Temps;-0.4;-0.4;;Official;",
            "20;10;101;D\xE9part : 14:;4:32:05  Temps;-0.4;-0.4;;Official;" }));
    EXPECT_EQ(returnFile("LSTRslt.txt"), crLf(athletes));
    // The failed report is recorded too, and the list stays in name order.
    EXPECT_EQ(texts(*w.List2), (QStringList { "1010203.cl", "12F1JUM.cl", "2010101.cl", "30A0001.cl" }));
    // The failure from an earlier tick is still shown after later reports convert.
    EXPECT_EQ(w.statusText().left(12), QStringLiteral("30A0001.cl :"));
    EXPECT_EQ(w.fonctionauto->text(), kStopped);
    EXPECT_EQ(w.Heure->text(), kWaiting);
}

// ---- the time of day ---------------------------------------------------------------------------

struct TimeCase {
    const char* name;
    const char* locale;
    const char* shown;
};

class TimeOfDay : public ::testing::TestWithParam<TimeCase> { };

TEST_P(TimeOfDay, HoursMinutesAndSecondsAsTheSystemWritesThemWithoutTheZone)
{
    const TimeCase& c = GetParam();
    // The same time in each locale: colons for French and C, dots for Finnish, and the Korean
    // locale's own long form; no zone is shown.
    EXPECT_EQ(AutomaticMode::timeOfDay(QLocale(QString::fromLatin1(c.locale)), QTime(14, 32, 5)),
        QString::fromUtf8(c.shown))
        << c.locale;
}

INSTANTIATE_TEST_SUITE_P(Locales, TimeOfDay,
    ::testing::Values(TimeCase { "French", "fr_FR", "14:32:05" }, TimeCase { "C", "C", "14:32:05" },
        TimeCase { "Finnish", "fi_FI", "14.32.05" },
        TimeCase { "Korean", "ko_KR", "\uc624\ud6c4 2\uc2dc 32\ubd84 5\ucd08" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vexar::folders
