/*
 * Turns the texts a report reader extracts into return-record values: race identifiers from the
 * base name and from a temporary start-list file, wind texts, and for each athlete a cleaned
 * result, a status code and a time. mapAthlete applies the athlete rules in a fixed order: cut at
 * the star, the 400 m rule, the status word, the blank test, then the time. timeOf works on
 * decimal strings through multiplyDecimal and addDecimal, so no digit count can overflow a number
 * type.
 */
#include "results/ResultsMapping.h"

#include "text/Columns.h"
#include "text/Spaces.h"
#include "text/TextFile.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace vexar::results {

using text::lastChars;
namespace {

bool isDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whole numbers of any length as decimal text, so that no result text can overflow them.
std::string withoutLeadingZeros(std::string digits)
{
    // An empty or all-zero string gives "0", so both arithmetic helpers return at least one digit.
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

std::string multiplyDecimal(std::string_view digits, unsigned factor)
{
    std::string out(digits);
    unsigned carry = 0;
    // Schoolbook multiplication from the last digit: "12" times 60 gives digit 0 carry 12, then
    // 72, digit 2 carry 7, and the carry loop prepends 7 for "720".
    for (auto it = out.rbegin(); it != out.rend(); ++it) {
        const unsigned value = static_cast<unsigned>(*it - '0') * factor + carry;
        *it = static_cast<char>('0' + value % 10);
        carry = value / 10;
    }
    while (carry > 0) {
        out.insert(out.begin(), static_cast<char>('0' + carry % 10));
        carry /= 10;
    }
    return withoutLeadingZeros(std::move(out));
}

std::string addDecimal(std::string_view a, std::string_view b)
{
    std::string out;
    unsigned carry = 0;
    // Digits are added from the right while either number has some left or a carry remains: "02"
    // plus "60" gives "62".
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry > 0; ++i) {
        unsigned value = carry;
        if (i < a.size())
            value += static_cast<unsigned>(a[a.size() - 1 - i] - '0');
        if (i < b.size())
            value += static_cast<unsigned>(b[b.size() - 1 - i] - '0');
        out += static_cast<char>('0' + value % 10);
        carry = value / 10;
    }
    std::reverse(out.begin(), out.end());
    return withoutLeadingZeros(std::move(out));
}

std::string trimTrailingSpaces(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

struct StatusWord {
    std::string_view word;
    bool star; ///< accepted in the STAR layout; the Lumiscope layout accepts them all
    std::string_view code;
};

// The Lumiscope layout accepts all seven words, STAR only the four flagged true. DQ and DSQ share
// a code, as do DNF and AB, and DNS and NP.
constexpr std::array<StatusWord, 7> kStatusWords = { {
    { "DQ", true, "4" },
    { "DSQ", false, "4" },
    { "DNF", true, "3" },
    { "AB", false, "3" },
    { "NM", true, "5" },
    { "DNS", true, "2" },
    { "NP", false, "2" },
} };

} // namespace

RaceIdentifiers identifiersFromBaseName(std::string_view baseName)
{
    RaceIdentifiers ids;
    if (baseName.size() < 5)
        return ids;
    // For "12F1JUM" the event is "12" and the round is "F1". The first F, at index 2, makes the
    // heat the last five characters, "F1JUM"; with no F the heat is the last three.
    const std::size_t eventLength = baseName.size() - 5;
    ids.event = std::string(baseName.substr(0, eventLength));
    ids.round = std::string(baseName.substr(eventLength, 2));
    const std::size_t f = baseName.find('F');
    const std::size_t heatLength = f == std::string_view::npos ? 3 : f + 1 + 2;
    ids.heat = std::string(lastChars(baseName, heatLength));
    return ids;
}

void applySemiFinalRule(RaceIdentifiers& ids)
{
    if (ids.round == "SF")
        ids.heat = "3";
}

void applyTemporaryStartList(RaceIdentifiers& ids, std::string_view titleKey, std::string_view contents)
{
    // A start list's temporary file ends its lines like every start list: CR LF or a lone CR.
    for (const std::string& line : text::splitLines(contents, text::LineBreaks::CrLfOrCr)) {
        // Each matching line overwrites the identifiers, so the last match wins; only trailing
        // spaces are trimmed from a field.
        if (line.empty() || line.find(titleKey) == std::string::npos)
            continue;
        // event number, round code, heat: the heat lands in Round and the round code in Heat
        std::string* const targets[] = { &ids.event, &ids.heat, &ids.round };
        std::size_t start = 0;
        for (std::string* target : targets) {
            // With no further comma, comma - start is huge and substr takes the rest of the line;
            // the loop then stops, and targets not reached keep their earlier values.
            const std::size_t comma = line.find(',', start);
            *target = trimTrailingSpaces(std::string_view(line).substr(start, comma - start));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
}

std::string windFromRaceLine(const std::optional<std::string>& field)
{
    return field ? text::withoutSpaces(*field) : std::string();
}

std::string windFromWindLine(std::string_view field)
{
    if (field == " Pas ")
        return "NC";
    std::string value(field);
    // Only a trimmed value starting with "-" stays unsigned: " 1.2 " becomes "+ 1.2 " and then
    // "+1.2", and an all-space field becomes "+".
    if (!text::trimSpaces(value).starts_with('-'))
        value.insert(value.begin(), '+');
    return text::withoutSpaces(value);
}

std::string cutAtStar(std::string_view result)
{
    return std::string(result.substr(0, result.find('*')));
}

std::string apply400mRule(std::string_view result, std::string_view distance, bool starFormat)
{
    const bool lengthFits = starFormat ? result.size() == 7 : result.size() >= 7;
    // Because the length is tested before it, front() runs only on seven or more characters. For
    // "1:02.345" the last six are "02.345", so seconds 02 plus 60 gives "62.345".
    if (distance != "400" || !lengthFits || (result.front() != '1' && result.front() != '2'))
        return std::string(result);
    const std::string_view r6 = lastChars(result, 6);
    const std::string_view seconds = r6.substr(0, 2);
    if (!isDigits(seconds))
        return std::string(result);
    const int value = (seconds[0] - '0') * 10 + (seconds[1] - '0') + (result.front() == '1' ? 60 : 120);
    return std::to_string(value) + "." + std::string(lastChars(r6, 3));
}

std::optional<std::string_view> statusCodeOf(std::string_view result, bool starFormat)
{
    for (const StatusWord& status : kStatusWords) {
        if (result == status.word && (status.star || !starFormat))
            return status.code;
    }
    return std::nullopt;
}

std::string timeOf(std::string_view result)
{
    if (result == "0.00")
        return "0";
    const std::string_view trimmed = text::trimSpaces(result);
    const std::size_t colon = result.find(':');
    std::optional<std::string> minutes;
    if (colon != std::string_view::npos) {
        // nothing before the colon counts as no minutes, as a zero
        const std::string_view before = result.substr(0, colon);
        if (!isDigits(before))
            return "0";
        minutes = multiplyDecimal(before.empty() ? "0" : before, 60);
    }
    // With no minutes, a four-character result has one seconds digit: "9.58" gives "9" + "58" +
    // "00" = "95800".
    if (!minutes && trimmed.size() == 4) {
        const std::string_view first = result.substr(0, 1);
        const std::string_view hundredths = lastChars(trimmed, 2);
        if (!isDigits(first) || !isDigits(hundredths))
            return "0";
        return std::string(first) + std::string(hundredths) + "00";
    }
    // with no colon the seconds are the first two characters
    const std::size_t secondsAt = colon == std::string_view::npos ? 0 : colon + 1;
    const std::string_view seconds = result.substr(std::min(secondsAt, result.size()), 2);
    if (!isDigits(seconds))
        return "0";
    // "10.52" gives seconds "10" and "105200". "1:02.34" gives 60 + 02 = "62" and "623400". The
    // hundredths are always the trimmed text's last two characters.
    const std::string whole = minutes ? addDecimal(seconds, *minutes) : std::string(seconds);
    const std::string_view hundredths = lastChars(trimmed, 2);
    if (!isDigits(hundredths))
        return "0";
    return whole + std::string(hundredths) + "00";
}

std::optional<AthleteValues> mapAthlete(const AthleteLine& line, std::string_view distance, bool starFormat)
{
    AthleteValues values { line.rank, line.lane, line.bib, line.result, "1", {} };
    values.result = cutAtStar(values.result);
    values.result = apply400mRule(values.result, distance, starFormat);
    // A status word sets the rank to "0" and the result to "0.00", which timeOf maps to "0".
    // Because of that rank, a status line is never taken for blank.
    if (const auto code = statusCodeOf(values.result, starFormat)) {
        values.result = "0.00";
        values.rank = "0";
        values.idStatus = std::string(*code);
    }
    if (values.rank.empty() && values.bib.empty() && values.lane.empty())
        return std::nullopt;
    values.time = timeOf(values.result);
    return values;
}

} // namespace vexar::results
