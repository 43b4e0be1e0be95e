// Printing through Qt into PDF files: the same printing code as on a real printer, checked with
// poppler's pdftotext and pdfimages.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrinterInfo>

#include "practice/frmCert.h"
#include "practice/results_actions.h"
#include "smoke_util.h"
#include "toolkit/qt/qt_filedialog.h"
#include "toolkit/qt/qt_printer.h"
#include "user_input.h"

namespace {

namespace fs = std::filesystem;

using smoke::outputFolder;
using smoke::commandOutput;

// The image rows that pdfimages lists for a PDF, past its two header lines.
int imagesIn(const fs::path& pdf)
{
    // pdfimages lists one line per image after two header lines, so a PDF with one image gives
    // three lines and 1. Empty output, for example when the command fails, gives max(0, -2) = 0.
    const std::string listing = commandOutput("pdfimages -list '" + pdf.string() + "' 2>/dev/null");
    int lines = 0;
    for (char c : listing)
        lines += c == '\n';
    return std::max(0, lines - 2);
}

// Gives the first visible top-level widget of type W, or nullptr when none is shown. Hidden
// widgets of that type are passed over.
template <class W>
W* openTopLevel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<W*>(w); found && found->isVisible())
            return found;
    return nullptr;
}

class PrintPdf : public ::testing::Test {
protected:
    // The comma expression makes sure the application exists before face is built on p. p is
    // declared before face, so it is constructed first.
    PrintPdf() : face((smoke::app(), p), CLASSROOM_ASSETS_DIR)
    {
        // The program owns the printer once it is handed over; qtPrinter keeps a plain pointer so
        // tests can still choose its PDF file.
        auto printer = std::make_unique<tk::qt::QtPrinter>(face);
        qtPrinter = printer.get();
        p.setPrinter(std::move(printer));
        p.pupil.firstName = "Anna";
        p.pupil.surname = "Smith";
        p.settings.objectiveCaption = "Know by heart addition facts for all numbers up to 20";
        p.set.setSeconds = 12.3;
        p.set.totalTries = 5;
    }

    pelorin::Pelorin p;
    tk::qt::QtFace face;
    tk::qt::QtPrinter* qtPrinter = nullptr;
    // Records the message boxes shown during the test, so an empty list means no print step
    // reported a failure.
    smoke::ShownMessageBoxes opened;
};

TEST_F(PrintPdf, ResultsArePrintedAsText)
{
    const fs::path pdf = outputFolder() / "results.pdf";
    // The old file is removed first, so the exists check can only pass if this run wrote it.
    fs::remove(pdf);
    qtPrinter->setPdfFile(pdf);
    const std::string text =
        "     Anna Smith\r\n\r\n     Know by heart division facts.\r\n\r\n        12 \xC3\xB7 4 = 3\r\n"
        "        18 \xC3\xB7 3 = 6                              2 tries\r\n\r\n\r\n"
        "     You made a mistake and need to be a bit quicker.\r\n     Have another try.\r\n\r\n"
        "     Test completed on 13/12/2026 at 9.07";
    pelorin::printresults(p, text);
    EXPECT_TRUE(opened.boxes().empty());
    ASSERT_TRUE(fs::exists(pdf));
    const std::string printed = commandOutput("pdftotext '" + pdf.string() + "' -");
    for (const char* line : {"Anna Smith", "Know by heart division facts.", "12 \xC3\xB7 4 = 3", "2 tries",
                             "You made a mistake and need to be a bit quicker.", "Have another try.",
                             "Test completed on 13/12/2026 at 9.07"})
        EXPECT_NE(printed.find(line), std::string::npos) << line << "\nin:\n" << printed;
    // No images means the results went into the PDF as text and not as a picture of a page.
    EXPECT_EQ(imagesIn(pdf), 0);
}

TEST_F(PrintPdf, TextPastTheFootOfThePageGoesOnToTheNext)
{
    const fs::path pdf = outputFolder() / "long-document.pdf";
    fs::remove(pdf);
    qtPrinter->setPdfFile(pdf);
    std::string text = "line 1";
    // 150 lines, separated as the program separates them, are more than one page holds.
    for (int i = 2; i <= 150; ++i)
        text += "\r\nline " + std::to_string(i);
    qtPrinter->print(text);
    qtPrinter->endDoc();
    const std::string printed = commandOutput("pdftotext '" + pdf.string() + "' -");
    EXPECT_NE(printed.find("line 1\n"), std::string::npos);
    EXPECT_NE(printed.find("line 150\n"), std::string::npos);
    // pdftotext ends each page with a form feed. One page gives one form feed, so find equals
    // rfind; no form feed gives npos for both; only two or more differ.
    EXPECT_NE(printed.find('\f'), printed.rfind('\f')) << "more than one page";
}

TEST_F(PrintPdf, ACertificateIsPrintedAsAPageImage)
{
    const struct {
        std::int16_t blackAndWhite;
        const char* name;
    } pages[] = {{pelorin::True, "certificate-bw"}, {pelorin::False, "certificate-colour"}};
    for (const auto& page : pages) {
        const fs::path pdf = outputFolder() / (std::string(page.name) + ".pdf");
        fs::remove(pdf);
        qtPrinter->setPdfFile(pdf);
        p.options.blackAndWhiteCertificate = page.blackAndWhite;
        pelorin::printcertificate(p);
        EXPECT_TRUE(opened.boxes().empty());
        ASSERT_TRUE(fs::exists(pdf)) << page.name;
        EXPECT_EQ(imagesIn(pdf), 1) << page.name;
        // grep -c prints the count of matching lines, so "1\n" means pdfinfo reported exactly one
        // page.
        EXPECT_EQ(commandOutput("pdfinfo '" + pdf.string() + "' | grep -c '^Pages: *1$'"), "1\n") << page.name;
        // Printing the certificate leaves neither certificate window loaded.
        EXPECT_FALSE(p.isLoaded<pelorin::frmCert>());
        EXPECT_FALSE(p.isLoaded<pelorin::frmCertCol>());

        // The same picture, kept for a look.
        tk::Window& window = page.blackAndWhite == pelorin::True ? static_cast<tk::Window&>(p.win<pelorin::frmCert>())
                                                                 : p.win<pelorin::frmCertCol>();
        const QImage image = tk::qt::renderWindow(window, 96);
        EXPECT_TRUE(smoke::hasDrawing(image));
        EXPECT_EQ(image.width(), 792);  // 11880 twips at 96 dpi
        smoke::savePng(image, page.name);
        // The window is unloaded so that the next page's isLoaded checks start from no loaded
        // window.
        window.Unload();
    }
}

TEST_F(PrintPdf, APrinterThatCannotWriteItsJobFailsAtTheCall)
{
    // The folder does not exist, so the job file cannot be written and the first call already
    // fails.
    qtPrinter->setPdfFile(outputFolder() / "no-such-folder" / "job.pdf");
    EXPECT_THROW(qtPrinter->print("x"), tk::PrinterError);
    EXPECT_THROW(qtPrinter->printForm(p.win<pelorin::frmCert>()), tk::PrinterError);
    EXPECT_NO_THROW(qtPrinter->endDoc()) << "nothing was started, so nothing is sent";
}

TEST_F(PrintPdf, WithoutADefaultPrinterEveryCallFails)
{
    // With a default printer, setPdfFile(std::nullopt) would send the jobs to that printer instead
    // of failing.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    qtPrinter->setPdfFile(std::nullopt);
    EXPECT_THROW(qtPrinter->print(""), tk::PrinterError);
    EXPECT_THROW(qtPrinter->printForm(p.win<pelorin::frmCert>()), tk::PrinterError);
    EXPECT_THROW(qtPrinter->endDoc(), tk::PrinterError);

    // Print Results then reports each of its twelve steps.
    QTimer closer;
    // Every 10 ms any visible message box is accepted, so that the reports of printresults do not
    // wait for a user.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = openTopLevel<QMessageBox>())
            box->accept();
    });
    closer.start(10);
    pelorin::printresults(p, "results");
    closer.stop();
    // Twelve boxes, one for each step, are the same twelve texts the fault tests expect from
    // PrintResults.
    EXPECT_EQ(opened.boxes().size(), 12u);
}

// Runs `step` on the dialog of type W once it is open.
template <class W>
void whenOpen(std::function<void(W&)> step)
{
    // Retries on each later turn of the event loop until a W is visible. It never gives up, so a
    // guard has to end a test whose dialog never opens.
    smoke::soon([step] {
        if (W* w = openTopLevel<W>())
            step(*w);
        else
            whenOpen<W>(step);
    });
}

TEST(SaveAsDialog, ProposesTheNameCancelsAndAsksBeforeReplacing)
{
    smoke::app();
    const fs::path folder = outputFolder() / "save-as";
    fs::remove_all(folder);
    fs::create_directories(folder);
    // An existing file, so that choosing its name raises the replace question.
    std::ofstream(folder / "existing.txt") << "earlier";
    pelorin::Pelorin program;
    tk::qt::QtFace face(program, CLASSROOM_ASSETS_DIR);
    tk::qt::QtFileDialog dialog(face);
    tk::SaveAsRequest request{(folder / "proposed.txt").string(), "Text Files (*.txt)|*.txt|All Files (*.*)|*.*", 1, true};
    // After 20 s any open box and Save As dialog are rejected, so that a stuck dialog cannot hold
    // the test for ever.
    QTimer* rescue = smoke::guard(20000, [] {
        if (auto* box = openTopLevel<QMessageBox>())
            box->reject();
        if (auto* d = openTopLevel<QFileDialog>())
            d->reject();
    });

    QString proposed, filter;
    whenOpen<QFileDialog>([&](QFileDialog& d) {
        // The first selected file is the name the dialog proposes.
        proposed = d.selectedFiles().value(0);
        filter = d.selectedNameFilter();
        d.reject();
    });
    // The step is queued before showSave, so it runs inside the dialog's own modal loop.
    EXPECT_EQ(dialog.showSave(request), std::nullopt) << "Cancel chooses nothing";
    EXPECT_EQ(proposed.toStdString(), (folder / "proposed.txt").string());
    // The test expects filter index 1 to select the first pair's description.
    EXPECT_EQ(filter, "Text Files (*.txt)");

    // An existing name: the dialog asks; No keeps it open, Yes returns the name.
    int asked = 0;
    request.fileName = (folder / "existing.txt").string();
    // QFileDialog hides accept(); QDialog's own slot reaches it.
    whenOpen<QFileDialog>([&](QFileDialog& d) {
        QDialog* saveAs = &d;
        // saveAs and asked are captured by value and by reference here, because this step and the
        // later ones run after the outer lambda has returned and d is gone.
        whenOpen<QMessageBox>([&asked, saveAs](QMessageBox& box) {
            ++asked;
            user::click(box.button(QMessageBox::No));
            // Once the No is taken and the question gone, the dialog is accepted again and asks again.
            smoke::when([first = QPointer<QMessageBox>(&box)] { return !first || !first->isVisible(); },
                        [&asked, saveAs] {
                            whenOpen<QMessageBox>([&asked](QMessageBox& again) {
                                ++asked;
                                user::click(again.button(QMessageBox::Yes));
                            });
                            // Accepting the dialog again makes it check the existing name once
                            // more and ask the second time.
                            saveAs->accept();
                        });
        });
        saveAs->accept();
    });
    // The Yes answer makes showSave return the existing file's path.
    EXPECT_EQ(dialog.showSave(request), std::optional<fs::path>(folder / "existing.txt"));
    EXPECT_EQ(asked, 2);
    // The guard is stopped and deleted so that it cannot fire during later tests.
    rescue->stop();
    delete rescue;
}

TEST(SaveAsFilter, BecomesQtNameFilters)
{
    // Only the description of each "description|pattern" pair is kept, and Qt's "*" stands for the
    // "*.*" pattern.
    EXPECT_EQ(tk::qt::nameFilters("Text Files (*.txt)|*.txt|All Files (*.*)|*.*"),
              (QStringList{"Text Files (*.txt)", "All Files (*)"}));
    // A description without its own brackets gets the patterns appended, with the ';' separators
    // turned into spaces.
    EXPECT_EQ(tk::qt::nameFilters("Bitmap|*.bmp;*.dib"), (QStringList{"Bitmap (*.bmp *.dib)"}));
}

}  // namespace
