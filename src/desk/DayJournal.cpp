#include "desk/DayJournal.h"

#include "desk/LocalTime.h"
#include "text/AppendFile.h"
#include "text/Encoding.h"
#include "text/SystemReason.h"

#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace vexar::desk {
namespace fs = std::filesystem;

namespace {

// Editors that guess a file's code page read UTF-8 as such only behind its mark.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

} // namespace

std::string appendJournalLine(const fs::path& file, const std::string& line)
{
    return text::appendWhole(file, line + "\r\n").reason;
}

namespace {

std::string todaysName()
{
    const std::tm local = localTimeNow();
    char day[32] = {};
    std::strftime(day, sizeof day, "journal-%Y-%m-%d.txt", &local);
    return day;
}

} // namespace

std::string appendToDayJournal(const settings::SettingsPlaces& places, const std::string& line)
{
    const std::string day = todaysName();
    const std::string bytes = line + "\r\n";
    // Beside the settings: the program's folder where it can be written, else the user's. A
    // journal that cannot be written where it lives is said, never moved elsewhere unseen.
    std::string reasons;
    for (const fs::path& base : { places.programFolder, places.userFolder }) {
        if (base.empty())
            continue;
        const fs::path folder = base / "TmpVexar";
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (std::error_code isFolder; ec && !fs::is_directory(folder, isFolder)) {
            reasons = text::utf8FromPath(folder) + " : " + text::systemReason(ec);
            continue;
        }
        const text::Appended append = text::appendWhole(folder / day, bytes, kUtf8Mark);
        if (append.outcome == text::Appended::Outcome::Written)
            return {};
        reasons = text::utf8FromPath(folder / day) + " : " + append.reason;
        if (append.outcome == text::Appended::Outcome::Failed)
            return reasons;
    }
    return reasons.empty() ? "aucun dossier pour le journal" : reasons;
}

fs::path dayJournalFile(const settings::SettingsPlaces& places)
{
    const std::string day = todaysName();
    for (const fs::path& base : { places.programFolder, places.userFolder }) {
        std::error_code ec;
        if (!base.empty() && fs::is_regular_file(base / "TmpVexar" / day, ec))
            return base / "TmpVexar" / day;
    }
    return {};
}

} // namespace vexar::desk
