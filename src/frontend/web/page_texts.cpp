// Prints the form's texts and ranges as the page's HTML needs them, as one JSON object of names
// and strings; assemble_page.mjs puts them into the page when it is built. Run with Node.js.

#include "form/keys.h"
#include "form/menu.h"
#include "form/sequence.h"
#include "form/texts.h"
#include "picture/print_picture.h"
#include "texts/catalog.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// Works byte by byte and returns the text with its surrounding quotes, so a"b becomes "a\"b".
// Bytes from 0x80 up pass through unchanged, which keeps UTF-8 letters whole. The cast to unsigned
// char matters for them: where char is signed they are negative and would otherwise pass for
// control characters.
std::string json(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Fit for element content and for attribute values in double quotes. The single quote is left as
// it is, so a value from here must not be put into a single-quoted attribute. Each input character
// is looked at once, so the ampersand of an entity just written is not escaped again.
std::string html(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The window's keys of an input, as a German keyboard names them: "Strg+S".
std::string keysOf(wellen::Input::Kind input)
{
    std::string keys;
    // Only the kind is compared, not the input's value, so bindings that give the same kind with
    // different values are all listed, in the table's order and separated by ", ". An input
    // without a key gives an empty string.
    for (const wellen::KeyBinding &b : wellen::keyBindings(wellen::View::Window)) {
        if (b.input.kind == input)
            keys += (keys.empty() ? "" : ", ") + wellen::keyText(b);
    }
    return keys;
}

// "Sprache / Language", named in both languages: each language in its own words, the one of this
// page checked.
std::string languageMenuHtml()
{
    std::string out
        = "    <div class=\"menu\">\n      <button class=\"menutitle\" role=\"menuitem\" "
          "tabindex=\"-1\" aria-haspopup=\"menu\" aria-expanded=\"false\">"
          + html(wellen::texts::kLanguageMenu)
          + "</button>\n      <div class=\"items\" role=\"menu\" hidden>\n";
    for (const std::string_view code : wellen::languages()) {
        const std::string id(code);
        // The id, lang and data-language all carry the bare code, so "en" gives the id
        // "sprache-en". The code goes in without html(), so it must hold no character that is
        // special in HTML; the language's name is escaped.
        out += "        <button role=\"menuitemradio\" tabindex=\"-1\" aria-checked=\""
               + std::string(code == wellen::language() ? "true" : "false") + "\" id=\"sprache-"
               + id + "\" lang=\"" + id + "\" data-language=\"" + id + "\">"
               + html(wellen::languageName(code)) + "<kbd></kbd></button>\n";
    }
    return out + "      </div>\n    </div>\n";
}

// The menus as the form's table has them: a title button and its entries, each the input of the
// window's action of the same name; an option is a menu item with a check mark.
std::string menuHtml()
{
    std::string out;
    // The order of kMenus is the order of the menus on the page. The indentation and line breaks
    // are part of the value and end up in the page's source.
    for (const wellen::Menu menu : wellen::kMenus) {
        out += "    <div class=\"menu\">\n      <button class=\"menutitle\" role=\"menuitem\" "
               "tabindex=\"-1\" "
               "aria-haspopup=\"menu\" aria-expanded=\"false\">"
               + html(wellen::menuTitle(menu))
               + "</button>\n      <div class=\"items\" role=\"menu\" hidden>\n";
        for (const wellen::MenuEntry *entry : wellen::entriesOf(menu)) {
            const std::string input(wellen::inputName(entry->input));
            // The option decides two things that belong together: the role, with aria-checked
            // starting at false, and whether the input's name goes into data-toggle or data-input.
            // Each branch of the first choice closes the quote that role opened.
            out += std::string("        <button role=\"")
                   + (entry->option ? "menuitemcheckbox\" tabindex=\"-1\" aria-checked=\"false\""
                                    : "menuitem\" tabindex=\"-1\"")
                   + " id=\"" + entry->name + "\" data-" + (entry->option ? "toggle" : "input")
                   + "=\"" + input + "\">"
                   + html(wellen::menuText(*entry))
                   // The letters alone, which "Buchstabentasten ausschalten" takes away.
                   + (entry->key ? "<kbd class=\"letter\">" : "<kbd>") + html(keysOf(entry->input))
                   + "</kbd></button>\n";
        }
        out += "      </div>\n    </div>\n";
    }
    // The language menu is not in the form's table, so it is added here, after all of the table's
    // menus.
    return out + languageMenuHtml();
}

// Shared by all calls of put: true until the first one has printed the opening brace.
bool first = true;

void put(std::string_view name, std::string_view value)
{
    std::printf("%s\n  %s: %s", first ? "{" : ",", json(name).c_str(), json(value).c_str());
    first = false;
}

// Writes one scroll bar's entries under names that start with its id, such as "SB_f.min". The
// caption goes under a name of its own, the label.
void putBar(const char *id, const char *label, wellen::ScrollBarId bar)
{
    const wellen::BarSpec &setting = wellen::barSpec(bar);
    const std::string prefix(id);
    put(prefix + ".min", std::to_string(setting.minimum));
    put(prefix + ".max", std::to_string(setting.maximum));
    put(prefix + ".position", std::to_string(setting.layoutPosition));
    // "#" stands for the value, "%" for the value per second (c's, times kStepsPerSecond).
    const auto perSecond = [](std::string_view pattern) {
        // An empty pattern means the bar has no value per second, and nothing is appended.
        // Otherwise "%" is filled in where a real number would stand.
        return pattern.empty() ? std::string() : wellen::fill(pattern, {"%"});
    };
    put(prefix + ".tip", std::string(setting.tooltip) + "#" + std::string(setting.unit)
                             + perSecond(setting.perSecond));
    // Built like the tip but without the tooltip in front, and with the bar's separate texts for
    // the unit and the value per second.
    put(prefix + ".valuetext",
        "#" + std::string(setting.valueUnit) + perSecond(setting.valuePerSecond));
    // The same factor is written for every bar, whether or not its texts contain "%".
    put(prefix + ".persecond", std::to_string(wellen::kStepsPerSecond));
    put(prefix + ".name", setting.name);
    put(prefix + ".description", wellen::barDescription(bar));
    // An empty label leaves the caption out. SB_speed is called that way, and main writes its
    // label as "Label1".
    if (*label)
        put(label, setting.caption);
}

} // namespace

// node page_texts.js [LANGUAGE]: the texts in that language (German without one).
int main(int argc, char **argv)
{
    // Checked before the first put, so an unknown language leaves standard output empty and ends
    // with code 2 instead of leaving half an object. The language must also be set before any text
    // is fetched below. Arguments after the first are ignored.
    if (argc > 1 && !wellen::setLanguage(argv[1])) {
        std::fprintf(stderr, "page_texts: no language %s\n", argv[1]);
        return 2;
    }
    namespace texts = wellen::texts;
    put("language", wellen::language());
    put("title", texts::kWindowTitle);
    put("pageDescription", texts::kPageDescription);
    std::string fonts;
    // Builds a CSS font list: families A and B give "A", "B", sans-serif. Each name brings its own
    // comma, so the generic family can follow directly, even if there are no names. It stays
    // unquoted, since CSS would take a quoted one for a font's name.
    for (std::string_view family : texts::kFontFamilies)
        fonts += "\"" + std::string(family) + "\", ";
    put("fontFamilies", fonts + "sans-serif");
    put("GB1", texts::kGroupParameters);
    put("GB1.name", texts::kGroupParametersName);
    putBar("SB_f", "L_f", wellen::ScrollBarId::SB_f);
    putBar("SB_c", "L_c", wellen::ScrollBarId::SB_c);
    putBar("SB_speed", "", wellen::ScrollBarId::SB_speed);
    put("Label1", texts::kLabelSpeed);
    put("b_ende", texts::kEnde);
    put("b_ende.description", texts::kEndeDescription);
    put("b_lauf", texts::kZeichne);
    put("b_lauf.description", texts::kLaufDescription);
    put("b_step", texts::kSchritt);
    put("b_step.description", texts::kSchrittDescription);
    put("b_reset", texts::kReset);
    put("presentationControls", texts::kPresentationControls);
    put("stepBack", texts::kStepBackButton);
    put("restore", texts::kRestore);
    put("leavePresentation", texts::kLeavePresentation);
    put("previousSituation", texts::kPreviousSituation);
    put("nextSituation", texts::kNextSituation);
    put("sequenceLinkQuestion", texts::kSequenceLinkQuestion);
    put("copyLink", texts::kCopyLink);
    put("longestTitle", std::to_string(wellen::kLongestTitle));
    put("b_reset.description", texts::kResetDescription);
    put("undo", texts::kUndo);
    put("undo.description", texts::kUndoDescription);
    put("RG1", texts::kGroupEnd);
    put("RG1.name", texts::kGroupEndName);
    put("RG1.description", texts::kGroupEndDescription);
    // The position in the array becomes part of the name: "RG1.0", "RG1.1" and so on. Reordering
    // the items therefore changes which text each name stands for. The direction's items below
    // work the same way.
    for (std::size_t i = 0; i < texts::kEndItems.size(); ++i)
        put("RG1." + std::to_string(i), texts::kEndItems[i]);
    put("RG2", texts::kGroupDirection);
    put("RG2.description", texts::kGroupDirectionDescription);
    for (std::size_t i = 0; i < texts::kDirectionItems.size(); ++i)
        put("RG2." + std::to_string(i), texts::kDirectionItems[i]);
    put("stehendeWelle", texts::kStandingWave);
    put("stehendeWelle.input", wellen::inputName(wellen::Input::StandingWave));
    // The hint names the window's key for the option.
    put("stehendeWelle.tip", std::string(texts::kKey) + " " + keysOf(wellen::Input::StandingWave));
    put("PB1", texts::kDrawingArea);
    put("PB1.hint", wellen::drawingAreaHint());
    put("chart", texts::kChart);
    // The one value here that is markup. It is escaped in two layers: menuHtml() escapes the texts
    // inside it for HTML, then put() escapes the whole for JSON. Parsing the JSON undoes only the
    // second, so the result can go into the page as it is.
    put("menubar.html", menuHtml());
    put("saveValuesOverTime", texts::kSaveValuesOverTime);
    put("placeQuestion", texts::kPlaceQuestion);
    put("saveWorksheet", texts::kSaveWorksheet);
    put("saveValues", texts::kSaveValues);
    put("csvComma", texts::kCsvComma);
    put("csvGerman", texts::kCsvGerman);
    put("stepsQuestion", texts::kStepsQuestion);
    put("savePrintPicture", texts::kSavePrintPicture);
    put("printBlackAndWhite", texts::kPrintBlackAndWhite);
    put("widthQuestion", texts::kWidthQuestion);
    // Two separate sentences joined by a space into one message.
    put("printNotDrawn",
        std::string(texts::kPictureNotSaved) + " " + std::string(texts::kNotDrawnInBrowser));
    put("printWidthMinimum", std::to_string(wellen::kPrintWidthMinimum));
    put("printWidthMaximum", std::to_string(wellen::kPrintWidthMaximum));
    put("menu.help.entry", texts::kHelp);
    put("menu.about", texts::kAbout);
    put("savePicture", texts::kSavePicture);
    put("pngPicture", texts::kPngPicture);
    put("svgPicture", texts::kSvgPicture);
    put("cancel", texts::kCancel);
    put("savingAnimation", texts::kSavingAnimation);
    put("close", texts::kClose);
    put("aboutText", texts::kAboutText);
    put("shareLink", texts::kShareLink);
    put("share.qrName", texts::share::kQrName);
    put("share.linkLabel", texts::share::kLinkLabel);
    put("share.copy", texts::share::kCopy);
    put("share.copied", texts::share::kCopied);
    put("share.addressLabel", texts::share::kAddressLabel);
    put("share.setAddress", texts::share::kSetAddress);
    put("share.addressQuestion", texts::share::kAddressQuestion);
    put("licenceText", texts::kLicenceText);
    put("ended", texts::kEnded);
    put("restart", texts::kRestart);
    // Closes the brace that the first put opened, so every put has to come before this line.
    std::printf("\n}\n");
    return 0;
}
