#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace vexar::ui {
class DriveList;
class FolderList;
} // namespace vexar::ui

namespace vexar::shell {

/// The hidden window that holds the temporary folder, where the start-list conversion leaves
/// one temporary start-list file per race and the results conversion looks them up. Its
/// folder list is the one store of that folder while the program runs; the window is never
/// shown.
class Form2 : public QWidget {
    Q_OBJECT

public:
    explicit Form2(QWidget* parent = nullptr);

    /// The folder of TmpDir.
    QString temporaryFolder() const;

    ui::DriveList* TmpDrive = nullptr;
    ui::FolderList* TmpDir = nullptr;
    QLabel* TempName = nullptr;
    QPushButton* TmpValide = nullptr;
};

} // namespace vexar::shell
