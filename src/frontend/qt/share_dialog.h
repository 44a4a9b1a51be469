#pragma once

#include "share/share_link.h"

#include <QDialog>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

/// A QR code drawn as large as its place allows, each module a whole number of pixels, sharp.
class QrView : public QWidget
{
    Q_OBJECT

public:
    explicit QrView(QWidget *parent = nullptr);
    void setCode(const wellen::QrCode &code)
    {
        code_ = code;
        update();
    }
    const wellen::QrCode &code() const { return code_; }
    /// The code as the view draws it, at `pixelsPerModule`, with its quiet zone.
    QImage image(int pixelsPerModule) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    wellen::QrCode code_;
};

/// "Link teilen …": the situation's link as text to copy and as a QR code big enough to be
/// scanned from the back of the room on the projector, for the page's address the teacher set
/// once (kept in the settings); until then it says why there is none.
class ShareDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ShareDialog(QWidget *parent = nullptr);
    /// Shows the link of the situation in `fragment`.
    void showLink(const std::string &fragment);
    /// Reports a refused address (a message box in the window; the tests record it).
    void setReportError(std::function<void(const QString &title, const QString &text)> report)
    {
        reportError_ = std::move(report);
    }

private:
    void askAddress();
    void refresh();

    std::string fragment_;
    QLabel *note_;
    QrView *qr_;
    QLineEdit *link_;
    QPushButton *copy_;
    QLabel *address_;
    QLabel *copied_;
    std::function<void(const QString &, const QString &)> reportError_;
};
