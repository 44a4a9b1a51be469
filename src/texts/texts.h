#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace wellen {

/// Every text a person sees, each written once: the pictures, the form, the desktop window, the
/// page (its HTML is made from them when it is built) and wellen-frame read them here. German,
/// as the program's users are; "Wellenparmeter" and "Lamda" as the program has always spelled
/// them.
namespace texts {

inline constexpr std::string_view kWindowTitle = "Ausbreitung und Reflexion von Wellen";
inline constexpr std::string_view kPresentationTitle
    = "Ausbreitung und Reflexion von Wellen – Präsentation";
/// The window's font: Liberation Sans (Arial's metrics) where present, else Arial.
inline constexpr std::array<std::string_view, 2> kFontFamilies{"Liberation Sans", "Arial"};

inline constexpr std::string_view kGroupParameters = "Wellenparmeter";
inline constexpr std::string_view kGroupParametersName = "Wellenparameter";
inline constexpr std::string_view kLabelSpeed = "Wiedergabegeschw.";
/// The speed's label, shortened where "Zeit in Sekunden" adds px/s to it.
inline constexpr std::string_view kSpeedShort = "Ausbreitungsgeschw. : ";
inline constexpr std::string_view kEnde = "Ende";
inline constexpr std::string_view kZeichne = "Zeichne";
inline constexpr std::string_view kStop = "Stop";
inline constexpr std::string_view kSchritt = "Schritt";
inline constexpr std::string_view kReset = "Reset";
inline constexpr std::string_view kGroupEnd = "Ende";
inline constexpr std::string_view kGroupEndName = "Ende des Wellenträgers";
inline constexpr std::array<std::string_view, 3> kEndItems{"unendlich lang", "festes Ende",
                                                           "loses Ende"};
inline constexpr std::string_view kGroupDirection = "Auslenkung";
inline constexpr std::array<std::string_view, 2> kDirectionItems{"nach oben", "nach unten"};
inline constexpr std::string_view kStandingWave = "Stehende Welle weiterlaufen lassen";
/// The lesson's options, in the menu Ansicht.
inline constexpr std::string_view kPulse = "Einzelner Wellenberg";
/// Said below the drawing area when the page's address held parts it did not take.
inline constexpr std::string_view kLinkIgnored = "Aus dem Link nicht übernommen:";
inline constexpr std::string_view kNodes = "Knoten und Bäuche";
inline constexpr std::string_view kSeconds = "Zeit in Sekunden";
inline constexpr std::string_view kDistinctLines = "Linien unterscheiden";
inline constexpr std::string_view kSourceReflects = "Reflexion auch am Erreger";
inline constexpr std::string_view kDamping = "Dämpfung";
inline constexpr std::string_view kDampingQuestion
    = "Wie viel Prozent ihrer Amplitude verliert die Welle auf 100 px Weg?";
inline constexpr std::string_view kFindEigenmode = "Eigenschwingung finden";
inline constexpr std::string_view kChooseEigenmode = "Eigenschwingung wählen";
/// %1: the largest order the drawing area holds.
inline constexpr std::string_view kChooseEigenmodeQuestion
    = "Welche Eigenschwingung (n von 1 bis %1)? Die nächste ist angeboten.";
/// %1: its order n, %2: the length as a multiple of the wavelength, %3: "=" or, where the pixel
/// rounds it, "≈", %4: the length in px.
inline constexpr std::string_view kEigenmodeLine = "%1. Eigenschwingung: L = %2 %3 %4 px";
/// Added to it while the source does not reflect: the length fits, nothing resonates.
inline constexpr std::string_view kEigenmodeWithoutSource
    = " – ohne „Reflexion auch am Erreger“ (R) schaukelt sich nichts auf";
inline constexpr std::string_view kScale = "Maßstab";
inline constexpr std::string_view kScaleQuestion
    = "Die Auslenkung im Maßstab 1 : n zeichnen. n = 0 lässt den Maßstab den Wellen folgen.";
/// The medium's particles (particles.h).
inline constexpr std::string_view kParticles = "Teilchen";
inline constexpr std::string_view kLongitudinal = "Longitudinalwelle";
inline constexpr std::string_view kParticlesOnly = "Nur Teilchen";
inline constexpr std::string_view kMarkParticle = "Markiertes Teilchen";
inline constexpr std::string_view kMarkParticleQuestion
    = "Ruhelage des markierten Teilchens in px (es wird das Teilchen dort oder das nächste "
      "markiert; 0: in der Mitte des Wellenträgers).";
/// In the longitudinal picture: where the medium is densest and thinnest, and the scale of the
/// displacement drawn along it.
inline constexpr std::string_view kCompression = "Verdichtung";
inline constexpr std::string_view kRarefaction = "Verdünnung";
inline constexpr std::string_view kAlongScale = "Auslenkung längs 1 : %1";
inline constexpr std::string_view kBoundary = "Übergang in ein anderes Medium";
/// Asked for the second medium's speed; the form adds the first medium's c.
inline constexpr std::string_view kBoundaryQuestion
    = "Ausbreitungsgeschwindigkeit c₂ im zweiten Medium in px/klick: kleiner als c ist ein "
      "dichteres Medium, größer ein dünneres.";
/// The boundary and the reflecting source (with its damping) exclude each other.
inline constexpr std::string_view kBoundaryExcludesSource
    = "Übergang in ein anderes Medium: Reflexion am Erreger und Dämpfung sind dafür ausgeschaltet.";
inline constexpr std::string_view kSourceExcludesBoundary
    = "Der Übergang in ein anderes Medium ist dafür ausgeschaltet.";
/// Said when an end is needed (an eigenmode, the infinite medium).
inline constexpr std::string_view kEigenmodeNeedsEnd
    = "Eine Eigenschwingung braucht ein Ende: bitte „festes Ende“ oder „loses Ende“ wählen.";
/// Asked before an animation without an end of its own is saved.
inline constexpr std::string_view kLastStepQuestion = "Bis zu welchem Schritt?";
inline constexpr std::string_view kEigenmodeTooLong
    = "Schon die erste Eigenschwingung ist länger als die Zeichenfläche: bitte f erhöhen oder c "
      "verringern.";
inline constexpr std::string_view kSourceNeedsEnd
    = "Reflexion am Erreger: auf dem unendlich langen Wellenträger kommt nichts zurück.";
inline constexpr std::string_view kDrawingArea = "Zeichenfläche";
/// %1: the letters that switch the view's options, %2: the letter that finds an eigenmode.
inline constexpr std::string_view kDrawingAreaHint
    = "Ein Klick oder Strg+Pfeil hoch und runter setzt das Ende; %1 schalten die Ansicht um, %2 "
      "findet eine Eigenschwingung.";

/// Accessible descriptions (read by screen readers).
inline constexpr std::string_view kLaufDescription
    = "Startet die Animation oder hält sie an; die Schaltfläche heißt dann Stop";
inline constexpr std::string_view kSchrittDescription
    = "Geht einen Schritt weiter; Strg+Pfeil links geht einen zurück";
inline constexpr std::string_view kResetDescription = "Zurück auf Schritt 0";
inline constexpr std::string_view kEndeDescription = "Beendet das Programm";
inline constexpr std::string_view kGroupEndDescription
    = "Unendlich lang, festes Ende oder loses Ende; ein Wechsel beginnt bei Schritt 0";
inline constexpr std::string_view kGroupDirectionDescription
    = "Richtung der ersten Auslenkung: nach oben oder nach unten";

/// What a screen reader hears during a run, briefly (the whole scene is the drawing area's
/// description).
inline constexpr std::string_view kStopped = "Angehalten.";
inline constexpr std::string_view kStoppedAt = "Angehalten bei Schritt %1.";
inline constexpr std::string_view kScaleNow = "Maßstab jetzt 1 : %1.";
inline constexpr std::string_view kRunOver = "Der Lauf ist zu Ende, Schritt %1.";

/// The menu: titles, and each entry's text by the name of its action.
inline constexpr std::string_view kMenuFile = "Datei";
inline constexpr std::string_view kMenuView = "Ansicht";
inline constexpr std::string_view kMenuHelp = "Hilfe";
inline constexpr std::string_view kSavePicture = "Bild speichern";
inline constexpr std::string_view kCopyPicture = "Bild kopieren";
inline constexpr std::string_view kSaveAnimation = "Animation speichern";
inline constexpr std::string_view kSaveValues = "Werte speichern";
inline constexpr std::string_view kSaveValuesOverTime = "Werte über die Zeit speichern";
inline constexpr std::string_view kSavePrintPicture = "Druckbild speichern";
inline constexpr std::string_view kPrintBlackAndWhite = "für Schwarzweißdruck";
inline constexpr std::string_view kPrintChart = "Druckbild mit y-t-Diagramm";
inline constexpr std::string_view kSaveWorksheet = "Arbeitsblatt";
inline constexpr std::string_view kShareLink = "Link teilen";
/// Asked before a picture for print is saved as PNG.
inline constexpr std::string_view kWidthQuestion = "Breite des Bildes in Pixeln?";
inline constexpr std::string_view kWorksheetNeedsEnd
    = "Ein Arbeitsblatt zeigt die Reflexion: bitte zuerst „festes Ende“ oder „loses Ende“ wählen.";
inline constexpr std::string_view kWorksheetNoBoundary
    = "Ein Arbeitsblatt zeigt die Reflexion an einem Ende: bitte den „Übergang in ein anderes "
      "Medium“ ausschalten.";
inline constexpr std::string_view kWorksheetSingleReflection
    = "Ein Arbeitsblatt zeigt eine einzelne Reflexion: bitte „Reflexion auch am Erreger“ "
      "ausschalten.";
/// Asked before a worksheet is saved; the answer is four steps, the moments offered first.
inline constexpr std::string_view kStepsQuestion
    = "Vier Momente als Schritte, durch Kommas getrennt (z. B. 20,22,25,27):";
inline constexpr std::string_view kStepsRefused
    = "Bitte vier ganze Schritte angeben, durch Kommas getrennt (z. B. 20,22,25,27).";
/// Asked before the values over time are saved; the answer is a place from 0 to the end.
inline constexpr std::string_view kPlaceQuestion = "An welchem Ort x (in px)?";
inline constexpr std::string_view kQuit = "Beenden";
inline constexpr std::string_view kRestore = "Zurück zur Ausgangssituation";
/// "Rückgängig": said below the drawing area, what the situation is again ("Rückgängig: Länge des
/// Wellenträgers 400 px, Knoten und Bäuche aus"), or that nothing is left to take back.
inline constexpr std::string_view kUndo = "Rückgängig";
inline constexpr std::string_view kUndoDescription
    = "Nimmt die letzte Änderung zurück: Ende, Auslenkung, Frequenz, Geschwindigkeit, Länge, "
      "Ansicht";
inline constexpr std::string_view kUndone = "Rückgängig: %1";
inline constexpr std::string_view kNothingToUndo = "Nichts mehr rückgängig zu machen.";
inline constexpr std::string_view kOptionOn = "%1 ein";
inline constexpr std::string_view kOptionOff = "%1 aus";
/// Said below the drawing area while f or c differ from the picture (the scroll bars change
/// them without a frame); %1 names what changed.
inline constexpr std::string_view kUnshownChange
    = "%1 geändert – im Bild ab dem nächsten Schritt (oder bei Reset)";
inline constexpr std::string_view kFrequencyAndSpeed = "Frequenz und Ausbreitungsgeschwindigkeit";
/// Said below the drawing area when a press there would move an end that a link has locked.
inline constexpr std::string_view kEndLocked
    = "Die Länge ist im Link festgelegt: ein Klick ins Bild setzt das Ende hier nicht.";
/// Said when a link's stronger lock keeps f, c, the end and the options.
inline constexpr std::string_view kSituationLocked
    = "Die Situation ist im Link festgelegt: Frequenz, Geschwindigkeit, Ende und Ansicht bleiben, "
      "wie sie sind.";
inline constexpr std::string_view kPresentation = "Präsentation";
/// The presentation's controls for a finger or a pointer, which appear on a touch or a move.
inline constexpr std::string_view kPresentationControls = "Bedienung der Präsentation";
inline constexpr std::string_view kStepBackButton = "Schritt zurück";
inline constexpr std::string_view kLeavePresentation = "Präsentation beenden";

/// The lesson's sequence of situations, its own menu: remembered one by one, saved and opened as
/// a small text file or as one link, stepped through in the presentation.
inline constexpr std::string_view kMenuSequence = "Abfolge";
inline constexpr std::string_view kRememberSituation = "Situation merken";
inline constexpr std::string_view kTitleQuestion = "Titel der Situation (darf leer bleiben):";
inline constexpr std::string_view kPreviousSituation = "Vorige Situation";
inline constexpr std::string_view kNextSituation = "Nächste Situation";
inline constexpr std::string_view kOpenSequence = "Abfolge öffnen";
inline constexpr std::string_view kSaveSequence = "Abfolge speichern";
inline constexpr std::string_view kSequenceLink = "Abfolge als Link";
inline constexpr std::string_view kClearSequence = "Abfolge leeren";
inline constexpr std::string_view kSequenceFilter = "Abfolge (*.txt)";
inline constexpr std::string_view kTheSequence = "Die Abfolge";
/// %1 of %2, then ": " and the title where it has one.
inline constexpr std::string_view kSituationOf = "Situation %1 von %2";
inline constexpr std::string_view kSituationRemembered = "Gemerkt: %1";
inline constexpr std::string_view kSequenceEmpty
    = "Die Abfolge ist leer: „Situation merken“ nimmt die gezeigte Situation auf.";
inline constexpr std::string_view kSequenceAtEnd = "Das ist die letzte Situation der Abfolge.";
inline constexpr std::string_view kSequenceAtStart = "Das ist die erste Situation der Abfolge.";
inline constexpr std::string_view kSequenceFull = "Die Abfolge ist voll: höchstens %1 Situationen.";
inline constexpr std::string_view kSequenceCleared = "Die Abfolge ist jetzt leer.";
inline constexpr std::string_view kSequenceNotOpened = "Die Abfolge wurde nicht geöffnet.";
inline constexpr std::string_view kSequenceNotSaved = "Die Abfolge wurde nicht gespeichert.";
inline constexpr std::string_view kSequenceNotRead = "Die Datei konnte nicht gelesen werden.";
inline constexpr std::string_view kCopyLink = "Kopieren";
inline constexpr std::string_view kSequenceLinkQuestion
    = "Der Link der Abfolge für die Webseite (auch in der Zwischenablage):";
/// What is wrong with a sequence's file or link; %1 is the line.
inline constexpr std::string_view kLineNoLink
    = "Zeile %1: „%2“ ist kein Link. Eine Zeile beginnt mit dem Link (z. B. ende=fest&t=30), "
      "dahinter steht nach einem Leerzeichen der Titel.";
inline constexpr std::string_view kLineNotTaken = "Zeile %1: %2";
inline constexpr std::string_view kLineRepeated = "Zeile %1: „%2“ steht mehr als einmal darin.";
inline constexpr std::string_view kTitleNotText
    = "Zeile %1: Der Titel enthält Zeichen, die kein Text sind.";
inline constexpr std::string_view kTitleTooLong = "Zeile %1: Der Titel ist länger als %2 Zeichen.";
inline constexpr std::string_view kTooManySituations = "Mehr als %1 Situationen.";
inline constexpr std::string_view kNoSituation = "Keine Situation darin.";
inline constexpr std::string_view kSequenceTooLarge = "Größer als %1 kB.";
inline constexpr std::string_view kSequenceLinkBroken = "Der Link der Abfolge ist beschädigt.";
/// The menu entry that turns the one-letter keys off (for speech input, WCAG 2.1.4).
inline constexpr std::string_view kLetterKeysOff = "Buchstabentasten ausschalten";
inline constexpr std::string_view kHelp = "Bedienung";
inline constexpr std::string_view kAbout = "Über wellen";

/// Files: the formats offered, and what is said when saving fails or goes on.
inline constexpr std::string_view kPngFilter = "PNG-Bild (*.png)";
inline constexpr std::string_view kSvgFilter = "SVG-Grafik für den Druck (*.svg)";
inline constexpr std::string_view kGifFilter = "GIF-Animation (*.gif)";
inline constexpr std::string_view kCsvFilter = "CSV-Datei (*.csv)";
inline constexpr std::string_view kCsvGermanFilter
    = "CSV-Datei für deutsche Tabellenkalkulation, mit Semikolon (*.csv)";
/// The page's choice of format for the values.
inline constexpr std::string_view kCsvComma = "CSV mit Komma (international)";
inline constexpr std::string_view kCsvGerman = "CSV mit Semikolon (deutsche Tabellenkalkulation)";
inline constexpr std::string_view kPdfFilter = "PDF-Dokument (*.pdf)";
/// Said when saving fails, then the file and the reason (failureReason).
inline constexpr std::string_view kPictureNotSaved = "Das Bild konnte nicht gespeichert werden:";
inline constexpr std::string_view kAnimationNotSaved
    = "Die Animation konnte nicht gespeichert werden:";
inline constexpr std::string_view kValuesNotSaved = "Die Werte konnten nicht gespeichert werden:";
inline constexpr std::string_view kWorksheetNotSaved
    = "Das Arbeitsblatt konnte nicht gespeichert werden:";
/// The page's reason when the browser cannot draw the picture for print as PNG.
inline constexpr std::string_view kNotDrawnInBrowser
    = "Der Browser konnte es in dieser Breite nicht zeichnen; eine kleinere Breite oder die "
      "SVG-Grafik wählen.";
/// The window's settings file, said on standard error when it cannot be used; the file's name
/// goes between kSettingsFile and the rest.
inline constexpr std::string_view kSettingsFile = "Einstellungen";
inline constexpr std::string_view kSettingsNotRegularFile
    = "sind keine gewöhnliche Datei (ein Gerät, eine Pipe, ein Ordner): weder gelesen noch "
      "überschrieben; es gelten die Voreinstellungen";
inline constexpr std::string_view kSettingsTooLarge
    = "sind größer als 64 kB und werden übergangen; es gelten die Voreinstellungen";
inline constexpr std::string_view kSettingsUnreadable
    = "konnten nicht gelesen werden; es gelten die Voreinstellungen:";
inline constexpr std::string_view kSettingsNotSaved = "konnten nicht gespeichert werden:";
inline constexpr std::string_view kSavingAnimation = "Die Animation wird gespeichert …";
inline constexpr std::string_view kCancel = "Abbrechen";
inline constexpr std::string_view kClose = "Schließen";
/// The page's choice of format for "Bild speichern".
inline constexpr std::string_view kPngPicture = "PNG-Bild";
inline constexpr std::string_view kSvgPicture = "SVG-Grafik für den Druck";
/// "Über wellen": the version goes before it.
inline constexpr std::string_view kAboutText
    = "Ausbreitung und Reflexion von Wellen: eine Welle läuft über einen Wellenträger und wird "
      "an seinem festen oder losen Ende reflektiert.";
inline constexpr std::string_view kLicenceText
    = "Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later). Die Schrift "
      "im Bild stammt aus Liberation Sans (SIL Open Font License 1.1).";

/// The presentation's line below the picture: f, c, and the standing wave when it goes on.
inline constexpr std::string_view kStandingWaveGoesOn = "stehende Welle läuft weiter";

/// The page only: what search engines and link previews show, and what it says once ended (a
/// page cannot close its browser).
inline constexpr std::string_view kPageDescription
    = "Ausbreitung und Reflexion einer Welle am festen und losen Ende. Lizenz: GNU GPL, Version 3 "
      "oder später.";
/// Before a key's name in a hint: "Taste W".
inline constexpr std::string_view kKey = "Taste";
inline constexpr std::string_view kEnded = "Das Programm wurde beendet.";
inline constexpr std::string_view kRestart = "Neu starten";

/// The picture of a frame: its caption row and foot, the legend, the marks and notes; "%1" and
/// "%2" stand for the numbers (fill()).
inline constexpr std::string_view kWavelengthCaption = "Lamda = c / f = %1 px";
inline constexpr std::string_view kLegendIncident = "einlaufend";
inline constexpr std::string_view kLegendReflected = "reflektiert";
inline constexpr std::string_view kLegendSum = "Summe";
/// Where the source reflects too, the curves are the right- and the left-going wave.
inline constexpr std::string_view kLegendRightGoing = "nach rechts";
inline constexpr std::string_view kLegendLeftGoing = "nach links";
/// Top right in the picture, in the print caption and the presentation's line: the source that
/// reflects, and the damping.
inline constexpr std::string_view kModeSourceReflects = "Erreger reflektiert";
inline constexpr std::string_view kModeUndamped = "ungedämpft";
inline constexpr std::string_view kModeDamping = "Dämpfung %1 %";
inline constexpr std::string_view kLengthCaption = "Länge des Wellenträgers %1 px";
/// "Zeit in Sekunden": the time and c per second.
inline constexpr std::string_view kTimeCaption = "%1   c = %2 px/s";
inline constexpr std::string_view kTimeInSeconds = "t = %1 s";
inline constexpr std::string_view kDenserMedium = "dichteres Medium";
inline constexpr std::string_view kThinnerMedium = "dünneres Medium";
inline constexpr std::string_view kSameMedium = "gleiches Medium";
inline constexpr std::string_view kSecondMediumCaption
    = "c2 = %1 px/klick   Lamda2 = c2 / f = %2 px";
inline constexpr std::string_view kSecondMediumHidden = "c2 = %1 px/klick";
/// Said in the frame, and wherever nodes and antinodes are marked, when a single crest is shown
/// with them: it forms no standing wave.
inline constexpr std::string_view kNoStandingWaveNote
    = "Einzelner Wellenberg: keine stehende Welle";
inline constexpr std::string_view kScaleNote = "Maßstab 1 : %1";
inline constexpr std::string_view kNodeLetter = "K";
inline constexpr std::string_view kAntinodeLetter = "B";
/// At a boundary the partial standing wave has no nodes: its least and largest swings, marked
/// where a single end would have its nodes and antinodes.
inline constexpr std::string_view kMinimumLetter = "Min";
inline constexpr std::string_view kMaximumLetter = "Max";

/// A picture for print: its caption line, f, c (also in px/s), λ (for a single crest its width),
/// the medium and its end, and the time.
inline constexpr std::string_view kPrintWave = "f = %1 Hz   c = %2 px/klick = %3 px/s   ";
inline constexpr std::string_view kPrintWaveAtBoundary = "f = %1 Hz   c = %2 px/klick   ";
inline constexpr std::string_view kPrintPulse = "einzelner Wellenberg, Breite λ/2 = %1 px   ";
inline constexpr std::string_view kPrintWavelength = "λ = c / f = %1 px   ";
inline constexpr std::string_view kPrintInfinite = "unendlich langer Wellenträger";
inline constexpr std::string_view kPrintFixedEnd = "Länge %1 px, festes Ende";
inline constexpr std::string_view kPrintFreeEnd = "Länge %1 px, loses Ende";
inline constexpr std::string_view kPrintBoundary = "L = %1 px   c₂ = %2 px/klick   λ₂ = %3 px";
inline constexpr std::string_view kPrintBoundaryHidden = "L = %1 px   c₂ = %2 px/klick";
inline constexpr std::string_view kPrintTime = "t = %1 (%2 s)";

/// The resonance curve: its title and axes, the eigenfrequencies, the frequency set now.
inline constexpr std::string_view kResonanceCurve = "Resonanzkurve";
inline constexpr std::string_view kSaveResonanceCurve = "Resonanzkurve speichern";
inline constexpr std::string_view kTheResonanceCurve = "Die Resonanzkurve";
/// What a screen reader hears of the curve: the eigenfrequencies, the swing now and reached.
inline constexpr std::string_view kResonanceSaid
    = "Resonanzkurve: Eigenfrequenzen %1. Bei f = %2 Hz schwingt der größte Bauch eingeschwungen "
      "%3 px weit aus.";
inline constexpr std::string_view kResonanceReachedSaid = " Im Lauf erreicht: %1 px.";
inline constexpr std::string_view kResonanceTitle
    = "Resonanzkurve: größte Amplitude der stehenden Welle über f (L = %1 px, c = %2 px/klick, "
      "Dämpfung %3 %, %4)";
inline constexpr std::string_view kFixedEndWords = "festes Ende";
inline constexpr std::string_view kFreeEndWords = "loses Ende";
inline constexpr std::string_view kFrequencyAxis = "f in Hz";
inline constexpr std::string_view kAmplitudeAxis = "Amplitude in px";
inline constexpr std::string_view kEigenfrequencyLabel = "f%1";
inline constexpr std::string_view kFrequencyNow = "f = %1 Hz";
inline constexpr std::string_view kReachedPoints = "■ im Lauf erreicht";
inline constexpr std::string_view kUndamped
    = "ungedämpft: an den Eigenfrequenzen wächst die Amplitude ohne Grenze";
inline constexpr std::string_view kResonanceNeedsSource
    = "Die Resonanzkurve gilt, wenn auch der Erreger reflektiert: bitte „Reflexion auch am "
      "Erreger“ und ein festes oder loses Ende wählen.";

/// The worksheet.
inline constexpr std::string_view kWorksheetTitle = "Arbeitsblatt zur Reflexion von Wellen";
inline constexpr std::string_view kWorksheetHeading = "Arbeitsblatt: %1";
inline constexpr std::string_view kSolutionHeading = "Lösung: %1";
inline constexpr std::string_view kReflectionAtFixedEnd = "Reflexion am festen Ende";
inline constexpr std::string_view kReflectionAtFreeEnd = "Reflexion am losen Ende";
inline constexpr std::string_view kCrestAtFixedEnd = "Reflexion eines Wellenbergs am festen Ende";
inline constexpr std::string_view kCrestAtFreeEnd = "Reflexion eines Wellenbergs am losen Ende";
inline constexpr std::string_view kName = "Name:";
inline constexpr std::string_view kDate = "Datum:";
inline constexpr std::string_view kWorksheetTask
    = "Zeichne in jedes Bild die Summe aus einlaufender und reflektierter Welle ein.";
inline constexpr std::string_view kWorksheetSolved
    = "Die Summe aus einlaufender und reflektierter Welle ist eingezeichnet.";
inline constexpr std::string_view kIncidentWave = "einlaufende Welle";
inline constexpr std::string_view kReflectedWave = "reflektierte Welle";
inline constexpr std::string_view kMoment = "Bild %1:  Schritt %2,  %3";

/// The worksheet for beginners ("Arbeitsblatt (Einstieg)"): the words of the lesson, no program
/// words on the task page; lengths in centimetres on the page, read off the scale under a picture.
/// A line break in a text is a new line on the page. Where a pair is given, the first is for a
/// first displacement upward (a crest), the second for one downward (a trough).
inline constexpr std::string_view kSaveIntroWorksheet = "Arbeitsblatt (Einstieg)";
inline constexpr std::string_view kIntroWorksheetTitle
    = "Arbeitsblatt zur Reflexion von Wellen (Einstieg)";
inline constexpr std::string_view kIntroWorksheetNeedsEnd
    = "Das Arbeitsblatt zeigt die Reflexion: bitte zuerst „festes Ende“ oder „loses Ende“ wählen.";
inline constexpr std::string_view kIntroStart
    = "Der Erreger links bewegt den Wellenträger auf und ab. Die Welle läuft nach rechts bis zum "
      "%1\nund wird dort zurückgeworfen (reflektiert). Längen misst du an der Skala unter den "
      "Bildern (in cm).";
inline constexpr std::array<std::string_view, 2> kIntroAtTheEnd{"festen Ende", "losen Ende"};
inline constexpr std::string_view kIntroWaveHeading = "1. Die Welle läuft";
inline constexpr std::string_view kIntroWaveCaption
    = "Bild 1: Die Welle hat gerade das Ende erreicht.";
inline constexpr std::string_view kIntroMeasure
    = "a) Miss an der Skala die Wellenlänge λ, den Abstand von einem Wellenberg zum nächsten:"
      "    λ = ________ cm";
inline constexpr std::string_view kIntroSpeed
    = "b) Der Erreger schwingt %1-mal in jeder Sekunde: f = %1 Hz. Wie weit läuft die Welle im "
      "Bild in einer Sekunde?\n    c = λ · f = ________ cm/s";
inline constexpr std::array<std::string_view, 2> kIntroCrestHeading{"2. Ein einzelner Wellenberg",
                                                                    "2. Ein einzelnes Wellental"};
inline constexpr std::array<std::string_view, 2> kIntroCrestCaption{
    "Bild 2: Der Wellenberg läuft nach rechts zum Ende. Zeichne in den gestrichelten Rahmen ein, "
    "wie er\nnach der Reflexion aussieht, wenn er auf dem Rückweg dort ankommt.",
    "Bild 2: Das Wellental läuft nach rechts zum Ende. Zeichne in den gestrichelten Rahmen ein, "
    "wie es\nnach der Reflexion aussieht, wenn es auf dem Rückweg dort ankommt."};
inline constexpr std::array<std::string_view, 2> kIntroCrestReturns{
    "Der Berg kommt als ______________ zurück.", "Das Tal kommt als ______________ zurück."};
inline constexpr std::string_view kIntroLater = "später";
inline constexpr std::string_view kIntroStandingHeading = "3. Hin und zurück: die stehende Welle";
inline constexpr std::string_view kIntroStandingCaption
    = "Bild 3: hinlaufende und zurücklaufende Welle zusammen (ihre Summe), vier Momente kurz "
      "nacheinander\n(die Auslenkung halb so groß gezeichnet).";
inline constexpr std::string_view kIntroRest
    = "a) Wo bleibt der Wellenträger in Ruhe? Markiere diese Stellen in Bild 3 mit einem Kreuz.";
inline constexpr std::string_view kIntroNodeDistance
    = "b) Wie weit liegen zwei solche Stellen auseinander?    ________ cm, also ________ · λ";
inline constexpr std::string_view kIntroEnd = "c) Das Ende des Wellenträgers";
inline constexpr std::string_view kIntroEndRests = "bleibt in Ruhe.";
inline constexpr std::string_view kIntroEndSwings = "schwingt am stärksten.";
inline constexpr std::string_view kIntroMeasured
    = "a) λ = %1 cm, von einem Wellenberg zum nächsten.";
inline constexpr std::string_view kIntroSpeedSolved = "b) c = λ · f = %1 cm · %2 Hz = %3 cm/s";
/// The crest's return: [crest, trough] at a fixed end, then at a free one.
inline constexpr std::array<std::string_view, 4> kIntroCrestSolved{
    "Der Berg kommt als Tal zurück: Am festen Ende springt die Phase um (Phasensprung).",
    "Das Tal kommt als Berg zurück: Am festen Ende springt die Phase um (Phasensprung).",
    "Der Berg kommt als Berg zurück: Am losen Ende gibt es keinen Phasensprung.",
    "Das Tal kommt als Tal zurück: Am losen Ende gibt es keinen Phasensprung."};
inline constexpr std::string_view kIntroRestSolved
    = "a) An den Knoten (K) bleibt der Wellenträger in Ruhe; an den Bäuchen (B) schwingt er am "
      "stärksten.";
inline constexpr std::string_view kIntroNodeDistanceSolved
    = "b) Zwei Knoten liegen %1 cm auseinander: eine halbe Wellenlänge, λ/2.";
inline constexpr std::array<std::string_view, 2> kIntroEndSolved{
    "Das feste Ende bleibt in Ruhe: Dort ist ein Knoten.",
    "Das lose Ende schwingt am stärksten, doppelt so weit wie die Welle: Dort ist ein Bauch."};
/// For the teacher, on the solution page: the program's numbers and steps, to show each picture.
inline constexpr std::string_view kIntroForTeacher
    = "Für die Lehrkraft: im Programm f = %1 Hz, c = %2 px/klick (%3 px/s), Länge %4 px, %5; in "
      "den Bildern 1 cm = %6 px.";
inline constexpr std::string_view kIntroTeacherSteps
    = "Bild 1 ist Schritt %1, Bild 2 mit „Einzelner Wellenberg“ Schritt %2 und %3, Bild 3 mit "
      "„Stehende Welle weiterlaufen lassen“ die Schritte %4.";
/// "Link teilen …": the situation's link as text and as a QR code, for the page's address.
namespace share {
inline constexpr std::string_view kIntro
    = "Dieser Link öffnet die Seite in der gezeigten Situation. Zum Scannen mit Handy oder "
      "Tablet:";
inline constexpr std::string_view kLinkLabel = "Link";
inline constexpr std::string_view kCopy = "Link kopieren";
inline constexpr std::string_view kCopied = "Der Link ist in der Zwischenablage.";
inline constexpr std::string_view kAddressLabel = "Adresse der Seite:";
inline constexpr std::string_view kSetAddress = "Adresse festlegen …";
inline constexpr std::string_view kQrName = "QR-Code des Links";
/// Shown, from a file or in the window, until the teacher has set the page's address.
inline constexpr std::string_view kNeedsAddress
    = "Noch keine Adresse der Seite festgelegt. Ein Link öffnet die Seite auf anderen Geräten "
      "nur unter der Adresse, unter der die Schule sie im Netz bereitstellt (etwa "
      "https://schule.example/wellen/). Einmal festgelegt, wird sie gemerkt.";
inline constexpr std::string_view kAddressQuestion
    = "Adresse, unter der die Seite im Netz steht (https://…):";
inline constexpr std::string_view kServedHere = "die Adresse, unter der diese Seite geöffnet ist";
inline constexpr std::string_view kTooLong = "Der Link ist zu lang für einen QR-Code.";
} // namespace share
inline constexpr std::string_view kShareNoAddress = "Es ist keine Adresse eingegeben.";
inline constexpr std::string_view kShareNotWeb
    = "Die Adresse muss mit https:// oder http:// beginnen.";
inline constexpr std::string_view kShareBadAddress
    = "Das ist keine Adresse einer Seite im Netz (ohne Leerzeichen, mit einem Servernamen).";
/// Measuring as in the lab: the probes and their y-t chart, the ruler, the stopwatch, and the
/// answers hidden. The frame's own texts are Latin-1 (its glyphs), the chart's any.
inline constexpr std::string_view kProbe1 = "Messpunkt 1";
inline constexpr std::string_view kProbe2 = "Messpunkt 2";
inline constexpr std::string_view kProbeQuestion
    = "An welchem Ort x (in px) liegt der Messpunkt? Sein y-t-Diagramm erscheint unter dem Bild.";
inline constexpr std::string_view kRuler = "Maßband zeigen";
inline constexpr std::string_view kRulerInLambda = "Maßband auch in Wellenlängen";
inline constexpr std::string_view kStopwatch = "Stoppuhr zeigen";
inline constexpr std::string_view kStopwatchStartStop = "Stoppuhr starten/anhalten";
inline constexpr std::string_view kStopwatchReset = "Stoppuhr zurücksetzen";
inline constexpr std::string_view kNextHandle = "Nächsten Griff wählen";
inline constexpr std::string_view kHideAnswers = "Lösungswerte ausblenden";
inline constexpr std::string_view kSaveChart = "y-t-Diagramm speichern";
inline constexpr std::string_view kTheChart = "Das y-t-Diagramm";
inline constexpr std::string_view kChart = "y-t-Diagramm";
/// In the frame: a probe's number beside its line, the ruler's length, the stopwatch.
inline constexpr std::string_view kRulerCaption = "%1 px";
inline constexpr std::string_view kRulerCaptionLambda = "%1 px = %2 Lamda";
inline constexpr std::string_view kStopwatchCaption = "Stoppuhr: %1 Schritte = %2 s";
inline constexpr std::string_view kStopwatchRunning = "Stoppuhr läuft: %1 Schritte = %2 s";
/// The chart: a panel's title, the axes, the period, the phase difference, the scale.
inline constexpr std::string_view kChartPanel = "Messpunkt %1 bei x = %2 px";
inline constexpr std::string_view kChartPanelAtEnd = "Messpunkt %1 bei x = %2 px (am Ende)";
inline constexpr std::string_view kChartNow = "jetzt: y = %1 px";
inline constexpr std::string_view kChartNowAtRest = "jetzt: in Ruhe";
inline constexpr std::string_view kChartStepsAxis = "t in Schritten";
inline constexpr std::string_view kChartSecondsAxis = "t in s";
inline constexpr std::string_view kChartPeriod = "T = 1/f = %1";
inline constexpr std::string_view kChartPhase = "Δφ = 2π · Δx/λ = %1 (Δx = %2 px = %3 λ)";
inline constexpr std::string_view kChartScale = "Maßstab 1 : %1, wie im Bild";
inline constexpr std::string_view kChartEmpty
    = "Noch kein Messpunkt: Ansicht > Messpunkt 1 … oder Taste M.";
/// What a screen reader hears of a probe, on request.
inline constexpr std::string_view kProbeSaid
    = "Messpunkt %1 bei x = %2 px: jetzt %3, größte Auslenkung im Diagramm %4 px.";
inline constexpr std::string_view kPeriodSaid = " Periode T = 1/f = %1.";
inline constexpr std::string_view kProbeAtRest = "in Ruhe";
inline constexpr std::string_view kProbeDisplacement = "%1 px";
inline constexpr std::string_view kPhaseSaid = " Phasenunterschied Δφ = %1 bei Δx = %2 px.";
inline constexpr std::string_view kHandleSaid = "Griff: %1 bei x = %2 px.";
inline constexpr std::string_view kRulerFrom = "linkes Ende des Maßbands";
inline constexpr std::string_view kRulerTo = "rechtes Ende des Maßbands";
inline constexpr std::string_view kNoHandle
    = "Kein Griff: Messpunkte oder das Maßband einschalten (Ansicht).";
/// "Eigenschwingung finden" with the answers hidden: the length, not its multiple of lambda.
inline constexpr std::string_view kEigenmodeHidden = "Eigenschwingung: L = %1 px";
inline constexpr std::string_view kBoundaryHidden
    = "Übergang in ein %1 Medium (c₂ = %2, c = %3). „Ende“ gilt wieder ohne Übergang.";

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
