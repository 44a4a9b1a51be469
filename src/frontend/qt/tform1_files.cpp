// Saving and copying: the file dialog, the rule for a name's extension, and what is said when
// saving fails. What is saved (names, types, bytes) is the form's, the same as wellen-frame's.

#include "frontend/qt/tform1.h"

#include "form/texts.h"
#include "frontend/qt/paint_box.h"
#include "frontend/qt/qt_text.h"
#include "output/staged_files.h"
#include "picture/print_picture.h"
#include "print_png/print_png.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProgressDialog>

#include <algorithm>

namespace texts = wellen::texts;

namespace {

QString filterOf(const wellen::FileType &type)
{
    return text(type.filter);
}

// The common reasons in German, the system's words for the rest.
QString reasonOf(const wellen::StagedFiles::Failure &failure)
{
    const std::string_view german = wellen::failureReason(failure.error);
    return german.empty() ? QString::fromLocal8Bit(failure.reason) : text(german);
}

} // namespace

QString TForm1::suggestedFileName() const
{
    return QString::fromStdString(form_.fileStem() + std::string(wellen::kPngFile.extension));
}

void TForm1::saveFrame(bool svgFirst)
{
    // The frame shown when asked, as its pixels or drawn again as vectors.
    const QString pngFilter = filterOf(wellen::kPngFile);
    const QString svgFilter = filterOf(wellen::kSvgFile);
    const QStringList filters
        = svgFirst ? QStringList{svgFilter, pngFilter} : QStringList{pngFilter, svgFilter};
    const wellen::ExportFile png = form_.framePng();
    const SaveChoice choice
        = chooseFile(text(texts::kSavePicture), filters, QString::fromStdString(png.name));
    if (choice.file.isEmpty())
        return;
    writeFile(text(texts::kSavePicture), text(texts::kPictureNotSaved), choice.file,
              filters[choice.format] == svgFilter ? form_.frameSvg() : png);
}

// A file, whole or not at all, and an old file of that name kept on any failure; a failure is
// reported under the dialog's title.
void TForm1::writeFile(const QString &title, const QString &notSaved, const QString &file,
                       const wellen::ExportFile &bytes)
{
    wellen::StagedFiles files;
    if (!files.write(QFile::encodeName(file).toStdString(), bytes.bytes) || !files.commit())
        reportFailure(title, notSaved, file, files.failure());
}

void TForm1::savePrintPicture()
{
    // The frame shown when asked, as SVG or as PNG at the width asked for.
    const wellen::ExportFile svg = form_.printSvg();
    const QString title = text(texts::kSavePrintPicture);
    const QStringList filters{filterOf(wellen::kSvgFile), filterOf(wellen::kPngFile)};
    const SaveChoice choice = chooseFile(title, filters, QString::fromStdString(svg.name));
    if (choice.file.isEmpty())
        return;
    if (choice.format == 0)
        return writeFile(title, text(texts::kPictureNotSaved), choice.file, svg);
    const std::optional<int> width = askWidth_(title, wellen::kPrintWidthDefault);
    if (!width || !wellen::Form::printWidthAllowed(*width))
        return;
    writeFile(title, text(texts::kPictureNotSaved), choice.file,
              {form_.printPngName(), wellen::kPngFile,
               wellen::vectorPng(form_.printPicture(), *width).toStdString()});
}

void TForm1::saveExport(const wellen::MenuEntry &entry)
{
    const QString title = text(entry.text);
    if (const std::optional<std::string> refused = form_.fileRefused(entry.input)) {
        reportError_(title, QString::fromStdString(*refused));
        return;
    }
    const wellen::ExportFile file = form_.fileExport(entry.input);
    const QString chosen
        = chooseFile(title, {filterOf(file.type)}, QString::fromStdString(file.name)).file;
    if (!chosen.isEmpty())
        writeFile(title, text(entry.file->what), chosen, file);
}

// A picture drawn as vectors, as SVG or as PNG at a width: the resonance curve of the situation
// shown with the run's points, the probes' y-t chart.
void TForm1::saveVectorPicture(std::string_view title, std::string_view what,
                               const wellen::ExportFile &svg, const std::string &pngName,
                               const wellen::VectorPicture &picture, int width)
{
    const QStringList filters{filterOf(wellen::kSvgFile), filterOf(wellen::kPngFile)};
    const SaveChoice choice = chooseFile(text(title), filters, QString::fromStdString(svg.name));
    if (choice.file.isEmpty())
        return;
    if (choice.format == 0)
        return writeFile(text(title), text(what), choice.file, svg);
    writeFile(text(title), text(what), choice.file,
              {pngName, wellen::kPngFile, wellen::vectorPng(picture, width).toStdString()});
}

void TForm1::saveResonanceCurve()
{
    saveVectorPicture(texts::kSaveResonanceCurve, texts::kTheResonanceCurve, form_.resonanceSvg(),
                      form_.resonancePngName(), form_.resonancePicture(),
                      wellen::Form::kResonancePngWidth);
}

void TForm1::saveChart()
{
    saveVectorPicture(texts::kSaveChart, texts::kTheChart, form_.chartSvg(), form_.chartPngName(),
                      form_.chartPicture(), wellen::Form::kChartPngWidth);
}

void TForm1::saveWorksheet()
{
    const QString title = text(texts::kSaveWorksheet);
    if (const std::optional<std::string> refused = form_.worksheetRefused()) {
        reportError_(title, QString::fromStdString(*refused));
        return;
    }
    // The moments first, as wellen-frame --steps takes them; the ones offered are its own.
    const std::optional<QString> asked
        = askSteps_(title, QString::fromStdString(form_.worksheetStepsOffered()));
    if (!asked)
        return;
    const std::optional<wellen::WorksheetSteps> steps
        = wellen::readWorksheetSteps(asked->toStdString());
    if (!steps) {
        reportError_(title, text(texts::kStepsRefused));
        return;
    }
    const wellen::ExportFile sheet = form_.worksheet(*steps);
    const QString file
        = chooseFile(title, {filterOf(sheet.type)}, QString::fromStdString(sheet.name)).file;
    if (!file.isEmpty())
        writeFile(title, text(texts::kWorksheetNotSaved), file, sheet);
}

// The extension in a filter such as "PNG-Bild (*.png)": ".png".
static QString extensionOf(const QString &filter)
{
    const qsizetype star = filter.lastIndexOf(QLatin1String("(*"));
    return star < 0 ? QString() : filter.mid(star + 2).chopped(1);
}

// Asks for the file, offering the name with the first format's extension.
TForm1::SaveChoice TForm1::chooseFile(const QString &title, const QStringList &filters,
                                      const QString &offered)
{
    const QString name
        = offered.left(offered.lastIndexOf(QLatin1Char('.'))) + extensionOf(filters.value(0));
    const SaveChoice choice = fileToWrite(askSaveFile_(title, name, filters), filters);
    // The next dialog starts where this file goes: a teacher saving a series keeps one folder.
    if (!choice.file.isEmpty())
        saveFolder_ = QFileInfo(choice.file).absolutePath();
    return choice;
}

TForm1::SaveChoice TForm1::fileToWrite(const SaveChoice &choice, const QStringList &filters)
{
    if (choice.file.isEmpty())
        return {};
    // A name with the chosen format's extension keeps that format (two formats may share one).
    if (choice.format >= 0 && choice.format < filters.size()
        && choice.file.endsWith(extensionOf(filters[choice.format]), Qt::CaseInsensitive))
        return choice;
    for (int i = 0; i < filters.size(); ++i) {
        if (choice.file.endsWith(extensionOf(filters[i]), Qt::CaseInsensitive))
            return {choice.file, i};
    }
    const int format = std::clamp(choice.format, 0, int(filters.size()) - 1);
    return {choice.file + extensionOf(filters[format]), format};
}

// The file dialog: in the folder used last (at first the home folder), the chosen format's
// extension added to a name typed without one, and switching the format switches the suggested
// name's extension.
TForm1::SaveChoice TForm1::askSaveFile(const QString &title, const QString &suggested,
                                       const QStringList &filters)
{
    const QDir folder(saveFolder_.isEmpty() ? QDir::homePath() : saveFolder_);
    QFileDialog dialog(this, title, folder.filePath(suggested));
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(extensionOf(filters.value(0)).mid(1));
    const QString base = QFileInfo(suggested).completeBaseName();
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        dialog.setDefaultSuffix(extensionOf(filter).mid(1));
        dialog.selectFile(base + extensionOf(filter));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().constFirst(),
            static_cast<int>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())))};
}

void TForm1::reportFailure(const QString &title, const QString &notSaved, const QString &file,
                           const wellen::StagedFiles::Failure &failure)
{
    reportError_(title, QStringLiteral("%1\n%2\n\n%3")
                            .arg(notSaved, QDir::toNativeSeparators(file), reasonOf(failure)));
}

void TForm1::saveAnimation()
{
    const std::optional<std::int32_t> last = form_.animationEnd();
    if (!last)
        return;
    const wellen::ExportFile animation = form_.animationFile();
    const QString file = chooseFile(text(texts::kSaveAnimation), {filterOf(animation.type)},
                                    QString::fromStdString(animation.name))
                             .file;
    if (file.isEmpty())
        return;
    // The file appears only once it is complete.
    QProgressDialog progress(text(texts::kSavingAnimation), text(texts::kCancel), 0, 1, this);
    progress.setObjectName(QStringLiteral("animationProgress"));
    progress.setWindowTitle(text(texts::kSaveAnimation));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    wellen::StagedFiles files;
    const bool written
        = files.write(QFile::encodeName(file).toStdString(), [&](const wellen::ByteSink &sink) {
              return form_.writeAnimation(sink, *last, [&progress](int done, int total) {
                  progress.setMaximum(total);
                  progress.setValue(done);
                  return !progress.wasCanceled();
              });
          });
    if (progress.wasCanceled())
        return;
    if (!written || !files.commit())
        reportFailure(text(texts::kSaveAnimation), text(texts::kAnimationNotSaved), file,
                      files.failure());
}

// The values files come comma-separated (first) or for German spreadsheets, as the dialog's
// chosen format says.
static const QStringList &csvFilters()
{
    static const QStringList filters{filterOf(wellen::kCsvFile), filterOf(wellen::kCsvGermanFile)};
    return filters;
}

static wellen::CsvStyle csvStyleOf(int format)
{
    return format == 1 ? wellen::CsvStyle::German : wellen::CsvStyle::Comma;
}

void TForm1::saveValues()
{
    const QString title = text(texts::kSaveValues);
    const SaveChoice choice
        = chooseFile(title, csvFilters(), QString::fromStdString(form_.values().name));
    if (!choice.file.isEmpty())
        writeFile(title, text(texts::kValuesNotSaved), choice.file,
                  form_.values(csvStyleOf(choice.format)));
}

void TForm1::saveValuesOverTime()
{
    // First the place, then the file: the name says which place it holds.
    const QString title = text(texts::kSaveValuesOverTime);
    const int last = form_.valuesLastPlace();
    const std::optional<int> x = askPlace_(title, last, form_.valuesPlaceOffered());
    if (!x || *x < 0 || *x > last)
        return;
    const std::optional<std::int32_t> lastStep = form_.valuesOverTimeEnd();
    if (!lastStep)
        return;
    const SaveChoice choice
        = chooseFile(title, csvFilters(), QString::fromStdString(form_.valuesOverTime(*x).name));
    if (!choice.file.isEmpty())
        writeFile(title, text(texts::kValuesNotSaved), choice.file,
                  form_.valuesOverTime(*x, csvStyleOf(choice.format), *lastStep));
}

void TForm1::copyFrame()
{
    QGuiApplication::clipboard()->setImage(PB1->image());
}
