/*
 * Splits a settings line into its fields, builds the line that is written back, and reads field 6,
 * the camera format, as a check-box state. formatSettingsLine and splitSettingsLine mirror each
 * other. A written line splits into eight fields: an empty field 0, the five folders and the flag
 * as fields 1 to 6, and an empty field 7 after the last ";".
 */
#include "settings/SettingsLine.h"

namespace vexar::settings {

std::vector<std::string> splitSettingsLine(std::string_view line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(';', start);
        if (end == std::string_view::npos) {
            // The text after the last ";" is always a field: ";a;" gives "", "a" and "", and an
            // empty line gives one empty field.
            fields.emplace_back(line.substr(start));
            return fields;
        }
        fields.emplace_back(line.substr(start, end - start));
        start = end + 1;
    }
}

std::string formatSettingsLine(const FolderSettings& s)
{
    std::string line = ";";
    for (const std::string* field : { &s.startListFolder, &s.cameraListFolder, &s.resultsFolder,
             &s.returnFolder, &s.tempListFolder, &s.starFormat }) {
        line += *field;
        line += ';';
    }
    return line;
}

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<int> starFormatState(std::string_view field)
{
    while (!field.empty() && isBlank(field.front()))
        field.remove_prefix(1);
    while (!field.empty() && isBlank(field.back()))
        field.remove_suffix(1);

    bool negative = false;
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        negative = field.front() == '-';
        field.remove_prefix(1);
    }
    std::size_t i = 0;
    // The whole part, kept small: anything past two significant digits is out of range anyway.
    int whole = 0;
    bool tooBig = false;
    bool anyDigit = false;
    for (; i < field.size() && isDigit(field[i]); ++i) {
        anyDigit = true;
        whole = whole * 10 + (field[i] - '0');
        // Capping at 99 keeps a long run of digits from overflowing; tooBig rejects the field once
        // the scan is done.
        if (whole > 99) {
            tooBig = true;
            whole = 99;
        }
    }
    // Halves go to the even neighbour, as the check box's own conversion rounds.
    enum class Fraction { None, BelowHalf, Half, AboveHalf } fraction = Fraction::None;
    if (i < field.size() && (field[i] == '.' || field[i] == ',')) {
        ++i;
        const std::size_t first = i;
        for (; i < field.size() && isDigit(field[i]); ++i)
            anyDigit = true;
        const std::string_view digits = field.substr(first, i - first);
        if (!digits.empty()) {
            // Only the first digit, and whether any later digit is nonzero, matter: ".50" is Half,
            // ".51" AboveHalf, ".49" BelowHalf and ".0" None.
            if (digits[0] < '5') {
                fraction = digits.find_first_not_of('0') == std::string_view::npos ? Fraction::None
                                                                                   : Fraction::BelowHalf;
            } else if (digits[0] > '5') {
                fraction = Fraction::AboveHalf;
            } else {
                fraction = digits.find_first_not_of('0', 1) == std::string_view::npos ? Fraction::Half
                                                                                      : Fraction::AboveHalf;
            }
        }
    }
    // "1." passes with no fraction and ".5" passes with whole 0, but "." alone, "1e0" and "100"
    // are refused.
    if (!anyDigit || i != field.size() || tooBig)
        return std::nullopt;

    int value = whole;
    // For example, "1.5" is Half with an odd whole and becomes 2, "2.5" stays 2, and "2.6" becomes
    // 3, which is refused below.
    if (fraction == Fraction::AboveHalf || (fraction == Fraction::Half && whole % 2 == 1))
        ++value;
    // A minus sign is accepted only when the value rounds to 0, as "-0.4" does.
    if (negative && value != 0)
        return std::nullopt;
    if (value > 2)
        return std::nullopt;
    return value;
}

std::string starFormatFlag(int checkBoxState)
{
    return checkBoxState == 0 ? "0" : "1";
}

} // namespace vexar::settings
