#include "frontend/qt/presentation_view.h"

#include "form/form.h"
#include "form/texts.h"
#include "frontend/qt/key_map.h"
#include "frontend/qt/qt_text.h"
#include "picture/scaled_view.h"
#include "print_png/print_png.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A swipe is a touch that moves sideways by this share of the view's width, more than up or down.
constexpr double kSwipe = 0.06;

bool byTouch(const QMouseEvent &event)
{
    return event.source() != Qt::MouseEventNotSynthesized
           || (event.pointingDevice() != nullptr
               && event.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen);
}

} // namespace

PresentationView::PresentationView(wellen::Form &form, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , form_(form)
    , controls_(new QWidget(this))
{
    setWindowTitle(text(wellen::texts::kPresentationTitle));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);

    // The commands a lesson needs without a keyboard; the view's keys give each of them too, so
    // the buttons take no focus from the view.
    controls_->setAccessibleName(text(wellen::texts::kPresentationControls));
    controls_->setAutoFillBackground(false);
    auto *rows = new QVBoxLayout(controls_);
    for (QHBoxLayout *&row : rows_) {
        // Between two stretches: a shorter second row in the middle.
        row = new QHBoxLayout;
        row->addStretch();
        row->addStretch();
        rows->addLayout(row);
    }
    const std::pair<std::string_view, wellen::Input> buttons[] = {
        {wellen::texts::kZeichne, {wellen::Input::Lauf}},
        {wellen::texts::kStepBackButton, {wellen::Input::StepBack}},
        {wellen::texts::kSchritt, {wellen::Input::Step}},
        {wellen::texts::kReset, {wellen::Input::Reset}},
        {wellen::texts::kRestore, {wellen::Input::Restore}},
        {wellen::texts::kPreviousSituation, {wellen::Input::PreviousSituation}},
        {wellen::texts::kNextSituation, {wellen::Input::NextSituation}},
        {wellen::texts::kLeavePresentation, {wellen::Input::LeavePresentation}},
    };
    for (const auto &[caption, input] : buttons) {
        auto *button = new QPushButton(text(caption), controls_);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAccessibleName(text(caption));
        button->setCursor(Qt::ArrowCursor);
        connect(button, &QPushButton::clicked, this, [this, input = input] {
            showControls();
            form_.handle(input);
        });
        buttons_.push_back(button);
        if (input.kind == wellen::Input::Lauf)
            run_ = button;
        if (input.kind == wellen::Input::PreviousSituation
            || input.kind == wellen::Input::NextSituation)
            sequenceButtons_.push_back(button);
    }
    controls_->hide();
    hide_.setSingleShot(true);
    hide_.setInterval(kControlsShownFor);
    connect(&hide_, &QTimer::timeout, controls_, &QWidget::hide);
    noteHide_.setSingleShot(true);
    noteHide_.setInterval(kNoteShownFor);
    connect(&noteHide_, &QTimer::timeout, this, [this] {
        note_.clear();
        update();
    });
}

void PresentationView::showNote(const QString &note)
{
    note_ = note;
    if (!note_.isEmpty())
        noteHide_.start();
    update();
}

int PresentationView::infoHeight() const
{
    return std::max(14, height() / 36) * 3 / 2 + 20;
}

double PresentationView::pictureHeight() const
{
    return form_.presentationPicture().height;
}

// The picture for the back row, as large as it fits above the line of f and c.
double PresentationView::scale() const
{
    return std::min(width() / double(wellen::kAreaWidth),
                    (height() - infoHeight()) / pictureHeight());
}

QPointF PresentationView::origin() const
{
    const double s = scale();
    return {(width() - wellen::kAreaWidth * s) / 2,
            (height() - infoHeight() - pictureHeight() * s) / 2};
}

void PresentationView::showRunning(bool running)
{
    if (run_)
        run_->setText(text(running ? wellen::texts::kStop : wellen::texts::kZeichne));
}

void PresentationView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The frame the form drew last, laid out for the back row (the probes' chart below it).
    const wellen::VectorPicture picture = form_.presentationPicture();
    const double s = std::min(width() / picture.width, (height() - infoHeight()) / picture.height);
    painter.translate((width() - picture.width * s) / 2,
                      (height() - infoHeight() - picture.height * s) / 2);
    painter.scale(s, s);
    painter.setClipRect(QRectF(0, 0, picture.width, picture.height));
    wellen::paintVectorPicture(painter, picture);

    // f, c and the standing wave's option in a line at the foot of the screen, below the
    // picture, readable from the back of the room.
    painter.resetTransform();
    painter.setClipping(false);
    QFont font = painter.font();
    font.setPixelSize(std::max(14, height() / 36));
    painter.setFont(font);
    const QString info = text(form_.presentationInfo());
    const QRect box = painter.fontMetrics().boundingRect(info).adjusted(-12, -6, 12, 6);
    const QRect place(QPoint((width() - box.width()) / 2, height() - box.height() - 8), box.size());
    painter.fillRect(place, QColor(0, 0, 0, 170));
    painter.setPen(Qt::white);
    painter.drawText(place, Qt::AlignCenter, info);

    // A situation's title (or a lock's reason) for a few seconds at the top, as large as the
    // picture's texts.
    if (note_.isEmpty())
        return;
    font.setPixelSize(std::max(16, height() / 24));
    painter.setFont(font);
    const QRect room(width() / 20, 8, width() - width() / 10, height() / 3);
    const QRect said = painter.fontMetrics()
                           .boundingRect(room, Qt::AlignHCenter | Qt::TextWordWrap, note_)
                           .adjusted(-16, -8, 16, 8);
    painter.fillRect(said, QColor(0, 0, 0, 200));
    painter.drawText(said, Qt::AlignCenter | Qt::TextWordWrap, note_);
}

// The controls above the line of f and c, each at least 44 pixels high and as wide as its
// word, larger on a larger screen.
void PresentationView::resizeEvent(QResizeEvent *)
{
    // A sixteenth of the height: on a 16:9 screen the row then keeps clear of the picture's
    // lowest line of text, which reaches down to the line of f and c.
    const int side = std::max(44, height() / 16);
    for (QPushButton *button : controls_->findChildren<QPushButton *>())
        button->setMinimumSize(side, side);
    placeControls();
}

// In one row across the screen, the words smaller where the row (with a sequence's two buttons)
// would not fit at their size; where they would get smaller than 14 px (a 4:3 screen), in two.
void PresentationView::placeControls()
{
    const auto fitsIn = [this](std::size_t rows, int smallest) {
        std::vector<QPushButton *> shown;
        for (QPushButton *button : buttons_) {
            for (QHBoxLayout *row : rows_)
                row->removeWidget(button);
            if (!button->isHidden())
                shown.push_back(button);
        }
        const std::size_t perRow = (shown.size() + rows - 1) / rows;
        for (std::size_t i = 0; i < shown.size(); ++i)
            rows_[i / perRow]->insertWidget(rows_[i / perRow]->count() - 1, shown[i]);
        QFont font = controls_->font();
        for (int size = std::max(16, height() / 40); size >= smallest; --size) {
            font.setPixelSize(size);
            controls_->setFont(font);
            // Half a letter's height of room each side of a button's word.
            const QFontMetrics metrics(font);
            for (QPushButton *button : buttons_)
                button->setMinimumWidth(std::max(button->minimumHeight(),
                                                 metrics.horizontalAdvance(button->text()) + size));
            controls_->layout()->invalidate();
            controls_->adjustSize();
            if (controls_->width() <= width() - 16)
                return true;
        }
        return false;
    };
    if (!fitsIn(1, 14))
        fitsIn(2, 10);
    controls_->move((width() - controls_->width()) / 2,
                    height() - infoHeight() - controls_->height() - 8);
}

void PresentationView::showControls()
{
    showRunning(form_.state().laeuft);
    const bool sequence = !form_.sequence().empty();
    if (sequenceButtons_.front()->isVisibleTo(controls_) != sequence) {
        for (QPushButton *button : sequenceButtons_)
            button->setVisible(sequence);
        placeControls();
    }
    controls_->show();
    controls_->raise();
    hide_.start();
}

// The view's keys are its own, even where the window's menu has them as shortcuts (F5).
bool PresentationView::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride
        && inputForKeyEvent(wellen::View::Presentation, *static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void PresentationView::keyPressEvent(QKeyEvent *event)
{
    if (const auto input = inputForKeyEvent(wellen::View::Presentation, *event))
        return form_.handle(*input);
    QWidget::keyPressEvent(event);
}

// The press on the drawing area under the pointer, as the form takes it; beside the picture, at
// its nearest column.
int PresentationView::pressAt(QPointF at) const
{
    const double s = scale();
    return form_.presentationPress((at.x() - origin().x()) / s, (at.y() - origin().y()) / s);
}

void PresentationView::setEndAt(QPointF at)
{
    form_.handle({wellen::Input::Area, wellen::pressX(pressAt(at))});
}

// As in the window: a press near a probe or the ruler's end grabs it, held it drags it; with the
// mouse a press elsewhere sets the end (unless a link locks it). A finger elsewhere is taken when
// it lifts.
void PresentationView::mousePressEvent(QMouseEvent *event)
{
    const int press = pressAt(event->position());
    if (byTouch(*event)) {
        if (form_.handleAt(wellen::pressX(press), wellen::pressY(press))
            == wellen::Form::Handle::None) {
            touching_ = true;
            touchedAt_ = event->position();
            return;
        }
    } else {
        showControls();
    }
    pressed_ = true;
    form_.handle({wellen::Input::Press, press});
}

void PresentationView::mouseMoveEvent(QMouseEvent *event)
{
    if (!byTouch(*event))
        showControls();
    if (pressed_ && event->buttons() != Qt::NoButton)
        form_.handle({wellen::Input::Drag, wellen::pressX(pressAt(event->position()))});
}

void PresentationView::mouseReleaseEvent(QMouseEvent *event)
{
    if (pressed_) {
        if (event->buttons() == Qt::NoButton) {
            pressed_ = false;
            form_.handle({wellen::Input::Release});
        }
        return;
    }
    if (!touching_)
        return;
    touching_ = false;
    const QPointF moved = event->position() - touchedAt_;
    if (std::abs(moved.x()) > kSwipe * width() && std::abs(moved.x()) > 2 * std::abs(moved.y())) {
        // To the left for the next step, as a page is turned.
        form_.handle({moved.x() < 0 ? wellen::Input::Step : wellen::Input::StepBack});
        return;
    }
    // The first touch shows the controls; with them showing, a touch sets the end.
    const bool shown = controls_->isVisible();
    showControls();
    if (shown)
        setEndAt(touchedAt_);
}
