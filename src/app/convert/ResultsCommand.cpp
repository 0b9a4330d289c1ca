/*
 * Implements the results subcommand. parseArguments fills ResultsArguments or ends the command
 * with a status. One ResultsConversionInput is built per file, in the order given, and all of them
 * go to a single convertResultsReports call, which shares one SystemConversionFiles, one set of
 * record lists and one ReturnFileKeeper. Each file is then reported in input order: counts on out,
 * or its failure on err, with its warnings on err. The exit status is 1 if any file failed;
 * otherwise, with --strict, 3 if any race warned.
 */
#include "app/convert/Commands.h"
#include "results/ResultsConversion.h"
#include "text/Counted.h"
#include "text/Encoding.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>

namespace vexar::app {
namespace {

// Named in every usage error, so the user is pointed to this subcommand's help.
constexpr std::string_view kHelpCommand = "vexar-convert results";

constexpr std::string_view kHelp
    = "Usage : vexar-convert results --return DOSSIER [--temp DOSSIER] [--star]\n"
      "                              [--new] [--strict] FICHIER.cl...\n"
      "Convertit les comptes rendus de résultats (*.cl), dans l'ordre donné, en\n"
      "fichiers de retour LSTRRSLT.txt (les courses) et LSTRslt.txt (les athlètes),\n"
      "écrits une fois dans le dossier de retour, à la fin. Les fichiers de\n"
      "retour écrits le jour même sont continués : leurs courses sont gardées, et une\n"
      "course convertie de nouveau (même épreuve, tour et série) remplace la sienne là\n"
      "où elle est. Des fichiers d'un jour précédent, ou qui ne sont pas des fichiers\n"
      "de retour, sont d'abord copiés dans DOSSIER/sauvegardes, puis recommencés.\n"
      "Un seul programme écrit à la fois dans le dossier de retour (fichier\n"
      "~vexar.lock) ; un autre l'attend jusqu'à 10 s. Un fichier qui ne peut pas être\n"
      "converti est signalé ; la commande passe au suivant.\n"
      "Avec --temp, chaque course est comparée à sa liste de départ ; ce qui ne\n"
      "concorde pas (dossard absent de la liste ou sans résultat, couloir, dossard\n"
      "en double, places dans le désordre, course sans liste de départ) est un\n"
      "avertissement sur la sortie d'erreur, qui ne change aucun résultat.\n"
      "\n"
      "  --return DOSSIER  dossier des fichiers de retour (obligatoire)\n"
      "  --temp DOSSIER    dossier des fichiers temporaires de liste de départ, d'où\n"
      "                    sont repris l'épreuve, le tour et la série des courses\n"
      "  --star            disposition de la caméra STAR (sinon Lumiscope)\n"
      "  --new             recommence les fichiers de retour, après en avoir copié\n"
      "                    les anciens dans DOSSIER/sauvegardes\n"
      "  --strict          code de retour 3 quand une course a des avertissements\n"
      "  -h, --help        affiche cette aide et sort\n"
      "      --version     affiche la version et sort\n"
      "\n"
      "Code de retour : 0 succès, 1 une conversion a échoué, 2 erreur d'utilisation,\n"
      "3 (avec --strict) toutes converties, mais une course a des avertissements.\n";

// Filled only by parseArguments; files keeps the command-line order, and that order is the
// conversion order.
struct ResultsArguments {
    std::string returnFolder;
    std::optional<std::string> tempFolder;
    bool starFormat = false;
    bool startAfresh = false;
    bool strict = false;
    std::vector<std::string> files;
};

// Reads the arguments into parsed; gives the exit status when the command ends here, having
// answered --help or --version or said why the arguments cannot be used.
std::optional<int> parseArguments(
    const std::vector<std::string>& args, ResultsArguments& parsed, std::ostream& out, std::ostream& err)
{
    // Kept as an optional so that a missing --return and a second --return can both be told apart;
    // it is copied into parsed only after every check passes.
    std::optional<std::string> returnFolder;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--return" || arg == "--temp") {
            // Both folder options share the same checks; target picks which optional receives the
            // value.
            std::optional<std::string>& target = arg == "--return" ? returnFolder : parsed.tempFolder;
            // an empty folder would name the root's files: refused as the start-list command does
            if (i + 1 == args.size() || args[i + 1].empty())
                return usageError(err, kHelpCommand, arg + " attend un dossier");
            // Checked after the missing-value test, so "--return" given last is reported as
            // missing a folder, not as given twice.
            if (target)
                return usageError(err, kHelpCommand, arg + " est donné deux fois");
            // The next word is consumed whatever it looks like, so "--return --star" takes
            // "--star" as the folder.
            target = args[++i];
        } else if (arg == "--star") {
            parsed.starFormat = true;
        } else if (arg == "--new") {
            parsed.startAfresh = true;
        } else if (arg == "--strict") {
            parsed.strict = true;
        } else if (answerInformationOption(arg, kHelp, out)) {
            return kSuccess;
        } else if (arg.starts_with("-") && arg != "-") {
            return usageError(err, kHelpCommand, "option inconnue « " + arg + " »");
        } else {
            parsed.files.push_back(arg);
        }
    }
    // Checked after the loop, so options and files may come in any order.
    if (!returnFolder)
        return usageError(err, kHelpCommand, "--return DOSSIER est obligatoire");
    if (parsed.files.empty())
        return usageError(err, kHelpCommand, "aucun fichier de résultats donné");
    parsed.returnFolder = *returnFolder;
    return std::nullopt;
}

// A temporary folder that is not there only costs the race names of the start list: the run
// goes on, and says so.
void warnAboutTemporaryFolder(const std::string& folder, std::ostream& err)
{
    std::error_code ec;
    // The error code is not inspected: any status that exists() rejects, including one from a
    // failed lookup, is reported as absent.
    const std::filesystem::file_status status = std::filesystem::status(text::pathFromUtf8(folder), ec);
    const char* problem = nullptr;
    if (!std::filesystem::exists(status))
        problem = "n'existe pas";
    else if (!std::filesystem::is_directory(status))
        problem = "n'est pas un dossier";
    // Only a warning; the caller carries on whatever the folder's state.
    if (problem) {
        err << kProgramName << " : avertissement : le dossier temporaire « " << oneLine(folder) << " » "
            << problem << ", les courses sont nommées d'après le nom de leur fichier\n";
    }
}

// The base name names the race in the return files, in Windows-1252: a letter the code page
// cannot hold is written "?", which the operator must hear of.
void warnAboutUnwritableName(const std::string& file, const std::string& fileName, std::ostream& err)
{
    // The base name is cut at the first dot, so "100m.haies.cl" names the race "100m".
    const std::string baseName = fileName.substr(0, fileName.find('.'));
    std::size_t replaced = 0;
    // replaced counts the characters substituted in the conversion; zero means the name is written
    // unchanged.
    const std::string written = text::utf8ToWindows1252(baseName, replaced);
    if (replaced == 0)
        return;
    err << oneLine(file) << " : avertissement : le nom « " << oneLine(baseName) << " » a "
        << text::counted(replaced, "caractère", "caractères")
        << " que Windows-1252 ne peut pas écrire, la course s'appelle « "
        << oneLine(text::windows1252ToUtf8(written)) << " » dans les fichiers de retour\n";
}

} // namespace

int runResultsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    ResultsArguments arguments;
    if (const std::optional<int> status = parseArguments(args, arguments, out, err))
        return *status;

    if (arguments.tempFolder)
        warnAboutTemporaryFolder(*arguments.tempFolder, err);

    // The records accumulate from file to file, over what the return folder holds already.
    results::SystemConversionFiles files;
    results::ReturnRecordLists lists;
    // The keeper works over the same files and lists that the batch uses, so startAfresh must run
    // before the conversion to take effect.
    results::ReturnFileKeeper keeper(files, lists);
    if (arguments.startAfresh)
        keeper.startAfresh();
    // One batch: every report into the lists, then the return files written once.
    std::vector<results::ResultsConversionInput> inputs;
    inputs.reserve(arguments.files.size());
    for (const std::string& file : arguments.files) {
        results::ResultsConversionInput input;
        input.resultsFile = file;
        // Only the last path component is kept: "dossier/Course 1.cl" gives "Course 1.cl".
        input.fileName = text::utf8FromPath(text::pathFromUtf8(file).filename());
        input.returnFolder = arguments.returnFolder;
        input.starFormat = arguments.starFormat;
        input.tempFolder = arguments.tempFolder;
        input.returnFolderText = results::ReturnFolderText::AsGiven;
        inputs.push_back(std::move(input));
    }
    // The loop below reads batch.results by the index of inputs, pairing each result with its
    // file.
    const results::BatchConversion batch = results::convertResultsReports(inputs, files, keeper);
    for (const std::string& notice : batch.notices)
        out << oneLine(notice) << "\n";

    int status = kSuccess;
    bool anyRaceWarned = false;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string& file = inputs[i].resultsFile;
        const results::ResultsConversionResult& result = batch.results[i];
        // Checked for every file, converted or not, because the name issue depends only on the
        // file name.
        warnAboutUnwritableName(file, inputs[i].fileName, err);
        for (const std::string& warning : result.warnings)
            err << oneLine(file) << " : avertissement : " << oneLine(warning) << "\n";
        // Built once per file, so the success line and nothing else carries the race-warning
        // count; it is empty when there are none.
        const std::string warned = result.raceWarnings.empty()
            ? std::string()
            : " — " + text::counted(result.raceWarnings.size(), "avertissement", "avertissements");
        if (result.ok()) {
            out << oneLine(file) << " : " << text::counted(result.raceRecordsAdded, "course", "courses")
                << ", " << text::counted(result.athleteRecordsAdded, "athlète", "athlètes");
            // Shown only when this report took the place of a race already in the return lists.
            if (result.splice.replaced)
                out << " (remplacent " << text::counted(result.splice.athletesBefore, "athlète", "athlètes")
                    << " de la même course)";
            out << warned << "\n";
        } else {
            err << oneLine(file) << " : " << oneLine(result.failure) << "\n";
            // A failure does not stop the loop; the remaining files are still reported.
            status = kFailure;
        }
        // after the file's own line, so that a terminal shows them under it
        out.flush();
        // Race warnings are printed even for a failed file.
        for (const results::RaceWarning& warning : result.raceWarnings)
            err << oneLine(file) << " : avertissement : " << oneLine(warning.text) << "\n";
        anyRaceWarned = anyRaceWarned || !result.raceWarnings.empty();
    }
    // a failure says more than a warning
    if (status == kSuccess && anyRaceWarned && arguments.strict)
        status = kRaceWarnings;
    return status;
}

} // namespace vexar::app
