/*
 * Gives the posix file system the time of day in the desktop locale's form, and works out from the
 * program's folder where its settings and user files go. installedIn decides whether a folder is a
 * system install from the prefix of its cleaned path. Both settingsPlacesFor and programPlaceFor
 * rest on that answer.
 */
#include "qt/QtFileSystem.h"

#include <QDir>

namespace vexar::qt {

std::string QtFileSystem::timeOfDay()
{
    return timeOfDay(QLocale::system(), QTime::currentTime()).toStdString();
}

QString QtFileSystem::timeOfDay(const QLocale& locale, const QTime& time)
{
    // The long form is the one with seconds; the time zone it may end with is left out.
    QString format;
    bool quoted = false;
    // A quote toggles the quoted state, so each t (the time-zone field) is dropped only outside
    // quoted text. For "HH:mm:ss t" this leaves "HH:mm:ss ", and simplified trims the trailing
    // space.
    for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        format += c;
    }
    return locale.toString(time, format.simplified());
}

settings::SettingsPlaces QtFileSystem::settingsPlacesFor(
    const QString& programFolder, const QString& userFolder)
{
    settings::SettingsPlaces places;
    const QString program = QDir::cleanPath(programFolder);
    // A program in a system folder gets no program-folder place, so only the per-user one is used;
    // an empty folder gives none either.
    if (!installedIn(program) && !program.isEmpty())
        places.programFolder = program.toStdU16String();
    if (!userFolder.isEmpty())
        places.userFolder = userFolder.toStdU16String();
    return places;
}

bool QtFileSystem::installedIn(const QString& programFolder)
{
    const QString program = QDir::cleanPath(programFolder);
    for (const char* system : { "/usr", "/bin", "/sbin", "/opt", "/snap", "/app" }) {
        const QString root = QString::fromLatin1(system);
        // Matching the root itself or the root followed by a slash keeps folders such as /usrlocal
        // or /optional from counting as /usr or /opt.
        if (program == root || program.startsWith(root + u'/'))
            return true;
    }
    return false;
}

desk::ProgramPlace QtFileSystem::programPlaceFor(
    const QString& programFolder, const QString& userFolder, const QString& documents)
{
    desk::ProgramPlace place;
    place.installed = installedIn(programFolder);
    place.programFolder = QDir::cleanPath(programFolder).toStdString();
    if (!userFolder.isEmpty())
        place.userFolder = QDir(userFolder).filePath(QStringLiteral("TmpVexar")).toStdString();
    place.documentsFolder = documents.toStdString();
    return place;
}

} // namespace vexar::qt
