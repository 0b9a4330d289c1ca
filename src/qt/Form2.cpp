#include "shell/Form2.h"

#include "shell/WindowLook.h"
#include "ui/DriveList.h"
#include "ui/FolderList.h"

#include <QLabel>
#include <QPushButton>

namespace vexar::shell {

using ui::DriveList;
using ui::FolderList;

Form2::Form2(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Sauvegarde Fichier StarlistTemp"));
    applyBlackLook(this);
    setFixedSize(pixels(4785), pixels(3900));

    TmpDrive = new DriveList(this);
    TmpDrive->setObjectName(QStringLiteral("TmpDrive"));
    TmpDrive->setGeometry(twips(120, 120, 1455, 315));

    TmpDir = new FolderList(this);
    TmpDir->setObjectName(QStringLiteral("TmpDir"));
    TmpDir->setGeometry(twips(1680, 120, 2415, 1890));
    sinkBorder(TmpDir);

    TempName = new QLabel(this);
    TempName->setObjectName(QStringLiteral("TempName"));
    TempName->setGeometry(twips(120, 2400, 4335, 495));
    TempName->setWordWrap(true);

    TmpValide = new QPushButton(QStringLiteral("&Validation"), this);
    TmpValide->setObjectName(QStringLiteral("TmpValide"));
    TmpValide->setGeometry(twips(600, 3120, 3375, 375));

    TmpDrive->showDriveOf(TmpDir->folder());
    TmpDrive->rememberFolder(TmpDir->folder());

    // Another drive opens the last folder shown on it during the run, or its root; a drive
    // that cannot be read leaves the folder where it was.
    connect(TmpDrive, &DriveList::driveChanged, this, [this](const QString& drive) {
        const QString last = TmpDrive->lastFolderOn(drive);
        if (!last.isEmpty() && TmpDir->setFolder(last))
            return;
        if (!TmpDir->setFolder(DriveList::rootOf(drive)))
            TmpDrive->showDriveOf(TmpDir->folder());
    });
    connect(TmpDir, &FolderList::folderChanged, this, [this](const QString& folder) {
        TmpDrive->rememberFolder(folder);
        TmpDrive->showDriveOf(folder);
        TempName->setText(folder);
    });
    // The folder is taken as it stands; the button only puts the window away again.
    connect(TmpValide, &QPushButton::clicked, this, &QWidget::hide);
}

QString Form2::temporaryFolder() const
{
    return TmpDir->folder();
}

} // namespace vexar::shell
