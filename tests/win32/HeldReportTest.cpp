// The desk's automatic mode over the Windows file system: a results report the timing system
// still holds open for writing is not converted until it is closed.
#include "RecordingView.h"
#include "desk/Desk.h"
#include "platform/windows/Wide.h"
#include "platform/windows/WindowsFileSystem.h"
#include "support/ScratchFolder.h"
#include "text/Encoding.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>
#include <windows.h>

namespace vexar::win32 {
namespace {

using testsupport::ScratchFolder;
namespace fs = std::filesystem;

// Last written an hour ago: only a writer's open handle holds it back.
void ageFile(HANDLE file)
{
    // FILETIME counts 100-nanosecond intervals, so 10,000,000 per second times 3,600 seconds takes
    // one hour off the current time.
    FILETIME now {};
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER time { { now.dwLowDateTime, now.dwHighDateTime } };
    time.QuadPart -= 3600ULL * 10000000ULL;
    const FILETIME hourAgo { time.LowPart, time.HighPart };
    // Only the last-write time is set; the null pointers leave the creation and access times
    // unchanged.
    SetFileTime(file, nullptr, nullptr, &hourAgo);
}

TEST(HeldReport, IsConvertedByTheAutomaticModeOnlyOnceItsWriterClosedIt)
{
    ScratchFolder scratch("win32-held");
    for (const char* folder : { "res", "ret", "evt", "cam", "tmp", "prog\\TmpVexar" })
        fs::create_directories(scratch / folder);
    const auto folder = [&](const char* name) { return text::utf8FromPath(scratch / name); };
    // The settings line lists the events, camera, results, return and temporary folders between
    // semicolons, then 0. It is written in binary so that the "\r\n" stays as given.
    std::ofstream(scratch / "prog\\TmpVexar\\TempDir.ini", std::ios::binary) << ";" + folder("evt") + ";"
            + folder("cam") + ";" + folder("res") + ";" + folder("ret") + ";" + folder("tmp") + ";0;\r\n";
    const std::string report
        = ScratchFolder::read(scratch.copyFixture("results", "lumiscope-indented-start-line.cl"));
    fs::remove(scratch / "lumiscope-indented-start-line.cl");

    // Course1.cl is closed; the timing system still writes Course2.cl, sharing reading only.
    {
        // CREATE_NEW fails if the file already exists; this handle shares nothing and is closed at
        // once, so Course1.cl is finished.
        const HANDLE closed = CreateFileW((scratch / "res\\Course1.cl").c_str(), GENERIC_WRITE, 0, nullptr,
            CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(closed, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(closed, report.data(), DWORD(report.size()), &written, nullptr);
        ageFile(closed);
        CloseHandle(closed);
    }
    // FILE_SHARE_READ lets the desk read Course2.cl while this write handle stays open.
    const HANDLE writer = CreateFileW((scratch / "res\\Course2.cl").c_str(), GENERIC_WRITE, FILE_SHARE_READ,
        nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(writer, report.data(), DWORD(report.size()), &written, nullptr);
    ageFile(writer);

    WindowsFileSystem system(settings::SettingsPlaces { scratch / "prog", scratch / "user" });
    desktest::RecordingView view;
    desk::Desk desk(system, view);
    desk.startUp();
    // `startUp` must have read the results folder from the settings file written above.
    ASSERT_EQ(desk.state().Fichier2.folder, folder("res"));
    desk.fonctionautoClicked();
    desk.timerTicked(); // the second look at the reports found at the start
    EXPECT_EQ(desk.state().List2, std::vector<std::string> { "Course1.cl" }) << desk.state().statusLine;
    // Three more ticks while the writer is open: Course2.cl must stay unconverted each time.
    for (int tick = 0; tick < 3; ++tick) {
        desk.timerTicked();
        EXPECT_EQ(desk.state().List2, std::vector<std::string> { "Course1.cl" }) << "tick " << tick;
    }
    EXPECT_EQ(desk.state().records.raceRecords.size(), 2u) << "the header and Course1.cl's race";

    CloseHandle(writer);
    // Stops as soon as Course2.cl is converted, or after three ticks.
    for (int tick = 0; tick < 3 && desk.state().List2.size() < 2; ++tick)
        desk.timerTicked();
    EXPECT_EQ(desk.state().List2, (std::vector<std::string> { "Course1.cl", "Course2.cl" }))
        << desk.state().statusLine;
    // One more race record, for Course2.cl, on top of the header and Course1.cl's.
    EXPECT_EQ(desk.state().records.raceRecords.size(), 3u);
    EXPECT_NE(desk.state().journal.front().text.find("Course2.cl converti"), std::string::npos)
        << desk.state().journal.front().text;
}

} // namespace
} // namespace vexar::win32
