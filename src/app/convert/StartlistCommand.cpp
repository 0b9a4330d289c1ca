/*
 * Implements the startlist subcommand: it reads the options into a StartListInput, calls
 * convertStartList once, then reports on the result. Skipped race keys, warnings and write
 * failures go to err, and a count summary goes to out. A failed conversion or any write failure
 * gives exit status 1, and a usage error gives 2.
 */
#include "app/convert/Commands.h"
#include "startlist/StartListConversion.h"
#include "text/Counted.h"
#include "text/Encoding.h"

#include <ostream>
#include <string_view>

namespace vexar::app {
namespace {

constexpr std::string_view kHelpCommand = "vexar-convert startlist";

constexpr std::string_view kHelp
    = "Usage : vexar-convert startlist --camera DOSSIER --temp DOSSIER [--star]\n"
      "                                FICHIER.evt\n"
      "Convertit une liste de départ exportée par le programme de gestion de\n"
      "compétition (*.evt) en liste de départ de la caméra, Startlist.csv, et écrit\n"
      "un fichier temporaire de liste de départ par course, que la commande results\n"
      "relit.\n"
      "\n"
      "  --camera DOSSIER  dossier de Startlist.csv (obligatoire)\n"
      "  --temp DOSSIER    dossier des fichiers temporaires de liste de départ\n"
      "                    (obligatoire)\n"
      "  --star            disposition de la caméra STAR : ordre des noms dans\n"
      "                    Startlist.csv (sinon Lumiscope)\n"
      "  -h, --help        affiche cette aide et sort\n"
      "      --version     affiche la version et sort\n"
      "\n"
      "Code de retour : 0 succès, 1 la conversion a échoué, 2 erreur d'utilisation.\n";

// Reads the value after an option into value; false with a usage error when it is missing,
// given twice or empty.
bool takeFolder(const std::vector<std::string>& args, std::size_t& i, std::string& value, std::ostream& err)
{
    // The option name is taken before i moves on to the value.
    const std::string& option = args[i];
    // Empty values are refused below, so a value that is already non-empty can only come from the
    // same option given earlier.
    if (!value.empty()) {
        usageError(err, kHelpCommand, option + " est donné deux fois");
        return false;
    }
    if (i + 1 >= args.size() || args[i + 1].empty()) {
        usageError(err, kHelpCommand, option + " attend un dossier");
        return false;
    }
    // Advances i past the value, so the caller's loop resumes at the word after it.
    value = args[++i];
    return true;
}

// A race key for one line of the terminal: its control characters shown as \xNN.
std::string printableKey(const std::string& key)
{
    // The key is turned into UTF-8 first, so accented letters pass through; only control bytes are
    // escaped. A tab (0x09), for example, is shown as "\x09".
    std::string shown;
    for (const char c : text::windows1252ToUtf8(key)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            constexpr char kHex[] = "0123456789ABCDEF";
            shown += "\\x";
            // The high four bits give the first hex digit and the low four the second.
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        } else {
            shown += c;
        }
    }
    return shown;
}

} // namespace

int runStartlistCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    startlist::StartListInput input;
    // Tracked apart from startListFile, because an empty word "" still counts as the given file
    // and is caught by the check below.
    bool fileGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--camera") {
            if (!takeFolder(args, i, input.cameraFolder, err))
                return kUsage;
        } else if (arg == "--temp") {
            if (!takeFolder(args, i, input.tempFolder, err))
                return kUsage;
        } else if (arg == "--star") {
            input.starFormat = true;
        } else if (answerInformationOption(arg, kHelp, out)) {
            return kSuccess;
        } else if (arg.starts_with("-") && arg != "-") {
            return usageError(err, kHelpCommand, "option inconnue « " + arg + " »");
        } else if (fileGiven) {
            return usageError(err, kHelpCommand, "startlist convertit une seule liste de départ à la fois");
        } else {
            input.startListFile = arg;
            fileGiven = true;
        }
    }
    // This covers missing options, a missing file and an empty file argument in a single message.
    if (input.cameraFolder.empty() || input.tempFolder.empty() || !fileGiven || input.startListFile.empty())
        return usageError(
            err, kHelpCommand, "startlist demande --camera DOSSIER, --temp DOSSIER et une liste de départ");

    const startlist::StartListOutcome outcome = startlist::convertStartList(input);
    // These keys are reported but do not change the exit status.
    for (const std::string& key : outcome.skippedRaceKeys) {
        err << kProgramName << " : avertissement : la clé de course \"" << printableKey(key)
            << "\" ne peut pas nommer un fichier, aucun fichier temporaire pour elle\n";
    }
    for (const std::string& warning : outcome.warnings)
        err << kProgramName << " : avertissement : " << oneLine(warning) << '\n';
    // Printed before the outcome check, so they appear even when the conversion as a whole also
    // failed.
    for (const std::string& failure : outcome.writeFailures)
        err << kProgramName << " : " << oneLine(failure) << '\n';
    if (!outcome.ok()) {
        err << kProgramName << " : " << oneLine(outcome.failure) << '\n';
        return kFailure;
    }
    // Files that could not be written make the run fail even though the conversion succeeded.
    if (!outcome.writeFailures.empty())
        return kFailure;
    // Startlist.csv is one of the files written, so the count of temporary files is one less than
    // filesWritten.
    out << text::counted(outcome.linesRead.size(), "ligne lue", "lignes lues") << ", "
        << text::counted(outcome.cameraRecords.size(), "enregistrement", "enregistrements")
        << " dans Startlist.csv, "
        << text::counted(
               outcome.filesWritten.size() - 1, "fichier temporaire écrit", "fichiers temporaires écrits")
        << "\n";
    return kSuccess;
}

} // namespace vexar::app
