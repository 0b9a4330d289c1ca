#include "app/convert/Commands.h"
#include "results/ResultsConversion.h"
#include "text/Encoding.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace vexar::app {
namespace {

struct ResultsArguments {
    std::string returnFolder;
    std::optional<std::string> tempFolder;
    bool starFormat = false;
    std::vector<std::string> files;
};

// The arguments, or why they cannot be used.
std::optional<ResultsArguments> parseArguments(const std::vector<std::string>& args, std::ostream& err)
{
    ResultsArguments parsed;
    std::optional<std::string> returnFolder;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--return" || arg == "--temp") {
            std::optional<std::string>& target = arg == "--return" ? returnFolder : parsed.tempFolder;
            // an empty folder would name the root's files: refused as the start-list command does
            if (i + 1 == args.size() || args[i + 1].empty()) {
                err << "vexar-convert results: " << arg << " attend un dossier\n";
                return std::nullopt;
            }
            if (target) {
                err << "vexar-convert results: " << arg << " est donné deux fois\n";
                return std::nullopt;
            }
            target = args[++i];
        } else if (arg == "--star") {
            parsed.starFormat = true;
        } else if (arg.starts_with("--")) {
            err << "vexar-convert results: option inconnue « " << arg << " »\n";
            return std::nullopt;
        } else {
            parsed.files.push_back(arg);
        }
    }
    if (!returnFolder) {
        err << "vexar-convert results: --return DIR est obligatoire\n";
        return std::nullopt;
    }
    if (parsed.files.empty()) {
        err << "vexar-convert results: aucun fichier de résultats donné\n";
        return std::nullopt;
    }
    parsed.returnFolder = *returnFolder;
    return parsed;
}

// One line on the terminal, whatever the path or the reason hold.
std::string oneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

// A temporary folder that is not there only costs the race names of the start list: the run
// goes on, and says so.
void warnAboutTemporaryFolder(const std::string& folder, std::ostream& err)
{
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(text::pathFromUtf8(folder), ec);
    const char* problem = nullptr;
    if (!std::filesystem::exists(status))
        problem = "n'existe pas";
    else if (!std::filesystem::is_directory(status))
        problem = "n'est pas un dossier";
    if (problem) {
        err << "vexar-convert results: avertissement : le dossier temporaire « " << oneLine(folder) << " » "
            << problem << ", les courses sont nommées d'après le nom de leur fichier\n";
    }
}

} // namespace

int runResultsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const std::optional<ResultsArguments> parsed = parseArguments(args, err);
    if (!parsed)
        return kUsage;

    if (parsed->tempFolder)
        warnAboutTemporaryFolder(*parsed->tempFolder, err);

    // One session: the records accumulate from file to file, as successive manual conversions.
    results::ReturnRecordLists lists;
    int status = kSuccess;
    for (const std::string& file : parsed->files) {
        results::ResultsConversionInput input;
        input.resultsFile = file;
        input.fileName = text::utf8FromPath(text::pathFromUtf8(file).filename());
        input.returnFolder = parsed->returnFolder;
        input.starFormat = parsed->starFormat;
        input.tempFolder = parsed->tempFolder;
        input.returnFolderText = results::ReturnFolderText::AsGiven;
        const results::ResultsConversionResult result = results::convertResultsReport(input, lists);
        for (const std::string& warning : result.warnings)
            err << oneLine(file) << " : avertissement : " << oneLine(warning) << "\n";
        if (result.ok()) {
            out << oneLine(file) << " : " << result.raceRecordsAdded << " course(s), "
                << result.athleteRecordsAdded << " athlète(s)\n";
        } else {
            err << oneLine(file) << " : " << oneLine(result.failure) << "\n";
            status = kFailure;
        }
    }
    return status;
}

} // namespace vexar::app
