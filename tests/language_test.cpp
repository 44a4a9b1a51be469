// The languages: English through its catalog, the pseudo-language that shows what bypasses the
// catalog, German as it always was, and every catalog complete with the places of its numbers.

#include "fake_front_end.h"
#include "form/state_link.h"
#include "form/texts.h"
#include "picture/scene.h"
#include "texts/catalog.h"
#include "texts/po_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <variant>

namespace wellen {
namespace {

using test::FakeFrontEnd;
using test::Input;

// Each test chooses its language; German again afterwards, for the tests that follow.
class Language : public testing::Test
{
protected:
    ~Language() override { setLanguage("de"); }

    static std::vector<std::string> sceneTexts(const Scene &scene)
    {
        std::vector<std::string> texts;
        for (const SceneMark &mark : scene.marks) {
            if (const auto *text = std::get_if<SceneText>(&mark))
                texts.push_back(text->text);
        }
        return texts;
    }
};

TEST_F(Language, ChoosingAndStarting)
{
    EXPECT_EQ(language(), "de");
    EXPECT_FALSE(setLanguage("fr"));
    EXPECT_EQ(language(), "de") << "a language the program lacks changes nothing";
    EXPECT_TRUE(setLanguage("en"));
    EXPECT_EQ(language(), "en");
    EXPECT_EQ(languageName("en"), "English");
    EXPECT_EQ(languageName("de"), "Deutsch");
    const struct
    {
        std::vector<std::string> preferred;
        std::string_view chosen;
    } cases[] = {
        {{"en-GB", "de"}, "en"}, {{"fr_FR.UTF-8", "en_US"}, "en"},
        {{"fr", "it"}, "de"},    {{}, "de"},
        {{"de-AT", "en"}, "de"}, {{"EN"}, "de"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bestLanguage(c.preferred), c.chosen) << testing::PrintToString(c.preferred);
}

// A link's language is the page's choice and no part of the situation: nothing of it is said as
// left out, and the situation is read as without it.
TEST_F(Language, ALinksLanguageIsNoPartOfTheSituation)
{
    const ReadLink read = readStateFragment("#sprache=en&f=15&ende=fest");
    EXPECT_TRUE(read.ignored.empty()) << read.ignored.front();
    EXPECT_EQ(read.state.f, 15);
    EXPECT_EQ(read.state.ende, kFestesEnde);
    EXPECT_EQ(stateFragment(read.state), stateFragment(readStateFragment("#f=15&ende=fest").state));
}

// The window in English: its captions, the scene description, file names, a note with numbers
// (decimal points), and the picture's words.
TEST_F(Language, TheWindowInEnglish)
{
    ASSERT_TRUE(setLanguage("en"));
    FakeFrontEnd ui;
    ui.form.FormCreate();
    EXPECT_EQ(ui.caption(CaptionId::b_lauf), "Draw");
    EXPECT_EQ(ui.form.fileStem(), "wave-infinite-t0");
    EXPECT_EQ(ui.form.frameDescription(),
              "Infinitely long medium. Step 0. The wave has not started yet. Wavelength 200 px.");
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    ui.user({Input::Area, 321});
    for (int i = 0; i < 20; ++i)
        ui.user({Input::Step});
    EXPECT_EQ(ui.form.fileStem(), "wave-fixed-end-t20");
    const std::string words = ui.form.frameDescription();
    EXPECT_NE(words.find("Fixed end at 321 px. Step 20."), std::string::npos) << words;
    EXPECT_NE(words.find("The reflected wave has travelled"), std::string::npos) << words;
    const std::vector<std::string> drawn = sceneTexts(ui.form.drawn());
    for (const char *word : {"incident", "reflected", "resultant"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), word), drawn.end()) << word;

    ui.answer = 10;
    ui.user({Input::Boundary, kSwitch});
    EXPECT_EQ(ui.note, "Boundary to a denser medium (c₂ = 10 px/step, c = 20 px/step): reflected "
                       "r = -0.33, transmitted τ = 0.67. “End” applies again without the "
                       "boundary.");
}

// The pseudo-language marks every text that passes the catalog: what reaches the window, the
// picture or a screen reader unmarked did not pass it.
TEST_F(Language, EveryTextPassesTheCatalog)
{
    ASSERT_TRUE(setLanguage("qps"));
    EXPECT_EQ(pseudoText("Ende %1 px"), "«Éñdé %1 px~~~~»");
    FakeFrontEnd ui;
    ui.form.FormCreate();
    ui.user({Input::Mode, itemOf(kLosesEnde)});
    ui.user({Input::Nodes, kSwitch});
    for (int i = 0; i < 30; ++i)
        ui.user({Input::Step});
    const auto marked = [](const std::string &text) {
        // Numbers and signs alone (a step count, a unit's number) are no words.
        const bool words = std::any_of(text.begin(), text.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        });
        return !words || text.find("«") != std::string::npos;
    };
    for (const std::string &caption : ui.captions)
        EXPECT_TRUE(marked(caption)) << caption;
    for (const std::string &text : sceneTexts(ui.form.drawn()))
        EXPECT_TRUE(marked(text)) << text;
    EXPECT_TRUE(marked(ui.form.frameDescription())) << ui.form.frameDescription();
    EXPECT_EQ(ui.form.frameDescription().find("Schritt"), std::string::npos)
        << ui.form.frameDescription();
}

// Every catalog has every text of the program (the catalog test compares them with the
// sources), and each translation keeps its text's places for numbers, %1 to %9, and its lines.
TEST(Catalogs, KeepThePlacesOfTheNumbers)
{
    const auto places = [](std::string_view text) {
        std::multiset<std::string> found;
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9')
                found.insert(std::string(text.substr(i, 2)));
        }
        found.insert(std::string(std::count(text.begin(), text.end(), '\n'), '\n'));
        return found;
    };
    int catalogs = 0;
    for (const auto &file : std::filesystem::directory_iterator(WELLEN_PO_DIR)) {
        if (file.path().extension() != ".po")
            continue;
        ++catalogs;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        const PoFile po = parsePo(text.str());
        EXPECT_FALSE(po.language.empty()) << file.path();
        for (const PoEntry &entry : po.entries) {
            EXPECT_FALSE(entry.fuzzy) << file.path() << ": " << entry.german;
            EXPECT_FALSE(entry.translation.empty()) << file.path() << ": " << entry.german;
            // The decimal mark is no text with places.
            if (entry.context != "decimal mark") {
                EXPECT_EQ(places(entry.german), places(entry.translation))
                    << file.path() << ": " << entry.german << " -> " << entry.translation;
            }
        }
    }
    EXPECT_GT(catalogs, 0);
}

} // namespace
} // namespace wellen
