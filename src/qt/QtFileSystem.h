#pragma once

#include "platform/posix/PosixFileSystem.h"

#include <QLocale>
#include <QString>
#include <QTime>

namespace vexar::qt {

/// The system's file system for the Linux window, with the time of day in the desktop
/// locale's own form.
class QtFileSystem : public posix::PosixFileSystem {
public:
    using posix::PosixFileSystem::PosixFileSystem;

    std::string timeOfDay() override;

    /// A time of day as the locale writes one: hours, minutes and seconds in its long form,
    /// without the time zone.
    static QString timeOfDay(const QLocale& locale, const QTime& time);

    /// Where the program keeps its settings: beside itself, where it was copied by hand;
    /// per user only, where it was installed in a system folder, so that one user's folders
    /// never reach another's window.
    static settings::SettingsPlaces settingsPlacesFor(
        const QString& programFolder, const QString& userFolder);
    /// Whether a program in this folder was installed: it lies in a system folder (/usr, /opt...).
    static bool installedIn(const QString& programFolder);
    /// The place of a program in this folder: installed or copied by hand, the user's folder
    /// beside the per-user settings, and the user's documents (their home where there are none).
    static desk::ProgramPlace programPlaceFor(
        const QString& programFolder, const QString& userFolder, const QString& documents);
};

} // namespace vexar::qt
