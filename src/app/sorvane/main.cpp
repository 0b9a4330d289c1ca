// The desktop program: the main window over the real settings folder. It reads no
// command-line arguments.
#include "shell/ShellEnvironment.h"
#include "shell/frmOptions.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

int main(int, char** argv)
{
    // Qt is handed the program's name only, so no argument changes what the program does.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("vexar-sorvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vexar -> Sorvane"));
    QApplication::setDesktopFileName(QStringLiteral("vexar-sorvane"));
    // The same drawing on every desktop, so that the black look holds.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);

    QIcon icon;
    for (const int size : { 32, 48, 64, 128 })
        icon.addFile(QStringLiteral(":/icons/vexar-sorvane-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    vexar::shell::frmOptions window(vexar::shell::ShellEnvironment::forProgram());
    window.show();
    return QApplication::exec();
}
