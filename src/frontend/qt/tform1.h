#pragma once

#include "form/form.h"
#include "form/front_end.h"
#include "form/menu.h"
#include "model/wave.h"
#include "output/staged_files.h"

#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QScrollBar;
class PaintBox;
class PresentationView;
class ResonanceView;
class ChartView;
class RadioGroup;

/// The main window "Ausbreitung und Reflexion von Wellen": parameters on the left, the end mode
/// and direction in the middle, the commands on the right and the drawing area below.
///
/// The Qt front end of the form: it builds the controls from the layout, forwards their signals
/// to the form's handlers, and gives the form its controls, the screen, a blocking wait and
/// Qt's event queue. The behaviour itself is wellen::Form's.
class TForm1 : public QWidget, private wellen::FrontEnd
{
    Q_OBJECT

public:
    /// Builds the window from its layout and runs FormCreate, before the window is shown.
    explicit TForm1(QWidget *parent = nullptr);

    wellen::Form &form() { return form_; }
    /// The one wave state, the form's.
    wellen::WaveState &state() { return form_.state(); }

    /// The blocking wait after a frame; a plain sleep on this thread unless replaced (tests use
    /// it to see every wait and to queue events for the loop).
    void setWait(std::function<void(int milliseconds)> wait);

    /// Where to save, and in which of the formats offered (an index into the filters).
    struct SaveChoice
    {
        QString file; ///< empty: cancelled
        int format = 0;
    };
    /// Asks where to save: the dialog's title, a suggested file name and the formats offered as
    /// file dialog filters ("PNG-Bild (*.png)"). A file dialog unless replaced (tests answer it);
    /// an empty function restores the file dialog.
    using AskSaveFile = std::function<SaveChoice(const QString &title, const QString &suggested,
                                                 const QStringList &filters)>;
    void setAskSaveFile(AskSaveFile ask);
    /// Asks for a place on the medium from 0 to last, offering one; nullopt: cancelled. An input
    /// dialog unless replaced (tests answer it); an empty function restores the dialog.
    using AskPlace = std::function<std::optional<int>(const QString &title, int last, int offered)>;
    void setAskPlace(AskPlace ask);
    /// Asks for the width in pixels of a picture for print saved as PNG, offering one; nullopt:
    /// cancelled. An input dialog unless replaced; an empty function restores the dialog.
    using AskWidth = std::function<std::optional<int>(const QString &title, int offered)>;
    void setAskWidth(AskWidth ask);
    /// Asks for a worksheet's four moments as text ("20,22,25,27"), offering some; nullopt:
    /// cancelled. An input dialog unless replaced; an empty function restores the dialog.
    using AskSteps
        = std::function<std::optional<QString>(const QString &title, const QString &offered)>;
    void setAskSteps(AskSteps ask);

    /// Asks for a line of text, offering one; nullopt: cancelled. An input dialog unless
    /// replaced; an empty function restores the dialog.
    using AskText = std::function<std::optional<QString>(
        const QString &title, const QString &question, const QString &offered)>;
    void setAskText(AskText ask);
    /// Asks for a file to open, of the type the filter names; empty: cancelled. A file dialog
    /// unless replaced; an empty function restores the dialog.
    using AskOpenFile = std::function<QString(const QString &title, const QString &filter)>;
    void setAskOpenFile(AskOpenFile ask);

    /// The file to write for a choice, and its format: a name whose extension is one of the
    /// filters' keeps it and picks that format; any other name gets the chosen format's extension.
    static SaveChoice fileToWrite(const SaveChoice &choice, const QStringList &filters);

    /// Tells the user that something failed and why. A message box unless replaced.
    void setReportError(std::function<void(const QString &title, const QString &text)> report);

    /// What choosing a language in the menu "Sprache / Language" does (the program opens its
    /// window afresh in it); none: nothing.
    void setChooseLanguage(std::function<void(const std::string &code)> choose)
    {
        chooseLanguage_ = std::move(choose);
    }

    /// The menu entry with the given object name ("bildSpeichern", "praesentation", ...).
    QAction *action(const char *name) const;
    /// The presentation view, once it has been opened.
    PresentationView *presentation() const { return presentation_; }

    /// The file name offered for saving the frame shown: welle-<end mode>-t<t>.png.
    QString suggestedFileName() const;

    // The controls, named as in the layout.
    PaintBox *PB1;
    QGroupBox *GB1;
    QLabel *L_f;
    QLabel *L_c;
    QLabel *Label1;
    QScrollBar *SB_f;
    QScrollBar *SB_c;
    QScrollBar *SB_speed;
    QPushButton *b_ende;
    QPushButton *b_lauf;
    RadioGroup *RG1;
    QPushButton *b_step;
    QPushButton *b_reset;
    RadioGroup *RG2;
    /// One line below the drawing area, for what the form says there (a locked end).
    QLabel *note;

    /// Keeps the view options (the lesson's and "Stehende Welle weiterlaufen lassen") in the
    /// user's settings file from now on, starting with those kept last time. The program does; a
    /// window in a test forgets them. A file that cannot be used is said on standard error once.
    void rememberViewOptions();
    /// The user's settings file: wellen/wellen.conf in the XDG configuration folder.
    static QString settingsFile();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // wellen::FrontEnd
    int position(wellen::ScrollBarId bar) const override;
    void setPosition(wellen::ScrollBarId bar, int position) override;
    int itemIndex(wellen::RadioGroupId group) const override;
    void setItemIndex(wellen::RadioGroupId group, int index) override;
    void setGroupEnabled(wellen::RadioGroupId group, bool enabled) override;
    void setCaption(wellen::CaptionId control, const std::string &text) override;
    void showFrame() override;
    void wait(int milliseconds) override;
    void processEvents() override;
    void closeWindow() override;
    void showOption(wellen::Input::Kind option, bool on) override;
    void showNote(const std::string &text) override;
    void announce(const std::string &text) override;
    std::int64_t milliseconds() override;
    std::optional<int> askNumber(const std::string &title, const std::string &question, int minimum,
                                 int maximum, int offered) override;
    std::optional<std::string> askText(const std::string &title, const std::string &question,
                                       const std::string &offered) override;
    void runCommand(wellen::Input::Kind command) override;

    QScrollBar *bar(wellen::ScrollBarId id) const;
    void buildControls();
    void updatePresentationInfo();
    void storeViewOptions();
    void buildMenu();
    void buildLanguageMenu(const QString &title);
    void bindKeys();
    void reportFailure(const QString &title, const QString &notSaved, const QString &file,
                       const wellen::StagedFiles::Failure &failure);
    void saveFrame(bool svgFirst);
    void copyFrame();
    void saveAnimation();
    void saveValues();
    void saveValuesOverTime();
    void writeFile(const QString &title, const QString &notSaved, const QString &file,
                   const wellen::ExportFile &bytes);
    void savePrintPicture();
    void saveExport(const wellen::MenuEntry &entry);
    void saveResonanceCurve();
    void saveWorksheet();
    // The lesson's sequence (tform1_sequence.cpp).
    void openSequence();
    void saveSequence();
    void showSequenceLink();
    void showLetterKeys();
    SaveChoice askSaveFile(const QString &title, const QString &suggested,
                           const QStringList &filters);
    SaveChoice chooseFile(const QString &title, const QStringList &filters, const QString &offered);
    void showValueTips();
    void showPresentation();
    void leavePresentation();
    void showHelp();
    void showAbout();
    void shareLink();
    void setAccessibleTexts();
    void prepareFirstShow();

    wellen::Form form_{*this};
    QMenuBar *menu_ = nullptr;
    PresentationView *presentation_ = nullptr;
    ResonanceView *resonance_ = nullptr;
    ChartView *chart_ = nullptr;
    void showChart();
    void saveChart();
    void saveVectorPicture(std::string_view title, std::string_view what,
                           const wellen::ExportFile &svg, const std::string &pngName,
                           const wellen::VectorPicture &picture, int width);
    QWidget *help_ = nullptr;
    class ShareDialog *share_ = nullptr;
    std::function<void(int)> wait_;
    std::function<void(const std::string &)> chooseLanguage_;
    AskSaveFile askSaveFile_;
    AskPlace askPlace_;
    AskWidth askWidth_;
    AskSteps askSteps_;
    AskText askText_;
    AskOpenFile askOpenFile_;
    QString saveFolder_; ///< where the last file was saved; the file dialog starts there
    bool rememberViewOptions_ = false;
    bool settingsWritable_ = false; ///< a regular file, or none yet
    bool settingsFailed_ = false;   ///< a write failed, and it was said
    std::vector<std::pair<std::string, std::string>> settingsKept_; ///< as the file has them
    std::function<void(const QString &, const QString &)> reportError_;
    bool prepared_ = false;
};
