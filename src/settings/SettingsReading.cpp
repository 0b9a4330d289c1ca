#include "settings/SettingsReading.h"

#include "settings/SettingsLine.h"
#include "text/TextFile.h"

#include <functional>
#include <vector>

namespace vexar::settings {
namespace {

std::string quoted(const std::string& value)
{
    return "\xC2\xAB " + value + " \xC2\xBB";
}

std::string missingFolder(const std::string& folder)
{
    return "le dossier " + quoted(folder) + " est introuvable";
}

std::string missingDrive(const std::string& folder)
{
    return "le lecteur du dossier " + quoted(folder) + " n'est pas disponible";
}

// Pushes one line; returns why it stopped, or "" when the whole line went in.
std::string applyLine(const std::vector<std::string>& fields, SettingsTarget& t)
{
    const auto missingField = [&](std::size_t number) {
        return fields.size() <= number ? "la ligne s'arr\xC3\xAAte avant le champ " + std::to_string(number)
                                       : std::string();
    };
    // Each step: the field it needs, then the push; a refusal names the value.
    struct Step {
        std::size_t field;
        std::function<bool(const std::string&)> push;
        std::string (*reason)(const std::string&);
    };
    const std::vector<Step> steps = {
        { 1, [&](const std::string& v) { return t.setStartListFileFolder(v); }, missingFolder },
        { 1, [&](const std::string& v) { return t.setStartListFolder(v); }, missingFolder },
        { 1, [&](const std::string& v) { return t.setStartListDrive(v); }, missingDrive },
        { 1,
            [&](const std::string&) {
                t.refreshStartListFiles();
                return true;
            },
            nullptr },
        { 2, [&](const std::string& v) { return t.setCameraListFolder(v); }, missingFolder },
        { 2, [&](const std::string& v) { return t.setCameraListDrive(v); }, missingDrive },
        { 3, [&](const std::string& v) { return t.setResultsFolder(v); }, missingFolder },
        { 3, [&](const std::string&) { return t.setResultsDriveToShownFolder(); }, missingDrive },
        { 3,
            [&](const std::string&) {
                t.refreshResultsFiles();
                return true;
            },
            nullptr },
        { 4, [&](const std::string& v) { return t.setReturnFileFolder(v); }, missingFolder },
        { 4, [&](const std::string& v) { return t.setReturnFolder(v); }, missingFolder },
        { 4, [&](const std::string& v) { return t.setReturnDrive(v); }, missingDrive },
        { 5, [&](const std::string& v) { return t.setTempListFolder(v); }, missingFolder },
        { 5, [&](const std::string& v) { return t.setTempListDrive(v); }, missingDrive },
    };
    for (const Step& step : steps) {
        if (std::string reason = missingField(step.field); !reason.empty())
            return reason;
        const std::string& value = fields[step.field];
        if (!step.push(value))
            return "champ " + std::to_string(step.field) + " : " + step.reason(value);
    }
    if (std::string reason = missingField(6); !reason.empty())
        return reason;
    const std::optional<int> state = starFormatState(fields[6]);
    if (!state) {
        const bool blank = fields[6].find_first_not_of(" \t") == std::string::npos;
        return "champ 6 : " + (blank ? std::string("vide, ce") : quoted(fields[6]))
            + " n'est pas un format de cam\xC3\xA9ra (0, 1 ou 2)";
    }
    t.setStarFormatState(*state);
    return {};
}

} // namespace

SettingsReadOutcome applySettings(std::string_view text, SettingsTarget& target)
{
    SettingsReadOutcome outcome;
    const std::vector<std::string> lines = text::splitLines(text, text::LineBreaks::CrLfOrCr);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string reason = applyLine(splitSettingsLine(lines[i]), target);
        if (!reason.empty()) {
            outcome.failure = "ligne " + std::to_string(i + 1) + " : " + reason;
            return outcome;
        }
        ++outcome.linesApplied;
    }
    return outcome;
}

} // namespace vexar::settings
