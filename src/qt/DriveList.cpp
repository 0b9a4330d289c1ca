/*
 * Fills a combo box from the desk's drive list and reports the user's choice through driveChosen.
 * show sets m_showing so that its own changes to the box send no signal.
 */
#include "qt/DriveList.h"

#include <QStringList>

#include <utility>

namespace vexar::qt {

DriveList::DriveList(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_showing && index >= 0)
            emit driveChosen(itemData(index).toString());
    });
}

void DriveList::show(const desk::DriveList& drives)
{
    const bool wasShowing = std::exchange(m_showing, true);
    QStringList wanted;
    for (const std::string& drive : drives.drives)
        wanted << QString::fromStdString(drive);
    const QString current = QString::fromStdString(drives.drive);
    if (!current.isEmpty() && !wanted.contains(current))
        wanted << current; // a folder on a volume the list had not drawn yet
    QStringList shown;
    for (int i = 0; i < count(); ++i)
        shown << itemData(i).toString();
    // The items are rebuilt only when the drives differ, so a repeated show leaves the box
    // untouched.
    if (shown != wanted) {
        clear();
        for (const QString& drive : std::as_const(wanted))
            addItem(drive, drive);
    }
    // findData gives -1 for a drive that is not listed or is empty, and that leaves no item
    // chosen.
    setCurrentIndex(findData(current));
    m_showing = wasShowing;
}

QString DriveList::drive() const
{
    return currentData().toString();
}

} // namespace vexar::qt
