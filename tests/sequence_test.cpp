// A lesson's sequence of situations: its file and its link read and written, and the form
// stepping through it.

#include "fake_front_end.h"
#include "form/sequence.h"
#include "form/state_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wellen {
namespace {

using test::FakeFrontEnd;
using test::Input;

Situation linked(std::string_view fragment)
{
    return readStateFragment(fragment).state;
}

bool sameSituation(const Situation &a, const Situation &b)
{
    return stateFragment(a) == stateFragment(b);
}

// Each bad line is named with its number and what is wrong with it, and nothing of the file is
// taken, its good lines neither: a list shown is never replaced by part of a file.
struct BadFile
{
    const char *name;
    std::string text;
    std::vector<std::string> errors;
};

class ReadsBadFiles : public testing::TestWithParam<BadFile>
{ };

TEST_P(ReadsBadFiles, NamesEachBadLineAndTakesNothing)
{
    const ReadSequence read = readSequence(GetParam().text);
    EXPECT_TRUE(read.entries.empty());
    EXPECT_EQ(read.errors, GetParam().errors);
}

const std::string kGood = "ende=fest&t=30 Festes Ende\n";

INSTANTIATE_TEST_SUITE_P(
    Sequence, ReadsBadFiles,
    testing::Values(
        BadFile{"TitleBeforeTheLink",
                kGood + "Loses Ende: ende=lose&t=30\n",
                {"Zeile 2: „Loses“ ist kein Link. Eine Zeile beginnt mit dem Link (z. B. "
                 "ende=fest&t=30), dahinter steht nach einem Leerzeichen der Titel."}},
        BadFile{"ValueOutOfRange",
                kGood + "\n\nf=99&ende=fest\n",
                {"Zeile 4: Aus dem Link nicht übernommen: f=„99“ → 20"}},
        BadFile{"UnknownPart",
                "wellen.html#ende=fest&farbe=rot Titel\n" + kGood,
                {"Zeile 1: Aus dem Link nicht übernommen: „farbe=rot“"}},
        BadFile{"KeyTwice", kGood + "t=3&t=4\n", {"Zeile 2: „t“ steht mehr als einmal darin."}},
        BadFile{"ControlCharacterInTitle",
                kGood + "t=3 Ti\x01tel\n",
                {"Zeile 2: Der Titel enthält Zeichen, die kein Text sind."}},
        BadFile{"NoUtf8",
                "t=3 Gr\xfc\xdf"
                "e\n",
                {"Zeile 1: Der Titel enthält Zeichen, die kein Text sind."}},
        BadFile{"TextTurnedRightToLeft",
                "t=3 \u202e"
                "abc\n",
                {"Zeile 1: Der Titel enthält Zeichen, die kein Text sind."}},
        BadFile{"TitleTooLong",
                kGood + "t=3 " + std::string(81, 'x') + "\n",
                {"Zeile 2: Der Titel ist länger als 80 Zeichen."}},
        BadFile{"TwoBadLines",
                "x\n" + kGood + "f=4\n",
                {"Zeile 1: „x“ ist kein Link. Eine Zeile beginnt mit dem Link (z. B. "
                 "ende=fest&t=30), dahinter steht nach einem Leerzeichen der Titel.",
                 "Zeile 3: Aus dem Link nicht übernommen: f=„4“ → 5"}},
        BadFile{"Empty", " \n\r\n\t\n", {"Keine Situation darin."}},
        BadFile{"TooManySituations",
                [] {
                    std::string text;
                    for (int i = 0; i <= 100; ++i)
                        text += "t=" + std::to_string(i) + "\n";
                    return text;
                }(),
                {"Mehr als 100 Situationen."}},
        BadFile{"TooLarge", kGood + std::string(64 * 1024, ' '), {"Größer als 64 kB."}}),
    [](const testing::TestParamInfo<BadFile> &param) { return param.param.name; });

// Lines as a teacher's editor or browser leaves them: a byte order mark, CRLF, blank lines, the
// whole address or its fragment, a tab before the title; written back, each reads the same.
TEST(Sequence, ReadsTheLinksAsTheyComeAndWritesThemBack)
{
    const ReadSequence read
        = readSequence("\xef\xbb\xbf"
                       "file:///home/lehrer/wellen.html#ende=fest&laenge=300&t=30 Festes Ende: "
                       "ein Knoten\r\n"
                       "\r\n"
                       "  #ende=lose&t=30\tLoses Ende  \r\n"
                       "f=15&knoten=1&sperre=2\n"
                       "t=5 Größe & Form #2");
    ASSERT_EQ(read.errors, std::vector<std::string>{});
    ASSERT_EQ(read.entries.size(), 4u);
    EXPECT_TRUE(sameSituation(read.entries[0].situation, linked("ende=fest&laenge=300&t=30")));
    EXPECT_EQ(read.entries[0].title, "Festes Ende: ein Knoten");
    EXPECT_TRUE(sameSituation(read.entries[1].situation, linked("ende=lose&t=30")));
    EXPECT_EQ(read.entries[1].title, "Loses Ende");
    EXPECT_EQ(read.entries[2].situation.sperre, 2);
    EXPECT_TRUE(read.entries[2].situation.knoten);
    EXPECT_EQ(read.entries[2].title, "");
    EXPECT_EQ(read.entries[3].title, "Größe & Form #2");

    const std::string text = sequenceText(read.entries);
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "f=10&c=20&laenge=300&ende=fest&richtung=oben&t=30 Festes Ende: ein Knoten");
    EXPECT_EQ(text.substr(text.find("f=15")), "f=15&c=20&laenge=400&ende=unendlich&richtung=oben&"
                                              "t=0&knoten=1&sperre=2\n"
                                              "f=10&c=20&laenge=400&ende=unendlich&richtung=oben&"
                                              "t=5 Größe & Form #2\n");
    const ReadSequence again = readSequence(text);
    ASSERT_EQ(again.entries.size(), read.entries.size());
    for (std::size_t i = 0; i < read.entries.size(); ++i) {
        EXPECT_TRUE(sameSituation(again.entries[i].situation, read.entries[i].situation)) << i;
        EXPECT_EQ(again.entries[i].title, read.entries[i].title) << i;
    }
}

// The whole sequence as one link: nothing in it that ends a fragment's part or the address
// (no space, no '#', one '&' before the situation shown), and read back the same.
TEST(Sequence, OneLinkHoldsTheWholeSequence)
{
    const std::vector<SequenceEntry> entries
        = readSequence("ende=fest&t=30 Festes Ende: 100 % & mehr #1\n"
                       "ende=lose&t=30&linien=1\n"
                       "erreger=1&ende=fest&laenge=300 Resonanz\n")
              .entries;
    ASSERT_EQ(entries.size(), 3u);
    const std::string fragment = sequenceFragment(entries, 1);
    EXPECT_TRUE(fragment.starts_with("abfolge=f=10%26c=20%26"));
    EXPECT_TRUE(fragment.ends_with("&nr=2"));
    EXPECT_EQ(fragment.find_first_of(" #\n"), std::string::npos);
    EXPECT_EQ(std::count(fragment.begin(), fragment.end(), '&'), 1);
    EXPECT_TRUE(isSequenceFragment("#" + fragment));
    EXPECT_FALSE(isSequenceFragment("ende=fest&t=30"));

    const ReadSequenceLink read = readSequenceFragment("#" + fragment);
    ASSERT_TRUE(read.read.errors.empty());
    EXPECT_EQ(read.shown, 1u);
    ASSERT_EQ(read.read.entries.size(), 3u);
    EXPECT_EQ(read.read.entries[0].title, "Festes Ende: 100 % & mehr #1");
    EXPECT_TRUE(read.read.entries[1].situation.linien);
    EXPECT_EQ(read.read.entries[2].situation.daempfung, 5);

    // A situation the sequence does not have shows its first; a link cut or spoilt says so.
    EXPECT_EQ(readSequenceFragment(fragment.substr(0, fragment.size() - 1) + "7").shown, 0u);
    EXPECT_EQ(readSequenceFragment(fragment.substr(0, fragment.find('&'))).shown, 0u);
    EXPECT_EQ(readSequenceFragment("abfolge=t=3%2").read.errors,
              std::vector<std::string>{"Der Link der Abfolge ist beschädigt."});
    EXPECT_EQ(readSequenceFragment("abfolge=f%3D99").read.errors,
              std::vector<std::string>{"Zeile 1: Aus dem Link nicht übernommen: f=„99“ → 20"});
}

// Stepping: the first going on from none, nothing beyond either end.
TEST(Sequence, StepsWithinItsEnds)
{
    Sequence sequence;
    EXPECT_EQ(sequence.step(1), nullptr);
    sequence.replace(readSequence("t=1 Eins\nt=2\nt=3 Drei\n").entries, 3);
    EXPECT_EQ(sequence.shown(), 3u);
    EXPECT_EQ(sequence.titleLine(), "");
    ASSERT_NE(sequence.step(1), nullptr);
    EXPECT_EQ(sequence.titleLine(), "Situation 1 von 3: Eins");
    EXPECT_EQ(sequence.step(-1), nullptr);
    ASSERT_NE(sequence.step(2), nullptr);
    EXPECT_EQ(sequence.titleLine(), "Situation 3 von 3: Drei");
    EXPECT_EQ(sequence.step(1), nullptr);
    EXPECT_EQ(sequence.shown(), 2u);
    ASSERT_NE(sequence.step(-1), nullptr);
    EXPECT_EQ(sequence.titleLine(), "Situation 2 von 3");
}

// The form after FormCreate with the fastest playback.
class SequenceForm : public testing::Test
{
protected:
    SequenceForm()
    {
        ui.form.FormCreate();
        ui.setPosition(ScrollBarId::SB_speed, 1);
    }
    const WaveState &s() const { return ui.form.state(); }
    void remember(const char *title)
    {
        ui.textAnswers = {title};
        ui.user({Input::RememberSituation});
    }

    FakeFrontEnd ui;
};

// A lesson prepared in the window: three situations remembered, each under its title, then gone
// through back and forth, each shown as a link's (Zurück returns to it), its title said first.
TEST_F(SequenceForm, RemembersAndStepsThroughThreeSituations)
{
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    for (int i = 0; i < 30; ++i)
        ui.user({Input::Step});
    remember("  Festes Ende\t");
    EXPECT_EQ(ui.note, "Gemerkt: Situation 1 von 1: Festes Ende");
    ui.user({Input::Mode, itemOf(kLosesEnde)});
    for (int i = 0; i < 30; ++i)
        ui.user({Input::Step});
    remember("Loses Ende");
    ui.user({Input::Nodes, 1});
    ui.user({Input::ScrollF, 15});
    remember("");
    // A title cancelled adds nothing.
    ui.textAnswers.clear();
    ui.user({Input::RememberSituation});
    ASSERT_EQ(ui.form.sequence().size(), 3u);
    EXPECT_EQ(ui.form.sequence().entries()[0].title, "Festes Ende");
    EXPECT_EQ(ui.form.sequence().entries()[2].situation.f, 15);

    ui.user({Input::NextSituation});
    EXPECT_EQ(ui.note, "Das ist die letzte Situation der Abfolge.");
    ui.announced.clear();
    ui.user({Input::PreviousSituation});
    EXPECT_EQ(ui.note, "Situation 2 von 3: Loses Ende");
    ASSERT_GE(ui.announced.size(), 2u);
    EXPECT_EQ(ui.announced.front(), "Situation 2 von 3: Loses Ende");
    EXPECT_EQ(ui.form.endMode(), kLosesEnde);
    EXPECT_EQ(s().t, 30);
    EXPECT_EQ(s().f, 10);
    EXPECT_FALSE(s().knoten);
    EXPECT_TRUE(ui.frameIsCurrent());
    // Changed and run on, "Zurück zur Ausgangssituation" returns to the situation shown.
    ui.user({Input::Step});
    ui.user({Input::ScrollC, 30});
    ui.user({Input::Restore});
    EXPECT_EQ(s().t, 30);
    EXPECT_EQ(s().c, 20);
    ui.user({Input::PreviousSituation});
    EXPECT_EQ(ui.form.endMode(), kFestesEnde);
    ui.user({Input::PreviousSituation});
    EXPECT_EQ(ui.note, "Das ist die erste Situation der Abfolge.");
    EXPECT_EQ(ui.form.endMode(), kFestesEnde);

    ui.user({Input::ClearSequence});
    EXPECT_TRUE(ui.form.sequence().empty());
    ui.user({Input::NextSituation});
    EXPECT_EQ(ui.note,
              "Die Abfolge ist leer: „Situation merken“ nimmt die gezeigte Situation auf.");
    EXPECT_FALSE(ui.form.offerSequence());
}

// A file or a link with a fault changes nothing: neither the sequence nor the situation shown.
TEST_F(SequenceForm, OpensAFileOrALinkWholeOrNotAtAll)
{
    remember("Start");
    ui.user({Input::Step});
    const std::string before = stateFragment(ui.form.link());
    const std::vector<std::string> errors = ui.form.openSequence("ende=fest Gut\nf=99 Schlecht\n");
    EXPECT_EQ(errors,
              std::vector<std::string>{"Zeile 2: Aus dem Link nicht übernommen: f=„99“ → 20"});
    EXPECT_EQ(ui.form.sequence().size(), 1u);
    EXPECT_EQ(stateFragment(ui.form.link()), before);
    EXPECT_FALSE(ui.form.openSequenceLink("abfolge=%zz").empty());
    EXPECT_EQ(ui.form.sequence().size(), 1u);

    EXPECT_TRUE(ui.form.openSequence("ende=fest&t=25 Eins\nende=lose&t=25 Zwei\n").empty());
    EXPECT_EQ(ui.form.sequence().size(), 2u);
    EXPECT_EQ(ui.note, "Situation 1 von 2: Eins");
    EXPECT_EQ(ui.form.endMode(), kFestesEnde);
    EXPECT_EQ(s().t, 25);
    // Saved as it was opened; as one link, the situation shown with it.
    EXPECT_EQ(ui.form.sequenceFile().name, "abfolge.txt");
    EXPECT_EQ(ui.form.sequenceFile().bytes,
              "f=10&c=20&laenge=400&ende=fest&richtung=oben&t=25 Eins\n"
              "f=10&c=20&laenge=400&ende=lose&richtung=oben&t=25 Zwei\n");
    ui.user({Input::NextSituation});
    const std::string link = ui.form.sequenceLink();
    EXPECT_TRUE(link.ends_with("&nr=2"));
    FakeFrontEnd other;
    other.form.FormCreate();
    EXPECT_TRUE(other.form.openSequenceLink(link).empty());
    EXPECT_EQ(other.form.endMode(), kLosesEnde);
    EXPECT_EQ(other.note, "Situation 2 von 2: Zwei");
    EXPECT_EQ(sequenceText(other.form.sequence().entries()), ui.form.sequenceFile().bytes);
}

// A title as the file keeps it: one line of plain text, never longer than a file may have it.
TEST_F(SequenceForm, ATitleTypedIsOneLineOfText)
{
    remember(std::string(100, 'x').append("\n").c_str());
    remember("Zeile\neins\x7f");
    const std::vector<SequenceEntry> &entries = ui.form.sequence().entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].title, "Zeile?eins?");
    const ReadSequence read = readSequence(sequenceText(entries));
    ASSERT_TRUE(read.errors.empty()) << read.errors.front();
    EXPECT_EQ(read.entries[0].title, entries[0].title);
}

} // namespace
} // namespace wellen
