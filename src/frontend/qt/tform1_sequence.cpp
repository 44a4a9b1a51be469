// The lesson's sequence in the window: its file opened and saved, its link shown and copied,
// the title asked for. What the file and the link hold is the form's.

#include "frontend/qt/tform1.h"

#include "form/texts.h"
#include "frontend/qt/qt_text.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace texts = wellen::texts;

// An empty `ask` brings back Qt's own input dialog, so askText_ can be called after this whatever
// was passed in.
void TForm1::setAskText(AskText ask)
{
    if (!ask) {
        ask = [this](const QString &title, const QString &question,
                     const QString &offered) -> std::optional<QString> {
            bool ok = false;
            const QString answer
                = QInputDialog::getText(this, title, question, QLineEdit::Normal, offered, &ok);
            // An empty answer and a cancelled dialog both come back as an empty string; only `ok`
            // tells them apart, and cancelling becomes nullopt.
            return ok ? std::optional<QString>(answer) : std::nullopt;
        };
    }
    askText_ = std::move(ask);
}

// As with setAskText, an empty `ask` means Qt's dialog. Its start folder is read when the dialog
// opens, not when it is set here, so a folder remembered in between counts; the home folder serves
// until there is one.
void TForm1::setAskOpenFile(AskOpenFile ask)
{
    if (!ask) {
        ask = [this](const QString &title, const QString &filter) {
            return QFileDialog::getOpenFileName(
                this, title, saveFolder_.isEmpty() ? QDir::homePath() : saveFolder_, filter);
        };
    }
    askOpenFile_ = std::move(ask);
}

std::optional<std::string> TForm1::askText(const std::string &title, const std::string &question,
                                           const std::string &offered)
{
    const std::optional<QString> answer
        = askText_(QString::fromStdString(title), QString::fromStdString(question),
                   QString::fromStdString(offered));
    if (!answer)
        return std::nullopt;
    return answer->toStdString();
}

// A file of at most the size a sequence may have (one byte more tells the form it is larger).
void TForm1::openSequence()
{
    const QString title = text(texts::kOpenSequence);
    const QString file = askOpenFile_(title, text(wellen::kSequenceFile.filter));
    // No file chosen: the command ends without a message.
    if (file.isEmpty())
        return;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        // All three texts go into one arg() call, which fills the places in a single pass. Chained
        // calls would also replace a mark inside the path: for a file named "a%3.txt" the error
        // text would land in its name as well.
        reportError_(title, QStringLiteral("%1\n%2\n\n%3")
                                .arg(text(texts::kSequenceNotRead), QDir::toNativeSeparators(file),
                                     in.errorString()));
        return;
    }
    const QByteArray bytes = in.read(qint64(wellen::kLargestSequenceFile) + 1);
    const std::vector<std::string> errors
        = form_.openSequence(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // No errors means the form took the sequence. Only then is the file's folder remembered for
    // the next dialog; a file that is refused leaves it as it was.
    if (errors.empty()) {
        saveFolder_ = QFileInfo(file).absolutePath();
        return;
    }
    QString said = text(texts::kSequenceNotOpened) + QLatin1Char('\n')
                   + QDir::toNativeSeparators(file) + QLatin1Char('\n');
    for (const std::string &error : errors)
        said += QLatin1Char('\n') + QString::fromStdString(error);
    reportError_(title, said);
}

void TForm1::saveSequence()
{
    // A refusal by the form ends the command before a file is made or a name is asked for.
    if (!form_.offerSequence())
        return;
    const wellen::ExportFile file = form_.sequenceFile();
    const QString title = text(texts::kSaveSequence);
    const QString chosen
        = chooseFile(title, {text(file.type.filter)}, QString::fromStdString(file.name)).file;
    if (!chosen.isEmpty())
        writeFile(title, text(texts::kSequenceNotSaved), chosen, file);
}

// The link for the page, in a window of its own to read or select, and in the clipboard.
void TForm1::showSequenceLink()
{
    if (!form_.offerSequence())
        return;
    const QString link
        = QStringLiteral("wellen.html#") + QString::fromStdString(form_.sequenceLink());
    // The link is in the clipboard before the box appears, so closing the box at once loses
    // nothing.
    QGuiApplication::clipboard()->setText(link);
    auto *box = new QMessageBox(QMessageBox::Information, text(texts::kSequenceLink),
                                text(texts::kSequenceLinkQuestion), QMessageBox::Close, this);
    box->setObjectName(QStringLiteral("abfolgeLinkDialog"));
    box->setInformativeText(link);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The box is not modal, so show() returns at once and nothing here keeps the pointer; closing
    // it frees it. Without this, each call would leave another hidden box with the window.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}
