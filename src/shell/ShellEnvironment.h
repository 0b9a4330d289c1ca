#pragma once

#include "shell/SettingsFile.h"

#include <functional>

class QMessageBox;

namespace vexar::shell {

/// What the main window needs from outside: where the settings live, how the program ends
/// and how a modal box is answered. The program passes the real ones; tests pass temporary
/// folders, an ending that only records itself and a box that answers at once.
struct ShellEnvironment {
    SettingsPlaces settingsPlaces;
    /// Ends the program at once: no window runs its own closing handler afterwards.
    std::function<void()> endProgram;
    /// Shows a modal box and returns the button chosen.
    std::function<int(QMessageBox&)> runMessageBox;

    /// The program's folder, the per-user configuration folder, the application's exit and
    /// a real modal box.
    static ShellEnvironment forProgram();
};

} // namespace vexar::shell
