#pragma once

#include "desk/Pickers.h"

#include <QComboBox>
#include <QString>

namespace vexar::qt {

/// A drive list as the desk holds it: the drives, and the one shown. Choosing another drive
/// asks the desk through driveChosen; the list shows whatever the desk keeps.
class DriveList : public QComboBox {
    Q_OBJECT

public:
    explicit DriveList(QWidget* parent = nullptr);

    /// Shows the desk's drives and its current one; signals nothing.
    void show(const desk::DriveList& drives);
    /// The drive shown.
    QString drive() const;

signals:
    void driveChosen(const QString& drive);

private:
    bool m_showing = false;
};

} // namespace vexar::qt
