// Saving and copying the frame shown, the animation and the values: the file dialog, the rule
// for a name's extension, and what is said when saving fails. The files come from the output
// library, the same bytes as wellen-frame's.

#include "frontend/qt/tform1.h"

#include "form/texts.h"
#include "frontend/qt/paint_box.h"
#include "frontend/qt/qt_text.h"
#include "frontend/qt/radio_group.h"
#include "output/pdf_file.h"
#include "output/png_file.h"
#include "output/run_animation.h"
#include "output/staged_files.h"
#include "output/values_file.h"
#include "picture/print_picture.h"
#include "picture/svg_canvas.h"
#include "picture/worksheet.h"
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

QString TForm1::suggestedFileName() const
{
    return QString::fromStdString(form_.fileStem()) + QStringLiteral(".png");
}

void TForm1::saveFrame(bool svgFirst)
{
    // The frame shown when asked; as SVG the same frame is drawn again as vectors.
    const std::string png = wellen::pngFile(form_.frame());
    const wellen::Form::DrawnFrame drawn = form_.drawnFrame();
    const QString pngFilter = text(texts::kPngFilter);
    const QString svgFilter = text(texts::kSvgFilter);
    const QStringList filters
        = svgFirst ? QStringList{svgFilter, pngFilter} : QStringList{pngFilter, svgFilter};
    const SaveChoice choice = chooseFile(text(texts::kSavePicture), filters);
    if (choice.file.isEmpty())
        return;
    writeFile(
        text(texts::kSavePicture), text(texts::kThePicture), choice.file,
        QByteArray::fromStdString(filters[choice.format] == svgFilter
                                      ? wellen::frameSvg(drawn.state, drawn.mode, drawn.direction)
                                      : png));
}

// A file, whole or not at all, and an old file of that name kept on any failure; a failure is
// reported under the dialog's title.
void TForm1::writeFile(const QString &title, const QString &what, const QString &file,
                       const QByteArray &bytes)
{
    wellen::StagedFiles files;
    if (!files.write(QFile::encodeName(file).toStdString(),
                     std::string_view(bytes.data(), bytes.size()))
        || !files.commit())
        reportFailure(title, what, file, QString::fromLocal8Bit(files.failure().reason));
}

void TForm1::savePrintPicture()
{
    // The frame shown when asked, as SVG or as PNG at the width asked for next.
    const wellen::VectorPicture picture = form_.printPicture();
    const QString title = text(texts::kSavePrintPicture);
    const QStringList filters{text(texts::kSvgFilter), text(texts::kPngFilter)};
    const SaveChoice choice = chooseFile(
        title, filters, QString::fromStdString(form_.printFileStem()) + QStringLiteral(".svg"));
    if (choice.file.isEmpty())
        return;
    if (choice.format == 0) {
        writeFile(title, text(texts::kThePicture), choice.file,
                  QByteArray::fromStdString(wellen::vectorSvg(picture)));
        return;
    }
    const std::optional<int> width = askWidth_(title, wellen::kPrintWidthDefault);
    if (!width || *width < wellen::kPrintWidthMinimum || *width > wellen::kPrintWidthMaximum)
        return;
    writeFile(title, text(texts::kThePicture), choice.file, wellen::vectorPng(picture, *width));
}

void TForm1::saveWorksheet()
{
    const QString title = text(texts::kSaveWorksheet);
    const std::vector<wellen::VectorPicture> pages = form_.worksheetPages();
    if (pages.empty()) {
        reportError_(title, text(texts::kWorksheetNeedsEnd));
        return;
    }
    const QString file = chooseFile(title, {text(texts::kPdfFilter)},
                                    QString::fromStdString(form_.worksheetFileName()))
                             .file;
    if (file.isEmpty())
        return;
    writeFile(title, text(texts::kTheWorksheet), file,
              QByteArray::fromStdString(wellen::pdfFile(pages, wellen::kWorksheetTitle)));
}

// The extension in a filter such as "PNG-Bild (*.png)": ".png".
static QString extensionOf(const QString &filter)
{
    const qsizetype star = filter.lastIndexOf(QLatin1String("(*"));
    return star < 0 ? QString() : filter.mid(star + 2).chopped(1);
}

// Asks for the file, offering the suggested name with the first format's extension.
TForm1::SaveChoice TForm1::chooseFile(const QString &title, const QStringList &filters,
                                      const QString &offered)
{
    const QString suggested = offered.isEmpty() ? suggestedFileName() : offered;
    const QString name
        = suggested.left(suggested.lastIndexOf(QLatin1Char('.'))) + extensionOf(filters.value(0));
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

void TForm1::reportFailure(const QString &title, const QString &what, const QString &file,
                           const QString &reason)
{
    reportError_(title,
                 QStringLiteral("%1 %2\n%3\n\n%4")
                     .arg(what, text(texts::kNotSaved), QDir::toNativeSeparators(file), reason));
}

void TForm1::saveAnimation()
{
    const QString file = chooseFile(text(texts::kSaveAnimation), {text(texts::kGifFilter)}).file;
    if (file.isEmpty())
        return;
    // From the step shown to the end of the wave's course, as wellen-frame --gif writes it; with
    // the standing wave going on, one second (100 steps) of it beyond, which loops without a
    // jump. The file appears only once it is complete.
    QProgressDialog progress(text(texts::kSavingAnimation), text(texts::kCancel), 0, 1, this);
    progress.setObjectName(QStringLiteral("animationProgress"));
    progress.setWindowTitle(text(texts::kSaveAnimation));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    const wellen::WaveState &s = form_.state();
    wellen::StagedFiles files;
    const bool written = files.write(
        QFile::encodeName(file).toStdString(), [&](const wellen::ByteSink &sink) {
            return wellen::writeRunGif(sink, s, form_.endMode(), form_.direction(), s.pause,
                                       form_.animationLastStep(), [&progress](int done, int total) {
                                           progress.setMaximum(total);
                                           progress.setValue(done);
                                           return !progress.wasCanceled();
                                       });
        });
    if (progress.wasCanceled())
        return;
    if (!written || !files.commit())
        reportFailure(text(texts::kSaveAnimation), text(texts::kTheAnimation), file,
                      QString::fromLocal8Bit(files.failure().reason));
}

void TForm1::saveValues()
{
    const QString file = chooseFile(text(texts::kSaveValues), {text(texts::kCsvFilter)}).file;
    if (file.isEmpty())
        return;
    // The values of the step shown with the parameters as they are now, as wellen-frame --csv
    // writes them.
    wellen::WaveState s = form_.state();
    wellen::Rechne(s, form_.endMode(), form_.direction());
    writeValues(text(texts::kSaveValues), file, wellen::valuesCsv(s, form_.endMode()));
}

// A values file, whole or not at all; a failure is reported under the dialog's title.
void TForm1::writeValues(const QString &title, const QString &file, const std::string &csv)
{
    writeFile(title, text(texts::kTheValues), file, QByteArray::fromStdString(csv));
}

void TForm1::saveValuesOverTime()
{
    // First the place, then the file: the name says which place it holds.
    const wellen::WaveState &s = form_.state();
    const int last = wellen::valuesLastPlace(s, form_.endMode());
    const QString title = text(texts::kSaveValuesOverTime);
    const std::optional<int> x = askPlace_(title, last, last / 2);
    if (!x || *x < 0 || *x > last)
        return;
    const QString file = chooseFile(title, {text(texts::kCsvFilter)},
                                    QString::fromStdString(form_.valuesOverTimeFileName(*x)))
                             .file;
    if (file.isEmpty())
        return;
    // From the step shown to the end of the run, as wellen-frame --at writes them.
    writeValues(title, file,
                wellen::valuesOverTimeCsv(s, form_.endMode(), form_.direction(), *x,
                                          form_.valuesOverTimeLastStep()));
}

void TForm1::copyFrame()
{
    QGuiApplication::clipboard()->setImage(PB1->image());
}
