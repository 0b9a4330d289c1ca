#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace vexar::qt {

class DriveList;
class FolderList;

/// The hidden window that holds the temporary folder, where the start-list conversion leaves
/// one temporary start-list file per race and the results conversion looks them up. The desk
/// keeps its folder; the window is never shown.
class Form2 : public QWidget {
    Q_OBJECT

public:
    explicit Form2(QWidget* parent = nullptr);

    DriveList* TmpDrive = nullptr;
    FolderList* TmpDir = nullptr;
    QLabel* TempName = nullptr;
    QPushButton* TmpValide = nullptr;
};

} // namespace vexar::qt
