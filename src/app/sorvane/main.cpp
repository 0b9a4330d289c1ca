// The desktop program: the main window over the real settings folder. Besides --help and
// --version it takes no argument.
#include "SorvaneArguments.h"
#include "qt/QtFileSystem.h"
#include "qt/SingleProgram.h"
#include "qt/WindowLook.h"
#include "qt/frmOptions.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStyleFactory>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (const auto answer = vexar::app::answerSorvaneArguments(
            std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), "TmpVexar/TempDir.ini")) {
        std::fputs(answer->text.c_str(), answer->isError ? stderr : stdout);
        return answer->exitStatus;
    }

    // Qt is handed the program's name only, so no argument changes what the program does.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("vexar-sorvane"));
    QApplication::setDesktopFileName(QStringLiteral("vexar-sorvane"));
    // The same drawing on every desktop, so that the black look holds.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(vexar::qt::outlinedStyle(fusion));

    QIcon icon;
    for (const int size : { 32, 48, 64, 128 })
        icon.addFile(QStringLiteral(":/icons/vexar-sorvane-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // One program per user: a second start brings the running window to the front and ends.
    vexar::qt::SingleProgram single(QDir(userFolder).filePath(QStringLiteral("TmpVexar")));
    if (!single.first() && !single.askTheOtherToTheFront() && !single.waitForTheOther(10000)) {
        std::fputs("vexar-sorvane : un autre vexar-sorvane de cet utilisateur ne répond pas\n", stderr);
        return 1;
    }
    if (!single.first())
        return 0;

    // The documents of a user who has none are their home.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir(documents).exists())
        documents = QDir::homePath();
    const QString programFolder = QCoreApplication::applicationDirPath();
    vexar::qt::QtFileSystem fileSystem(vexar::qt::QtFileSystem::settingsPlacesFor(programFolder, userFolder),
        vexar::qt::QtFileSystem::programPlaceFor(programFolder, userFolder, documents));
    vexar::qt::WindowEnvironment environment;
    environment.endProgram = [](int status) { QCoreApplication::exit(status); };
    environment.runMessageBox = [](QMessageBox& box) { return box.exec(); };
    vexar::qt::frmOptions window(fileSystem, environment);
    QObject::connect(&single, &vexar::qt::SingleProgram::frontAsked, &window, [&window] {
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    window.show();
    return QApplication::exec();
}
