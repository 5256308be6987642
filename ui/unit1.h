#pragma once

#include "core/colour.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class TForm1;
}

// The main window. Its layout lives in tform1.ui; the handlers adapt the
// boxes to the name coding and are split by concern over several sources.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

private:
    // The game reads at most this many characters of a name.
    static constexpr int kNameLimit = 11;

    // Name entry and preview
    void RichEdit2Change();
    void RichEdit2Enter();
    void RichEdit2KeyDown();
    void updatePreview();

    // Colour buttons
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void colourSelectedText(hueloom::Colour colour);

    // Character picker
    void ListBox1Click();
    void Edit4Change();
    void SpeedButton2Click();

    void bindEvents();

    std::unique_ptr<Ui::TForm1> ui;
};
