#pragma once

#include "results/ResultsConversion.h"
#include "shell/SettingsFile.h"
#include "shell/SettingsReading.h"
#include "shell/ShellEnvironment.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTabBar;
class QTimer;

namespace vexar::folders {
class AutomaticMode;
class PickerChains;
class ReturnRecordBoxes;
} // namespace vexar::folders
namespace vexar::startlist {
class MSVexar;
}
namespace vexar::ui {
class DriveList;
class FolderList;
class FileList;
} // namespace vexar::ui

namespace vexar::shell {

class Form2;

/// The main window: the results page with its pickers, the hidden start-list page, the
/// automatic-mode switch, the exit button and the status line. It owns the life of the
/// program: building it reads the settings, its exit button and its closing write them
/// back and end the program.
class frmOptions : public QMainWindow {
    Q_OBJECT

public:
    explicit frmOptions(ShellEnvironment environment, QWidget* parent = nullptr);
    ~frmOptions() override;

    /// The hidden window holding the temporary folder, loaded on first use.
    Form2* form2();
    /// The folder of TmpDir on Form2.
    QString temporaryFolder();
    folders::PickerChains* pickerChains() const { return m_chains; }
    folders::AutomaticMode* automaticMode() const { return m_automaticMode; }
    /// The records accumulated for the return files; List1 and ListTemps show them.
    const results::ReturnRecordLists& returnRecords() const;
    /// The start-list window while it is open.
    startlist::MSVexar* startListWindow() const;

    /// How the reading of the settings at start-up went.
    const SettingsReadOutcome& settingsReading() const { return m_settingsReading; }
    /// The settings as the elements hold them now.
    FolderSettings currentSettings();

    /// Shows a failure in the status line: the file concerned, and the reason in French.
    void showFailure(const QString& file, const QString& reason);
    /// Shows a line in the status line.
    void showStatus(const QString& text);
    QString statusText() const;

    // The elements, named as the operator's documentation names them.
    QMenu* mnu_Fichier = nullptr;
    QAction* mnu_Version = nullptr;
    QTabBar* tbsOptions = nullptr;
    /// Element 1 is the results page, element 0 the start-list page (hidden).
    std::array<QWidget*, 2> picOptions {};

    QGroupBox* fraSample2 = nullptr;
    ui::DriveList* Unite2 = nullptr;
    ui::FolderList* Repertoire2 = nullptr;
    ui::FileList* Fichier2 = nullptr;
    QLabel* NomFic2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    ui::DriveList* Drivelif = nullptr;
    ui::FolderList* Dirlif = nullptr;
    ui::FileList* Filelif = nullptr;
    QLabel* Flif = nullptr;
    QListWidget* Listlif = nullptr;
    QPushButton* cllif = nullptr;
    QTimer* Timer1 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List3 = nullptr;
    QListWidget* List2 = nullptr;
    QListWidget* ListTemps = nullptr;

    QGroupBox* fraSample1 = nullptr;
    ui::DriveList* Unite = nullptr;
    ui::FolderList* Repertoire = nullptr;
    ui::FileList* Fichier = nullptr;
    QLabel* NomFic = nullptr;
    QGroupBox* Frame1 = nullptr;
    ui::DriveList* Drivecsv = nullptr;
    ui::FolderList* Dircsv = nullptr;
    QLabel* Fcsv = nullptr;
    QPushButton* evtcsv = nullptr;

    QLabel* NomFic3 = nullptr;
    QLabel* StyleCamera = nullptr;
    QLabel* Heure = nullptr;
    QPushButton* fonctionauto = nullptr;
    QPushButton* cmdCancel = nullptr;
    QCheckBox* StarFormat = nullptr;
    QLabel* Label1 = nullptr;

    /// The footer's text: four spaces, then the maker's name.
    static const QString kMakerLine;

public slots:
    /// Moves the page of the selected tab into view and enables it; the others go out of the
    /// window, disabled. Closes the start-list window first.
    void arrangePages();
    /// "Version" box: Yes and No, either only closes it.
    void showVersionBox();
    /// Exit button: stops the timer, writes the settings, ends the program.
    void exitProgram();
    /// Keeps StyleCamera's caption in line with StarFormat and leaves the box ticked or not.
    void showCameraFormat();
    /// Opens the start-list window, which converts the start list as soon as it is active.
    void openStartListWindow();
    /// Converts the results report that NomFic2 and NomFic3 name: appends its records to the
    /// accumulated ones and rewrites both return files in the folder Flif names, then shows the
    /// return file. A failure goes to the status line and is given back.
    results::ResultsConversionResult ConverClLif();
    /// "Conv. cl -> txt": stops the automatic mode, then converts the report the labels name,
    /// without recording it among the reports the automatic mode has converted.
    void convertChosenReport();
    /// A double-click on the return file: deletes both return files and forgets their records;
    /// the automatic mode goes on as it was.
    void resetReturnFiles();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void buildResultsPage();
    void buildStartListPage();
    void buildWindowElements();
    void arrangeTabOrder();
    void centreOnScreen();
    void startUp();
    void readSettings();
    /// Writes the settings; on failure the reason goes to the status line and standard error.
    bool writeSettings();
    void selectNextTab();
    void endProgram();

    ShellEnvironment m_environment;
    folders::PickerChains* m_chains = nullptr;
    folders::AutomaticMode* m_automaticMode = nullptr;
    std::unique_ptr<folders::ReturnRecordBoxes> m_returnRecords;
    Form2* m_form2 = nullptr;
    QPointer<startlist::MSVexar> m_startListWindow;
    QLabel* m_statusLine = nullptr;
    SettingsReadOutcome m_settingsReading;
    bool m_ended = false;
};

} // namespace vexar::shell
