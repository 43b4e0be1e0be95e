// Sync benchmark for the Qt face, run by hand (see bench/README.md): what one user action costs when a
// window holds a text box of 100,002 lines, against what converting that text once costs.
#include <chrono>
#include <cstdio>
#include <string>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "toolkit/testing/number_list_window.h"
#include "toolkit/program.h"
#include "toolkit/qt/qt_face.h"

namespace {

// A button on a window of its own, beside the number list.
class frmOther : public tk::Window {
public:
    explicit frmOther(tk::Program& p) : tk::Window(p, "frmOther")
    {
        cmdNext.onClick = [this] { lblCount.Caption = std::to_string(++clicks); };
    }
    tk::Label lblCount{*this, "lblCount"};
    tk::CommandButton cmdNext{*this, "cmdNext"};
    int clicks = 0;

protected:
    void design() override
    {
        setClientSize(3000, 1500);
        lblCount.Move(150, 150, 1200, 375);
        cmdNext.Move(150, 750, 1200, 495);
    }
};

template <class F>
double millisecondsPer(int times, F&& step)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i)
        step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / times;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tk::Program program("Bench");
    tk::qt::QtFace face(program, CLASSROOM_ASSETS_DIR);

    tk::testing::frmNumbers& numbers = program.win<tk::testing::frmNumbers>();
    numbers.txtList.Text = tk::testing::frmNumbers::lines(100002);
    frmOther& other = program.win<frmOther>();
    const double firstShow = millisecondsPer(1, [&] {
        program.run([&] {
            numbers.Show();
            other.Show();
        });
    });

    constexpr int actions = 200;
    auto* onNumbers = static_cast<QPushButton*>(face.widgetFor(numbers.cmdNext));
    auto* onOther = static_cast<QPushButton*>(face.widgetFor(other.cmdNext));
    const double sameWindow = millisecondsPer(actions, [&] { onNumbers->click(); });
    const double otherWindow = millisecondsPer(actions, [&] { onOther->click(); });

    auto* list = static_cast<QPlainTextEdit*>(face.widgetFor(numbers.txtList));
    std::printf("text box of %d lines (%zu bytes)\n", list->blockCount() - 1, numbers.txtList.Text.size());

    // What every action cost while the face converted the text at every sync to compare it with the
    // widget's: the conversion and the comparison, once.
    bool same = false;
    const double conversion = millisecondsPer(10, [&] {
        const QString text = QString::fromStdString(numbers.txtList.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        same = list->toPlainText() == text;
    });
    const double changedText = millisecondsPer(10, [&] {
        numbers.txtList.Text += "1\r\n";
        onOther->click();
    });

    std::printf("first show of both windows:                 %8.2f ms\n", firstShow);
    std::printf("action on the number list's window:         %8.3f ms\n", sameWindow);
    std::printf("action on another window:                   %8.3f ms\n", otherWindow);
    std::printf("one conversion and comparison of the text:  %8.2f ms%s\n", conversion, same ? "" : " (texts differ!)");
    std::printf("action after the text changed (one line):   %8.2f ms\n", changedText);
    return 0;
}
