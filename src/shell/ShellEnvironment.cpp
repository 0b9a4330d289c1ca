/*
 * Builds the environment of the running program: settings kept in the program's folder and in Qt's
 * per-user configuration folder (when Qt names one), QCoreApplication::exit(0) to end, and exec to
 * answer a box.
 */
#include "shell/ShellEnvironment.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStandardPaths>

namespace vexar::shell {

ShellEnvironment ShellEnvironment::forProgram()
{
    ShellEnvironment environment;
    environment.settingsPlaces.programFolder = QCoreApplication::applicationDirPath().toStdU16String();
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (!userFolder.isEmpty())
        environment.settingsPlaces.userFolder = userFolder.toStdU16String();
    environment.endProgram = [] { QCoreApplication::exit(0); };
    environment.runMessageBox = [](QMessageBox& box) { return box.exec(); };
    return environment;
}

} // namespace vexar::shell
