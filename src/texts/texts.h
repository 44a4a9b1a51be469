#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "texts/catalog.h"

namespace wellen {

/// Every text a person sees, each written once: the pictures, the form, the desktop window, the
/// page (its HTML is made from them when it is built) and wellen-frame read them here. German,
/// as the program's users are; "Wellenparmeter" and "Lamda" as the program has always spelled
/// them.
namespace texts {

inline constexpr Text kWindowTitle = T("Ausbreitung und Reflexion von Wellen");
inline constexpr Text kPresentationTitle = T("Ausbreitung und Reflexion von Wellen – Präsentation");
/// The window's font: Liberation Sans (Arial's metrics) where present, else Arial.
inline constexpr std::array<std::string_view, 2> kFontFamilies{"Liberation Sans", "Arial"};

inline constexpr Text kGroupParameters = T("Wellenparmeter");
inline constexpr Text kGroupParametersName = T("Wellenparameter");
inline constexpr Text kLabelSpeed = T("Wiedergabegeschw.");
/// The speed's label, shortened where "Zeit in Sekunden" adds px/s to it.
inline constexpr Text kSpeedShort = T("Ausbreitungsgeschw. : ");
inline constexpr Text kEnde = TC("button", "Ende");
inline constexpr Text kZeichne = T("Zeichne");
inline constexpr Text kStop = T("Stop");
inline constexpr Text kSchritt = T("Schritt");
inline constexpr Text kReset = T("Reset");
inline constexpr Text kGroupEnd = TC("group", "Ende");
inline constexpr Text kGroupEndName = T("Ende des Wellenträgers");
inline constexpr std::array<Text, 3> kEndItems{T("unendlich lang"), T("festes Ende"),
                                               T("loses Ende")};
inline constexpr Text kGroupDirection = T("Auslenkung");
inline constexpr std::array<Text, 2> kDirectionItems{T("nach oben"), T("nach unten")};
inline constexpr Text kStandingWave = T("Stehende Welle weiterlaufen lassen");
/// The lesson's options, in the menu Ansicht.
inline constexpr Text kPulse = T("Einzelner Wellenberg");
/// Said below the drawing area when the page's address held parts it did not take.
inline constexpr Text kLinkIgnored = T("Aus dem Link nicht übernommen:");
inline constexpr Text kNodes = T("Knoten und Bäuche");
inline constexpr Text kSeconds = T("Zeit in Sekunden");
inline constexpr Text kDistinctLines = T("Linien unterscheiden");
inline constexpr Text kSourceReflects = T("Reflexion auch am Erreger");
inline constexpr Text kDamping = T("Dämpfung");
inline constexpr Text kDampingQuestion
    = T("Wie viel Prozent ihrer Amplitude verliert die Welle auf 100 px Weg?");
inline constexpr Text kFindEigenmode = T("Eigenschwingung finden");
inline constexpr Text kChooseEigenmode = T("Eigenschwingung wählen");
/// %1: the largest order the drawing area holds.
inline constexpr Text kChooseEigenmodeQuestion
    = T("Welche Eigenschwingung (n von 1 bis %1)? Die nächste ist angeboten.");
/// %1: its order n, %2: the length as a multiple of the wavelength, %3: "=" or, where the pixel
/// rounds it, "≈", %4: the length in px.
inline constexpr Text kEigenmodeLine = T("%1. Eigenschwingung: L = %2 %3 %4 px");
/// Added to it while the source does not reflect: the length fits, nothing resonates.
inline constexpr Text kEigenmodeWithoutSource
    = T(" – ohne „Reflexion auch am Erreger“ (R) schaukelt sich nichts auf");
inline constexpr Text kScale = T("Maßstab");
inline constexpr Text kScaleQuestion
    = T("Die Auslenkung im Maßstab 1 : n zeichnen. n = 0 lässt den Maßstab den Wellen folgen.");
/// The medium's particles (particles.h).
inline constexpr Text kParticles = T("Teilchen");
inline constexpr Text kLongitudinal = T("Longitudinalwelle");
inline constexpr Text kParticlesOnly = T("Nur Teilchen");
inline constexpr Text kMarkParticle = T("Markiertes Teilchen");
inline constexpr Text kMarkParticleQuestion
    = T("Ruhelage des markierten Teilchens in px (es wird das Teilchen dort oder das nächste "
        "markiert; 0: in der Mitte des Wellenträgers).");
/// In the longitudinal picture: where the medium is densest and thinnest, and the scale of the
/// displacement drawn along it.
inline constexpr Text kCompression = T("Verdichtung");
inline constexpr Text kRarefaction = T("Verdünnung");
inline constexpr Text kAlongScale = T("Auslenkung längs 1 : %1");
inline constexpr Text kBoundary = T("Übergang in ein anderes Medium");
/// Asked for the second medium's speed; the form adds the first medium's c.
inline constexpr Text kBoundaryQuestion
    = T("Ausbreitungsgeschwindigkeit c₂ im zweiten Medium in px/klick: kleiner als c ist ein "
        "dichteres Medium, größer ein dünneres.");
/// The boundary and the reflecting source (with its damping) exclude each other.
inline constexpr Text kBoundaryExcludesSource = T(
    "Übergang in ein anderes Medium: Reflexion am Erreger und Dämpfung sind dafür ausgeschaltet.");
inline constexpr Text kSourceExcludesBoundary
    = T("Der Übergang in ein anderes Medium ist dafür ausgeschaltet.");
/// Said when an end is needed (an eigenmode, the infinite medium).
inline constexpr Text kEigenmodeNeedsEnd
    = T("Eine Eigenschwingung braucht ein Ende: bitte „festes Ende“ oder „loses Ende“ wählen.");
/// Asked before an animation without an end of its own is saved.
inline constexpr Text kLastStepQuestion = T("Bis zu welchem Schritt?");
inline constexpr Text kEigenmodeTooLong
    = T("Schon die erste Eigenschwingung ist länger als die Zeichenfläche: bitte f erhöhen oder c "
        "verringern.");
inline constexpr Text kSourceNeedsEnd
    = T("Reflexion am Erreger: auf dem unendlich langen Wellenträger kommt nichts zurück.");
inline constexpr Text kDrawingArea = T("Zeichenfläche");
/// %1: the letters that switch the view's options, %2: the letter that finds an eigenmode.
inline constexpr Text kDrawingAreaHint
    = T("Ein Klick oder Strg+Pfeil hoch und runter setzt das Ende; %1 schalten die Ansicht um, %2 "
        "findet eine Eigenschwingung.");

/// Accessible descriptions (read by screen readers).
inline constexpr Text kLaufDescription
    = T("Startet die Animation oder hält sie an; die Schaltfläche heißt dann Stop");
inline constexpr Text kSchrittDescription
    = T("Geht einen Schritt weiter; Strg+Pfeil links geht einen zurück");
inline constexpr Text kResetDescription = T("Zurück auf Schritt 0");
inline constexpr Text kEndeDescription = T("Beendet das Programm");
inline constexpr Text kGroupEndDescription
    = T("Unendlich lang, festes Ende oder loses Ende; ein Wechsel beginnt bei Schritt 0");
inline constexpr Text kGroupDirectionDescription
    = T("Richtung der ersten Auslenkung: nach oben oder nach unten");

/// What a screen reader hears during a run, briefly (the whole scene is the drawing area's
/// description).
inline constexpr Text kStopped = T("Angehalten.");
inline constexpr Text kStoppedAt = T("Angehalten bei Schritt %1.");
inline constexpr Text kScaleNow = T("Maßstab jetzt 1 : %1.");
inline constexpr Text kRunOver = T("Der Lauf ist zu Ende, Schritt %1.");

/// The menu: titles, and each entry's text by the name of its action.
inline constexpr Text kMenuFile = T("Datei");
inline constexpr Text kMenuView = T("Ansicht");
inline constexpr Text kMenuHelp = T("Hilfe");
inline constexpr Text kSavePicture = T("Bild speichern");
inline constexpr Text kCopyPicture = T("Bild kopieren");
inline constexpr Text kSaveAnimation = T("Animation speichern");
inline constexpr Text kSaveValues = T("Werte speichern");
inline constexpr Text kSaveValuesOverTime = T("Werte über die Zeit speichern");
inline constexpr Text kSavePrintPicture = T("Druckbild speichern");
inline constexpr Text kPrintBlackAndWhite = T("für Schwarzweißdruck");
inline constexpr Text kPrintChart = T("Druckbild mit y-t-Diagramm");
inline constexpr Text kSaveWorksheet = T("Arbeitsblatt");
inline constexpr Text kShareLink = T("Link teilen");
/// Asked before a picture for print is saved as PNG.
inline constexpr Text kWidthQuestion = T("Breite des Bildes in Pixeln?");
inline constexpr Text kWorksheetNeedsEnd = T(
    "Ein Arbeitsblatt zeigt die Reflexion: bitte zuerst „festes Ende“ oder „loses Ende“ wählen.");
inline constexpr Text kWorksheetNoBoundary
    = T("Ein Arbeitsblatt zeigt die Reflexion an einem Ende: bitte den „Übergang in ein anderes "
        "Medium“ ausschalten.");
inline constexpr Text kWorksheetSingleReflection
    = T("Ein Arbeitsblatt zeigt eine einzelne Reflexion: bitte „Reflexion auch am Erreger“ "
        "ausschalten.");
/// Asked before a worksheet is saved; the answer is four steps, the moments offered first.
inline constexpr Text kStepsQuestion
    = T("Vier Momente als Schritte, durch Kommas getrennt (z. B. 20,22,25,27):");
inline constexpr Text kStepsRefused
    = T("Bitte vier ganze Schritte angeben, durch Kommas getrennt (z. B. 20,22,25,27).");
/// Asked before the values over time are saved; the answer is a place from 0 to the end.
inline constexpr Text kPlaceQuestion = T("An welchem Ort x (in px)?");
inline constexpr Text kQuit = T("Beenden");
inline constexpr Text kRestore = T("Zurück zur Ausgangssituation");
/// "Rückgängig": said below the drawing area, what the situation is again ("Rückgängig: Länge des
/// Wellenträgers 400 px, Knoten und Bäuche aus"), or that nothing is left to take back.
inline constexpr Text kUndo = T("Rückgängig");
inline constexpr Text kUndoDescription
    = T("Nimmt die letzte Änderung zurück: Ende, Auslenkung, Frequenz, Geschwindigkeit, Länge, "
        "Ansicht");
inline constexpr Text kUndone = T("Rückgängig: %1");
inline constexpr Text kNothingToUndo = T("Nichts mehr rückgängig zu machen.");
inline constexpr Text kOptionOn = T("%1 ein");
inline constexpr Text kOptionOff = T("%1 aus");
/// Said below the drawing area while f or c differ from the picture (the scroll bars change
/// them without a frame); %1 names what changed.
inline constexpr Text kUnshownChange
    = T("%1 geändert – im Bild ab dem nächsten Schritt (oder bei Reset)");
inline constexpr Text kFrequencyAndSpeed = T("Frequenz und Ausbreitungsgeschwindigkeit");
/// Said below the drawing area when a press there would move an end that a link has locked.
inline constexpr Text kEndLocked
    = T("Die Länge ist im Link festgelegt: ein Klick ins Bild setzt das Ende hier nicht.");
/// Said when a link's stronger lock keeps f, c, the end and the options.
inline constexpr Text kSituationLocked = T(
    "Die Situation ist im Link festgelegt: Frequenz, Geschwindigkeit, Ende und Ansicht bleiben, "
    "wie sie sind.");
inline constexpr Text kPresentation = T("Präsentation");
/// The presentation's controls for a finger or a pointer, which appear on a touch or a move.
inline constexpr Text kPresentationControls = T("Bedienung der Präsentation");
inline constexpr Text kStepBackButton = T("Schritt zurück");
inline constexpr Text kLeavePresentation = T("Präsentation beenden");

/// The lesson's sequence of situations, its own menu: remembered one by one, saved and opened as
/// a small text file or as one link, stepped through in the presentation.
inline constexpr Text kMenuSequence = T("Abfolge");
inline constexpr Text kRememberSituation = T("Situation merken");
inline constexpr Text kTitleQuestion = T("Titel der Situation (darf leer bleiben):");
inline constexpr Text kPreviousSituation = T("Vorige Situation");
inline constexpr Text kNextSituation = T("Nächste Situation");
inline constexpr Text kOpenSequence = T("Abfolge öffnen");
inline constexpr Text kSaveSequence = T("Abfolge speichern");
inline constexpr Text kSequenceLink = T("Abfolge als Link");
inline constexpr Text kClearSequence = T("Abfolge leeren");
inline constexpr Text kSequenceFilter = T("Abfolge (*.txt)");
inline constexpr Text kTheSequence = T("Die Abfolge");
/// %1 of %2, then ": " and the title where it has one.
inline constexpr Text kSituationOf = T("Situation %1 von %2");
inline constexpr Text kSituationRemembered = T("Gemerkt: %1");
inline constexpr Text kSequenceEmpty
    = T("Die Abfolge ist leer: „Situation merken“ nimmt die gezeigte Situation auf.");
inline constexpr Text kSequenceAtEnd = T("Das ist die letzte Situation der Abfolge.");
inline constexpr Text kSequenceAtStart = T("Das ist die erste Situation der Abfolge.");
inline constexpr Text kSequenceFull = T("Die Abfolge ist voll: höchstens %1 Situationen.");
inline constexpr Text kSequenceCleared = T("Die Abfolge ist jetzt leer.");
inline constexpr Text kSequenceNotOpened = T("Die Abfolge wurde nicht geöffnet.");
inline constexpr Text kSequenceNotSaved = T("Die Abfolge wurde nicht gespeichert.");
inline constexpr Text kSequenceNotRead = T("Die Datei konnte nicht gelesen werden.");
inline constexpr Text kCopyLink = T("Kopieren");
inline constexpr Text kSequenceLinkQuestion
    = T("Der Link der Abfolge für die Webseite (auch in der Zwischenablage):");
/// What is wrong with a sequence's file or link; %1 is the line.
inline constexpr Text kLineNoLink
    = T("Zeile %1: „%2“ ist kein Link. Eine Zeile beginnt mit dem Link (z. B. ende=fest&t=30), "
        "dahinter steht nach einem Leerzeichen der Titel.");
inline constexpr Text kLineNotTaken = T("Zeile %1: %2");
inline constexpr Text kLineRepeated = T("Zeile %1: „%2“ steht mehr als einmal darin.");
inline constexpr Text kTitleNotText = T("Zeile %1: Der Titel enthält Zeichen, die kein Text sind.");
inline constexpr Text kTitleTooLong = T("Zeile %1: Der Titel ist länger als %2 Zeichen.");
inline constexpr Text kTooManySituations = T("Mehr als %1 Situationen.");
inline constexpr Text kNoSituation = T("Keine Situation darin.");
inline constexpr Text kSequenceTooLarge = T("Größer als %1 kB.");
inline constexpr Text kSequenceLinkBroken = T("Der Link der Abfolge ist beschädigt.");
/// The menu entry that turns the one-letter keys off (for speech input, WCAG 2.1.4).
inline constexpr Text kLetterKeysOff = T("Buchstabentasten ausschalten");
inline constexpr Text kHelp = T("Bedienung");
inline constexpr Text kAbout = T("Über wellen");
/// The menu of the languages, named in German and English alike.
inline constexpr Text kLanguageMenu = T("Sprache / Language");

/// Files: the formats offered, and what is said when saving fails or goes on.
inline constexpr Text kPngFilter = T("PNG-Bild (*.png)");
inline constexpr Text kSvgFilter = T("SVG-Grafik für den Druck (*.svg)");
inline constexpr Text kGifFilter = T("GIF-Animation (*.gif)");
inline constexpr Text kCsvFilter = T("CSV-Datei (*.csv)");
inline constexpr Text kCsvGermanFilter
    = T("CSV-Datei für deutsche Tabellenkalkulation, mit Semikolon (*.csv)");
/// The page's choice of format for the values.
inline constexpr Text kCsvComma = T("CSV mit Komma (international)");
inline constexpr Text kCsvGerman = T("CSV mit Semikolon (deutsche Tabellenkalkulation)");
inline constexpr Text kPdfFilter = T("PDF-Dokument (*.pdf)");
/// Said when saving fails, then the file and the reason (failureReason).
inline constexpr Text kPictureNotSaved = T("Das Bild konnte nicht gespeichert werden:");
inline constexpr Text kAnimationNotSaved = T("Die Animation konnte nicht gespeichert werden:");
inline constexpr Text kValuesNotSaved = T("Die Werte konnten nicht gespeichert werden:");
inline constexpr Text kWorksheetNotSaved = T("Das Arbeitsblatt konnte nicht gespeichert werden:");
/// The page's reason when the browser cannot draw the picture for print as PNG.
inline constexpr Text kNotDrawnInBrowser
    = T("Der Browser konnte es in dieser Breite nicht zeichnen; eine kleinere Breite oder die "
        "SVG-Grafik wählen.");
/// The window's settings file, said on standard error when it cannot be used; the file's name
/// goes between kSettingsFile and the rest.
inline constexpr Text kSettingsFile = T("Einstellungen");
inline constexpr Text kSettingsNotRegularFile
    = T("sind keine gewöhnliche Datei (ein Gerät, eine Pipe, ein Ordner): weder gelesen noch "
        "überschrieben; es gelten die Voreinstellungen");
inline constexpr Text kSettingsTooLarge
    = T("sind größer als 64 kB und werden übergangen; es gelten die Voreinstellungen");
inline constexpr Text kSettingsUnreadable
    = T("konnten nicht gelesen werden; es gelten die Voreinstellungen:");
inline constexpr Text kSettingsNotSaved = T("konnten nicht gespeichert werden:");
inline constexpr Text kSavingAnimation = T("Die Animation wird gespeichert …");
inline constexpr Text kCancel = T("Abbrechen");
inline constexpr Text kClose = T("Schließen");
/// The page's choice of format for "Bild speichern".
inline constexpr Text kPngPicture = T("PNG-Bild");
inline constexpr Text kSvgPicture = T("SVG-Grafik für den Druck");
/// "Über wellen": the version goes before it.
inline constexpr Text kAboutText
    = T("Ausbreitung und Reflexion von Wellen: eine Welle läuft über einen Wellenträger und wird "
        "an seinem festen oder losen Ende reflektiert.");
inline constexpr Text kLicenceText
    = T("Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later). Die Schrift "
        "im Bild stammt aus Liberation Sans (SIL Open Font License 1.1).");

/// The presentation's line below the picture: f, c, and the standing wave when it goes on.
inline constexpr Text kStandingWaveGoesOn = T("stehende Welle läuft weiter");

/// The page only: what search engines and link previews show, and what it says once ended (a
/// page cannot close its browser).
inline constexpr Text kPageDescription = T(
    "Ausbreitung und Reflexion einer Welle am festen und losen Ende. Lizenz: GNU GPL, Version 3 "
    "oder später.");
/// Before a key's name in a hint: "Taste W".
inline constexpr Text kKey = T("Taste");
inline constexpr Text kEnded = T("Das Programm wurde beendet.");
inline constexpr Text kRestart = T("Neu starten");

/// The picture of a frame: its caption row and foot, the legend, the marks and notes; "%1" and
/// "%2" stand for the numbers (fill()).
inline constexpr Text kWavelengthCaption = T("Lamda = c / f = %1 px");
inline constexpr Text kLegendIncident = T("einlaufend");
inline constexpr Text kLegendReflected = T("reflektiert");
inline constexpr Text kLegendSum = T("Summe");
/// Where the source reflects too, the curves are the right- and the left-going wave.
inline constexpr Text kLegendRightGoing = T("nach rechts");
inline constexpr Text kLegendLeftGoing = T("nach links");
/// Top right in the picture, in the print caption and the presentation's line: the source that
/// reflects, and the damping.
inline constexpr Text kModeSourceReflects = T("Erreger reflektiert");
inline constexpr Text kModeUndamped = T("ungedämpft");
inline constexpr Text kModeDamping = T("Dämpfung %1 %");
inline constexpr Text kLengthCaption = T("Länge des Wellenträgers %1 px");
/// "Zeit in Sekunden": the time and c per second.
inline constexpr Text kTimeCaption = T("%1   c = %2 px/s");
inline constexpr Text kTimeInSeconds = T("t = %1 s");
inline constexpr Text kDenserMedium = T("dichteres Medium");
inline constexpr Text kThinnerMedium = T("dünneres Medium");
inline constexpr Text kSameMedium = T("gleiches Medium");
inline constexpr Text kSecondMediumCaption = T("c2 = %1 px/klick   Lamda2 = c2 / f = %2 px");
inline constexpr Text kSecondMediumHidden = T("c2 = %1 px/klick");
/// Said in the frame, and wherever nodes and antinodes are marked, when a single crest is shown
/// with them: it forms no standing wave.
inline constexpr Text kNoStandingWaveNote = T("Einzelner Wellenberg: keine stehende Welle");
inline constexpr Text kScaleNote = T("Maßstab 1 : %1");
inline constexpr Text kNodeLetter = T("K");
inline constexpr Text kAntinodeLetter = T("B");
/// At a boundary the partial standing wave has no nodes: its least and largest swings, marked
/// where a single end would have its nodes and antinodes.
inline constexpr Text kMinimumLetter = T("Min");
inline constexpr Text kMaximumLetter = T("Max");

/// A picture for print: its caption line, f, c (also in px/s), λ (for a single crest its width),
/// the medium and its end, and the time.
inline constexpr Text kPrintWave = T("f = %1 Hz   c = %2 px/klick = %3 px/s   ");
inline constexpr Text kPrintWaveAtBoundary = T("f = %1 Hz   c = %2 px/klick   ");
inline constexpr Text kPrintPulse = T("einzelner Wellenberg, Breite λ/2 = %1 px   ");
inline constexpr Text kPrintWavelength = T("λ = c / f = %1 px   ");
inline constexpr Text kPrintInfinite = T("unendlich langer Wellenträger");
inline constexpr Text kPrintFixedEnd = T("Länge %1 px, festes Ende");
inline constexpr Text kPrintFreeEnd = T("Länge %1 px, loses Ende");
inline constexpr Text kPrintBoundary = T("L = %1 px   c₂ = %2 px/klick   λ₂ = %3 px");
inline constexpr Text kPrintBoundaryHidden = T("L = %1 px   c₂ = %2 px/klick");
inline constexpr Text kPrintTime = T("t = %1 (%2 s)");

/// The resonance curve: its title and axes, the eigenfrequencies, the frequency set now.
inline constexpr Text kResonanceCurve = T("Resonanzkurve");
inline constexpr Text kSaveResonanceCurve = T("Resonanzkurve speichern");
inline constexpr Text kTheResonanceCurve = T("Die Resonanzkurve");
/// What a screen reader hears of the curve: the eigenfrequencies, the swing now and reached.
inline constexpr Text kResonanceSaid
    = T("Resonanzkurve: Eigenfrequenzen %1. Bei f = %2 Hz schwingt der größte Bauch eingeschwungen "
        "%3 px weit aus.");
inline constexpr Text kResonanceReachedSaid = T(" Im Lauf erreicht: %1 px.");
inline constexpr Text kResonanceTitle
    = T("Resonanzkurve: größte Amplitude der stehenden Welle über f (L = %1 px, c = %2 px/klick, "
        "Dämpfung %3 %, %4)");
inline constexpr Text kFixedEndWords = T("festes Ende");
inline constexpr Text kFreeEndWords = T("loses Ende");
inline constexpr Text kFrequencyAxis = T("f in Hz");
inline constexpr Text kAmplitudeAxis = T("Amplitude in px");
inline constexpr Text kEigenfrequencyLabel = T("f%1");
inline constexpr Text kFrequencyNow = T("f = %1 Hz");
inline constexpr Text kReachedPoints = T("■ im Lauf erreicht");
inline constexpr Text kUndamped
    = T("ungedämpft: an den Eigenfrequenzen wächst die Amplitude ohne Grenze");
inline constexpr Text kResonanceNeedsSource
    = T("Die Resonanzkurve gilt, wenn auch der Erreger reflektiert: bitte „Reflexion auch am "
        "Erreger“ und ein festes oder loses Ende wählen.");

/// The worksheet.
inline constexpr Text kWorksheetTitle = T("Arbeitsblatt zur Reflexion von Wellen");
inline constexpr Text kWorksheetHeading = T("Arbeitsblatt: %1");
inline constexpr Text kSolutionHeading = T("Lösung: %1");
inline constexpr Text kReflectionAtFixedEnd = T("Reflexion am festen Ende");
inline constexpr Text kReflectionAtFreeEnd = T("Reflexion am losen Ende");
inline constexpr Text kCrestAtFixedEnd = T("Reflexion eines Wellenbergs am festen Ende");
inline constexpr Text kCrestAtFreeEnd = T("Reflexion eines Wellenbergs am losen Ende");
inline constexpr Text kName = T("Name:");
inline constexpr Text kDate = T("Datum:");
inline constexpr Text kWorksheetTask
    = T("Zeichne in jedes Bild die Summe aus einlaufender und reflektierter Welle ein.");
inline constexpr Text kWorksheetSolved
    = T("Die Summe aus einlaufender und reflektierter Welle ist eingezeichnet.");
inline constexpr Text kIncidentWave = T("einlaufende Welle");
inline constexpr Text kReflectedWave = T("reflektierte Welle");
inline constexpr Text kMoment = T("Bild %1:  Schritt %2,  %3");

/// The worksheet for beginners ("Arbeitsblatt (Einstieg)"): the words of the lesson, no program
/// words on the task page; lengths in centimetres on the page, read off the scale under a picture.
/// A line break in a text is a new line on the page. Where a pair is given, the first is for a
/// first displacement upward (a crest), the second for one downward (a trough).
inline constexpr Text kSaveIntroWorksheet = T("Arbeitsblatt (Einstieg)");
inline constexpr Text kIntroWorksheetTitle = T("Arbeitsblatt zur Reflexion von Wellen (Einstieg)");
inline constexpr Text kIntroWorksheetNeedsEnd = T(
    "Das Arbeitsblatt zeigt die Reflexion: bitte zuerst „festes Ende“ oder „loses Ende“ wählen.");
inline constexpr Text kIntroStart
    = T("Der Erreger links bewegt den Wellenträger auf und ab. Die Welle läuft nach rechts bis zum "
        "%1\nund wird dort zurückgeworfen (reflektiert). Längen misst du an der Skala unter den "
        "Bildern (in cm).");
inline constexpr std::array<Text, 2> kIntroAtTheEnd{T("festen Ende"), T("losen Ende")};
inline constexpr Text kIntroWaveHeading = T("1. Die Welle läuft");
inline constexpr Text kIntroWaveCaption = T("Bild 1: Die Welle hat gerade das Ende erreicht.");
inline constexpr Text kIntroMeasure
    = T("a) Miss an der Skala die Wellenlänge λ, den Abstand von einem Wellenberg zum nächsten:"
        "    λ = ________ cm");
inline constexpr Text kIntroSpeed
    = T("b) Der Erreger schwingt %1-mal in jeder Sekunde: f = %1 Hz. Wie weit läuft die Welle im "
        "Bild in einer Sekunde?\n    c = λ · f = ________ cm/s");
inline constexpr std::array<Text, 2> kIntroCrestHeading{T("2. Ein einzelner Wellenberg"),
                                                        T("2. Ein einzelnes Wellental")};
inline constexpr std::array<Text, 2> kIntroCrestCaption{
    T("Bild 2: Der Wellenberg läuft nach rechts zum Ende. Zeichne in den gestrichelten Rahmen ein, "
      "wie er\nnach der Reflexion aussieht, wenn er auf dem Rückweg dort ankommt."),
    T("Bild 2: Das Wellental läuft nach rechts zum Ende. Zeichne in den gestrichelten Rahmen ein, "
      "wie es\nnach der Reflexion aussieht, wenn es auf dem Rückweg dort ankommt.")};
inline constexpr std::array<Text, 2> kIntroCrestReturns{
    T("Der Berg kommt als ______________ zurück."), T("Das Tal kommt als ______________ zurück.")};
inline constexpr Text kIntroLater = T("später");
inline constexpr Text kIntroStandingHeading = T("3. Hin und zurück: die stehende Welle");
inline constexpr Text kIntroStandingCaption
    = T("Bild 3: hinlaufende und zurücklaufende Welle zusammen (ihre Summe), vier Momente kurz "
        "nacheinander\n(die Auslenkung halb so groß gezeichnet).");
inline constexpr Text kIntroRest
    = T("a) Wo bleibt der Wellenträger in Ruhe? Markiere diese Stellen in Bild 3 mit einem Kreuz.");
inline constexpr Text kIntroNodeDistance
    = T("b) Wie weit liegen zwei solche Stellen auseinander?    ________ cm, also ________ · λ");
inline constexpr Text kIntroEnd = T("c) Das Ende des Wellenträgers");
inline constexpr Text kIntroEndRests = T("bleibt in Ruhe.");
inline constexpr Text kIntroEndSwings = T("schwingt am stärksten.");
inline constexpr Text kIntroMeasured = T("a) λ = %1 cm, von einem Wellenberg zum nächsten.");
inline constexpr Text kIntroSpeedSolved = T("b) c = λ · f = %1 cm · %2 Hz = %3 cm/s");
/// The crest's return: [crest, trough] at a fixed end, then at a free one.
inline constexpr std::array<Text, 4> kIntroCrestSolved{
    T("Der Berg kommt als Tal zurück: Am festen Ende springt die Phase um (Phasensprung)."),
    T("Das Tal kommt als Berg zurück: Am festen Ende springt die Phase um (Phasensprung)."),
    T("Der Berg kommt als Berg zurück: Am losen Ende gibt es keinen Phasensprung."),
    T("Das Tal kommt als Tal zurück: Am losen Ende gibt es keinen Phasensprung.")};
inline constexpr Text kIntroRestSolved
    = T("a) An den Knoten (K) bleibt der Wellenträger in Ruhe; an den Bäuchen (B) schwingt er am "
        "stärksten.");
inline constexpr Text kIntroNodeDistanceSolved
    = T("b) Zwei Knoten liegen %1 cm auseinander: eine halbe Wellenlänge, λ/2.");
inline constexpr std::array<Text, 2> kIntroEndSolved{
    T("Das feste Ende bleibt in Ruhe: Dort ist ein Knoten."),
    T("Das lose Ende schwingt am stärksten, doppelt so weit wie die Welle: Dort ist ein Bauch.")};
/// For the teacher, on the solution page: the program's numbers and steps, to show each picture.
inline constexpr Text kIntroForTeacher
    = T("Für die Lehrkraft: im Programm f = %1 Hz, c = %2 px/klick (%3 px/s), Länge %4 px, %5; in "
        "den Bildern 1 cm = %6 px.");
inline constexpr Text kIntroTeacherSteps
    = T("Bild 1 ist Schritt %1, Bild 2 mit „Einzelner Wellenberg“ Schritt %2 und %3, Bild 3 mit "
        "„Stehende Welle weiterlaufen lassen“ die Schritte %4.");
/// "Link teilen …": the situation's link as text and as a QR code, for the page's address.
namespace share {
inline constexpr Text kIntro
    = T("Dieser Link öffnet die Seite in der gezeigten Situation. Zum Scannen mit Handy oder "
        "Tablet:");
inline constexpr Text kLinkLabel = T("Link");
inline constexpr Text kCopy = T("Link kopieren");
inline constexpr Text kCopied = T("Der Link ist in der Zwischenablage.");
inline constexpr Text kAddressLabel = T("Adresse der Seite:");
inline constexpr Text kSetAddress = T("Adresse festlegen …");
inline constexpr Text kQrName = T("QR-Code des Links");
/// Shown, from a file or in the window, until the teacher has set the page's address.
inline constexpr Text kNeedsAddress
    = T("Noch keine Adresse der Seite festgelegt. Ein Link öffnet die Seite auf anderen Geräten "
        "nur unter der Adresse, unter der die Schule sie im Netz bereitstellt (etwa "
        "https://schule.example/wellen/). Einmal festgelegt, wird sie gemerkt.");
inline constexpr Text kAddressQuestion
    = T("Adresse, unter der die Seite im Netz steht (https://…):");
inline constexpr Text kServedHere = T("die Adresse, unter der diese Seite geöffnet ist");
inline constexpr Text kTooLong = T("Der Link ist zu lang für einen QR-Code.");
} // namespace share
inline constexpr Text kShareNoAddress = T("Es ist keine Adresse eingegeben.");
inline constexpr Text kShareNotWeb = T("Die Adresse muss mit https:// oder http:// beginnen.");
inline constexpr Text kShareBadAddress
    = T("Das ist keine Adresse einer Seite im Netz (ohne Leerzeichen, mit einem Servernamen).");
/// Measuring as in the lab: the probes and their y-t chart, the ruler, the stopwatch, and the
/// answers hidden. The frame's own texts are Latin-1 (its glyphs), the chart's any.
inline constexpr Text kProbe1 = T("Messpunkt 1");
inline constexpr Text kProbe2 = T("Messpunkt 2");
inline constexpr Text kProbeQuestion = T(
    "An welchem Ort x (in px) liegt der Messpunkt? Sein y-t-Diagramm erscheint unter dem Bild.");
inline constexpr Text kRuler = T("Maßband zeigen");
inline constexpr Text kRulerInLambda = T("Maßband auch in Wellenlängen");
inline constexpr Text kStopwatch = T("Stoppuhr zeigen");
inline constexpr Text kStopwatchStartStop = T("Stoppuhr starten/anhalten");
inline constexpr Text kStopwatchReset = T("Stoppuhr zurücksetzen");
inline constexpr Text kNextHandle = T("Nächsten Griff wählen");
inline constexpr Text kHideAnswers = T("Lösungswerte ausblenden");
inline constexpr Text kSaveChart = T("y-t-Diagramm speichern");
inline constexpr Text kTheChart = T("Das y-t-Diagramm");
inline constexpr Text kChart = T("y-t-Diagramm");
/// In the frame: a probe's number beside its line, the ruler's length, the stopwatch.
inline constexpr Text kRulerCaption = T("%1 px");
inline constexpr Text kRulerCaptionLambda = T("%1 px = %2 Lamda");
inline constexpr Text kStopwatchCaption = T("Stoppuhr: %1 Schritte = %2 s");
inline constexpr Text kStopwatchRunning = T("Stoppuhr läuft: %1 Schritte = %2 s");
/// The chart: a panel's title, the axes, the period, the phase difference, the scale.
inline constexpr Text kChartPanel = T("Messpunkt %1 bei x = %2 px");
inline constexpr Text kChartPanelAtEnd = T("Messpunkt %1 bei x = %2 px (am Ende)");
inline constexpr Text kChartNow = T("jetzt: y = %1 px");
inline constexpr Text kChartNowAtRest = T("jetzt: in Ruhe");
inline constexpr Text kChartStepsAxis = T("t in Schritten");
inline constexpr Text kChartSecondsAxis = T("t in s");
inline constexpr Text kChartPeriod = T("T = 1/f = %1");
inline constexpr Text kChartPhase = T("Δφ = 2π · Δx/λ = %1 (Δx = %2 px = %3 λ)");
inline constexpr Text kChartScale = T("Maßstab 1 : %1, wie im Bild");
inline constexpr Text kChartEmpty = T("Noch kein Messpunkt: Ansicht > Messpunkt 1 … oder Taste M.");
/// What a screen reader hears of a probe, on request.
inline constexpr Text kProbeSaid
    = T("Messpunkt %1 bei x = %2 px: jetzt %3, größte Auslenkung im Diagramm %4 px.");
inline constexpr Text kPeriodSaid = T(" Periode T = 1/f = %1.");
inline constexpr Text kProbeAtRest = T("in Ruhe");
inline constexpr Text kProbeDisplacement = T("%1 px");
inline constexpr Text kPhaseSaid = T(" Phasenunterschied Δφ = %1 bei Δx = %2 px.");
inline constexpr Text kHandleSaid = T("Griff: %1 bei x = %2 px.");
inline constexpr Text kRulerFrom = T("linkes Ende des Maßbands");
inline constexpr Text kRulerTo = T("rechtes Ende des Maßbands");
inline constexpr Text kNoHandle
    = T("Kein Griff: Messpunkte oder das Maßband einschalten (Ansicht).");
/// "Eigenschwingung finden" with the answers hidden: the length, not its multiple of lambda.
inline constexpr Text kEigenmodeHidden = T("Eigenschwingung: L = %1 px");
inline constexpr Text kBoundaryHidden
    = T("Übergang in ein %1 Medium (c₂ = %2, c = %3). „Ende“ gilt wieder ohne Übergang.");

} // namespace texts

/// The pattern with %1, %2, ... replaced by the values in their order; the words around them
/// stay where a language puts them.
std::string fill(std::string_view pattern, std::initializer_list<std::string> values);
/// Two sentences one after the other, either of them possibly empty.
std::string joined(const std::string &first, const std::string &second);

/// Why a file could not be written, in German, for the system's common errors (errno): a full
/// disk, no permission, a missing folder, a read-only disk and a few more; empty for the rest,
/// where the system's own words are given.
std::string_view failureReason(int error);

} // namespace wellen
