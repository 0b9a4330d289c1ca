#pragma once

#include "desk/DeskFileSystem.h"
#include "desk/DeskView.h"
#include "desk/Element.h"
#include "desk/JournalLine.h"
#include "desk/Pickers.h"
#include "desk/WindowDescription.h"
#include "results/ResultsConversion.h"
#include "results/ReturnFileKeeper.h"
#include "settings/SettingsReading.h"
#include "startlist/StartListConversion.h"
#include "text/PathStyle.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vexar::desk {

/// The periodic timer of the automatic mode.
struct Timer {
    bool enabled = false;
    int interval = 4000; ///< ms; the first tick brings it to the automatic mode's period
};

/// Where a page of the main window lies: its left edge in twips, and whether it takes input.
struct Page {
    int left = 0;
    bool enabled = true;
};

/// A tab of the main window's tab strip.
using Tab = TabDescription;

/// A check box's three states. The numbers are the ones the settings file writes and the
/// systems' check boxes use (unticked 0, ticked 1, indeterminate 2).
enum class CheckState { Unticked = 0, Ticked = 1, Indeterminate = 2 };

/// Everything the operator's desk shows and remembers, by element name.
struct DeskState {
    int tbsOptions = 0; ///< the selected tab, from 0
    /// The results page's tab, then the start-list page's.
    std::span<const Tab> tabs = mainWindow().tabs;
    /// Element 0 is the start-list page, element 1 the results page.
    std::array<Page, 2> picOptions { Page { kPageOutOfWindow, false }, Page { 0, true } };
    /// The camera-format box and its caption, shown with the start-list page.
    bool cameraFormatShown = false;

    // The start-list files and the camera start list (on the start-list page)
    DriveList Unite;
    FolderList Repertoire;
    FileList Fichier;
    std::string NomFic;
    DriveList Drivecsv;
    FolderList Dircsv;
    std::string Fcsv;

    // The results reports and the return files (on the results page)
    DriveList Unite2;
    FolderList Repertoire2;
    FileList Fichier2;
    std::string NomFic2;
    std::string NomFic3;
    DriveList Drivelif;
    FolderList Dirlif;
    FileList Filelif;
    std::string Flif;

    /// The records the return files hold, accumulated since start-up or the last reset.
    results::ReturnRecordLists records;
    /// The reports the automatic mode has converted, in Fichier2's order.
    std::vector<std::string> List2;

    std::string fonctionauto = "&Marche";
    std::string Heure;
    Timer Timer1;
    CheckState StarFormat = CheckState::Unticked; ///< indeterminate only while the settings set it
    std::string StyleCamera;
    std::string statusLine;
    bool statusIsProgress = false; ///< the status line tells a long batch's progress, not a journal line
    bool statusIsFailure = false; ///< the status line tells a failure: a file or folder, and why
    /// Time and text of each conversion and notice, newest first, at most kJournalLines; a
    /// conversion's warnings stand under its line.
    std::deque<JournalLine> journal;
    /// The races and athletes the return files hold; under them, on a line of their own, the
    /// races whose last conversion gave warnings, when there are some.
    std::string returnCounts;

    // The hidden window of the temporary folder
    DriveList TmpDrive;
    FolderList TmpDir;
    std::string TempName;
};

/// The operator's desk: the state of every element that carries behaviour, and every handler
/// of the main window, as plain functions of that state. Setting an element to a new value
/// runs that element's reaction at once, nested, before the handler's next step; setting the
/// value it already has runs nothing. The desk tells its view which elements changed.
class Desk {
public:
    /// The period of the timer from its first tick on.
    static constexpr int kPeriodMs = 1000;
    /// The journal lines the window keeps; the day's journal file keeps them all.
    static constexpr std::size_t kJournalLines = 200;
    /// The temporary folder of an installed program, in the user's folder beside the settings.
    static constexpr std::string_view kUserTemporaryFolder = "listes-temporaires";

    Desk(DeskFileSystem& fileSystem, DeskView& view);

    const DeskState& state() const { return m_s; }
    text::PathStyle style() const { return m_style; }
    bool automaticModeRunning() const { return m_running; }
    /// How the reading of the settings at start-up went.
    const settings::SettingsReadOutcome& settingsReading() const { return m_settingsReading; }

    // The main window's life
    /// Window loaded: pages arranged, timer off, settings read, camera caption set.
    void startUp();
    /// The exit button (its click, Alt+S, or Esc reaching the window).
    void cmdCancelClicked();
    /// The window's close box, its system menu or Alt+F4.
    void windowClosing();
    void tabClicked(int tab);
    /// Ctrl+Tab: the next tab, or the first after the last.
    void nextTab();
    void versionChosen();

    // The pickers: the operator chose a drive, opened or highlighted a folder, clicked a file.
    // The element names the list; a row outside the list does nothing.
    void driveChosen(Element driveList, const std::string& drive);
    void folderOpened(Element folderList, int row);
    void folderClicked(Element folderList, int row);
    void fileClicked(Element fileList, int row);
    void fileDoubleClicked(Element fileList, int row);

    // The automatic mode, the manual conversion and the reset
    void fonctionautoClicked();
    void timerTicked();
    /// The results folder has news (the window's event loop saw the file system's handle
    /// ready): reports that writers finished are converted at once, without waiting for the
    /// next look, when no program still holds them open for writing.
    void folderNewsArrived();
    /// "Conv. cl -> txt".
    void cllifClicked();
    /// The camera-format check box clicked: ticked and not ticked in turn.
    void starFormatClicked();
    /// A row of the journal double-clicked: the journal file of the day opens in the system's
    /// program for text files.
    void journalDoubleClicked();

    // The start-list conversion
    /// "Conv. evt -> csv": the view opens the start-list window.
    void evtcsvClicked();
    /// The start-list window became active: converts the start list NomFic names. The window
    /// shows the outcome's lists; the status line says how it went.
    startlist::StartListOutcome runStartList();

    /// Converts one results report: puts its race into the return files' records (a race they
    /// hold already is replaced where it stands) and rewrites both return files in the return
    /// folder; the failure, if any, goes to the status line.
    results::ResultsConversionResult ConverClLif(const std::string& report, const std::string& name);

    /// The settings as the elements hold them now.
    settings::FolderSettings currentSettings() const;
    /// What the exit writes: the elements' settings, except that a folder the start-up could
    /// not restore, and that the operator has not changed since, keeps its text from the file.
    settings::FolderSettings settingsToWrite() const;

    /// How often a long batch of conversions lets the window repaint its progress: at most once
    /// per interval (zero: before every conversion); none: never.
    void setProgressInterval(std::optional<std::chrono::milliseconds> interval)
    {
        m_progressInterval = interval;
    }

    /// The folder a drive list follows for a folder list, and the reverse.
    static Element driveListOf(Element folderList);
    static Element folderListOf(Element driveList);

private:
    friend class DeskSettingsTarget;

    // Element setters: each runs the element's reaction when the value changes.
    bool setDrive(Element driveList, const std::string& drive);
    bool setFolder(Element folderList, const std::string& folder);
    bool setFileFolder(Element fileList, const std::string& folder);
    void refreshFiles(Element fileList);
    void setLabel(Element label, const std::string& text);
    void setNomFic(const std::string& text);
    void selectFile(Element fileList, int row);

    void folderChangedReaction(Element folderList);
    void fileFolderChangedReaction(Element fileList);
    void fileClickedReaction(Element fileList);

    void readFolder(FolderList& list);
    /// Reads a file list's folder again; true when its names changed.
    bool readFiles(Element element, FileList& list, const std::string& keepSelected);
    void followFolder(Element driveList, const std::string& folder);

    void startOn(const std::string& start, const std::string& temporary);
    std::string installedTemporaryFolder(const std::string& start);
    /// A folder of the settings as an installed program takes it: one inside the program's own
    /// folder gives way to the folder the program starts on (the temporary one to the user's).
    std::string storedFolder(const std::string& folder, bool temporary);

    void arrangePages();
    void showCameraFormat();
    void readSettings();
    bool writeSettings();
    void endProgram();
    /// Writes the settings and ends the program; when they cannot be written, says so with how
    /// to leave anyway, once.
    void leave(std::string_view howToLeaveAnyway);

    void startAutomaticMode();
    void stopAutomaticMode();
    void sweep();
    void convertStill(const std::string& folder, const std::vector<std::size_t>& due);
    void watchResultsFolder();
    void writeWaitingRaces();
    /// A report to convert: its path and file name, and whether it changed after an earlier
    /// conversion (its journal line says so).
    struct ReportToConvert {
        std::string path;
        std::string name;
        bool changed = false;
    };
    /// Converts the reports as one batch (each read into the lists, the return files written
    /// once), says how each went, and gives their outcomes in order; starting is told before
    /// each report is read.
    std::vector<results::ResultsConversionResult> convertReports(
        const std::vector<ReportToConvert>& reports, const std::function<void(std::size_t)>& starting = {});
    void showConversion(const ReportToConvert& report, const results::ResultsConversionResult& result,
        const std::string& race);
    void showRecordChanges(
        std::size_t racesBefore, std::size_t athletesBefore, const results::RaceSplice* splice);
    /// Records taken in from the files: races with warnings that the lists no longer hold are
    /// forgotten.
    void forgetRacesNoLongerListed();
    results::ReturnFileKeeper& keeper();
    void readResultsFolder();
    void wait(const std::string& caption, const std::string& waiting);
    void setTimer(bool enabled, int interval);

    void resetReturnFiles();
    void showReturnCounts();
    /// Adds lines at the top of the journal, the first on top, and to the day's journal file in
    /// the same order.
    void journal(std::vector<JournalLine> lines);
    void showStatus(const std::string& text, bool failure = false);
    /// The status line says the first line, and the journal shows the others under it.
    void showStatusWithDetails(std::vector<JournalLine> lines);
    void showFailure(const std::string& file, const std::string& reason);

    DriveList& drives(Element element);
    FolderList& folders(Element element);
    FileList& files(Element element);
    std::string& label(Element element);

    DeskFileSystem& m_fs;
    DeskView& m_view;
    text::PathStyle m_style;
    DeskState m_s;
    ProgramPlace m_place;
    /// Where an installed program starts: the pickers, and the temporary folder.
    std::string m_installedStart;
    std::string m_installedTemporary;
    /// Folders of the settings that lay inside an installed program's folder, and what took
    /// their place.
    std::vector<std::pair<std::string, std::string>> m_replacedFolders;
    settings::SettingsReadOutcome m_settingsReading;
    settings::FolderSettings m_settingsAfterStartUp;
    bool m_running = false;
    bool m_ended = false;
    bool m_exitWriteFailed = false;
    /// A settings file was there but could not be read: the exit leaves it untouched.
    bool m_settingsUnreadable = false;
    bool m_resultsFolderUnreadable = false;
    bool m_journalFileFailed = false;
    std::optional<std::chrono::milliseconds> m_progressInterval { std::chrono::milliseconds(100) };
    /// The return files' records, kept in step with the files.
    results::ReturnFileKeeper m_keeper;
    bool m_copiesFolderKnown = false;
    /// The races of the lists (by raceKeyOf) whose last conversion gave warnings.
    std::unordered_set<std::string> m_racesWithWarnings;
    /// Looks since races wait in the lists for a write that failed.
    int m_looksWaiting = 0;
    static constexpr int kLooksBetweenWrites = 10;
    /// What the automatic mode knows of a report besides its name: whether it waits for its
    /// writer to finish, was converted or failed, and how it looked at the last look.
    struct ReportWatch {
        enum class Stage { Waiting, Converted, Failed } stage = Stage::Waiting;
        std::uint64_t size = 0;
        std::int64_t modified = 0;
        bool convertedBefore = false; ///< it waits because it changed after its conversion
    };
    std::unordered_map<std::string, ReportWatch> m_reports;
    // Each file list's last listing in the file system's order, and how it was sorted: an
    // unchanged folder needs no sorting again.
    std::map<Element, std::vector<std::string>> m_rawListings;
    std::map<Element, std::vector<std::size_t>> m_sortOrders;
};

} // namespace vexar::desk
