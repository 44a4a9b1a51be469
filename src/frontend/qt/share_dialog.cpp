/*
 * Joins a situation's fragment with the page address kept in the settings into a link, shown as
 * text and as a QR code. showLink() stores a new fragment and askAddress() saves an address that
 * passed its check; both then go through refresh(), which reads the address from the settings
 * again and sets the widgets from it. The dialog therefore holds no copy of the address. The QR
 * view scales the code it was last given to its own size whenever it paints.
 */
#include "frontend/qt/share_dialog.h"

#include "frontend/qt/qt_text.h"
#include "texts/texts.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>

namespace texts = wellen::texts;

namespace {

// Where the page's address is kept between starts.
const char *const kAddressKey = "teilen/seitenadresse";

// A key never written gives an empty string, which refresh() takes as no address set. The two
// names must match those askAddress() writes under, or the saved address would not be found.
QString keptAddress()
{
    return QSettings(QStringLiteral("wellen"), QStringLiteral("wellen"))
        .value(QLatin1String(kAddressKey))
        .toString();
}

} // namespace

QrView::QrView(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(text(texts::share::kQrName));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(240, 240);
}

// The quiet zone is added on both sides: with a zone of 4, a code of 21 modules at 10 pixels each
// gives (21 + 8) * 10 = 290 pixels a side. Only dark modules are painted, over the white fill.
QImage QrView::image(int pixelsPerModule) const
{
    const int side = (code_.size + 2 * wellen::kQrQuietZone) * pixelsPerModule;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code_.size; ++y) {
        for (int x = 0; x < code_.size; ++x) {
            if (code_.at(x, y))
                painter.fillRect((x + wellen::kQrQuietZone) * pixelsPerModule,
                                 (y + wellen::kQrQuietZone) * pixelsPerModule, pixelsPerModule,
                                 pixelsPerModule, Qt::black);
        }
    }
    return image;
}

void QrView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Without a code the area stays plain white.
    if (code_.size == 0)
        return;
    // Whole device pixels per module: a reader sees clean edges at any screen density.
    const double dpr = devicePixelRatioF();
    const int modules = code_.size + 2 * wellen::kQrQuietZone;
    // The division drops the remainder: 500 units at a ratio of 1.5 are 750 device pixels, and 29
    // modules then get 25 each, 725 in all. The lower bound of 1 keeps the image from being empty
    // in a tiny view.
    const int perModule
        = std::max(1, static_cast<int>(std::min(width(), height()) * dpr) / modules);
    QImage shown = image(perModule);
    // Makes one image pixel cover one device pixel. The size used for centring is then divided by
    // the same ratio, since the painter counts in logical units.
    shown.setDevicePixelRatio(dpr);
    const QSizeF size = QSizeF(shown.size()) / dpr;
    painter.drawImage(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), shown);
}

ShareDialog::ShareDialog(QWidget *parent)
    : QDialog(parent)
    , note_(new QLabel(this))
    , qr_(new QrView(this))
    , link_(new QLineEdit(this))
    , copy_(new QPushButton(text(texts::share::kCopy), this))
    , address_(new QLabel(this))
    , copied_(new QLabel(this))
{
    setObjectName(QStringLiteral("linkTeilenDialog"));
    setWindowTitle(text(texts::kShareLink));
    note_->setObjectName(QStringLiteral("hinweis"));
    note_->setWordWrap(true);
    qr_->setObjectName(QStringLiteral("qrCode"));
    link_->setObjectName(QStringLiteral("link"));
    link_->setReadOnly(true);
    link_->setAccessibleName(text(texts::share::kLinkLabel));
    copy_->setObjectName(QStringLiteral("linkKopieren"));
    address_->setObjectName(QStringLiteral("seitenadresse"));
    address_->setWordWrap(true);
    address_->setTextFormat(Qt::PlainText);
    copied_->setTextFormat(Qt::PlainText);
    auto *setAddress = new QPushButton(text(texts::share::kSetAddress), this);
    setAddress->setObjectName(QStringLiteral("adresseFestlegen"));
    auto *close = new QPushButton(text(texts::kClose), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addWidget(qr_, 1);
    auto *linkRow = new QHBoxLayout;
    linkRow->addWidget(link_, 1);
    linkRow->addWidget(copy_);
    layout->addLayout(linkRow);
    layout->addWidget(copied_);
    auto *addressRow = new QHBoxLayout;
    addressRow->addWidget(address_, 1);
    addressRow->addWidget(setAddress);
    layout->addLayout(addressRow);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(copy_, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(link_->text());
        copied_->setText(text(texts::share::kCopied));
    });
    connect(setAddress, &QPushButton::clicked, this, &ShareDialog::askAddress);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // The default report, which setReportError() can replace.
    reportError_ = [this](const QString &title, const QString &message) {
        QMessageBox::warning(this, title, message);
    };

    // Large on the projector: most of the screen's height, the code square.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // An available height of 1080 gives 720 high and 600 wide; one of 500 falls back to the
    // minimums, 360 by 480.
    const int side = screen ? std::max(360, screen->availableGeometry().height() * 2 / 3) : 600;
    resize(std::max(side - 120, 480), side);
}

void ShareDialog::showLink(const std::string &fragment)
{
    fragment_ = fragment;
    // The note that the link was copied belonged to the link shown before.
    copied_->clear();
    refresh();
}

void ShareDialog::refresh()
{
    const QString address = keptAddress();
    const bool known = !address.isEmpty();
    note_->setText(text(known ? texts::share::kIntro : texts::share::kNeedsAddress));
    address_->setText(text(texts::share::kAddressLabel) + QLatin1Char(' ')
                      + (known ? address : QStringLiteral("–")));
    // Without an address the link stays empty and no code is computed.
    const std::string link = known ? wellen::sharedLink(address.toStdString(), fragment_) : "";
    wellen::QrCode code = known ? wellen::qrCode(link) : wellen::QrCode();
    // With an address set, a code of size 0 means the link does not fit. The view is then hidden,
    // but the link can still be copied as text.
    if (known && code.size == 0)
        note_->setText(text(texts::share::kTooLong));
    qr_->setCode(code);
    qr_->setAccessibleDescription(QString::fromStdString(link));
    qr_->setVisible(code.size > 0);
    link_->setText(QString::fromStdString(link));
    // setText() leaves the cursor at the end, where a long link would show only its tail.
    link_->setCursorPosition(0);
    link_->setVisible(known);
    copy_->setVisible(known);
}

void ShareDialog::askAddress()
{
    bool ok = false;
    // The kept address is offered for editing; `ok` tells a cancelled dialog from an empty entry.
    const QString typed = QInputDialog::getText(
        this, text(texts::share::kSetAddress).remove(QStringLiteral(" …")),
        text(texts::share::kAddressQuestion), QLineEdit::Normal, keptAddress(), &ok);
    if (!ok)
        return;
    const wellen::PageAddress checked = wellen::checkPageAddress(typed.toStdString());
    if (!checked.error.empty()) {
        // Returning here leaves the address saved earlier in force.
        reportError_(text(texts::kShareLink), text(checked.error));
        return;
    }
    // What is saved is the address the check returned, not the text as typed. refresh() must
    // follow the write, as it reads the address back from the settings.
    QSettings(QStringLiteral("wellen"), QStringLiteral("wellen"))
        .setValue(QLatin1String(kAddressKey), QString::fromStdString(checked.address));
    refresh();
}
