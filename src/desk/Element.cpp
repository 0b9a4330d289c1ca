/*
 * Maps each desk element to the name the windows give its control, using one switch over the
 * enumeration. Each returned text is spelled exactly like its enumerator, so a new element needs a
 * matching case here, or its name falls through to the placeholder below.
 */
#include "desk/Element.h"

namespace vexar::desk {

std::string_view elementName(Element element)
{
    // There is no default label, so compilers that warn on unhandled enumerators can flag a
    // missing case.
    switch (element) {
    case Element::tbsOptions:
        return "tbsOptions";
    case Element::Unite:
        return "Unite";
    case Element::Repertoire:
        return "Repertoire";
    case Element::Fichier:
        return "Fichier";
    case Element::NomFic:
        return "NomFic";
    case Element::Drivecsv:
        return "Drivecsv";
    case Element::Dircsv:
        return "Dircsv";
    case Element::Fcsv:
        return "Fcsv";
    case Element::Unite2:
        return "Unite2";
    case Element::Repertoire2:
        return "Repertoire2";
    case Element::Fichier2:
        return "Fichier2";
    case Element::NomFic2:
        return "NomFic2";
    case Element::NomFic3:
        return "NomFic3";
    case Element::Drivelif:
        return "Drivelif";
    case Element::Dirlif:
        return "Dirlif";
    case Element::Filelif:
        return "Filelif";
    case Element::Flif:
        return "Flif";
    case Element::List1:
        return "List1";
    case Element::ListTemps:
        return "ListTemps";
    case Element::List2:
        return "List2";
    case Element::fonctionauto:
        return "fonctionauto";
    case Element::Heure:
        return "Heure";
    case Element::Timer1:
        return "Timer1";
    case Element::StarFormat:
        return "StarFormat";
    case Element::StyleCamera:
        return "StyleCamera";
    case Element::statusLine:
        return "statusLine";
    case Element::journal:
        return "journal";
    case Element::returnCounts:
        return "returnCounts";
    case Element::TmpDrive:
        return "TmpDrive";
    case Element::TmpDir:
        return "TmpDir";
    case Element::TempName:
        return "TempName";
    }
    // Reached only for a value outside the enumerators, such as an integer cast to Element; the
    // result is "?" rather than an empty view.
    return "?";
}

} // namespace vexar::desk
