#pragma once

// The operator's words that more than one part of the desk, or its tests, use.

#include <string>

namespace vexar::desk::messages {

/// The automatic mode's switch, running and stopped, and the clock while it waits.
inline const std::string kRunningCaption = "&Arrêt";
inline const std::string kStoppedCaption = "&Marche";
inline const std::string kWaiting = "En Attente";
/// Choosing a start list stops the automatic mode.
inline const std::string kStoppedByStartList = "Mode automatique arrêté : une liste de départ a été choisie";

/// « text »: how a name, a file or a folder stands in a message.
inline std::string quoted(const std::string& text)
{
    return "« " + text + " »";
}

} // namespace vexar::desk::messages
