#pragma once

#include "text/PathStyle.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace vexar::ui {
class FileList;
}

namespace vexar::folders {

/// The elements of the main window that the automatic mode works with.
struct AutomaticModeElements {
    QPushButton* fonctionauto = nullptr; ///< the switch: "&Marche" / "&Arrêt"
    QTimer* Timer1 = nullptr; ///< one look at the results folder per tick
    QLabel* Heure = nullptr; ///< the time of the last look, or a waiting text
    ui::FileList* Fichier2 = nullptr; ///< the results reports
    ui::FileList* Fichier = nullptr; ///< the start lists, re-read with the results
    ui::FileList* Filelif = nullptr; ///< the return file
    QLabel* NomFic2 = nullptr; ///< full path of the report to convert
    QLabel* NomFic3 = nullptr; ///< its file name
    QListWidget* List2 = nullptr; ///< the names of the reports converted, in the file list's order
};

/// Converts every results report of the results folder not converted yet, then looks at the
/// folder again at every tick of the timer and converts each new report once, until stopped.
/// The conversion itself is given: it converts the report that NomFic2 and NomFic3 name and
/// reports its own failures, which never stop the mode.
class AutomaticMode : public QObject {
    Q_OBJECT

public:
    enum class State { Stopped, Running };

    /// The period from the first tick on, for the rest of the run (the window creates the timer
    /// with a longer one, so the first look after the first start comes later).
    static constexpr int kPeriodMs = 1000;

    AutomaticMode(const AutomaticModeElements& elements, text::PathStyle style, std::function<void()> convert,
        QObject* parent = nullptr);

    State state() const { return m_state; }
    bool isRunning() const { return m_state == State::Running; }

    /// The names of the reports converted so far, as the list of converted names holds them.
    QStringList recordedNames() const;

    /// The clock that Heure shows; the system's time of day unless set.
    void setClock(std::function<QTime()> clock);
    /// A time of day as the system writes one: hours, minutes and seconds in the locale's long
    /// form, without the time zone.
    static QString timeOfDay(const QLocale& locale, const QTime& time);

public slots:
    /// A click on the switch: starts the mode when stopped, stops it when running.
    void toggle();
    void start();
    void stop();
    /// One look at the results folder.
    void tick();
    /// Converts the reports of the results file list as last read that are not converted yet.
    void sweep();
    /// A start-list file was chosen: the mode stops, waiting.
    void stopForStartListChoice();
    /// A report is about to be converted by hand: the mode stops, with the manual conversion's
    /// own captions.
    void stopForManualConversion();

signals:
    /// The results folder could be read again after a look that could not read it.
    void resultsFolderReadable(const QString& folder);

private:
    void showTime();
    void readResultsFolder();
    void wait(const QString& caption, const QString& waiting);

    AutomaticModeElements m_e;
    text::PathStyle m_style;
    std::function<void()> m_convert;
    std::function<QTime()> m_clock;
    State m_state = State::Stopped;
    bool m_folderUnreadable = false;
};

} // namespace vexar::folders
