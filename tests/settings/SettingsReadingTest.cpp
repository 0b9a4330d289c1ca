/*
 * Checks applySettings, which splits settings text into lines and each line into semicolon fields,
 * pushes the fields in a fixed order into a SettingsTarget and reports refusals, applied lines and
 * unrestored fields. RecordingTarget implements that target by adding one word to its dump for
 * each accepted push, so a case can state the whole push sequence as one plain string. Three
 * suites use it: the ordered pushes with their failure messages, the map of fields left
 * unrestored, and the length limit on a single field.
 */
#include "settings/SettingsReading.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vexar::settings {
namespace {

// Records every push as one word of a dump. Folders exist when they begin with "C:\" and do
// not name "Missing" (network shares exist too); a drive is available when its folder begins with a drive
// letter.
class RecordingTarget : public SettingsTarget {
public:
    // Space-separated words in push order; it stays empty when nothing is accepted, which the
    // NoFile and BlankLine cases expect.
    std::string dump;

    // Each setter returns false to refuse its value. A folder is recorded as "Element=value", a
    // drive as "Element<" plus the value's first two characters, and a list refresh as "Element!".
    bool setStartListFileFolder(const std::string& f) override { return folder("Fichier", f); }
    bool setStartListFolder(const std::string& f) override { return folder("Repertoire", f); }
    bool setStartListDrive(const std::string& f) override { return drive("Unite", f); }
    void refreshStartListFiles() override { add("Fichier!"); }
    bool setCameraListFolder(const std::string& f) override { return folder("Dircsv", f); }
    bool setCameraListDrive(const std::string& f) override { return drive("Drivecsv", f); }
    bool setResultsFolder(const std::string& f) override { return folder("Repertoire2", f); }
    // Takes no value and never refuses. The cases expect it only right after an accepted results
    // folder, so a refused field 3 drops it together with the refresh that follows.
    bool setResultsDriveToShownFolder() override
    {
        add("Unite2<shown");
        return true;
    }
    void refreshResultsFiles() override { add("Fichier2!"); }
    bool setReturnFileFolder(const std::string& f) override { return folder("Filelif", f); }
    bool setReturnFolder(const std::string& f) override { return folder("Dirlif", f); }
    bool setReturnDrive(const std::string& f) override { return drive("Drivelif", f); }
    bool setTempListFolder(const std::string& f) override { return folder("TmpDir", f); }
    bool setTempListDrive(const std::string& f) override { return drive("TmpDrive", f); }
    // The cases only expect 0, 1 or 2 here: an empty, out-of-range or non-numeric field 6 is
    // refused before it reaches the target.
    void setStarFormatState(int state) override { add("StarFormat=" + std::to_string(state)); }

private:
    // Puts one space between words and none before the first, so a dump can be compared with
    // literals such as FULL_ABCDE.
    void add(const std::string& word)
    {
        if (!dump.empty())
            dump += ' ';
        dump += word;
    }
    bool folder(const char* element, const std::string& value)
    {
        const bool known = value.rfind(R"(C:\)", 0) == 0 || value.rfind(R"(\\)", 0) == 0;
        if (!known || value.find("Missing") != std::string::npos)
            return false;
        add(element + ("=" + value));
        return true;
    }
    // The second character must be a colon, and only the first two characters are recorded: C:\E
    // gives "<C:". A share such as \\srv\tmp has a backslash there and is refused, which
    // NetworkShareHasNoDrive expects.
    bool drive(const char* element, const std::string& value)
    {
        if (value.size() < 2 || value[1] != ':')
            return false;
        add(element + ("<" + value.substr(0, 2)));
        return true;
    }
};

// name becomes the test name. dump is the expected push sequence. failure is every refusal joined
// by " ; ", or empty. linesApplied counts the lines whose fields were all accepted:
// MissingCameraFolder pushes most of its fields yet applies 0 lines.
struct ReadCase {
    const char* name;
    const char* text;
    const char* dump;
    const char* failure;
    int linesApplied;
};

class SettingsReading : public testing::TestWithParam<ReadCase> { };

// Each row runs through a fresh RecordingTarget and all three results are compared. The settings
// text is streamed on failure because the row name does not show the bytes that were read.
TEST_P(SettingsReading, PushesTheFieldsInOrderAndSkipsTheRefusedOnes)
{
    const ReadCase& c = GetParam();
    RecordingTarget target;
    const SettingsReadOutcome outcome = applySettings(c.text, target);
    EXPECT_EQ(target.dump, c.dump) << "settings text: " << c.text;
    EXPECT_EQ(outcome.failure, c.failure) << "settings text: " << c.text;
    EXPECT_EQ(outcome.linesApplied, c.linesApplied) << "settings text: " << c.text;
}

// Expected dump for one fully accepted line with the folders C:\A to C:\E. flag is pasted by
// string-literal concatenation, so it must be a literal such as "1". The two-line rows join two
// expansions with a space.
#define FULL_ABCDE(flag)                                                                                       \
    R"(Fichier=C:\A Repertoire=C:\A Unite<C: Fichier! Dircsv=C:\B Drivecsv<C: Repertoire2=C:\C Unite2<shown )" \
    R"(Fichier2! Filelif=C:\D Dirlif=C:\D Drivelif<C: TmpDir=C:\E TmpDrive<C: StarFormat=)" flag

// Every text starts with a semicolon, so the empty field 0 comes before the six numbered fields.
// Only CR, alone or in CRLF, ends a line: in LoneLfEndsNoLine the "\n" starts field 7, and the
// rest is ignored as fields past six. A refused value skips only its field. A line that ends early
// stops the whole reading after its pushes: the third line of ShortSecondLineEndsTheReading is
// never read. A semicolon inside a folder moves every later value one field on.
INSTANTIATE_TEST_SUITE_P(Lines, SettingsReading,
    testing::Values(
        // whole lines
        ReadCase { "TickedFormat", ";C:\\A;C:\\B;C:\\C;C:\\D;C:\\E;1;\r\n", FULL_ABCDE("1"), "", 1 },
        ReadCase { "IndeterminateFormat", ";C:\\A;C:\\B;C:\\C;C:\\D;C:\\E;2;", FULL_ABCDE("2"), "", 1 },
        ReadCase { "UntickedFormat", ";C:\\A;C:\\B;C:\\C;C:\\D;C:\\E;0;", FULL_ABCDE("0"), "", 1 },
        ReadCase { "FieldsPastSixIgnored", ";C:\\A;C:\\B;C:\\C;C:\\D;C:\\E;1;x;y", FULL_ABCDE("1"), "", 1 },
        ReadCase { "NoFile", "", "", "", 0 },
        // lines that end early
        ReadCase { "OnlyTheFirstFolder", ";C:\\A", R"(Fichier=C:\A Repertoire=C:\A Unite<C: Fichier!)",
            "ligne 1 : la ligne s'arrête avant le champ 2", 0 },
        ReadCase { "BlankLine", "\r\n", "", "ligne 1 : la ligne s'arrête avant le champ 1", 0 },
        ReadCase { "NoFlagField", ";C:\\A;C:\\B;C:\\C;C:\\D;C:\\E",
            R"(Fichier=C:\A Repertoire=C:\A Unite<C: Fichier! Dircsv=C:\B Drivecsv<C: Repertoire2=C:\C )"
            R"(Unite2<shown Fichier2! Filelif=C:\D Dirlif=C:\D Drivelif<C: TmpDir=C:\E TmpDrive<C:)",
            "ligne 1 : la ligne s'arrête avant le champ 6", 0 },
        // values the elements refuse
        // values the elements refuse: the field is skipped, the next ones still read
        ReadCase { "MissingCameraFolder", ";C:\\A;C:\\Missing;C:\\C;C:\\D;C:\\E;1;",
            R"(Fichier=C:\A Repertoire=C:\A Unite<C: Fichier! Repertoire2=C:\C Unite2<shown )"
            R"(Fichier2! Filelif=C:\D Dirlif=C:\D Drivelif<C: TmpDir=C:\E TmpDrive<C: StarFormat=1)",
            "ligne 1 : champ 2 : le dossier « C:\\Missing » est introuvable", 0 },
        ReadCase { "MissingResultsAndReturnFolders", ";C:\\A;C:\\B;C:\\Missing1;C:\\Missing2;C:\\E;0;",
            R"(Fichier=C:\A Repertoire=C:\A Unite<C: Fichier! Dircsv=C:\B Drivecsv<C: TmpDir=C:\E )"
            R"(TmpDrive<C: StarFormat=0)",
            "ligne 1 : champ 3 : le dossier « C:\\Missing1 » est introuvable ; "
            "ligne 1 : champ 4 : le dossier « C:\\Missing2 » est introuvable",
            0 },
        ReadCase { "NetworkShareHasNoDrive", ";C:\\A;C:\\B;C:\\C;C:\\D;\\\\srv\\tmp;1;",
            R"(Fichier=C:\A Repertoire=C:\A Unite<C: Fichier! Dircsv=C:\B Drivecsv<C: Repertoire2=C:\C )"
            R"(Unite2<shown Fichier2! Filelif=C:\D Dirlif=C:\D Drivelif<C: TmpDir=\\srv\tmp StarFormat=1)",
            "ligne 1 : champ 5 : le lecteur du dossier « \\\\srv\\tmp » n'est pas disponible", 0 },
        ReadCase { "EmptyFlagKeepsTheBox", ";C:\\A;C:\\B;C:\\C;C:\\D;C:\\E;;",
            R"(Fichier=C:\A Repertoire=C:\A Unite<C: Fichier! Dircsv=C:\B Drivecsv<C: Repertoire2=C:\C )"
            R"(Unite2<shown Fichier2! Filelif=C:\D Dirlif=C:\D Drivelif<C: TmpDir=C:\E TmpDrive<C:)",
            "ligne 1 : champ 6 : vide, ce n'est pas un format de caméra (0, 1 ou 2)", 0 },
        ReadCase { "FlagOutOfRange", ";C:\\A;C:\\B;C:\\C;C:\\D;C:\\E;3;",
            R"(Fichier=C:\A Repertoire=C:\A Unite<C: Fichier! Dircsv=C:\B Drivecsv<C: Repertoire2=C:\C )"
            R"(Unite2<shown Fichier2! Filelif=C:\D Dirlif=C:\D Drivelif<C: TmpDir=C:\E TmpDrive<C:)",
            "ligne 1 : champ 6 : « 3 » n'est pas un format de caméra (0, 1 ou 2)", 0 },
        ReadCase { "SemicolonInAFolderShiftsTheFields", ";C:\\a;b;C:\\B;C:\\C;C:\\D;C:\\E;1;",
            R"(Fichier=C:\a Repertoire=C:\a Unite<C: Fichier! Repertoire2=C:\B Unite2<shown Fichier2! )"
            R"(Filelif=C:\C Dirlif=C:\C Drivelif<C: TmpDir=C:\D TmpDrive<C:)",
            "ligne 1 : champ 2 : le dossier « b » est introuvable ; "
            "ligne 1 : champ 6 : « C:\\E » n'est pas un format de caméra (0, 1 ou 2)",
            0 },
        // several lines: the last valid one wins
        ReadCase { "TwoLines", ";C:\\A;C:\\B;C:\\C;C:\\D;C:\\E;0;\r\n;C:\\A;C:\\B;C:\\C;C:\\D;C:\\E;1;\r\n",
            FULL_ABCDE("0") " " FULL_ABCDE("1"), "", 2 },
        ReadCase { "LoneCrEndsALine", ";C:\\A;C:\\B;C:\\C;C:\\D;C:\\E;0;\r;C:\\A;C:\\B;C:\\C;C:\\D;C:\\E;1;",
            FULL_ABCDE("0") " " FULL_ABCDE("1"), "", 2 },
        ReadCase {
            "LoneLfEndsNoLine", ";C:\\A;C:\\B;C:\\C;C:\\D;C:\\E;0;\n;C:\\Missing;", FULL_ABCDE("0"), "", 1 },
        ReadCase { "SecondLineRefusesItsFirstFolder",
            ";C:\\A;C:\\B;C:\\C;C:\\D;C:\\E;1;\r\n;C:\\Missing;C:\\B;C:\\C;C:\\D;C:\\E;0;",
            FULL_ABCDE(
                "1") R"( Dircsv=C:\B Drivecsv<C: Repertoire2=C:\C Unite2<shown Fichier2! Filelif=C:\D )"
                     R"(Dirlif=C:\D Drivelif<C: TmpDir=C:\E TmpDrive<C: StarFormat=0)",
            "ligne 2 : champ 1 : le dossier « C:\\Missing » est introuvable", 1 },
        ReadCase { "ShortSecondLineEndsTheReading",
            ";C:\\A;C:\\B;C:\\C;C:\\D;C:\\E;1;\r\n;C:\\A\r\n;C:\\A;C:\\B;C:\\C;C:\\D;C:\\E;0;",
            FULL_ABCDE("1") R"( Fichier=C:\A Repertoire=C:\A Unite<C: Fichier!)",
            "ligne 2 : la ligne s'arrête avant le champ 2", 1 }),
    [](const auto& info) { return std::string(info.param.name); });

// unrestored maps a field number to the text refused for it; a field accepted on the last line
// that holds it is absent.
struct UnrestoredCase {
    const char* name;
    const char* text;
    std::map<int, std::string> unrestored;
};

class UnrestoredFields : public testing::TestWithParam<UnrestoredCase> { };

// Only the unrestored map is compared here; the dump and the failure text are covered by the table
// above.
TEST_P(UnrestoredFields, AreKeptWithTheirTextUntilALaterLineRestoresThem)
{
    const UnrestoredCase& c = GetParam();
    RecordingTarget target;
    EXPECT_EQ(applySettings(c.text, target).unrestored, c.unrestored) << "settings text: " << c.text;
}

// A refusal stays in the map until a later line accepts the same field, which removes it
// (RestoredByTheNextLine). A later line that refuses a field restored earlier adds it back with
// the newly refused text (RefusedByTheNextLine).
INSTANTIATE_TEST_SUITE_P(Lines, UnrestoredFields,
    testing::Values(UnrestoredCase { "AllRestored", ";C:\\A;C:\\B;C:\\C;C:\\D;C:\\E;1;", {} },
        UnrestoredCase {
            "ShareDownAtStart", ";C:\\A;C:\\B;C:\\Missing;C:\\D;C:\\E;1;", { { 3, "C:\\Missing" } } },
        UnrestoredCase { "BadFlag", ";C:\\A;C:\\B;C:\\C;C:\\D;C:\\E;x;", { { 6, "x" } } },
        UnrestoredCase { "RestoredByTheNextLine",
            ";C:\\A;C:\\B;C:\\Missing;C:\\D;C:\\E;1;\r\n;C:\\A;C:\\B;C:\\C;C:\\D;C:\\E;1;", {} },
        UnrestoredCase { "RefusedByTheNextLine",
            ";C:\\A;C:\\B;C:\\C;C:\\D;C:\\E;1;\r\n;C:\\A;C:\\B;C:\\C;C:\\Missing2;C:\\E;1;",
            { { 4, "C:\\Missing2" } } }),
    [](const auto& info) { return std::string(info.param.name); });

// A field longer than the longest Windows path names no folder: it is refused before any
// picker or message sees it (a huge value once cost seconds and gigabytes), the other fields
// are still read, and the file's text is kept for the exit to write back.
struct LongFieldCase {
    // Index into the test's fields array: 0 would be the empty leading field, 5 the temporary
    // folder and 6 the camera flag.
    const char* name;
    int field;
    std::string value;
    bool refused;
};

class LongSettingsField : public testing::TestWithParam<LongFieldCase> { };

// Builds one valid line with a single field replaced, so any refusal can only come from that
// field's length.
TEST_P(LongSettingsField, IsRefusedAboveTheLongestWindowsPath)
{
    const LongFieldCase& c = GetParam();
    std::string fields[7] = { "", "C:\\A", "C:\\B", "C:\\C", "C:\\D", "C:\\E", "1" };
    fields[c.field] = c.value;
    // Each field gets a trailing semicolon and the last one is dropped, so the flag ends the line.
    std::string line;
    for (const std::string& field : fields)
        line += field + ";";
    line.pop_back();

    RecordingTarget target;
    const SettingsReadOutcome outcome = applySettings(line, target);

    // The limit is written with a space as the thousands separator, in characters; the AtTheLimit
    // and OneOver rows sit on either side of it.
    const std::string refusal
        = "ligne 1 : champ " + std::to_string(c.field) + " : plus de 32 767 caractères, ignoré";
    EXPECT_EQ(outcome.failure, c.refused ? refusal : "");
    // An accepted folder shows up in the dump through its "Element=value" word; a refused one must
    // not reach any setter.
    EXPECT_EQ(target.dump.find(c.value) == std::string::npos, c.refused) << "pushed into a picker";
    // Field 4 comes after every replaced field in these rows, so its word shows the reading went
    // on past the refusal.
    EXPECT_NE(target.dump.find("Filelif=C:\\D"), std::string::npos) << "a later field is still read";
    // A length refusal also leaves the field unrestored, so its text is kept for writing back.
    EXPECT_EQ(outcome.unrestored.count(c.field), c.refused ? 1u : 0u);
}

// "C:\" is three characters, so 32764 more make exactly 32767 and pass, while 32765 make 32768 and
// are refused. The accented row also has 32767 characters but more bytes, and it passes. The flag
// and the temporary folder are refused at 40000 characters.
INSTANTIATE_TEST_SUITE_P(Fields, LongSettingsField,
    testing::Values(LongFieldCase { "AtTheLimit", 3, "C:\\" + std::string(32764, 'r'), false },
        LongFieldCase { "OneOver", 3, "C:\\" + std::string(32765, 'r'), true },
        LongFieldCase { "AccentsCountAsOneCharacterEach", 3,
            "C:\\" +
                [] {
                    std::string accents;
                    // The string grows by the literal's full byte length on each pass, so its
                    // size() is larger than its count of characters.
                    for (int i = 0; i < 32764; ++i)
                        accents += "é";
                    return accents;
                }(),
            false },
        LongFieldCase { "TheCameraFlag", 6, std::string(40000, '1'), true },
        LongFieldCase { "TheTemporaryFolder", 5, "C:\\" + std::string(40000, 't'), true }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vexar::settings
