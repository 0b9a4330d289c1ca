#pragma once

#include "text/PathStyle.h"

#include <QObject>

class QLabel;
class QListWidget;

namespace vexar::ui {
class DriveList;
class FolderList;
class FileList;
} // namespace vexar::ui

namespace vexar::folders {

/// The elements of the four picker chains, as the main window names them.
struct PickerElements {
    ui::DriveList* Unite = nullptr;
    ui::FolderList* Repertoire = nullptr;
    ui::FileList* Fichier = nullptr;
    QLabel* NomFic = nullptr;
    ui::DriveList* Unite2 = nullptr;
    ui::FolderList* Repertoire2 = nullptr;
    ui::FileList* Fichier2 = nullptr;
    QLabel* NomFic2 = nullptr;
    QLabel* NomFic3 = nullptr;
    ui::DriveList* Drivelif = nullptr;
    ui::FolderList* Dirlif = nullptr;
    ui::FileList* Filelif = nullptr;
    QLabel* Flif = nullptr;
    QListWidget* List2 = nullptr;
    ui::DriveList* Drivecsv = nullptr;
    ui::FolderList* Dircsv = nullptr;
    QLabel* Fcsv = nullptr;
};

/// Ties the drive, folder and file lists of the four chains (start-list files, results files,
/// return file, camera start list) to each other and to the labels the conversions read. Every
/// reaction runs at once, nested inside the change that set it off.
class PickerChains : public QObject {
    Q_OBJECT

public:
    PickerChains(const PickerElements& elements, text::PathStyle style, QObject* parent = nullptr);

    const PickerElements& elements() const { return m_e; }

    /// Any assignment to NomFic ends with the full name of the selected start-list file.
    void setNomFic(const QString& text);
    /// Sets a label's text; the text already shown changes nothing.
    static void setLabel(QLabel* label, const QString& text);

signals:
    /// A start-list file was clicked in Fichier: the automatic mode stops.
    void startListFileClicked();
    /// The return file was double-clicked in Filelif: the return files are reset.
    void returnFileDoubleClicked();

private:
    void connectDriveToFolder(ui::DriveList* drives, ui::FolderList* folders);
    void followFolder(ui::DriveList* drives, const QString& folder);
    void showStartListFileName();

    PickerElements m_e;
    text::PathStyle m_style;
};

} // namespace vexar::folders
