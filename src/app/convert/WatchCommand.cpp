#include "app/convert/Commands.h"
#include "app/convert/WatchFileSystem.h"
#include "app/convert/WatchJournal.h"
#include "app/convert/WatchPlatform.h"
#include "desk/Desk.h"
#include "desk/LocalTime.h"
#include "text/Encoding.h"
#include "text/SystemReason.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>

namespace vexar::app {
namespace {
namespace fs = std::filesystem;

constexpr std::string_view kHelpCommand = "vexar-convert watch";

constexpr std::string_view kHelp
    = "Usage : vexar-convert watch --results DOSSIER --return DOSSIER\n"
      "                            [--temp DOSSIER] [--star] [--journal FICHIER]\n"
      "Surveille sans fenêtre le dossier des comptes rendus de résultats (*.cl), comme\n"
      "le mode automatique de vexar-sorvane, et le relit une fois par seconde. Un\n"
      "compte rendu est converti dans les fichiers de retour LSTRRSLT.txt et\n"
      "LSTRslt.txt dès qu'il ne change plus : même taille et même date à deux\n"
      "lectures, et plus ouvert en écriture. Ceux qui sont là au démarrage le sont à\n"
      "la lecture suivante. Un compte rendu qui change ensuite remplace sa course.\n"
      "Les fichiers de retour écrits le jour même sont continués ; ceux d'un jour\n"
      "précédent sont d'abord copiés dans DOSSIER/sauvegardes. Un seul programme\n"
      "écrit à la fois dans le dossier de retour (fichier ~vexar.lock).\n"
      "Chaque conversion est dite sur la sortie standard, chaque échec sur la sortie\n"
      "d'erreur, comme chaque avertissement d'une course comparée à sa liste de départ\n"
      "(avec --temp). Un dossier qui disparaît est signalé une fois, puis surveillé\n"
      "jusqu'à son retour. Ctrl+C, SIGTERM ou la fermeture de la console arrêtent\n"
      "la commande, après la conversion en cours.\n"
      "\n"
      "  --results DOSSIER  dossier des comptes rendus de résultats (obligatoire)\n"
      "  --return DOSSIER   dossier des fichiers de retour (obligatoire)\n"
      "  --temp DOSSIER     dossier des fichiers temporaires de liste de départ, d'où\n"
      "                     sont repris l'épreuve, le tour et la série des courses\n"
      "  --star             disposition de la caméra STAR (sinon Lumiscope)\n"
      "  --journal FICHIER  ajoute aussi chaque ligne à ce fichier (UTF-8, CR LF)\n"
      "  -h, --help         affiche cette aide et sort\n"
      "      --version      affiche la version et sort\n"
      "\n"
      "Code de retour : 0 arrêt demandé, 2 erreur d'utilisation ou dossier absent.\n";

struct WatchArguments {
    WatchFolders folders;
    std::optional<std::string> journal;
};

// Reads the arguments into parsed; gives the exit status when the command ends here, having
// answered --help or --version or said why the arguments cannot be used.
std::optional<int> parseArguments(
    const std::vector<std::string>& args, WatchArguments& parsed, std::ostream& out, std::ostream& err)
{
    std::optional<std::string> results;
    std::optional<std::string> returnFolder;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--results" || arg == "--return" || arg == "--temp" || arg == "--journal") {
            std::optional<std::string>& target = arg == "--results" ? results
                : arg == "--return"                                 ? returnFolder
                : arg == "--temp"                                   ? parsed.folders.temp
                                                                    : parsed.journal;
            // an empty folder would name the root's files, an empty journal no file at all
            if (i + 1 == args.size() || args[i + 1].empty())
                return usageError(err, kHelpCommand,
                    arg + (arg == "--journal" ? " attend un fichier" : " attend un dossier"));
            if (target)
                return usageError(err, kHelpCommand, arg + " est donné deux fois");
            target = args[++i];
        } else if (arg == "--star") {
            parsed.folders.starFormat = true;
        } else if (answerInformationOption(arg, kHelp, out)) {
            return kSuccess;
        } else if (arg.starts_with("-") && arg != "-") {
            return usageError(err, kHelpCommand, "option inconnue « " + arg + " »");
        } else {
            return usageError(err, kHelpCommand, "argument inattendu « " + arg + " »");
        }
    }
    if (!results)
        return usageError(err, kHelpCommand, "--results DOSSIER est obligatoire");
    if (!returnFolder)
        return usageError(err, kHelpCommand, "--return DOSSIER est obligatoire");
    parsed.folders.results = *results;
    parsed.folders.returnFolder = *returnFolder;
    return std::nullopt;
}

// Why a folder given cannot be watched, or "" when it can. The desk receives the folders as a
// settings line, whose fields end at ";" and whose lines end at line breaks.
std::string folderProblem(const std::string& folder)
{
    if (folder.find_first_of(";\r\n") != std::string::npos)
        return "ne peut pas être surveillé : son nom contient « ; » ou un saut de ligne";
    std::error_code ec;
    const fs::path path = text::pathFromUtf8(folder);
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status))
        return "est introuvable";
    if (!fs::is_directory(status))
        return "n'est pas un dossier";
    fs::directory_iterator probe(path, ec);
    if (ec)
        return "ne peut pas être lu : " + text::systemReason(ec);
    return {};
}

// Why the journal file cannot take lines, or "": its folder must be there, and the file a
// regular one when it is there already.
std::string journalProblem(const std::string& file)
{
    std::error_code ec;
    const fs::path path = fs::absolute(text::pathFromUtf8(file), ec);
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status))
        return fs::is_regular_file(status) ? std::string() : "n'est pas un fichier ordinaire";
    if (!fs::is_directory(path.parent_path(), ec))
        return "ne peut pas être créé : son dossier est introuvable";
    return {};
}

// One line that says why the command cannot start; status 2, as for a usage error, but with
// nothing to learn from the help.
int refuse(std::ostream& err, const std::string& what, const std::string& name, const std::string& problem)
{
    err << kProgramName << " : " << what << " « " << oneLine(name) << " » " << oneLine(problem) << "\n";
    return kUsage;
}

std::string today()
{
    const std::tm local = desk::localTimeNow();
    char text[16] = {};
    std::strftime(text, sizeof text, "%d/%m/%Y", &local);
    return text;
}

} // namespace

int runWatchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    WatchArguments arguments;
    if (const std::optional<int> status = parseArguments(args, arguments, out, err))
        return *status;
    const WatchFolders& folders = arguments.folders;
    const std::pair<const char*, const std::string*> given[]
        = { { "le dossier de résultats", &folders.results },
              { "le dossier de retour", &folders.returnFolder },
              { "le dossier temporaire", folders.temp ? &*folders.temp : nullptr } };
    for (const auto& [what, folder] : given) {
        if (!folder)
            continue;
        if (const std::string problem = folderProblem(*folder); !problem.empty())
            return refuse(err, what, *folder, problem);
    }
    if (arguments.journal) {
        if (const std::string problem = journalProblem(*arguments.journal); !problem.empty())
            return refuse(err, "le journal", *arguments.journal, problem);
    }

    // Requests to stop are held from here on: none cuts a conversion short.
    StopRequests stops;
    const std::unique_ptr<desk::DeskFileSystem> system = systemFileSystem();
    WatchFileSystem files(*system, folders);
    std::optional<fs::path> journalFile;
    if (arguments.journal) {
        // absolute now: the journal stays the same file whatever the process's folder becomes
        std::error_code ec;
        journalFile = fs::absolute(text::pathFromUtf8(*arguments.journal), ec);
    }
    WatchJournal journal(files, out, err, journalFile);
    std::string error;
    journal.say("Surveillance commencée le " + today() + " : comptes rendus de "
        + system->openFolder(folders.results, error) + ", fichiers de retour dans "
        + system->openFolder(folders.returnFolder, error)
        + (folders.starFormat ? ", caméra STAR" : ", caméra Lumiscope"));

    desk::Desk desk(files, journal);
    journal.follow(desk);
    desk.setProgressInterval(std::nullopt);
    desk.startUp();
    // A folder gone between the look above and the desk's own: the desk has said which.
    if (!desk.settingsReading().ok())
        return kUsage;

    // The start is the first look; then one look a second, each a second after the one before
    // was due. A look that takes longer delays the next, and looks never pile up.
    using Clock = std::chrono::steady_clock;
    constexpr auto kPeriod = std::chrono::milliseconds(desk::Desk::kPeriodMs);
    desk.fonctionautoClicked();
    Clock::time_point next = Clock::now() + kPeriod;
    while (!stops.waitUntil(next)) {
        desk.timerTicked();
        next = std::max(next + kPeriod, Clock::now());
    }
    journal.say("Surveillance arrêtée");
    return kSuccess;
}

} // namespace vexar::app
