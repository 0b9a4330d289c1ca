#include "startlist/StartListReader.h"

#include "text/TextFile.h"

#include <gtest/gtest.h>

#include <string>

namespace vexar::startlist {
namespace {

// Camera records, temporary lines, then the end of every temporary file ("key<-lines"),
// skipped keys and the stop, one item per line.
std::string dump(const StartListReading& r)
{
    std::string out;
    for (const auto& record : r.cameraRecords)
        out += "cam " + record + "\n";
    for (const auto& line : r.temporaryLines)
        out += "tmp " + line + "\n";
    for (const auto& file : r.temporaryFiles)
        out += "file Temp" + file.raceKey + "<-" + std::to_string(file.lineCount) + "\n";
    for (const auto& key : r.skippedRaceKeys)
        out += "skip " + key + "\n";
    if (!r.ok())
        out += "stop " + std::to_string(r.failureLine) + ": " + r.failureReason + "\n";
    return out;
}

struct ReadCase {
    const char* name;
    std::string contents;
    bool starFormat;
    std::string expected;
};

class ReadStartList : public testing::TestWithParam<ReadCase> { };

TEST_P(ReadStartList, BuildsRecordsLinesAndFileEnds)
{
    const ReadCase& c = GetParam();
    const StartListReading reading = readStartList(c.contents, c.starFormat);
    EXPECT_EQ(dump(reading), c.expected) << "start list: " << testing::PrintToString(c.contents);
    // Every line read is kept as it is, up to the one that stopped the reading.
    auto lines = text::splitLines(c.contents, text::LineBreaks::CrLfOrCr);
    if (!reading.ok())
        lines.resize(reading.failureLine);
    EXPECT_EQ(reading.lines, lines);
}

const std::string kOneRace = "12,4,1,110m haies JU M\r\n"
                             ",123,4,NOMA,Prenoma,CLUBA\r\n"
                             ",7,5,NOMB,Prenomb,CLUBB\r\n";

const std::string kOneRaceDump = "cam 12F1JUM;;;;;;;;110;110m haies JU M\n"
                                 "cam ;;;4;123;NOMA;Prenoma;CLUBA\n"
                                 "cam ;;;5;7;NOMB;Prenomb;CLUBB\n"
                                 "tmp 12,F,1,110m haies JU M,\n"
                                 "tmp 4,123,Prenoma,NOMA,CLUBA\n"
                                 "tmp 5,7,Prenomb,NOMB,CLUBB\n"
                                 "file Temp12F1JUM<-3\n";

INSTANTIATE_TEST_SUITE_P(Rows, ReadStartList,
    testing::Values(
        // one race, both cameras
        ReadCase { "OneRaceStar", kOneRace, true, kOneRaceDump },
        ReadCase { "OneRaceLumiscope", kOneRace, false,
            "cam 12F1JUM;;;;;;;;110;110m haies JU M\n"
            "cam ;;;4;123;Prenoma;NOMA;CLUBA\n"
            "cam ;;;5;7;Prenomb;NOMB;CLUBB\n"
            "tmp 12,F,1,110m haies JU M,\n"
            "tmp 4,123,Prenoma,NOMA,CLUBA\n"
            "tmp 5,7,Prenomb,NOMB,CLUBB\n"
            "file Temp12F1JUM<-3\n" },
        ReadCase { "EmptyFile", "", true, "" },
        ReadCase { "EventLinesOnly", "12,4,1,110m haies JU M\r\n8,4,1,4X100m CA F", true,
            "cam 12F1JUM;;;;;;;;110;110m haies JU M\n"
            "cam 8F1CAF;;;;;;;;400;4X100m CA F\n"
            "tmp 12,F,1,110m haies JU M,\n"
            "tmp 8,F,1,4X100m CA F,\n" },
        // a later race's file holds the earlier races' lines
        ReadCase { "SecondRaceHoldsFirst", kOneRace + "12,4,2,110m haies JU M\r\n,9,1,NOMC,Prenomc,CLUBC",
            true,
            "cam 12F1JUM;;;;;;;;110;110m haies JU M\n"
            "cam ;;;4;123;NOMA;Prenoma;CLUBA\n"
            "cam ;;;5;7;NOMB;Prenomb;CLUBB\n"
            "cam 12F2JUM;;;;;;;;110;110m haies JU M\n"
            "cam ;;;1;9;NOMC;Prenomc;CLUBC\n"
            "tmp 12,F,1,110m haies JU M,\n"
            "tmp 4,123,Prenoma,NOMA,CLUBA\n"
            "tmp 5,7,Prenomb,NOMB,CLUBB\n"
            "tmp 12,F,2,110m haies JU M,\n"
            "tmp 1,9,Prenomc,NOMC,CLUBC\n"
            "file Temp12F1JUM<-3\n"
            "file Temp12F2JUM<-5\n" },
        // the same key again: one file, ending where the later race ends, and written
        // after the race in between
        ReadCase { "RepeatedKeyLaterWins",
            "1,4,1,100m JU M\r,1,1,A,B,C\r2,4,1,200m JU M\r,2,2,D,E,F\r1,4,1,100m JU M\r,3,3,G,H,I\r", true,
            "cam 1F1JUM;;;;;;;;100;100m JU M\n"
            "cam ;;;1;1;A;B;C\n"
            "cam 2F1JUM;;;;;;;;200;200m JU M\n"
            "cam ;;;2;2;D;E;F\n"
            "cam 1F1JUM;;;;;;;;100;100m JU M\n"
            "cam ;;;3;3;G;H;I\n"
            "tmp 1,F,1,100m JU M,\n"
            "tmp 1,1,B,A,C\n"
            "tmp 2,F,1,200m JU M,\n"
            "tmp 2,2,E,D,F\n"
            "tmp 1,F,1,100m JU M,\n"
            "tmp 3,3,H,G,I\n"
            "file Temp2F1JUM<-4\n"
            "file Temp1F1JUM<-6\n" },
        ReadCase { "RepeatedKeyWithoutCompetitorsKeepsEarlierEnd",
            "1,4,1,100m JU M\r\n,1,1,A,B,C\r\n1,4,1,100m JU M\r\n", true,
            "cam 1F1JUM;;;;;;;;100;100m JU M\n"
            "cam ;;;1;1;A;B;C\n"
            "cam 1F1JUM;;;;;;;;100;100m JU M\n"
            "tmp 1,F,1,100m JU M,\n"
            "tmp 1,1,B,A,C\n"
            "tmp 1,F,1,100m JU M,\n"
            "file Temp1F1JUM<-2\n" },
        // competitors before any event line write the file named "Temp"
        ReadCase { "CompetitorsBeforeFirstEvent", ",1,2,A,B,C\r\n,3,4,D,E,F\r\n", false,
            "cam ;;;2;1;B;A;C\n"
            "cam ;;;4;3;E;D;F\n"
            "tmp 2,1,B,A,C\n"
            "tmp 4,3,E,D,F\n"
            "file Temp<-2\n" },
        // an empty line is a competitor without bib who keeps the rest of the one before
        ReadCase { "EmptyLineAmongCompetitors", "12,4,1,110m haies JU M\r\n,123,4,NOMA,Prenoma,CLUBA\r\n\r\n",
            true,
            "cam 12F1JUM;;;;;;;;110;110m haies JU M\n"
            "cam ;;;4;123;NOMA;Prenoma;CLUBA\n"
            "cam ;;;4;;NOMA;Prenoma;CLUBA\n"
            "tmp 12,F,1,110m haies JU M,\n"
            "tmp 4,123,Prenoma,NOMA,CLUBA\n"
            "tmp 4,,Prenoma,NOMA,CLUBA\n"
            "file Temp12F1JUM<-3\n" },
        ReadCase { "EmptyFirstLine", "\r\n", true,
            "cam ;;;;;;;\n"
            "tmp ,,,,\n"
            "file Temp<-1\n" },
        // only a comma in the very first place makes a competitor line
        ReadCase { "SpaceThenCommaIsEventLine", " ,1,2,100m JU M\r\n", true,
            "cam  S2JUM;;;;;;;;100;100m JU M\n"
            "tmp  ,S,2,100m JU M,\n" },
        // values travel untrimmed, with their semicolons and extra fields dropped
        ReadCase { "ValuesAsRead", "1,4,1,100m JU M,extra\r\n, 12 ,3,A;X,B,C,extra\r\n", true,
            "cam 1F1JUM;;;;;;;;100;100m JU M\n"
            "cam ;;;3; 12 ;A;X;B;C\n"
            "tmp 1,F,1,100m JU M,\n"
            "tmp 3, 12 ,B,A;X,C\n"
            "file Temp1F1JUM<-2\n" },
        // a lone LF does not end a line of a start list
        ReadCase { "LoneLfStaysInLine", "1,4,1,100m JU M\n,1,1,A,B,C\r\n", true,
            "cam 1F1JUM;;;;;;;;100;100m JU M\n\n"
            "tmp 1,F,1,100m JU M\n,\n" },
        // keys that cannot name a file are reported once and get none
        ReadCase { "KeyWithSlashSkipped",
            "9,2,3,200m VE/SE F\r\n,1,1,A,B,C\r\n,2,2,D,E,F\r\n9,2,4,200m VE F\r\n,3,3,G,H,I\r\n", true,
            "cam 923VE/S;;;;;;;;200;200m VE/SE F\n"
            "cam ;;;1;1;A;B;C\n"
            "cam ;;;2;2;D;E;F\n"
            "cam 924VEF;;;;;;;;200;200m VE F\n"
            "cam ;;;3;3;G;H;I\n"
            "tmp 9,2,3,200m VE/SE F,\n"
            "tmp 1,1,B,A,C\n"
            "tmp 2,2,E,D,F\n"
            "tmp 9,2,4,200m VE F,\n"
            "tmp 3,3,H,G,I\n"
            "file Temp924VEF<-5\n"
            "skip 923VE/S\n" },
        // incomplete lines stop the reading; what came before stays
        ReadCase { "EventLineWithThreeFields", kOneRace + "13,4,1\r\n,1,1,A,B,C\r\n", true,
            kOneRaceDump + "stop 4: ligne d'épreuve incomplète : au moins 4 champs attendus, 3 trouvés\n" },
        ReadCase { "EventLineWithOneField", "Hauteur\r\n", true,
            "stop 1: ligne d'épreuve incomplète : au moins 4 champs attendus, 1 trouvé\n" },
        ReadCase { "CompetitorLineWithFiveFields", kOneRace + ",1,1,A,B\r\n12,4,2,110m haies JU M\r\n", true,
            kOneRaceDump
                + "stop 4: ligne de concurrent incomplète : au moins 6 champs attendus, 5 trouvés\n" },
        ReadCase { "LoneComma", ",", true,
            "stop 1: ligne de concurrent incomplète : au moins 6 champs attendus, 2 trouvés\n" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vexar::startlist
