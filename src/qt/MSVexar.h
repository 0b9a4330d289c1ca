#pragma once

#include "startlist/StartListConversion.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;

namespace vexar::qt {

/// The start-list window: it converts the chosen start list as soon as it becomes active,
/// shows what it read and wrote in its three lists, closes itself and brings the main window
/// back. It is made afresh for every run.
class MSVexar : public QWidget {
    Q_OBJECT

public:
    /// run converts the start list when the window becomes active; mainWindow is brought to the
    /// front when it ends. The window has no owner and deletes itself once closed.
    MSVexar(std::function<startlist::StartListOutcome()> run, QWidget* mainWindow);

    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* List3 = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* TempLif = nullptr;

signals:
    /// The run is over and the lists show it; the window closes next.
    void runEnded();

public slots:
    /// One conversion: fills the lists, writes the files, closes the window.
    void run();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::function<startlist::StartListOutcome()> m_run;
    QPointer<QWidget> m_mainWindow;
    bool m_ran = false;
};

} // namespace vexar::qt
