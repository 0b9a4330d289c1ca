/*
 * Pushes each line of the settings text into a SettingsTarget and gathers what could not be
 * restored. applySettings splits the text into lines and each line into fields. applyLine then
 * walks a fixed list of steps covering fields 1 to 5 in order, each calling one setter of the
 * target with its field's text, and reads field 6 itself with starFormatState. Failures come back
 * as French reasons prefixed with the line number. unrestored keeps, for each field, the text of
 * the last line that could not restore it.
 */
#include "settings/SettingsReading.h"

#include "settings/SettingsLine.h"
#include "text/TextFile.h"

#include <functional>
#include <vector>

namespace vexar::settings {
namespace {

std::string quoted(const std::string& value)
{
    return "« " + value + " »";
}

std::string missingFolder(const std::string& folder)
{
    return "le dossier " + quoted(folder) + " est introuvable";
}

std::string missingDrive(const std::string& folder)
{
    return "le lecteur du dossier " + quoted(folder) + " n'est pas disponible";
}

// The longest path Windows takes, in characters: a longer field names no folder, and is
// refused before it reaches a picker or a message.
constexpr std::size_t kFieldCharacterLimit = 32767;

std::size_t charactersIn(std::string_view utf8)
{
    std::size_t count = 0;
    // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "é" is two bytes but one
    // character.
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string tooLong(std::size_t field)
{
    return "champ " + std::to_string(field) + " : plus de 32 767 caractères, ignoré";
}

struct Step {
    std::size_t field;
    std::function<bool(const std::string&)> push;
    // Null for the refresh steps; their push always answers true, so reason is never called for
    // them.
    std::string (*reason)(const std::string&);
};

// Pushes one line. A refused value skips the rest of its field and is recorded; a line that
// ends early stops there. Returns false when the line ended before field 6.
bool applyLine(const std::vector<std::string>& fields, SettingsTarget& t, std::vector<std::string>& failures,
    std::map<int, std::string>& unrestored)
{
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
    const auto lineEnds = [&](std::size_t number) {
        // A field number equal to the field count is already past the end: ";a;b" splits into
        // three fields, so the line ends before field 3.
        if (fields.size() > number)
            return false;
        failures.push_back("la ligne s'arrête avant le champ " + std::to_string(number));
        return true;
    };
    // Field 0 is never a step, so 0 means no field has been refused yet. The steps of one field
    // sit together in ascending order, so one number is enough to skip the rest of a refused
    // field, its refresh step included.
    std::size_t refusedField = 0;
    for (const Step& step : steps) {
        if (lineEnds(step.field))
            return false;
        if (step.field == refusedField)
            continue;
        const std::string& value = fields[step.field];
        if (charactersIn(value) > kFieldCharacterLimit) {
            failures.push_back(tooLong(step.field));
            // The field stays recorded here until a later step of that field, on this line or a
            // later one, pushes successfully and erases it.
            unrestored[int(step.field)] = value;
            refusedField = step.field;
            continue;
        }
        if (step.push(value)) {
            unrestored.erase(int(step.field));
            continue;
        }
        failures.push_back("champ " + std::to_string(step.field) + " : " + step.reason(value));
        unrestored[int(step.field)] = value;
        refusedField = step.field;
    }
    if (lineEnds(6))
        return false;
    if (charactersIn(fields[6]) > kFieldCharacterLimit) {
        failures.push_back(tooLong(6));
        unrestored[6] = fields[6];
        // A bad field 6 still returns true: the line did reach field 6, so the next line is read.
        return true;
    }
    const std::optional<int> state = starFormatState(fields[6]);
    if (!state) {
        // A blank field is reported as empty instead of being quoted, so the message never shows
        // empty guillemets.
        const bool blank = fields[6].find_first_not_of(" \t") == std::string::npos;
        failures.push_back("champ 6 : " + (blank ? std::string("vide, ce") : quoted(fields[6]))
            + " n'est pas un format de caméra (0, 1 ou 2)");
        unrestored[6] = fields[6];
        return true;
    }
    unrestored.erase(6);
    t.setStarFormatState(*state);
    return true;
}

} // namespace

SettingsReadOutcome applySettings(std::string_view text, SettingsTarget& target)
{
    SettingsReadOutcome outcome;
    const std::vector<std::string> lines = text::splitLines(text, text::LineBreaks::CrLfOrCr);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> failures;
        const bool whole = applyLine(splitSettingsLine(lines[i]), target, failures, outcome.unrestored);
        for (const std::string& failure : failures) {
            if (!outcome.failure.empty())
                outcome.failure += " ; ";
            outcome.failure += "ligne " + std::to_string(i + 1) + " : " + failure;
        }
        // A line counts as applied only when none of its fields failed, field 6 included.
        if (failures.empty())
            ++outcome.linesApplied;
        // For example, a second line that stops before field 3 reports "ligne 2 : la ligne
        // s'arrête avant le champ 3", and no later line is read. Fields 1 and 2, already pushed,
        // stay.
        if (!whole)
            break;
    }
    return outcome;
}

} // namespace vexar::settings
