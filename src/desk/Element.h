#pragma once

#include <string_view>

namespace vexar::desk {

/// The elements of the operator's desk that carry behaviour, named as the windows name them.
/// The desk tells its view which of them changed; the view shows them again.
enum class Element {
    // Main window
    tbsOptions, ///< the selected tab, and with it the place of the pages
    Unite,
    Repertoire,
    Fichier,
    NomFic,
    Drivecsv,
    Dircsv,
    Fcsv,
    Unite2,
    Repertoire2,
    Fichier2,
    NomFic2,
    NomFic3,
    Drivelif,
    Dirlif,
    Filelif,
    Flif,
    List1, ///< race records of the return files
    ListTemps, ///< athlete records of the return files
    List2, ///< names of the reports the automatic mode has converted
    fonctionauto, ///< the automatic mode's switch: its caption
    Heure,
    Timer1, ///< on or off, and its period
    StarFormat,
    StyleCamera,
    statusLine, ///< the latest line of the journal, or the progress of a long batch
    journal, ///< what was converted, failed or noticed, newest first
    returnCounts, ///< how many races and athletes the return files hold, and races to look at
    // The hidden window that holds the temporary folder
    TmpDrive,
    TmpDir,
    TempName,
};

/// The element's name, as the windows name their controls.
std::string_view elementName(Element element);

} // namespace vexar::desk
