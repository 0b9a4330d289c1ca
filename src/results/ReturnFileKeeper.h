#pragma once

#include "results/ConversionFiles.h"
#include "results/ReturnRecords.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vexar::results {

/// Keeps a meeting's return files whole, in step with the record lists, and never loses what
/// they hold:
/// - a race converted again replaces its records where they stand;
/// - every write holds the return folder, so that writers take turns;
/// - records another writer put in the files since our last write are taken into the lists
///   before ours are written, each race once;
/// - the first write into a folder continues files written there the same day, and sets
///   aside a copy of older ones, or of files that are not return files, before starting fresh.
class ReturnFileKeeper {
public:
    ReturnFileKeeper(ConversionFiles& files, ReturnRecordLists& lists);

    /// Where copies of return files are set aside: one folder per copy is made in it, named
    /// after the moment. Empty: a folder "sauvegardes" in the return folder.
    void setCopiesFolder(std::string folder) { m_copiesFolder = std::move(folder); }
    /// The next write sets the files it finds aside instead of continuing them.
    void startAfresh() { m_afresh = true; }

    /// Whether the lists hold races that no write has put in the files yet (the last write
    /// failed).
    bool hasUnwritten() const { return !m_pending.empty(); }

    /// Puts a converted race's records (no header) into the lists (see putRace); they are ours
    /// to write from now on.
    RaceSplice put(const ReturnRecordLists& race);

    struct Outcome {
        /// Why the files were not written, or not deleted, naming the file, in French.
        std::vector<std::string> failures;
        /// What the operator is told besides: files continued, taken in, set aside.
        std::vector<std::string> notices;
        /// The lists were brought in line with the files' records: show them again.
        bool listsReplaced = false;
        /// The files that the lists were written to, or deleted by a reset.
        bool done = false;
    };

    /// Writes both return files from the lists, in the folder given as the window's label or the
    /// command line gives it: both are replaced or neither.
    Outcome write(std::string_view folder, ReturnFolderText folderText);

    /// Sets a copy of both return files aside, deletes them and empties the lists. Files that
    /// cannot be copied are not deleted.
    Outcome reset(std::string_view folder, ReturnFolderText folderText);

    /// What the return files in the folder hold, said as the program starts; "" when there are
    /// none.
    std::string describe(std::string_view folder, ReturnFolderText folderText);

private:
    struct Paths {
        std::string folder;
        std::string race;
        std::string athletes;
        std::string refusal; ///< why the folder names no return files
    };
    Paths pathsIn(std::string_view folder, ReturnFolderText folderText) const;
    /// Copies the files that exist into a new folder of copies; "" on success, and where
    /// they went.
    std::string setAside(
        const Paths& paths, const std::optional<text::FileStamp> (&stamps)[2], std::string& where);
    void takeIn(ReturnRecordLists&& fromFiles);
    void rememberRaces();

    ConversionFiles& m_files;
    ReturnRecordLists& m_lists;
    std::string m_copiesFolder;
    bool m_afresh = false;
    /// The folder last written and how its files looked after that write.
    struct LastWrite {
        std::string folder;
        std::optional<text::FileStamp> stamps[2];
    };
    std::optional<LastWrite> m_lastWrite;
    /// The races put since the last write: ours win over the files' where both hold them.
    std::unordered_set<std::string> m_pending;
    /// Every race the lists hold: a new race is appended without looking through the lists.
    std::unordered_set<std::string> m_present;
};

} // namespace vexar::results
