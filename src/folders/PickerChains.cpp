#include "folders/PickerChains.h"

#include "folders/PathLabels.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"

#include <QLabel>
#include <QListWidget>

#include <initializer_list>

namespace vexar::folders {

using ui::DriveList;
using ui::FileList;
using ui::FolderList;

PickerChains::PickerChains(const PickerElements& elements, text::PathStyle style, QObject* parent)
    : QObject(parent)
    , m_e(elements)
    , m_style(style)
{
    for (QObject* element : std::initializer_list<QObject*> { m_e.Unite, m_e.Repertoire, m_e.Fichier,
             m_e.NomFic, m_e.Unite2, m_e.Repertoire2, m_e.Fichier2, m_e.NomFic2, m_e.NomFic3, m_e.Drivelif,
             m_e.Dirlif, m_e.Filelif, m_e.Flif, m_e.List2, m_e.Drivecsv, m_e.Dircsv, m_e.Fcsv })
        Q_ASSERT_X(element, "PickerChains", "every element of the four chains is needed");

    // Direct connections throughout: each reaction runs nested inside the change that set it
    // off, before that change's next step.

    // Start-list files: Unite -> Repertoire -> Fichier -> NomFic.
    connectDriveToFolder(m_e.Unite, m_e.Repertoire);
    connect(m_e.Repertoire, &FolderList::folderChanged, this, [this](const QString& folder) {
        followFolder(m_e.Unite, folder);
        m_e.Fichier->setFolder(folder);
    });
    connect(m_e.Repertoire, &FolderList::clicked, this, [this] { m_e.Fichier->refresh(); });
    connect(m_e.Fichier, &FileList::folderChanged, this, [this] {
        setNomFic(m_e.Fichier->folder());
        // The full-name rule has already ended the label in a separator; this step keeps the
        // folder-label rule whole should that ever change.
        if (!endsWithSeparator(m_style, m_e.NomFic->text()))
            setNomFic(folderLabel(m_style, m_e.NomFic->text()));
    });
    connect(m_e.Fichier, &FileList::entryClicked, this, [this] {
        showStartListFileName();
        emit startListFileClicked();
    });

    // Results files: Unite2 -> Repertoire2 -> Fichier2 -> NomFic2 (and NomFic3 on a click).
    connectDriveToFolder(m_e.Unite2, m_e.Repertoire2);
    connect(m_e.Repertoire2, &FolderList::folderChanged, this, [this](const QString& folder) {
        followFolder(m_e.Unite2, folder);
        m_e.Fichier2->setFolder(folder);
    });
    connect(m_e.Repertoire2, &FolderList::clicked, this, [this] {
        m_e.Fichier2->refresh();
        m_e.Fichier2->setFolder(m_e.Repertoire2->folder());
    });
    connect(m_e.Fichier2, &FileList::folderChanged, this,
        [this] { setLabel(m_e.NomFic2, folderLabel(m_style, m_e.Fichier2->folder())); });
    connect(m_e.Fichier2, &FileList::entryClicked, this, [this] {
        const QString name = m_e.Fichier2->selectedName();
        setLabel(m_e.NomFic2, fullFileName(m_style, m_e.Fichier2->folder(), name));
        setLabel(m_e.NomFic3, name);
    });

    // Return file: Drivelif -> Dirlif -> Filelif -> Flif; a new return folder forgets which
    // results files were converted.
    connectDriveToFolder(m_e.Drivelif, m_e.Dirlif);
    connect(m_e.Dirlif, &FolderList::folderChanged, this, [this](const QString& folder) {
        followFolder(m_e.Drivelif, folder);
        m_e.Filelif->setFolder(folder);
        m_e.List2->clear();
    });
    connect(m_e.Filelif, &FileList::folderChanged, this,
        [this] { setLabel(m_e.Flif, folderLabel(m_style, m_e.Filelif->folder())); });
    connect(
        m_e.Filelif, &FileList::entryClicked, this, [this] { setLabel(m_e.Flif, m_e.Filelif->folder()); });
    connect(m_e.Filelif, &FileList::entryDoubleClicked, this, &PickerChains::returnFileDoubleClicked);

    // Camera start list: Drivecsv -> Dircsv -> Fcsv.
    connectDriveToFolder(m_e.Drivecsv, m_e.Dircsv);
    connect(m_e.Dircsv, &FolderList::folderChanged, this, [this](const QString& folder) {
        followFolder(m_e.Drivecsv, folder);
        setLabel(m_e.Fcsv, folder);
    });
}

void PickerChains::connectDriveToFolder(DriveList* drives, FolderList* folders)
{
    followFolder(drives, folders->folder());
    connect(drives, &DriveList::driveChanged, this, [this, drives, folders](const QString& drive) {
        // The drive opens on the last folder shown on it during the run, else on its root.
        const QString last = drives->lastFolderOn(drive);
        if (!last.isEmpty() && folders->setFolder(last))
            return;
        if (folders->setFolder(DriveList::rootOf(drive)))
            return;
        // The drive cannot be read (no medium, a lost network volume): keep the folder shown,
        // and the drive list with it, so that the chain stays usable.
        drives->showDriveOf(folders->folder());
    });
}

void PickerChains::followFolder(DriveList* drives, const QString& folder)
{
    drives->rememberFolder(folder);
    drives->showDriveOf(folder);
}

void PickerChains::setLabel(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

void PickerChains::setNomFic(const QString& text)
{
    // NomFic reacts to every assignment that alters it by showing the full name again, so its
    // text always follows the full-name rule whatever was assigned.
    if (m_e.NomFic->text() == text)
        return;
    showStartListFileName();
}

void PickerChains::showStartListFileName()
{
    setLabel(m_e.NomFic, fullFileName(m_style, m_e.Fichier->folder(), m_e.Fichier->selectedName()));
}

} // namespace vexar::folders
