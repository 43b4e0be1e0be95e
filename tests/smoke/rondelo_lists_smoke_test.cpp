// rondelo's settings dialog and number lists on Qt's offscreen platform: the keypad typed with its
// own buttons on each side of the dialog, a long list in its window, and a list printed to PDF and
// read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <sstream>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "counter/frmList.h"
#include "counter/frmMain.h"
#include "counter/frmSettings.h"
#include "smoke_util.h"
#include "toolkit/qt/qt_printer.h"

namespace {

using namespace rondelo;
using smoke::when;

template <class T>
T* widget(tk::qt::QtFace& face, const tk::Control& control)
{
    return qobject_cast<T*>(face.widgetFor(control));
}

using smoke::commandOutput;

class RondeloOnScreen : public ::testing::Test {
protected:
    RondeloOnScreen() : face((smoke::app(), p), CLASSROOM_ASSETS_DIR)
    {
        p.run([&] { p.win<frmMain>(); });  // the title window's four seconds, then the main window
        smoke::pump();
    }

    // Whether `window` is the modal window in front, shown and active.
    std::function<bool()> inFront(tk::Window& window)
    {
        return [this, &window] {
            QWidget* w = face.widgetFor(window);
            return p.topModal() == &window && w && w->isVisible() && QApplication::activeWindow() == w;
        };
    }

    // A click on a control's widget, queued as the platform queues it, then the events it causes.
    void press(tk::Control& c)
    {
        QWidget* w = face.widgetFor(c);
        ASSERT_NE(w, nullptr) << c.name();
        ASSERT_TRUE(w->isVisible()) << c.name();
        user::click(w);
        smoke::pump();
    }

    Rondelo p;
    tk::qt::QtFace face;
};

TEST_F(RondeloOnScreen, TheSettingsKeypadOnEachSideIsTypedWithItsButtons)
{
    frmMain& m = p.win<frmMain>();
    frmSettings& d = p.instance<frmSettings>();
    auto box = [&](tk::TextBox& b) { return widget<QLineEdit>(face, b); };
    // Where the panel and a frame stand in the dialog's inner area, in pixels.
    auto panelX = [&] { return face.widgetFor(d.Picture1)->geometry().x(); };
    auto frameX = [&] { return face.widgetFor(d.Frame1)->geometry().x(); };
    int openings = 0;

    when(inFront(d), [&] {
        ++openings;
        // Centred on the main window, on screen as in the program.
        const QRect dialogPlace = face.widgetFor(d)->geometry(), mainPlace = face.widgetFor(m)->geometry();
        EXPECT_NEAR(dialogPlace.center().x(), mainPlace.center().x(), 2);
        EXPECT_NEAR(dialogPlace.center().y(), mainPlace.center().y(), 12);
        QWidget* inner = face.widgetFor(d.Picture1)->parentWidget();
        EXPECT_EQ(panelX(), inner->width() - smoke::px(face, 2580));
        EXPECT_EQ(face.widgetFor(d.Picture1)->height(), inner->height());
        EXPECT_EQ(frameX(), smoke::px(face, 120));
        // The first box has the keyboard focus with its whole text selected.
        EXPECT_EQ(QApplication::focusWidget(), box(d.txtF));
        EXPECT_EQ(box(d.txtF)->selectedText().toStdString(), "0");

        press(d.cmd1);
        press(d.cmd2);
        EXPECT_EQ(box(d.txtF)->text().toStdString(), "12");
        press(d.Command2);  // TAB
        EXPECT_EQ(QApplication::focusWidget(), box(d.txtS));
        EXPECT_EQ(box(d.txtS)->selectedText().toStdString(), "1");
        press(d.cmdNegative);
        press(d.cmd3);
        EXPECT_EQ(box(d.txtS)->text().toStdString(), "-3");
        press(d.Command2);
        press(d.cmdPoint);
        press(d.cmd5);
        EXPECT_EQ(box(d.txtI)->text().toStdString(), ".5");
        // A click into a box selects its whole text: the click does not leave the caret where it fell.
        user::click(box(d.txtSpeed), QPoint(3, box(d.txtSpeed)->height() / 2));
        smoke::pump();
        EXPECT_EQ(QApplication::focusWidget(), box(d.txtSpeed));
        EXPECT_EQ(box(d.txtSpeed)->selectedText().toStdString(), "1");
        press(d.cmd2);
        EXPECT_EQ(box(d.txtSpeed)->text().toStdString(), "2");
        smoke::savePng(face.grab(d), "rondelo-settings-keypad-right");

        press(d.cmdSwitch);  // Move Keypad
        EXPECT_EQ(panelX(), 0);
        EXPECT_EQ(frameX(), smoke::px(face, 2720));
        EXPECT_EQ(QApplication::focusWidget(), box(d.txtSpeed));
        EXPECT_EQ(box(d.txtSpeed)->selectedText().toStdString(), "2");
        press(d.cmd3);
        EXPECT_EQ(box(d.txtSpeed)->text().toStdString(), "3");
        smoke::savePng(face.grab(d), "rondelo-settings-keypad-left");
        press(d.cmdOK);
    });
    ASSERT_TRUE(smoke::guarded(p, 30000, [&] { press(m.cmdSettings); }));
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(p.settings.firstNumber1, 12);
    EXPECT_EQ(p.settings.firstStep1, -3);
    EXPECT_EQ(p.settings.stepChange1, 0.5);
    EXPECT_EQ(p.settings.speed, 3);
    EXPECT_EQ(widget<QLabel>(face, m.lblCounter1)->text().toStdString(), "12");
    // The offscreen platform has no window manager to give the main window back its activation: the
    // test gives it, as a window manager does.
    user::activate(face.widgetFor(m));
    smoke::pump();
    EXPECT_EQ(QApplication::focusWidget(), face.widgetFor(m.cmdStart));

    // The next opening has the keypad on the left, as it was left; counter 2 is typed there.
    when(inFront(d), [&] {
        ++openings;
        EXPECT_EQ(panelX(), 0);
        EXPECT_EQ(frameX(), smoke::px(face, 2720));
        EXPECT_FALSE(box(d.txtF2)->isEnabled());
        press(d.chkC2on);
        EXPECT_TRUE(box(d.txtF2)->isEnabled());
        for (tk::Control* key : {&d.Command2, &d.Command2, &d.Command2, &d.Command2, &d.cmdNegative, &d.cmd7,
                                 &d.Command1, &d.cmd8})
            press(*key);
        EXPECT_EQ(QApplication::focusWidget(), face.widgetFor(d.cmd8));
        EXPECT_EQ(box(d.txtF2)->text().toStdString(), "-8");
        smoke::savePng(face.grab(d), "rondelo-settings-two-counters");
        press(d.cmdOK);
    });
    ASSERT_TRUE(smoke::guarded(p, 30000, [&] { press(m.cmdSettings); }));
    EXPECT_EQ(openings, 2);
    EXPECT_EQ(p.settings.numberOfCounters, 2);
    EXPECT_EQ(p.settings.firstNumber2, -8);
    EXPECT_EQ(widget<QLabel>(face, m.lblCounter2)->text().toStdString(), "-8");
    EXPECT_TRUE(face.widgetFor(m.cmdMaskBoth)->isVisible());
    EXPECT_FALSE(face.widgetFor(m.cmdMaskC1)->isVisible());
}

// The colour that most of the picture shows: a control's ground, whatever its caption covers.
QColor mostOf(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    auto most = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor::fromRgb(most->first);
}

TEST_F(RondeloOnScreen, TheSettingsDialogShowsTheColoursOfItsDesign)
{
    frmMain& m = p.win<frmMain>();
    frmSettings& d = p.instance<frmSettings>();
    auto shown = [&](const tk::Control& c) { return mostOf(face.widgetFor(c)->grab().toImage()).name(); };
    auto designed = [](tk::Colour colour) { return tk::qt::toQColor(colour).name(); };
    when(inFront(d), [&] {
        // Each key is filled flat with its own colour.
        for (const tk::CommandButton* key : {&d.cmd5, &d.cmdPoint, &d.cmdNegative, &d.Command1, &d.Command2, &d.cmdOK})
            EXPECT_EQ(shown(*key), designed(key->BackColor)) << key->name();
        // The frames and the labels in them show one ground: the frames' own colour.
        const tk::Control* grounds[] = {&d.Frame1, &d.lblF, &d.lblS, &d.lblI, &d.Frame2, &d.lblF2};
        for (const tk::Control* c : grounds)
            EXPECT_EQ(shown(*c), designed(c->Container ? c->Container->BackColor : c->BackColor)) << c->name();
        EXPECT_EQ(shown(d.lblSpeed), designed(d.BackColor));
        press(d.cmdCancel);
    });
    ASSERT_TRUE(smoke::guarded(p, 30000, [&] { press(m.cmdSettings); }));
}

TEST_F(RondeloOnScreen, ALongListShowsInItsWindowAndAListPrintsToPdf)
{
    smoke::ShownMessageBoxes opened;
    CounterSession& s = p.session;
    s.countsMade = CounterSession::maxCounts;
    for (std::int32_t i = 0; i <= s.countsMade; ++i) {
        s.values1[std::size_t(i)] = double(i) * 0.5;
        s.values2[std::size_t(i)] = 1000 - double(i);
    }
    frmList& list = p.instance<frmList>();
    bool shown = false;
    when(inFront(list), [&] {
        shown = true;
        auto* text = widget<QPlainTextEdit>(face, list.Text1);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->document()->blockCount(), CounterSession::maxCounts + 2);  // and the empty line after the last end
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_TRUE(text->document()->defaultTextOption().alignment() & Qt::AlignRight);
        EXPECT_EQ(text->font().pointSizeF(), 20);
        QWidget* inner = text->parentWidget();
        EXPECT_EQ(text->width(), inner->width());
        EXPECT_EQ(text->height(), inner->height() - smoke::px(face, 650));
        press(list.cmdList1FontInc);
        EXPECT_EQ(text->font().pointSizeF(), 24);
        text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
        smoke::pump();
        smoke::savePng(face.grab(list), "rondelo-number-list-long");
        user::closeBox(face.widgetFor(list));
    });
    ASSERT_TRUE(smoke::guarded(p, 60000, [&] { p.run([&] { showlist(p); }); }));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(p.isLoaded<frmList>());
    EXPECT_EQ(p.listPlacement.numberListFontSize, 24);

    // A shorter two-counter list, printed into a PDF file and read back.
    s.countsMade = 80;
    auto printer = std::make_unique<tk::qt::QtPrinter>(face);
    const std::filesystem::path pdf = std::filesystem::path(SMOKE_OUTPUT_DIR) / "rondelo-number-list.pdf";
    std::filesystem::remove(pdf);
    printer->setPdfFile(pdf);
    p.setPrinter(std::move(printer));
    frmList2& list2 = p.instance<frmList2>();
    when(inFront(list2), [&] {
        press(list2.cmdList2Print);
        smoke::savePng(face.grab(list2), "rondelo-number-list-two-counters");
        user::closeBox(face.widgetFor(list2));
    });
    ASSERT_TRUE(smoke::guarded(p, 60000, [&] { p.run([&] { showlist2(p); }); }));
    EXPECT_TRUE(opened.boxes().empty());

    // Each word as the PDF places it: its left and right edges and its line.
    struct Word {
        double left, right, top;
        std::string text;
    };
    const std::string boxes = commandOutput("pdftotext -bbox '" + pdf.string() + "' -");
    const std::regex wordTag(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    // The words of a page come column by column: they are gathered into lines by page and top edge.
    std::map<std::pair<int, double>, std::vector<Word>> byTop;
    int page = 0;
    std::istringstream pages(boxes);
    for (std::string row; std::getline(pages, row);) {
        if (row.find("<page ") != std::string::npos)
            ++page;
        std::smatch m;
        if (std::regex_search(row, m, wordTag)) {
            const Word w{std::stod(m[1]), std::stod(m[3]), std::stod(m[2]), m[4]};
            byTop[{page, w.top}].push_back(w);
        }
    }
    EXPECT_GE(page, 2) << "the list goes on to a second page";
    std::vector<std::vector<Word>> lines;
    for (auto& [top, words] : byTop) {
        std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.left < b.left; });
        lines.push_back(words);
    }
    ASSERT_EQ(lines.size(), 81u);
    for (std::int32_t i = 0; i <= 80; ++i) {
        const std::vector<Word>& line = lines[std::size_t(i)];
        ASSERT_EQ(line.size(), 2u) << i;
        EXPECT_EQ(line[0].text, p.num(s.values1[std::size_t(i)]));
        EXPECT_EQ(line[1].text, p.num(s.values2[std::size_t(i)]));
        // Counter 1 one tab in, counter 2 at the same tab stop on every line, whatever counter 1's width.
        EXPECT_NEAR(line[0].left, lines[0][0].left, 0.01) << i;
        EXPECT_NEAR(line[1].left, lines[0][1].left, 0.01) << i;
        EXPECT_GT(line[1].left, line[0].right) << i;
    }
}

}  // namespace
