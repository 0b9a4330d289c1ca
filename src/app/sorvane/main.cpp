// The desktop program: the main window over the real settings folder. Besides --help and
// --version it takes no argument.
#include "ProgramVersion.h"
#include "qt/QtFileSystem.h"
#include "qt/WindowLook.h"
#include "qt/frmOptions.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStyleFactory>

#include <cstdio>
#include <cstring>

namespace {

// --help and --version answer on standard output; anything else is a usage error. Returns the
// exit status, or -1 to open the window.
int answerArguments(int argc, char** argv)
{
    if (argc < 2)
        return -1;
    const char* argument = argv[1];
    if (argc == 2 && std::strcmp(argument, "--version") == 0) {
        std::printf("vexar-sorvane %s\n", vexar::kProgramVersion);
        return 0;
    }
    if (argc == 2 && (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0)) {
        std::printf("Usage : vexar-sorvane [--help | --version]\n"
                    "Ouvre la fen\xC3\xAAtre de conversion des comptes rendus de r\xC3\xA9sultats (*.cl) en "
                    "fichiers\n"
                    "de retour (LSTRRSLT.txt, LSTRslt.txt) et des listes de d\xC3\xA9part (*.evt) en liste "
                    "cam\xC3\xA9ra.\n"
                    "Les dossiers choisis sont retenus dans TmpVexar/TempDir.ini (voir vexar-sorvane(1)).\n\n"
                    "  -h, --help     affiche cette aide et sort\n"
                    "      --version  affiche la version et sort\n");
        return 0;
    }
    std::fprintf(stderr,
        "vexar-sorvane : argument inattendu \xC2\xAB %s \xC2\xBB\n"
        "Essayez \xC2\xAB vexar-sorvane --help \xC2\xBB pour plus d'informations.\n",
        argument);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (const int status = answerArguments(argc, argv); status >= 0)
        return status;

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

    vexar::qt::QtFileSystem fileSystem(
        vexar::qt::QtFileSystem::settingsPlacesFor(QCoreApplication::applicationDirPath(),
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
    vexar::qt::WindowEnvironment environment;
    environment.endProgram = [](int status) { QCoreApplication::exit(status); };
    environment.runMessageBox = [](QMessageBox& box) { return box.exec(); };
    vexar::qt::frmOptions window(fileSystem, environment);
    window.show();
    return QApplication::exec();
}
