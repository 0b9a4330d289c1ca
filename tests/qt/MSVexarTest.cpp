/*
 * Runs the start-list conversion end to end from the options window. A fixture .evt file is copied
 * into the evt folder, the settings line picks a layout, and a click selects the file. The evtcsv
 * button then opens an MSVexar window, which converts, emits runEnded and closes itself. The tests
 * compare the bytes written to Startlist.csv and to the temporary file, the lists the window
 * showed, and the status line. One variant expects the name columns swapped, and one converts with
 * no file chosen.
 */
#include "qt/MSVexar.h"

#include "MainWindowFixture.h"
#include "qt/FileList.h"
#include "qt/FolderList.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

namespace vexar::qt {
namespace {

QByteArray contentsOf(const QString& file)
{
    QFile f(file);
    // A file that cannot be opened reads as an empty array, so a missing output compares as empty
    // rather than failing here.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct StartListWindowSnapshot {
    QString title;
    QStringList read, camera, temporary;
};

QStringList itemsOf(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

class StartListWindowTest : public MainWindowTest {
protected:
    // The start-list page comes into the window with its tab.
    frmOptions& openOnTheStartListTab()
    {
        frmOptions& w = open();
        // Clicks the centre of tab 1 so that the page is reached through the tab bar, as an
        // operator would.
        QTest::mouseClick(w.tbsOptions, Qt::LeftButton, {}, w.tbsOptions->tabRect(1).center());
        EXPECT_TRUE(w.evtcsv->isEnabled());
        return w;
    }

    // Opens the window with the start list chosen, clicks the button and waits for the run's end.
    void convertFromTheButton(frmOptions& w)
    {
        QSignalSpy opened(w.evtcsv, &QPushButton::clicked);
        w.evtcsv->click();
        ASSERT_EQ(opened.count(), 1);
        MSVexar* window = w.startListWindow();
        ASSERT_NE(window, nullptr) << "the button opens the start-list window";
        EXPECT_EQ(window->parent(), nullptr) << "the window has no owner";
        // The snapshot is taken on runEnded, because startListWindow() is back to null once the
        // window closes.
        QObject::connect(window, &MSVexar::runEnded, [this, window] {
            m_seen = { window->windowTitle(), itemsOf(window->List1), itemsOf(window->List3),
                itemsOf(window->TempLif) };
        });
        // Waits up to ten seconds for the window to close itself.
        ASSERT_TRUE(QTest::qWaitFor([&w] { return w.startListWindow() == nullptr; }, 10000))
            << "the start-list window did not close";
    }

    StartListWindowSnapshot m_seen;
};

TEST_F(StartListWindowTest, ButtonConvertsTheChosenStartListAndTheWindowClosesItself)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(VEXAR_FIXTURES_DIR "/startlist/one-race-two-competitors.evt"),
        path("evt") + QStringLiteral("/R1.evt")));
    // With the "1" settings line, NOMA comes before Prenoma in Startlist.csv. The "0" line in the
    // next test reverses them.
    putSettings(lineWith(QStringLiteral("1")));
    frmOptions& w = openOnTheStartListTab();
    testing::clickRow(*w.Fichier, testing::rowOf(*w.Fichier, QStringLiteral("R1.evt")));
    ASSERT_EQ(w.NomFic->text(), path("evt") + QDir::separator() + QStringLiteral("R1.evt"));

    convertFromTheButton(w);

    // Startlist.csv starts with two empty CRLF lines, followed by the race line and one line per
    // competitor.
    EXPECT_EQ(contentsOf(path("cam") + QStringLiteral("/Startlist.csv")),
        QByteArray("\r\n\r\n12F1JUM;;;;;;;;110;110m haies JU M\r\n;;;4;123;NOMA;Prenoma;CLUBA\r\n"
                   ";;;5;7;NOMB;Prenomb;CLUBB\r\n"));
    EXPECT_EQ(contentsOf(path("tmp") + QStringLiteral("/Temp12F1JUM")),
        QByteArray("12,F,1,110m haies JU M,\r\n4,123,Prenoma,NOMA,CLUBA\r\n5,7,Prenomb,NOMB,CLUBB\r\n"));
    EXPECT_EQ(m_seen.title, QStringLiteral("MSVexar"));
    EXPECT_EQ(m_seen.read.size(), 3);
    EXPECT_EQ(m_seen.camera,
        (QStringList { QStringLiteral("12F1JUM;;;;;;;;110;110m haies JU M"),
            QStringLiteral(";;;4;123;NOMA;Prenoma;CLUBA"), QStringLiteral(";;;5;7;NOMB;Prenomb;CLUBB") }));
    EXPECT_EQ(m_seen.temporary.size(), 3);
    EXPECT_TRUE(w.statusText().contains(QStringLiteral("Startlist.csv"))) << w.statusText().toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(m_endCount, 0);
}

TEST_F(StartListWindowTest, LumiscopeFormatSwapsTheNames)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(VEXAR_FIXTURES_DIR "/startlist/one-race-two-competitors.evt"),
        path("evt") + QStringLiteral("/R1.evt")));
    putSettings(lineWith(QStringLiteral("0")));
    frmOptions& w = openOnTheStartListTab();
    testing::clickRow(*w.Fichier, testing::rowOf(*w.Fichier, QStringLiteral("R1.evt")));
    convertFromTheButton(w);
    EXPECT_EQ(contentsOf(path("cam") + QStringLiteral("/Startlist.csv")),
        QByteArray("\r\n\r\n12F1JUM;;;;;;;;110;110m haies JU M\r\n;;;4;123;Prenoma;NOMA;CLUBA\r\n"
                   ";;;5;7;Prenomb;NOMB;CLUBB\r\n"));
}

TEST_F(StartListWindowTest, NoStartListChosenIsReportedInTheStatusLineAndWritesNothing)
{
    putSettings(lineWith(QStringLiteral("1")));
    frmOptions& w = openOnTheStartListTab();
    // With no file selected, NomFic holds the folder and its separator, and the conversion must
    // write no Startlist.csv.
    ASSERT_EQ(w.NomFic->text(), path("evt") + QDir::separator())
        << "nothing selected: the label names the folder";
    convertFromTheButton(w);
    EXPECT_FALSE(QFile::exists(path("cam") + QStringLiteral("/Startlist.csv")));
    EXPECT_FALSE(w.statusText().isEmpty());
    EXPECT_TRUE(w.statusText().contains(path("evt"))) << w.statusText().toStdString();
    EXPECT_TRUE(w.isVisible());
}

} // namespace
} // namespace vexar::qt
