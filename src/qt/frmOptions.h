#pragma once

#include "desk/Desk.h"
#include "desk/DeskView.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QAction;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMessageBox;
class QPushButton;
class QTabBar;
class QTimer;

namespace vexar::qt {

class DriveList;
class FileList;
class Form2;
class FolderList;
class MSVexar;

/// What the window needs from outside besides the file system: how the program ends and how a
/// modal box is answered. The program passes the application's exit and a real box; tests
/// pass an ending that only records itself and a box that answers at once.
struct WindowEnvironment {
    std::function<void(int exitStatus)> endProgram;
    std::function<int(QMessageBox&)> runMessageBox;
    /// Opens a file in the desktop's program for its kind; "" when it opened, else why not.
    /// None: the desktop's own (QDesktopServices).
    std::function<std::string(const QString& path)> openFile;
};

/// A label holding a path: the whole text, shown with its middle left out when it is wider than
/// the label, so that the file name stays in view; the tooltip gives all of it.
class PathLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
    void setPath(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// The main window: a view of the operator's desk. It builds every element under its name,
/// forwards clicks, keys and ticks to the desk and shows what the desk says has changed.
class frmOptions : public QMainWindow, public desk::DeskView {
    Q_OBJECT

public:
    frmOptions(desk::DeskFileSystem& fileSystem, WindowEnvironment environment, QWidget* parent = nullptr);
    ~frmOptions() override;

    desk::Desk& desk() { return *m_desk; }
    Form2* form2() const { return m_form2; }
    MSVexar* startListWindow() const;
    QString statusText() const;

    // The elements, named as the operator's documentation names them.
    QMenu* mnu_Fichier = nullptr;
    QAction* mnu_Version = nullptr;
    QTabBar* tbsOptions = nullptr;
    /// Element 1 is the results page, element 0 the start-list page.
    std::array<QWidget*, 2> picOptions {};

    QGroupBox* fraSample2 = nullptr;
    DriveList* Unite2 = nullptr;
    FolderList* Repertoire2 = nullptr;
    FileList* Fichier2 = nullptr;
    PathLabel* NomFic2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    DriveList* Drivelif = nullptr;
    FolderList* Dirlif = nullptr;
    FileList* Filelif = nullptr;
    PathLabel* Flif = nullptr;
    QListWidget* Listlif = nullptr;
    QPushButton* cllif = nullptr;
    QTimer* Timer1 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List3 = nullptr;
    QListWidget* List2 = nullptr;
    QListWidget* ListTemps = nullptr;

    QGroupBox* fraSample1 = nullptr;
    DriveList* Unite = nullptr;
    FolderList* Repertoire = nullptr;
    FileList* Fichier = nullptr;
    PathLabel* NomFic = nullptr;
    QGroupBox* Frame1 = nullptr;
    DriveList* Drivecsv = nullptr;
    FolderList* Dircsv = nullptr;
    PathLabel* Fcsv = nullptr;
    QPushButton* evtcsv = nullptr;

    QLabel* NomFic3 = nullptr;
    QLabel* StyleCamera = nullptr;
    QLabel* Heure = nullptr;
    QPushButton* fonctionauto = nullptr;
    QPushButton* cmdCancel = nullptr;
    QCheckBox* StarFormat = nullptr;
    QLabel* Label1 = nullptr;
    /// What was converted, failed or noticed, newest first, where a status line would be; its
    /// top row shows a long batch's progress while it runs.
    QListWidget* journal = nullptr;
    QLabel* returnCounts = nullptr;
    /// The latest line of the journal, hidden: the journal shows it at its top.
    QLabel* statusLine = nullptr;

    // What the desk tells the window
    void changed(desk::Element element) override;
    void showVersionBox(const std::string& title, const std::string& text) override;
    void openStartListWindow() override;
    void closeStartListWindow() override;
    void endProgram(int exitStatus) override;
    std::string openFile(const std::string& path) override;
    void batchProgress(std::size_t done, std::size_t total) override;
    void journalLinesAdded(std::size_t added) override;
    void rowsReplaced(desk::Element list, std::size_t at, std::size_t removed, std::size_t inserted) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWindow();
    void buildElement(const desk::ElementDescription& element);
    /// The element of that name, as the description made it.
    template <typename T> T* element(std::string_view name) const
    {
        return static_cast<T*>(m_elements.at(name));
    }
    void connectElements();
    void arrangeTabOrder();
    void centreOnScreen();
    void showAll();
    void showPages();
    void listChanged(desk::Element list);
    QListWidget* listOf(desk::Element list) const;

    desk::DeskFileSystem& m_fileSystem;
    WindowEnvironment m_environment;
    std::unique_ptr<desk::Desk> m_desk;
    Form2* m_form2 = nullptr;
    QPointer<MSVexar> m_startListWindow;
    bool m_ended = false;
    bool m_showing = false;
    std::map<std::string_view, QObject*> m_elements;
    QListWidgetItem* m_progressRow = nullptr;
};

} // namespace vexar::qt
