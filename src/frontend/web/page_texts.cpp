// Prints the form's texts and ranges as the page's HTML needs them, as one JSON object of names
// and strings; assemble_page.mjs puts them into the page when it is built. Run with Node.js.

#include "form/keys.h"
#include "form/texts.h"
#include "picture/print_picture.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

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

bool first = true;

void put(std::string_view name, std::string_view value)
{
    std::printf("%s\n  %s: %s", first ? "{" : ",", json(name).c_str(), json(value).c_str());
    first = false;
}

void putBar(const char *id, const char *label, wellen::ScrollBarId bar)
{
    const wellen::BarSpec &setting = wellen::barSpec(bar);
    const std::string prefix(id);
    put(prefix + ".min", std::to_string(setting.minimum));
    put(prefix + ".max", std::to_string(setting.maximum));
    put(prefix + ".position", std::to_string(setting.layoutPosition));
    put(prefix + ".tip", std::string(setting.tooltip) + "#" + std::string(setting.unit));
    put(prefix + ".name", setting.name);
    put(prefix + ".description", wellen::barDescription(bar));
    if (*label)
        put(label, setting.caption);
}

} // namespace

int main()
{
    namespace texts = wellen::texts;
    put("title", texts::kWindowTitle);
    put("pageDescription", texts::kPageDescription);
    std::string fonts;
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
    put("b_reset.description", texts::kResetDescription);
    put("RG1", texts::kGroupEnd);
    put("RG1.name", texts::kGroupEndName);
    put("RG1.description", texts::kGroupEndDescription);
    for (std::size_t i = 0; i < texts::kEndItems.size(); ++i)
        put("RG1." + std::to_string(i), texts::kEndItems[i]);
    put("RG2", texts::kGroupDirection);
    put("RG2.description", texts::kGroupDirectionDescription);
    for (std::size_t i = 0; i < texts::kDirectionItems.size(); ++i)
        put("RG2." + std::to_string(i), texts::kDirectionItems[i]);
    put("stehendeWelle", texts::kStandingWave);
    // The hint names the window's key for the option.
    for (const wellen::KeyBinding &b : wellen::keyBindings(wellen::View::Window)) {
        if (b.input.kind == wellen::Input::ToggleStandingWave) {
            std::string key = wellen::keyValue(b.key);
            for (char &c : key)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            put("stehendeWelle.tip", std::string(texts::kKey) + " " + key);
        }
    }
    put("PB1", texts::kDrawingArea);
    // The menu: titles, entries, and the keys of each entry's input in the window's table.
    put("menu.file", texts::kMenuFile);
    put("menu.view", texts::kMenuView);
    put("menu.help", texts::kMenuHelp);
    put("menu.savePicture", std::string(texts::kSavePicture) + " …");
    put("menu.copyPicture", texts::kCopyPicture);
    put("menu.saveAnimation", std::string(texts::kSaveAnimation) + " …");
    put("menu.saveValues", std::string(texts::kSaveValues) + " …");
    put("menu.saveValuesOverTime", std::string(texts::kSaveValuesOverTime) + " …");
    put("saveValuesOverTime", texts::kSaveValuesOverTime);
    put("placeQuestion", texts::kPlaceQuestion);
    put("menu.savePrintPicture", std::string(texts::kSavePrintPicture) + " …");
    put("savePrintPicture", texts::kSavePrintPicture);
    put("printBlackAndWhite", texts::kPrintBlackAndWhite);
    put("widthQuestion", texts::kWidthQuestion);
    put("printWidthMinimum", std::to_string(wellen::kPrintWidthMinimum));
    put("printWidthMaximum", std::to_string(wellen::kPrintWidthMaximum));
    put("menu.saveWorksheet", std::string(texts::kSaveWorksheet) + " …");
    put("menu.quit", texts::kQuit);
    put("menu.presentation", texts::kPresentation);
    put("menu.pulse", texts::kPulse);
    put("menu.nodes", texts::kNodes);
    put("menu.seconds", texts::kSeconds);
    put("menu.help.entry", texts::kHelp);
    put("menu.about", texts::kAbout);
    for (const wellen::Input::Kind kind :
         {wellen::Input::SavePicture, wellen::Input::CopyPicture, wellen::Input::SaveAnimation,
          wellen::Input::SaveValues, wellen::Input::Ende, wellen::Input::Presentation,
          wellen::Input::ToggleStandingWave, wellen::Input::Pulse, wellen::Input::Nodes,
          wellen::Input::Seconds, wellen::Input::Help, wellen::Input::About}) {
        std::string keys;
        for (const wellen::KeyBinding &b : wellen::keyBindings(wellen::View::Window)) {
            if (b.input.kind == kind)
                keys += (keys.empty() ? "" : ", ") + wellen::keyText(b);
        }
        put(std::string("keys.") + wellen::inputName(kind), keys);
    }
    put("savePicture", texts::kSavePicture);
    put("pngPicture", texts::kPngPicture);
    put("svgPicture", texts::kSvgPicture);
    put("cancel", texts::kCancel);
    put("savingAnimation", texts::kSavingAnimation);
    put("close", texts::kClose);
    put("aboutText", texts::kAboutText);
    put("licenceText", texts::kLicenceText);
    put("ended", texts::kEnded);
    put("restart", texts::kRestart);
    std::printf("\n}\n");
    return 0;
}
