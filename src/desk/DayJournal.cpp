#include "desk/DayJournal.h"

#include "desk/LocalTime.h"
#include "text/Encoding.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace vexar::desk {
namespace fs = std::filesystem;

std::string appendToDayJournal(const settings::SettingsPlaces& places, const std::string& line)
{
    const std::tm local = localTimeNow();
    char day[32] = {};
    std::strftime(day, sizeof day, "journal-%Y-%m-%d.txt", &local);
    // Beside the settings: the program's folder where it can be written, else the user's.
    std::string reasons;
    for (const fs::path& base : { places.programFolder, places.userFolder }) {
        if (base.empty())
            continue;
        const fs::path folder = base / "TmpVexar";
        std::error_code ec;
        fs::create_directories(folder, ec);
        std::ofstream file(folder / day, std::ios::binary | std::ios::app);
        if (file && (file << line << "\r\n") && file.flush())
            return {};
        reasons = text::utf8FromPath(folder / day);
    }
    return reasons.empty() ? "aucun dossier pour le journal"
                           : reasons
            + " ne peut pas \xC3\xAAtre \xC3\xA9"
              "crit";
}

} // namespace vexar::desk
