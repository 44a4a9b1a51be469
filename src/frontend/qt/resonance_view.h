#pragma once

#include <QWidget>

namespace wellen {
class Form;
}

/// The medium's resonance curve in a window of its own beside the form's (Ansicht >
/// Resonanzkurve): the steady amplitude against f, the eigenfrequencies, the frequency set now
/// and the amplitudes the run reached, drawn again with every frame; its description for a
/// screen reader follows.
class ResonanceView : public QWidget
{
    Q_OBJECT

public:
    explicit ResonanceView(wellen::Form &form, QWidget *parent = nullptr);

    /// The curve of the situation shown now, and what a screen reader hears of it.
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    wellen::Form &form_;
};
