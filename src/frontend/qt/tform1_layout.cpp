// The window's layout: its controls at their places, named as in the layout, with their texts,
// tooltips and accessible texts from the form.

#include "frontend/qt/tform1.h"

#include "form/keys.h"

#include "form/texts.h"
#include "frontend/qt/paint_box.h"
#include "frontend/qt/qt_text.h"
#include "frontend/qt/radio_group.h"
#include "frontend/qt/scroll_bar.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace texts = wellen::texts;

namespace {

// The window's font: a regular sans-serif with 11-pixel characters, Liberation Sans (Arial's
// metrics) where present, else Arial, else the system's sans-serif.
QFont windowFont()
{
    QFont font;
    font.setFamilies(textList(wellen::texts::kFontFamilies));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

ScrollBar *scrollBar(QWidget *parent, const QRect &geometry, wellen::ScrollBarId id)
{
    const wellen::BarSpec &setting = wellen::barSpec(id);
    auto *bar = new ScrollBar(setting.minimum, setting.maximum, setting.layoutPosition, parent);
    bar->setGeometry(geometry);
    return bar;
}

QPushButton *button(QWidget *parent, const QString &text, const QPoint &place)
{
    auto *b = new QPushButton(text, parent);
    b->setGeometry(QRect(place, QSize(75, 25)));
    return b;
}

// Controls carry their layout names, so that they can be found as in the layout.
template<class Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel *label(QWidget *parent, const QString &text, const QPoint &place)
{
    auto *l = new QLabel(text, parent);
    l->move(place);
    l->adjustSize();
    return l;
}

} // namespace

void TForm1::buildControls()
{
    setObjectName(QStringLiteral("wellen"));
    setWindowTitle(text(texts::kWindowTitle));
    setFont(windowFont());
    setGeometry(192, 107, 544, 375);

    // The menu bar on top, the form's client area with the controls at their places below it.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QWidget *client = named(new QWidget(this), "Form1");
    layout->addWidget(client);

    PB1 = named(new PaintBox(form_.frame(), client), "PB1");
    PB1->move(108, 250);
    note = named(label(client, QString(), {108, 512}), "note");
    note->hide();

    GB1 = named(new QGroupBox(text(texts::kGroupParameters), client), "GB1");
    GB1->setGeometry(16, 24, 273, 153);
    L_f = named(label(GB1, text(wellen::barSpec(wellen::ScrollBarId::SB_f).caption), {32, 24}),
                "L_f");
    L_c = named(label(GB1, text(wellen::barSpec(wellen::ScrollBarId::SB_c).caption), {32, 72}),
                "L_c");
    Label1 = named(label(GB1, text(texts::kLabelSpeed), {24, 128}), "Label1");
    SB_f = named(scrollBar(GB1, {32, 48, 201, 16}, wellen::ScrollBarId::SB_f), "SB_f");
    SB_c = named(scrollBar(GB1, {32, 96, 201, 16}, wellen::ScrollBarId::SB_c), "SB_c");
    SB_speed
        = named(scrollBar(GB1, {128, 128, 121, 16}, wellen::ScrollBarId::SB_speed), "SB_speed");

    b_ende = named(button(client, text(texts::kEnde), {640, 160}), "b_ende");
    b_lauf = named(button(client, text(texts::kZeichne), {640, 48}), "b_lauf");
    RG1 = named(new RadioGroup(text(texts::kGroupEnd), textList(texts::kEndItems), client), "RG1");
    RG1->setGeometry(432, 32, 113, 105);
    b_step = named(button(client, text(texts::kSchritt), {640, 80}), "b_step");
    b_reset = named(button(client, text(texts::kReset), {640, 16}), "b_reset");
    RG2 = named(
        new RadioGroup(text(texts::kGroupDirection), textList(texts::kDirectionItems), client),
        "RG2");
    RG2->setGeometry(308, 32, 105, 81);

    // Tab order: the group box's scroll bars, then "Ende", "Zeichne", the end mode, "Schritt",
    // "Reset", the direction.
    // The drawing area comes last: it takes the focus for a screen reader, which reads the
    // scene from it, and for the keys that act on the picture.
    PB1->setFocusPolicy(Qt::StrongFocus);
    QWidget *order[]
        = {SB_f,         SB_c,   SB_speed, b_ende,       b_lauf,       RG1->item(0), RG1->item(1),
           RG1->item(2), b_step, b_reset,  RG2->item(0), RG2->item(1), PB1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Each scroll bar's value with its unit, also while the pointer rests on it.
void TForm1::showValueTips()
{
    for (const auto id :
         {wellen::ScrollBarId::SB_f, wellen::ScrollBarId::SB_c, wellen::ScrollBarId::SB_speed})
        bar(id)->setToolTip(QString::fromStdString(wellen::barTooltip(id, bar(id)->value())));
}

void TForm1::setAccessibleTexts()
{
    GB1->setAccessibleName(text(texts::kGroupParametersName));
    for (const auto id :
         {wellen::ScrollBarId::SB_f, wellen::ScrollBarId::SB_c, wellen::ScrollBarId::SB_speed}) {
        bar(id)->setAccessibleName(text(wellen::barSpec(id).name));
        bar(id)->setAccessibleDescription(QString::fromStdString(wellen::barDescription(id)));
        static_cast<ScrollBar *>(bar(id))->setValueText(
            [id](int value) { return QString::fromStdString(wellen::barValueText(id, value)); });
    }
    // Each bar is labelled by its own caption, not by the group it stands in.
    for (const auto &[caption, scrollBar] :
         {std::pair{L_f, SB_f}, std::pair{L_c, SB_c}, std::pair{Label1, SB_speed}}) {
        caption->setBuddy(scrollBar);
        static_cast<ScrollBar *>(scrollBar)->setCaption(caption);
    }
    b_lauf->setAccessibleDescription(text(texts::kLaufDescription));
    b_step->setAccessibleDescription(text(texts::kSchrittDescription));
    b_reset->setAccessibleDescription(text(texts::kResetDescription));
    b_ende->setAccessibleDescription(text(texts::kEndeDescription));
    RG1->setAccessibleName(text(texts::kGroupEndName));
    RG1->setAccessibleDescription(text(texts::kGroupEndDescription));
    RG2->setAccessibleName(text(texts::kGroupDirection));
    RG2->setAccessibleDescription(text(texts::kGroupDirectionDescription));
    PB1->setAccessibleName(text(texts::kDrawingArea));
    PB1->setToolTip(QString::fromStdString(wellen::drawingAreaHint()));
}
