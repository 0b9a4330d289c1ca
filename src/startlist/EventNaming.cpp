#include "startlist/EventNaming.h"

#include "text/Spaces.h"

#include <array>
#include <utility>

namespace vexar::startlist {
namespace {

// Up to count characters of text from pos; nothing when pos lies past its end.
std::string_view clippedPart(std::string_view text, std::size_t pos, std::size_t count)
{
    if (pos >= text.size())
        return {};
    return text.substr(pos, count);
}

// Abbreviations of the age categories, in the order they are tried: the last one found in
// a name decides.
constexpr std::array<std::string_view, 12> kCategoryCodes
    = { "AT", "PO", "BE", "CA", "MI", "JU", "ES", "SE", "VE", "DI", "TC", "EA" };

constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kCameraDistances = { {
    { "50", "100" },
    { "80", "100" },
    { "4X50", "200" },
    { "4X60", "240" },
    { "4X100", "400" },
    { "4X200", "800" },
    { "4X400", "1600" },
    { "4X800", "3200" },
    { "4X1500", "6000" },
    { "4X1000", "4000" },
} };

} // namespace

std::string roundCode(std::string_view round)
{
    if (round == "1")
        return "S";
    if (round == "3")
        return "SF";
    if (round == "4")
        return "F";
    return std::string(round);
}

std::string leadingDistance(std::string_view eventName, std::string_view previousDistance)
{
    const auto m = eventName.find('m');
    if (m == std::string_view::npos)
        return std::string(previousDistance);
    return std::string(eventName.substr(0, m));
}

std::string normalisedDistance(std::string_view distance)
{
    std::string compact = text::withoutSpaces(distance);
    for (const auto& [written, counted] : kCameraDistances) {
        if (compact == written)
            return std::string(counted);
    }
    return compact;
}

std::string categoryCode(std::string_view eventName, std::string_view previousCode)
{
    // Positions are found in the name as read and applied to the trimmed name; they differ
    // only when the name starts with spaces, and the camera has always been fed that way.
    const std::string_view trimmed = text::trimSpaces(eventName);
    std::string code(previousCode);
    if (const auto slash = eventName.find('/'); slash != std::string_view::npos)
        code = clippedPart(trimmed, slash + 1, 2);
    for (const std::string_view abbreviation : kCategoryCodes) {
        if (const auto pos = eventName.find(abbreviation); pos != std::string_view::npos)
            code = text::withoutSpaces(clippedPart(trimmed, pos, 4));
    }
    return code;
}

std::string displayedEventName(std::string_view eventName, std::string_view heat)
{
    const auto directe = eventName.find("directe");
    if (directe == std::string_view::npos)
        return std::string(eventName);
    std::string name(text::trimSpaces(eventName).substr(0, directe));
    name += heat;
    return name;
}

std::string raceKey(
    std::string_view number, std::string_view roundCode, std::string_view heat, std::string_view categoryCode)
{
    std::string key;
    key.reserve(number.size() + roundCode.size() + heat.size() + categoryCode.size());
    key += number;
    key += roundCode;
    key += heat;
    key += categoryCode;
    return key;
}

EventNaming nameEvent(
    const EventFields& fields, std::string_view previousDistance, std::string_view previousCategoryCode)
{
    EventNaming naming;
    naming.roundCode = roundCode(fields.round);
    naming.categoryCode = categoryCode(fields.name, previousCategoryCode);
    naming.eventName = displayedEventName(fields.name, fields.heat);
    naming.distance = normalisedDistance(leadingDistance(fields.name, previousDistance));
    naming.raceKey = raceKey(fields.number, naming.roundCode, fields.heat, naming.categoryCode);
    return naming;
}

} // namespace vexar::startlist
