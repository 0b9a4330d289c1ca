/*
 * Decides from the desktop program's arguments whether to answer on the console instead of opening
 * the window. Only a single help or version word is answered; any other non-empty list gives
 * status 2 and names the argument that is not accepted. The help text names the settings file path
 * the caller passes for its system.
 */
#include "SorvaneArguments.h"

#include "ProgramVersion.h"

namespace vexar::app {

namespace {

bool asksForHelp(std::string_view word)
{
    return word == "--help" || word == "-h" || word == "/?";
}

} // namespace

std::optional<SorvaneAnswer> answerSorvaneArguments(
    const std::vector<std::string>& arguments, std::string_view settingsFile)
{
    if (arguments.empty())
        return std::nullopt;
    const std::string& first = arguments.front();
    // Only a lone argument is answered. "--version --help" falls through to the usage error naming
    // "--help".
    if (arguments.size() == 1 && first == "--version")
        return SorvaneAnswer { 0, "vexar-sorvane " + std::string(kProgramVersion) + "\n", false };
    if (arguments.size() == 1 && asksForHelp(first)) {
        return SorvaneAnswer { 0,
            "Usage : vexar-sorvane [--help | --version]\n"
            "Ouvre la fenêtre de conversion des comptes rendus de résultats (*.cl) en fichiers\n"
            "de retour (LSTRRSLT.txt, LSTRslt.txt) et des listes de départ (*.evt) en liste caméra.\n"
            "Les dossiers choisis sont retenus dans "
                + std::string(settingsFile)
                + ".\n\n"
                  "  -h, --help     affiche cette aide et sort\n"
                  "      --version  affiche la version et sort\n",
            false };
    }
    // After --help or --version, the next argument is the one the program does not take.
    const bool known = first == "--version" || asksForHelp(first);
    // When first is known, this line is reached only with two or more arguments, because a lone
    // known word has already returned. So ["--help", "x"] names "x", and ["x", "--help"] names "x"
    // as well.
    const std::string& unexpected = known ? arguments[1] : first;
    return SorvaneAnswer { 2,
        "vexar-sorvane : argument inattendu « " + unexpected
            + " »\n"
              "Essayez « vexar-sorvane --help » pour plus d'informations.\n",
        true };
}

} // namespace vexar::app
