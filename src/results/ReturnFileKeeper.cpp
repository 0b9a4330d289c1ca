/*
 * Keeps the two return files of a folder in step with the record lists the caller owns. put
 * splices a converted race into the lists and marks its race key as pending. write holds the
 * folder and compares the files' stamps with those its last successful write left. When they
 * differ and every file found is a return file, the files are taken in if they sit in the folder
 * last written or were modified today, and our pending races win over theirs; otherwise the files
 * found are copied aside and the lists overwrite them. reset and describe reuse the same paths,
 * copy-aside and reading steps.
 */
#include "results/ReturnFileKeeper.h"

#include "text/Encoding.h"
#include "text/Spaces.h"

#include <limits>
#include <map>
#include <utility>

namespace vexar::results {
namespace {

// Indexed like every pair of paths and stamps here: 0 for the race file, 1 for the athlete file.
const std::string_view kNames[2] = { kRaceReturnFileName, kAthleteReturnFileName };

std::string counted(std::size_t count, std::string_view singular, std::string_view plural)
{
    // Zero and one take the singular: 0 gives "0 course", 1 gives "1 course", 2 gives "2 courses".
    return std::to_string(count) + ' ' + std::string(count <= 1 ? singular : plural);
}

std::string inQuotes(std::string_view text)
{
    // French quotation marks with a space inside each, put around the paths and file names in
    // every message.
    return "« " + std::string(text) + " »";
}

std::size_t recordsIn(const std::vector<std::string>& list)
{
    // The first line of a list is its header, so a list holding only the header counts 0 records,
    // as does an empty list.
    return list.empty() ? 0 : list.size() - 1;
}

std::string countsOf(const ReturnRecordLists& lists)
{
    return counted(recordsIn(lists.raceRecords), "course", "courses") + ", "
        + counted(recordsIn(lists.athleteRecords), "athlète", "athlètes");
}

std::string dayOf(std::string_view localDateTime)
{
    // Keeps the first ten characters of a local date and time; write and describe compare these to
    // decide whether two moments fall on the same day.
    return std::string(localDateTime.substr(0, 10));
}

// The records of one race, in the lists' order.
struct RaceGroup {
    std::vector<std::string> races;
    std::vector<std::string> athletes;
};

} // namespace

// Starting m_present from what the lists already hold makes a first put of a race already in them
// replace its records instead of appending a second copy.
ReturnFileKeeper::ReturnFileKeeper(ConversionFiles& files, ReturnRecordLists& lists)
    : m_files(files)
    , m_lists(lists)
{
    rememberRaces();
}

// Records with fewer than three separators have an empty key and are left out, so they never count
// as a race held.
void ReturnFileKeeper::rememberRaces()
{
    m_present.clear();
    for (const auto* list : { &m_lists.raceRecords, &m_lists.athleteRecords }) {
        // the header comes first, and names no race
        for (std::size_t i = 1; i < list->size(); ++i) {
            if (const std::string_view key = raceKeyOf((*list)[i]); !key.empty())
                m_present.emplace(key);
        }
    }
}

RaceSplice ReturnFileKeeper::put(const ReturnRecordLists& race)
{
    // Headers go in first so that index 0 of each list is a header when putRace scans from index
    // 1.
    ensureRecordHeaders(m_lists);
    std::vector<std::string> keys;
    bool held = false;
    for (const auto* list : { &race.raceRecords, &race.athleteRecords }) {
        for (const std::string& record : *list) {
            const std::string key(raceKeyOf(record));
            if (key.empty())
                continue;
            // Checked before any of the race's keys are inserted, so the race's own records never
            // make it held; one known key is enough to choose in-place replacement over appending.
            held = held || m_present.contains(key);
            keys.push_back(key);
        }
    }
    const RaceSplice splice = putRace(m_lists, race, held);
    // Pending until a write succeeds: takeIn keeps these races' records over those the files hold.
    for (std::string& key : keys) {
        m_present.insert(key);
        m_pending.insert(std::move(key));
    }
    return splice;
}

// A folder that is empty or holds a NUL still gets its paths built, but refusal is set, and every
// caller checks it before touching the files.
ReturnFileKeeper::Paths ReturnFileKeeper::pathsIn(std::string_view folder, ReturnFolderText folderText) const
{
    Paths paths;
    const text::PathStyle style = m_files.style();
    paths.folder = std::string(folderText == ReturnFolderText::AsGiven ? folder : text::trimSpaces(folder));
    paths.race = returnFilePath(folder, kRaceReturnFileName, folderText, style);
    paths.athletes = returnFilePath(folder, kAthleteReturnFileName, folderText, style);
    if (paths.folder.empty())
        paths.refusal = "aucun dossier de retour choisi";
    else if (paths.folder.find('\0') != std::string::npos)
        paths.refusal = "le chemin contient un caractère nul";
    return paths;
}

std::string ReturnFileKeeper::setAside(
    const Paths& paths, const std::optional<text::FileStamp> (&stamps)[2], std::string& where)
{
    const text::PathStyle style = m_files.style();
    std::string base = m_copiesFolder.empty() ? style.join(paths.folder, "sauvegardes") : m_copiesFolder;
    // The moment becomes a folder name: each space turns into '_' and each ':' into '-'.
    std::string moment = m_files.localDateTime(m_files.now());
    for (char& c : moment) {
        if (c == ' ')
            c = '_';
        else if (c == ':')
            c = '-';
    }
    const std::string* sources[2] = { &paths.race, &paths.athletes };
    // A second copy in the same second gets a folder of its own.
    for (int attempt = 1; attempt <= 100; ++attempt) {
        where = style.join(base, attempt == 1 ? moment : moment + "-" + std::to_string(attempt));
        // A folder counts as taken only when it already holds a file of a name about to be copied;
        // the names moment, moment-2 and so on up to moment-100 are tried in turn.
        bool taken = false;
        for (std::size_t i = 0; i < 2 && !taken; ++i)
            taken = stamps[i] && m_files.stamp(style.join(where, kNames[i])).has_value();
        if (taken)
            continue;
        for (std::size_t i = 0; i < 2; ++i) {
            // Only the files that exist, as their stamps show, are copied.
            if (!stamps[i])
                continue;
            // The first copy that fails ends the copying with its reason; a copy already made
            // stays where it is.
            if (const std::string error = m_files.copyFile(*sources[i], style.join(where, kNames[i]));
                !error.empty())
                return "le fichier " + inQuotes(text::shownPath(*sources[i]))
                    + " ne peut pas être mis de côté dans " + inQuotes(text::shownPath(where)) + " : "
                    + error;
        }
        return {};
    }
    // Reached only when all 100 names already hold such copies.
    return "aucun dossier libre pour mettre les fichiers de retour de côté dans "
        + inQuotes(text::shownPath(base));
}

void ReturnFileKeeper::takeIn(ReturnRecordLists&& fromFiles)
{
    // Our races grouped, in the order they first come in the lists.
    std::vector<std::string> order;
    // Records whose key is empty form one group of their own under the empty key.
    std::map<std::string, RaceGroup, std::less<>> ours;
    for (int list = 0; list < 2; ++list) {
        const std::vector<std::string>& records = list == 0 ? m_lists.raceRecords : m_lists.athleteRecords;
        // Starts at 1 because index 0 is the header.
        for (std::size_t i = 1; i < records.size(); ++i) {
            const std::string_view key = raceKeyOf(records[i]);
            auto found = ours.find(key);
            if (found == ours.end()) {
                found = ours.emplace(std::string(key), RaceGroup {}).first;
                order.emplace_back(key);
            }
            (list == 0 ? found->second.races : found->second.athletes).push_back(records[i]);
        }
    }

    ReturnRecordLists merged = std::move(fromFiles);
    ensureRecordHeaders(merged);
    // The caller's lists now hold the files' records, and m_present is rebuilt from them, so
    // inFiles below means the files hold the race.
    std::swap(m_lists, merged);
    rememberRaces();
    // The files' races stand as the files hold them, except those we put since our last
    // write; races the files lack are ours alone and follow theirs.
    for (const std::string& key : order) {
        RaceGroup& group = ours.find(key)->second;
        const bool inFiles = m_present.contains(key);
        if (inFiles && !m_pending.contains(key))
            continue;
        // inFiles is passed as listsMayHoldRace: true puts our records at the place of the files'
        // first record of that race, false appends them.
        putRace(m_lists, { std::move(group.races), std::move(group.athletes) }, inFiles);
        // Keeps m_present whole for later puts.
        m_present.insert(key);
    }
}

// Returns without writing when the folder is refused or cannot be held, or when a return file
// cannot be read or set aside; otherwise the replacement of both files decides done.
ReturnFileKeeper::Outcome ReturnFileKeeper::write(std::string_view folder, ReturnFolderText folderText)
{
    Outcome outcome;
    const Paths paths = pathsIn(folder, folderText);
    const std::string* files[2] = { &paths.race, &paths.athletes };
    if (!paths.refusal.empty()) {
        for (const std::string* path : files)
            outcome.failures.push_back("le fichier de retour " + inQuotes(text::shownPath(*path))
                + " n'a pas pu être écrit : " + paths.refusal);
        return outcome;
    }

    std::string holdError;
    // The hold lives until write returns, so stamping, reading, merging and replacing all happen
    // while it is held.
    const std::unique_ptr<ConversionFiles::FolderHold> hold = m_files.holdFolder(paths.folder, holdError);
    if (!hold) {
        outcome.failures.push_back("les fichiers de retour de " + inQuotes(text::shownPath(paths.folder))
            + " ne sont pas écrits : " + holdError);
        return outcome;
    }

    std::optional<text::FileStamp> stamps[2] = { m_files.stamp(paths.race), m_files.stamp(paths.athletes) };
    const bool sameFolder = m_lastWrite && m_lastWrite->folder == paths.folder;
    // True only for the same folder with both stamps unchanged since our last successful write:
    // the files then hold what we wrote and need no reading. With no last write kept, it is false.
    const bool asWeLeftThem
        = sameFolder && stamps[0] == m_lastWrite->stamps[0] && stamps[1] == m_lastWrite->stamps[1];
    // Changed or unseen files are read only when at least one exists; with neither present, the
    // lists are written as they stand.
    if (!asWeLeftThem && (stamps[0] || stamps[1])) {
        ReturnRecordLists found;
        bool returnFiles = true;
        std::string notReturnFile;
        for (std::size_t i = 0; i < 2; ++i) {
            if (!stamps[i])
                continue;
            const text::FileRead read = m_files.readFile(*files[i]);
            if (!read.ok()) {
                // what cannot be read cannot be kept: nothing is written over it
                outcome.failures.push_back("le fichier de retour " + inQuotes(text::shownPath(*files[i]))
                    + " ne peut pas être lu : " + read.error + " ; rien n'est écrit");
                return outcome;
            }
            // A file whose first line is not the record header is not a return file: it is noted
            // and the other file is still read, but nothing is taken in and the files found are
            // set aside.
            std::optional<std::vector<std::string>> records = returnFileRecords(read.bytes);
            if (!records) {
                returnFiles = false;
                notReturnFile = *files[i];
                continue;
            }
            (i == 0 ? found.raceRecords : found.athleteRecords) = std::move(*records);
        }

        // At least one stamp exists here, so lastWritten ends as the newer of the two modification
        // times.
        std::int64_t lastWritten = std::numeric_limits<std::int64_t>::min();
        for (const auto& stamp : stamps) {
            if (stamp)
                lastWritten = std::max(lastWritten, stamp->modified);
        }
        const std::string writtenOn = dayOf(m_files.localDateTime(lastWritten));
        const bool today = writtenOn == dayOf(m_files.localDateTime(m_files.now()));
        // Continues when every file found is a return file, no fresh start was asked for, and the
        // files are in the folder last written or were modified today; when both hold, the
        // same-folder notice is given.
        if (returnFiles && !m_afresh && (sameFolder || today)) {
            const std::string heldThere = countsOf(found);
            // Counting races before and after takeIn tells how many the files added: 5 known
            // before and 7 after gives "2 courses de plus"; the min keeps the unsigned difference
            // from wrapping.
            const std::size_t racesBefore = m_present.size();
            takeIn(std::move(found));
            outcome.listsReplaced = true;
            if (sameFolder) {
                outcome.notices.push_back("Fichiers de retour de " + inQuotes(text::shownPath(paths.folder))
                    + " changés par un autre programme depuis la dernière écriture : leurs enregistrements "
                      "sont "
                      "repris ("
                    + counted(m_present.size() - std::min(m_present.size(), racesBefore), "course", "courses")
                    + " de plus)");
            } else {
                outcome.notices.push_back("Fichiers de retour de " + inQuotes(text::shownPath(paths.folder))
                    + ", écrits aujourd'hui, continués : " + heldThere + " repris");
            }
        } else {
            // The files found are copied aside first, and the lists, left unchanged, are then
            // written over them; a failed copy stops the write.
            std::string where;
            if (const std::string error = setAside(paths, stamps, where); !error.empty()) {
                outcome.failures.push_back(error + " ; rien n'est écrit");
                return outcome;
            }
            std::string notice;
            if (!returnFiles)
                notice = inQuotes(text::shownPath(notReturnFile))
                    + " n'est pas un fichier de retour : copié dans ";
            else if (m_afresh)
                notice = "Fichiers de retour de " + inQuotes(text::shownPath(paths.folder)) + " copiés dans ";
            else
                notice = "Fichiers de retour de " + inQuotes(text::shownPath(paths.folder)) + " du "
                    + writtenOn + " copiés dans ";
            outcome.notices.push_back(notice + inQuotes(text::shownPath(where)) + ", puis recommencés");
        }
    }

    // reset leaves the lists without headers, so they are ensured again before joining.
    ensureRecordHeaders(m_lists);
    const std::string contents[2]
        = { text::joinLines(m_lists.raceRecords), text::joinLines(m_lists.athleteRecords) };
    const text::ReplacementOutcome replaced
        = m_files.replaceTogether({ { paths.race, contents[0] }, { paths.athletes, contents[1] } });
    if (!replaced.replaced) {
        // the file that failed gives its reason; the other one, which kept its old content
        // too, says why it was not replaced
        for (std::size_t i = 0; i < 2; ++i) {
            // When reasons is shorter than two, the file has no reason and is reported as not
            // replaced because of the other one.
            const std::string& reason = i < replaced.reasons.size() ? replaced.reasons[i] : std::string();
            if (!reason.empty())
                outcome.failures.push_back("le fichier de retour " + inQuotes(text::shownPath(*files[i]))
                    + " n'a pas pu être écrit : " + reason);
            else
                outcome.failures.push_back("le fichier de retour " + inQuotes(text::shownPath(*files[i]))
                    + " n'a pas été remplacé, car " + inQuotes(kNames[1 - i]) + " n'a pas pu être écrit");
        }
        // what was taken in from the files stays in the lists: the next write still knows it
        m_lastWrite.reset();
        // With no last write kept, the next write reads the files again, and m_pending stays as it
        // is, so our races still win over theirs then.
        return outcome;
    }
    // The stamps are taken after the replacement, so the next write can tell whether anyone
    // changed the files since.
    m_lastWrite = LastWrite { paths.folder, { m_files.stamp(paths.race), m_files.stamp(paths.athletes) } };
    // Everything put since the last write is now in the files, and any fresh start asked for has
    // been made.
    m_pending.clear();
    m_afresh = false;
    outcome.done = true;
    return outcome;
}

// The lists and sets are emptied before the folder is looked at, so even a refused or unheld
// folder leaves no records to write; listsReplaced asks the caller to show the emptied lists when
// they held records.
ReturnFileKeeper::Outcome ReturnFileKeeper::reset(std::string_view folder, ReturnFolderText folderText)
{
    Outcome outcome;
    const Paths paths = pathsIn(folder, folderText);
    const bool hadRecords = recordsIn(m_lists.raceRecords) + recordsIn(m_lists.athleteRecords) > 0;
    m_lists = {};
    m_present.clear();
    m_pending.clear();
    m_lastWrite.reset();
    outcome.listsReplaced = hadRecords;
    // A label naming no folder deletes nothing: the paths would name files at the root.
    if (!paths.refusal.empty())
        return outcome;

    std::string holdError;
    const std::unique_ptr<ConversionFiles::FolderHold> hold = m_files.holdFolder(paths.folder, holdError);
    if (!hold) {
        outcome.failures.push_back(holdError);
        return outcome;
    }
    const std::optional<text::FileStamp> stamps[2]
        = { m_files.stamp(paths.race), m_files.stamp(paths.athletes) };
    // With no files to remove, the reset is complete.
    if (!stamps[0] && !stamps[1]) {
        outcome.done = true;
        return outcome;
    }
    std::string where;
    // A file is deleted only after every existing file has been copied aside.
    if (const std::string error = setAside(paths, stamps, where); !error.empty()) {
        outcome.failures.push_back(error + " ; ils ne sont pas effacés");
        return outcome;
    }
    outcome.notices.push_back("copie dans " + inQuotes(text::shownPath(where)));
    const std::string* files[2] = { &paths.race, &paths.athletes };
    for (std::size_t i = 0; i < 2; ++i) {
        if (!stamps[i])
            continue;
        if (const std::string error = m_files.removeFile(*files[i]); !error.empty())
            outcome.failures.push_back(std::string(kNames[i]) + " : " + error);
    }
    // What is left of them is not continued: the operator asked for fresh files.
    m_afresh = !outcome.failures.empty();
    // done only when every existing file was removed.
    outcome.done = outcome.failures.empty();
    return outcome;
}

// Reads the files without holding the folder and without changing the lists; the first file that
// cannot be read, or is not a return file, gives the whole answer. The day test is the one write
// applies when the folder is not the one last written.
std::string ReturnFileKeeper::describe(std::string_view folder, ReturnFolderText folderText)
{
    const Paths paths = pathsIn(folder, folderText);
    if (!paths.refusal.empty())
        return {};
    const std::string* files[2] = { &paths.race, &paths.athletes };
    ReturnRecordLists found;
    std::int64_t lastWritten = std::numeric_limits<std::int64_t>::min();
    bool any = false;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::optional<text::FileStamp> stamp = m_files.stamp(*files[i]);
        if (!stamp)
            continue;
        any = true;
        // The newer modification time of the files present decides the day that is told.
        lastWritten = std::max(lastWritten, stamp->modified);
        const text::FileRead read = m_files.readFile(*files[i]);
        if (!read.ok())
            return inQuotes(text::shownPath(*files[i])) + " ne peut pas être lu : " + read.error;
        std::optional<std::vector<std::string>> records = returnFileRecords(read.bytes);
        if (!records)
            return inQuotes(text::shownPath(*files[i]))
                + " n'est pas un fichier de retour : la prochaine conversion en garde une copie et le "
                  "remplace";
        (i == 0 ? found.raceRecords : found.athleteRecords) = std::move(*records);
    }
    // files that hold no record have nothing to keep
    if (!any || recordsIn(found.raceRecords) + recordsIn(found.athleteRecords) == 0)
        return {};
    const std::string writtenOn = dayOf(m_files.localDateTime(lastWritten));
    std::string text
        = "Fichiers de retour dans " + inQuotes(text::shownPath(paths.folder)) + " : " + countsOf(found);
    if (writtenOn == dayOf(m_files.localDateTime(m_files.now())))
        return text + ", écrits aujourd'hui : la prochaine conversion les continue";
    return text + ", écrits le " + writtenOn
        + " : la prochaine conversion en garde une copie et les recommence";
}

} // namespace vexar::results
