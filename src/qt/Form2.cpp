#include "qt/Form2.h"

#include "qt/DriveList.h"
#include "qt/FolderList.h"
#include "qt/WindowLook.h"

#include <QLabel>
#include <QPushButton>

namespace vexar::qt {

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
    blackPopup(TmpDrive);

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
    // The folder is taken as it stands; the button only puts the window away again.
    connect(TmpValide, &QPushButton::clicked, this, &QWidget::hide);
}

} // namespace vexar::qt
