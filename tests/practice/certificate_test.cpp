/*
 * Runs printcertificate end to end on a headless face. The tests cover when a certificate is
 * refused or skipped, which page design and colours the style option picks, what the labels say,
 * when the name is printed smaller, how a printer failure is reported, and the page's designed
 * geometry. The fixture gives a Pelorin a pupil and an objective caption, applies setdefaults and
 * then records a quick, faultless set. The Headless face logs message boxes and printed documents.
 * Any answer to a message box must be queued with answer() before the call that shows it.
 */
#include <gtest/gtest.h>

#include "practice/frmCert.h"
#include "practice/results_actions.h"
#include "toolkit/testing/headless.h"

namespace pelorin {
namespace {

class Certificate : public ::testing::Test {
protected:
    // face is built from p in the initializer list, which works because p is declared before face
    // and members are initialised in declaration order.
    Certificate() : face(p)
    {
        p.pupil.firstName = "Anna";
        p.pupil.surname = "Smith";
        p.settings.objectiveCaption = "Know by heart addition facts for all numbers up to 20";
        setdefaults(p);  // five questions in 25 seconds; the certificate button on, in black and white
        // 12.3 seconds and 5 tries fit the five questions in 25 seconds, so the fixture's own set
        // earns a certificate.
        p.set.setSeconds = 12.3;
        p.set.totalTries = 5;
    }

    // Expects exactly one sent document holding one window, and returns that window so its labels
    // can be checked.
    const tk::testing::PrintedWindow& onlyPrintedWindow()
    {
        const auto& docs = face.printer().documents();
        EXPECT_EQ(docs.size(), 1u);
        EXPECT_EQ(docs.at(0).windows.size(), 1u);
        EXPECT_TRUE(docs.at(0).sent);
        return docs.at(0).windows.at(0);
    }

    Pelorin p;
    tk::testing::Headless face;
};

TEST_F(Certificate, IsRefusedUnlessTheSetWasQuickAndFaultless)
{
    const std::string quicker = "You need to be a bit quicker next time to get a certificate.";
    const std::string allRight = "You must get all of the questions right to get a certificate.";
    const struct {
        double seconds;
        int tries;
        std::string message;  // empty: the certificate prints
    } cases[] = {
        {25.0, 5, ""},        // on the target is quick
        {25.4, 5, quicker},   // although the results text says 25 seconds
        {12.0, 6, allRight},
        {40.0, 7, allRight},  // slow and wrong: the mistakes are named
    };
    for (const auto& c : cases) {
        // Each case gets a fresh program and face, so one case's message log and printed documents
        // cannot spill into the next. The fixture's options and pupil are copied, and only the
        // set's time and tries differ.
        Pelorin q;
        tk::testing::Headless qface(q);
        q.options = p.options;
        q.pupil = p.pupil;
        q.set.setSeconds = c.seconds;
        q.set.totalTries = std::int16_t(c.tries);
        // Only a refused case shows a box, so only those cases queue an Ok for it.
        if (!c.message.empty())
            qface.answer(tk::MsgAnswer::Ok);
        printcertificate(q);
        if (c.message.empty()) {
            EXPECT_TRUE(qface.msgBoxLog().empty()) << c.seconds;
            EXPECT_EQ(qface.printer().documents().size(), 1u) << c.seconds;
            continue;
        }
        // Exactly one message appears even in the slow-and-wrong case, and that message is about
        // the mistakes.
        ASSERT_EQ(qface.msgBoxLog().size(), 1u) << c.seconds;
        EXPECT_EQ(qface.msgBoxLog()[0].prompt, c.message);
        EXPECT_EQ(qface.msgBoxLog()[0].icon, tk::MsgIcon::Exclamation);
        EXPECT_EQ(qface.msgBoxLog()[0].title, "Print a Certificate");
        EXPECT_TRUE(qface.printer().documents().empty());
        // After a refusal no document is printed and the page is not left loaded.
        EXPECT_FALSE(q.isLoaded<frmCert>());
    }
}

TEST_F(Certificate, DoesNothingWhenCertificatesAreOff)
{
    // With certificates off there is neither a printer call nor a message, not even a refusal.
    p.options.printCertificateEnabled = False;
    printcertificate(p);
    EXPECT_EQ(face.printer().calls(), 0);
    EXPECT_TRUE(face.msgBoxLog().empty());
}

TEST_F(Certificate, TheStyleOptionChoosesThePage)
{
    const struct {
        std::int16_t blackAndWhite;
        const char* page;
        tk::Colour nameColour, objectiveColour;
        const char* star;
    } cases[] = {
        {True, "frmCert", 0x00000000, 0x00000000, "pictures/star-grey.svg"},
        {False, "frmCertCol", 0x00C00000, 0x000000FF, "pictures/star-gold.svg"},
        {1, "frmCertCol", 0x00C00000, 0x000000FF, "pictures/star-gold.svg"},  // only -1 is black and white
    };
    // A fresh program per case, with only the style option changed from the fixture's.
    for (const auto& c : cases) {
        Pelorin q;
        tk::testing::Headless qface(q);
        q.options = p.options;
        q.options.blackAndWhiteCertificate = c.blackAndWhite;
        printcertificate(q);
        ASSERT_EQ(qface.printer().documents().size(), 1u);
        const auto& page = qface.printer().documents()[0].windows.at(0);
        EXPECT_EQ(page.window, c.page);
        // Four labels and ten pictures. Exactly five of the pictures are the star of the chosen
        // style.
        ASSERT_EQ(page.labels.size(), 4u);
        EXPECT_EQ(page.label("Label3")->foreColor, c.nameColour);
        EXPECT_EQ(page.label("Label2")->foreColor, c.objectiveColour);
        EXPECT_EQ(page.pictures.size(), 10u);
        int stars = 0;
        for (const auto& picture : page.pictures)
            stars += picture.picture == c.star;
        EXPECT_EQ(stars, 5) << c.page;
        // Neither design stays loaded after printing, whichever one was used.
        EXPECT_FALSE(q.isLoaded<frmCert>());
        EXPECT_FALSE(q.isLoaded<frmCertCol>());
    }
}

TEST_F(Certificate, PrintsThePupilTheObjectiveAndTheDate)
{
    // The face's clock is fixed, so the date label's text is known; it prints the day and month as
    // two digits each.
    face.clock().setDate(2026, 3, 5);
    printcertificate(p);
    const auto& page = onlyPrintedWindow();
    ASSERT_EQ(page.labels.size(), 4u);
    EXPECT_EQ(page.label("Label1")->caption, "Well done");
    EXPECT_EQ(page.label("Label3")->caption, "Anna Smith");
    // A full stop is added to the objective caption.
    EXPECT_EQ(page.label("Label2")->caption, "Know by heart addition facts for all numbers up to 20.");
    EXPECT_EQ(page.label("Label4")->caption, "Achieved on 05/03/2026");
    EXPECT_EQ(page.label("Label1")->font.size, 36.0f);
    EXPECT_EQ(page.label("Label2")->font.size, 24.0f);
    EXPECT_EQ(page.label("Label4")->font.size, 24.0f);
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
        EXPECT_EQ(page.label(name)->font.name, "Comic Sans MS");
        // Only Label1 and Label3 are bold.
        EXPECT_EQ(page.label(name)->font.bold, std::string(name) == "Label1" || std::string(name) == "Label3");
    }
    EXPECT_FALSE(p.isLoaded<frmCert>()) << "the page is unloaded after printing";
}

TEST_F(Certificate, ALongNameIsPrintedSmaller)
{
    // The threshold is 25 characters, counted as characters, not bytes: the third name is 25
    // characters in 26 bytes and still prints at full size.
    const struct {
        const char* first;
        const char* surname;
        float size;
    } cases[] = {
        {"Alexandra", "Montgomery-Smit", 36},    // 9 + 1 + 15 = 25 characters
        {"Alexandra", "Montgomery-Smith", 24},   // 26
        {"Zo\xC3\xAB", "Montgomery-Smith-Jone", 36},  // 25 characters, 26 bytes
    };
    for (const auto& c : cases) {
        Pelorin q;
        tk::testing::Headless qface(q);
        q.options = p.options;
        q.pupil.firstName = c.first;
        q.pupil.surname = c.surname;
        printcertificate(q);
        const auto& page = qface.printer().documents().at(0).windows.at(0);
        ASSERT_NE(page.label("Label3"), nullptr);
        EXPECT_EQ(page.label("Label3")->caption, std::string(c.first) + " " + c.surname);
        EXPECT_EQ(page.label("Label3")->font.size, c.size) << c.surname;
    }
}

TEST_F(Certificate, AFailingPrinterShowsTheMessageOnceAndThePageIsUnloaded)
{
    // Every printer call fails, and Ok is queued for the single error box.
    face.printer().failEveryCall();
    face.answer(tk::MsgAnswer::Ok);
    printcertificate(p);
    ASSERT_EQ(face.msgBoxLog().size(), 1u);
    EXPECT_EQ(face.msgBoxLog()[0].prompt, "Your certificate has not been printed.");
    EXPECT_EQ(face.msgBoxLog()[0].icon, tk::MsgIcon::Exclamation);
    EXPECT_EQ(face.msgBoxLog()[0].title, "Printing Error");
    // Nothing is recorded as printed, and the page is unloaded even though printing failed.
    EXPECT_TRUE(face.printer().documents().empty());
    EXPECT_FALSE(p.isLoaded<frmCert>());
}

TEST_F(Certificate, ThePageDesignMatchesThePrintableArea)
{
    // Loads the page without showing it, so its design values can be read.
    frmCert& page = p.win<frmCert>();
    EXPECT_FALSE(page.Visible());
    EXPECT_FALSE(page.ControlBox);
    // The designed size is the inner area, the part that is printed.
    EXPECT_EQ(page.ScaleWidth(), 11880.0f);
    EXPECT_EQ(page.ScaleHeight(), 15240.0f);
    // Every control lies inside the inner area that is printed.
    for (const tk::Control* c : page.controls()) {
        EXPECT_LE(c->Left + c->Width, page.ScaleWidth()) << c->name();
        EXPECT_LE(c->Top + c->Height, page.ScaleHeight()) << c->name();
        // No Image control may be left without a picture.
        EXPECT_FALSE(c->Picture.empty() && c->kind() == tk::ControlKind::Image) << c->name();
    }
}

}  // namespace
}  // namespace pelorin
