#include "app/convert/Commands.h"
#include "startlist/StartListConversion.h"
#include "text/Encoding.h"

#include <ostream>
#include <string_view>

namespace vexar::app {
namespace {

constexpr std::string_view kPrefix = "vexar-convert: ";

// Reads the value after an option into value; false with a message when it is missing,
// given twice or empty.
bool takeFolder(const std::vector<std::string>& args, std::size_t& i, std::string& value, std::ostream& err)
{
    const std::string& option = args[i];
    if (!value.empty()) {
        err << kPrefix << option << " est donné deux fois\n";
        return false;
    }
    if (i + 1 >= args.size() || args[i + 1].empty()) {
        err << kPrefix << option << " attend un dossier\n";
        return false;
    }
    value = args[++i];
    return true;
}

// A race key for one line of the terminal: its control characters shown as \xNN.
std::string printableKey(const std::string& key)
{
    std::string shown;
    for (const char c : text::windows1252ToUtf8(key)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            constexpr char kHex[] = "0123456789ABCDEF";
            shown += "\\x";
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
        } else if (arg.starts_with("-") && arg != "-") {
            err << kPrefix << "option inconnue « " << arg << " »\n";
            return kUsage;
        } else if (fileGiven) {
            err << kPrefix << "startlist convertit une seule liste de départ à la fois\n";
            return kUsage;
        } else {
            input.startListFile = arg;
            fileGiven = true;
        }
    }
    if (input.cameraFolder.empty() || input.tempFolder.empty() || !fileGiven || input.startListFile.empty()) {
        err << kPrefix << "startlist demande --camera DIR, --temp DIR et une liste de départ\n";
        return kUsage;
    }

    const startlist::StartListOutcome outcome = startlist::convertStartList(input);
    for (const std::string& key : outcome.skippedRaceKeys) {
        err << kPrefix << "avertissement : la clé de course \"" << printableKey(key)
            << "\" ne peut pas nommer un fichier, aucun fichier temporaire pour elle\n";
    }
    for (const std::string& warning : outcome.warnings)
        err << kPrefix << "avertissement : " << warning << '\n';
    for (const std::string& failure : outcome.writeFailures)
        err << kPrefix << failure << '\n';
    if (!outcome.ok()) {
        err << kPrefix << outcome.failure << '\n';
        return kFailure;
    }
    if (!outcome.writeFailures.empty())
        return kFailure;
    out << outcome.linesRead.size() << " lignes lues, " << outcome.cameraRecords.size()
        << " enregistrements dans Startlist.csv, " << outcome.filesWritten.size() - 1
        << " fichiers temporaires écrits\n";
    return kSuccess;
}

} // namespace vexar::app
